#pragma once

#include <cstddef>

namespace engine {

// What a Gui Begin call opened, so its End can be checked and the frame's end can close what
// was left open.
enum class GuiScope { Window, Horizontal, Vertical, ScrollView };

// Engine-internal: the GUI's context and frames. The first Gui call of an engine frame opens a
// GUI frame; the frame's end (after the cameras, or at the end of the engine frame when nothing
// draws) closes it. Headless, the pointer, keys and typed text come from Input.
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

    // The scope stack the layout calls keep.
    static void Push(GuiScope scope, void* data = nullptr);
    // Pops `scope` when it is the innermost one open; false (and nothing happens) otherwise.
    static bool Pop(GuiScope scope, void** data = nullptr);
    // Called before each control: side by side inside horizontal groups.
    static void BeforeItem();
    // The innermost open window's rectangle, or null.
    static void* CurrentWindowData();
};

}  // namespace engine
