#pragma once

#include <cstddef>

#include <glm/glm.hpp>

#include "engine/gui/GuiRect.h"

namespace engine {

// What a Gui Begin call opened, so its End can be checked and the frame's end can close what
// was left open. Screen is the frame's own holder of what is drawn outside any window.
enum class GuiScope { Screen, Window, Area, Horizontal, Vertical, ScrollView };

// Engine-internal: the GUI's context and frames. The first Gui call of an engine frame opens a
// GUI frame; the frame's end (after the cameras, or at the end of the engine frame when nothing
// draws) closes it. The pointer, keys and typed text always come from Input, so the GUI works in
// the same pixels as Screen whatever the window's density, and headless runs play scripts.
class GuiFrame {
public:
    // Opens this engine frame's GUI frame when it is not open yet.
    static void Ensure();
    static bool IsOpen();
    // Counts the GUI frames opened, so per-frame state can tell a new frame from the last one.
    static unsigned long long Serial();
    // Closes what was left open, finishes the frame and draws it when there is a window.
    static void End(bool draw);
    // Drops the context (the next Gui call makes a fresh one).
    static void Shutdown();

    // The scope stack the Begin calls keep. `origin` is where (0, 0) of the controls placed
    // inside lies on the screen; scopes that are not holders (groups) take their holder's.
    static void Push(GuiScope scope, void* data = nullptr);
    static void PushHolder(GuiScope scope, const glm::vec2& origin, void* data = nullptr);
    // Pops `scope` when it is the innermost one open; false (and nothing happens) otherwise.
    static bool Pop(GuiScope scope, void** data = nullptr);
    // Called before each control: side by side inside horizontal groups.
    static void BeforeItem();
    // The innermost open window's data (its rectangle), or null.
    static void* CurrentWindowData();
    // The innermost holder's origin on the screen.
    static glm::vec2 Origin();
    // The next control's number in its holder: controls are told apart by their order.
    static int NextControlNumber();
    // Whether controls drawn now sit on the screen itself, outside any window or area.
    static bool OnScreen();
    // The innermost holder's rectangle on the screen when it is a window, else null: what is
    // placed in a window may cover its title bar.
    static const GuiRect* HoldingWindow();
    // Whether the innermost group lays its controls side by side.
    static bool InHorizontalGroup();
};

}  // namespace engine
