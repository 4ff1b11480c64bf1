#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gui/GuiRect.h"

namespace engine {

class Texture2D;

// The immediate-mode GUI for the editor and the control kit: call the controls every frame from
// Update and act on what they return, e.g. `if (Gui::Button("Save")) Save();`. A frame of the GUI
// opens with the first call of an engine frame and is drawn over the scene after the cameras.
// Headless runs lay it out and take the pointer from Input (touch 0, else the mouse) without
// drawing, so editor logic can be tested by scripted taps. Unbalanced Begin/End calls are closed
// or ignored (and logged) rather than stopping the program.
class Gui {
public:
    // A window at `rect` (screen GUI pixels); `rect` follows when the window is dragged by a
    // handle. Returns whether its contents are visible; call EndWindow either way.
    static bool BeginWindow(std::string_view title, GuiRect& rect);
    // The same with an id, for several windows sharing a title.
    static bool BeginWindow(int id, std::string_view title, GuiRect& rect);
    static void EndWindow();
    // Lets the current window be dragged by `handle` (relative to the window's top-left), or by
    // its title bar when no handle is given.
    static void DragWindow(const GuiRect& handle);
    static void DragWindow();

    // Layout: controls inside a horizontal group sit side by side, inside a vertical one stacked.
    static void BeginHorizontal();
    static void EndHorizontal();
    static void BeginVertical();
    static void EndVertical();
    static void Space(float pixels);

    static void Label(std::string_view text);
    static bool Button(std::string_view label);
    // The next four return true when the user changed the value this frame.
    static bool Toggle(std::string_view label, bool& value);
    static bool TextField(std::string_view id, std::string& text);
    static bool Slider(std::string_view label, float& value, float min, float max);
    static bool SelectionGrid(std::string_view id, int& selected, const std::vector<std::string>& labels,
                              int columns);
    // A scrolled region of `size`; `scroll` is its scroll offset, set by the caller and updated
    // when the user scrolls.
    static void BeginScrollView(std::string_view id, glm::vec2& scroll, const glm::vec2& size);
    static void EndScrollView();
    // Draws a texture stretched over `rect` (screen GUI pixels), tinted by Color().
    static void DrawTexture(const GuiRect& rect, const Texture2D& texture);

    // Names the next control so it can be given and asked about keyboard focus.
    static void SetNextControlName(std::string_view name);
    // Gives keyboard focus to the named control when it is next drawn.
    static void FocusControl(std::string_view name);
    // The named control that has keyboard focus, or "".
    static const std::string& FocusedControl();

    // Set whenever a control changes a value; cleared only by the caller.
    static bool Changed();
    static void SetChanged(bool changed);
    // The last control's rectangle in screen GUI pixels.
    static GuiRect LastRect();
    // Tints textures and labels drawn from now on; white by default, reset each frame.
    static glm::vec4 Color();
    static void SetColor(const glm::vec4& color);
    // The pointer is over a GUI window or held by a control: the game should leave it alone.
    static bool WantsPointer();
    static bool WantsKeyboard();
};

}  // namespace engine
