#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiStyle.h"

namespace engine {

class Texture2D;

// Sizes a laid-out control asks for; 0 leaves that side to its content.
struct GuiSize {
    float width = 0.0f;
    float height = 0.0f;
};

struct GuiWindowOptions {
    bool titleBar = true;
    // When given, the window shows a close button ("X" in its top right corner) that clears it.
    bool* open = nullptr;
    const GuiStyle* style = nullptr;
};

// The immediate-mode GUI for the editor and the control kit: call the controls every frame, in a
// behaviour's OnGUI (or Update), and act on what they return: `if (Gui::Button("Save")) Save();`.
// The first call of an engine frame opens a GUI frame; it is drawn over the scene after the
// cameras. Headless runs lay it out and take the pointer, keys and typed text from Input (touch
// 0, else the mouse) without drawing, so GUI code is tested by scripted input.
//
// Coordinates are GUI pixels, the same pixels as Screen, with y down from the top. A control at
// a rectangle is placed in the coordinates of what holds it: the screen, a window (its top-left
// corner, title bar included, is (0, 0)), an area, or a scroll view's content. Laid-out controls
// flow down (or across, in a horizontal group) from the holder's top-left. Unbalanced Begin/End
// calls are closed or ignored (and logged) rather than stopping the program.
//
// Index: skin and colour; windows; areas and groups; controls at rectangles; laid-out controls;
// scroll views; names and keyboard focus; the last control and the pointer; who owns the pointer.
class Gui {
public:
    // The styles controls use when given none; change it to restyle every control.
    static GuiSkin& Skin();
    // Tints everything drawn from now on (text, backgrounds, textures); white each frame.
    static glm::vec4 Color();
    static void SetColor(const glm::vec4& color);
    // Set whenever a control changes a value; cleared only by the caller.
    static bool Changed();
    static void SetChanged(bool changed);

    // A window at `rect`; `rect` follows when the window is dragged by a handle. Returns whether
    // its contents are visible; call EndWindow either way.
    static bool BeginWindow(int id, std::string_view title, GuiRect& rect, const GuiWindowOptions& options = {});
    static bool BeginWindow(std::string_view title, GuiRect& rect);
    static void EndWindow();
    // Lets the current window be dragged by `handle` (in window coordinates), or by its title bar.
    static void DragWindow(const GuiRect& handle);
    static void DragWindow();

    // A region at `rect` in which controls are laid out from its top-left; a style with a
    // background draws it (a box-styled area).
    static void BeginArea(const GuiRect& rect, const GuiStyle* style = nullptr);
    static void EndArea();
    // Controls inside a horizontal group sit side by side, inside a vertical one stacked; a
    // style with a background draws behind the group.
    static void BeginHorizontal(const GuiStyle* style = nullptr);
    static void EndHorizontal();
    static void BeginVertical(const GuiStyle* style = nullptr);
    static void EndVertical();
    static void Space(float pixels);

    // Controls at a rectangle. The ones taking input return true when pressed or changed.
    static void Label(const GuiRect& rect, std::string_view text, const GuiStyle* style = nullptr);
    static void Box(const GuiRect& rect, std::string_view text = {}, const GuiStyle* style = nullptr);
    static bool Button(const GuiRect& rect, std::string_view text, const GuiStyle* style = nullptr);
    static bool Toggle(const GuiRect& rect, bool& value, std::string_view text, const GuiStyle* style = nullptr);
    static bool TextField(const GuiRect& rect, std::string& text, const GuiStyle* style = nullptr);
    static bool TextArea(const GuiRect& rect, std::string& text, const GuiStyle* style = nullptr);
    static bool HorizontalSlider(const GuiRect& rect, float& value, float min, float max);
    // A bar whose handle covers `size` of the range: `value` runs from `min` to `max - size`.
    static bool HorizontalScrollbar(const GuiRect& rect, float& value, float size, float min, float max);
    // Draws the texture stretched over the rectangle, tinted by Color().
    static void DrawTexture(const GuiRect& rect, const Texture2D& texture);

    // Laid-out controls.
    static void Label(std::string_view text, const GuiStyle* style = nullptr);
    static bool Button(std::string_view text, const GuiStyle* style = nullptr, GuiSize size = {});
    static bool Button(std::string_view text, GuiSize size) { return Button(text, nullptr, size); }
    static bool Toggle(std::string_view label, bool& value, const GuiStyle* style = nullptr);
    // One line of text; width 0 fills the row.
    static bool TextField(std::string& text, float width = 0.0f, const GuiStyle* style = nullptr);
    // Text that may hold line breaks (Return types one); as tall as its lines.
    static bool TextArea(std::string& text, float width = 0.0f, const GuiStyle* style = nullptr);
    static bool Slider(std::string_view label, float& value, float min, float max);
    // A grid of `columns` buttons of which the one at `selected` shows as chosen; a press
    // chooses another.
    static bool SelectionGrid(int& selected, const std::vector<std::string>& labels, int columns,
                              const GuiStyle* style = nullptr);

    // A scrolled view at `rect` over content of `content`'s size; children are placed in the
    // content's coordinates. Returns the scroll position after the user's scrolling this frame;
    // a position the caller changes takes effect at once.
    static glm::vec2 BeginScrollView(const GuiRect& rect, const glm::vec2& scroll, const GuiRect& content,
                                     const GuiStyle* style = nullptr);
    // The same laid out: `size` 0 fills what is left of the holder; `scroll` follows the user.
    static void BeginScrollView(glm::vec2& scroll, GuiSize size = {}, const GuiStyle* style = nullptr);
    static void EndScrollView();

    // Names the next control so it can be given and asked about keyboard focus.
    static void SetNextControlName(std::string_view name);
    // Gives keyboard focus to the named control when it is next drawn; "" takes it from
    // whatever has it, at once.
    static void FocusControl(std::string_view name);
    // The name the control with keyboard focus was given this frame (or, before it is drawn,
    // the last), or "".
    static const std::string& FocusedControl();

    // The last control's rectangle in the coordinates of what holds it; after the end of a
    // group or region, the group's or region's.
    static GuiRect LastRect();
    // The same on the screen.
    static GuiRect LastScreenRect();
    // The pointer in the coordinates of what holds the next control (outside any: the screen).
    static glm::vec2 PointerPosition();
    // The pointer went up this frame and no control held it (a press on empty space, or none).
    static bool PointerReleased();

    // The pointer is over a window or control drawn last frame, or a control holds it: the game
    // should leave it alone. A touch that begins there is claimed in Input for the GUI, so no
    // swipe, tap or pick reads it. These read the last drawn frame and clear once the GUI has
    // not been drawn for a frame.
    static bool WantsPointer();
    // A control takes the keys (a text field has focus, or a control is held).
    static bool WantsKeyboard();
    // A text field has keyboard focus: editor and game keys should do nothing.
    static bool WantTextInput();
};

}  // namespace engine
