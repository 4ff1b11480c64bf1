#pragma once

#include "engine/input/detail/InputState.h"

namespace engine::detail {

// Reads every waiting SDL event into the input state; window events go to the render module and
// to the behaviours (focus, pause), the close button to Application::Quit.
void PumpSdlEvents(InputState& state);

}  // namespace engine::detail
