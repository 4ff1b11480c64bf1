#pragma once

#include <glm/glm.hpp>

namespace engine {

// How a control looks: a copyable value, so a game keeps its own variants of the skin's styles
// (`GuiStyle red = Gui::Skin().button; red.textColor = {1, 0, 0, 1};`) and hands them to the
// controls. Colours are multiplied by the GUI colour when drawn.
struct GuiStyle {
    glm::vec4 textColor{0.93f, 0.93f, 0.93f, 1.0f};
    // Backgrounds at rest, under the pointer, and held down or on; alpha 0 draws none.
    glm::vec4 background{0.0f};
    glm::vec4 hoverBackground{0.0f};
    glm::vec4 activeBackground{0.0f};
    // Alpha 0: no border.
    glm::vec4 borderColor{0.0f};
    // Room between the control's edge and its text, in pixels.
    glm::vec2 padding{6.0f, 3.0f};
    // Where the text sits inside the control: (0, 0) top left, (0.5, 0.5) centred.
    glm::vec2 alignment{0.0f, 0.5f};
    float rounding = 3.0f;
    // Text size in pixels; 0 is the skin's.
    float fontSize = 0.0f;
    bool bold = false;
    // Long text breaks onto new lines at the control's width.
    bool wordWrap = false;
};

// The styles the controls use when given none, and the text size of the GUI.
struct GuiSkin {
    GuiStyle label;
    // A label standing out from the others (the selected row of a list, a title).
    GuiStyle selectedLabel;
    GuiStyle button;
    // A button for what cannot be undone (delete).
    GuiStyle redButton;
    GuiStyle box;
    GuiStyle textField;
    GuiStyle textArea;
    GuiStyle toggle;
    GuiStyle slider;
    GuiStyle window;
    GuiStyle scrollView;
    float fontSize = 16.0f;

    static GuiSkin Default();
};

}  // namespace engine
