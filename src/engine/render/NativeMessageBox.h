#pragma once

#include <string>

namespace engine {

// The desktop's own message box, over the game's window when there is one. It waits for the
// player to close it. False when none can be shown (no display, a headless run).
bool ShowNativeMessageBox(const std::string& title, const std::string& text);

}  // namespace engine
