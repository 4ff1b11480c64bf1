#pragma once

namespace engine::detail {

// What Screen asks of the window; nothing happens when there is none (headless).
void ApplyFullScreen(bool on);
void ApplyKeepAwake(bool keepAwake);

}  // namespace engine::detail
