/*
 * Builds the skin that controls fall back on when they are given no style. The constants are the
 * palette, and two helpers turn it into button and field styles that Default() copies and adjusts.
 * Whatever a style leaves unset keeps the defaults of GuiStyle, such as rounding 3 and backgrounds
 * of alpha 0, which draw nothing.
 */
#include "engine/gui/GuiStyle.h"

namespace engine {

namespace {

// A dark slate look that reads over the bright street behind it.
constexpr glm::vec4 kPanel{0.11f, 0.13f, 0.17f, 0.94f};
constexpr glm::vec4 kBox{0.17f, 0.20f, 0.26f, 0.92f};
constexpr glm::vec4 kEdge{0.36f, 0.42f, 0.52f, 0.85f};
constexpr glm::vec4 kButton{0.22f, 0.38f, 0.62f, 1.0f};
constexpr glm::vec4 kButtonHover{0.30f, 0.48f, 0.76f, 1.0f};
constexpr glm::vec4 kButtonDown{0.16f, 0.29f, 0.50f, 1.0f};
constexpr glm::vec4 kField{0.07f, 0.08f, 0.11f, 1.0f};
constexpr glm::vec4 kFieldHover{0.10f, 0.12f, 0.16f, 1.0f};
constexpr glm::vec4 kHighlight{1.0f, 0.84f, 0.35f, 1.0f};

GuiStyle Button(const glm::vec4& rest, const glm::vec4& hover, const glm::vec4& down) {
    GuiStyle s;
    s.background = rest;
    s.hoverBackground = hover;
    s.activeBackground = down;
    s.padding = {8.0f, 4.0f};
    s.alignment = {0.5f, 0.5f};
    return s;
}

// Hover and active share one colour, so pressing a hovered field does not change its background.
GuiStyle Field() {
    GuiStyle s;
    s.background = kField;
    s.hoverBackground = kFieldHover;
    s.activeBackground = kFieldHover;
    s.borderColor = kEdge;
    s.padding = {4.0f, 3.0f};
    return s;
}

}  // namespace

GuiSkin GuiSkin::Default() {
    GuiSkin skin;
    skin.label.padding = {2.0f, 2.0f};
    skin.label.rounding = 0.0f;
    // A copy by value: it takes the padding and rounding set just above, and later edits to the
    // label do not reach it.
    skin.selectedLabel = skin.label;
    skin.selectedLabel.textColor = kHighlight;
    skin.selectedLabel.bold = true;
    skin.button = Button(kButton, kButtonHover, kButtonDown);
    skin.redButton = skin.button;
    skin.redButton.textColor = {1.0f, 0.35f, 0.32f, 1.0f};
    skin.box.background = kBox;
    skin.box.borderColor = kEdge;
    skin.box.padding = {6.0f, 6.0f};
    skin.box.alignment = {0.5f, 0.0f};
    skin.textField = Field();
    skin.textArea = Field();
    skin.textArea.wordWrap = true;
    skin.toggle = Field();
    skin.toggle.borderColor = glm::vec4(0.0f);
    skin.toggle.activeBackground = kButton;
    skin.slider = Field();
    // StyleScope's Frame role also paints a slider's grab with these two: hoverBackground at rest,
    // activeBackground while it is dragged.
    skin.slider.activeBackground = kButtonHover;
    skin.slider.hoverBackground = kButton;
    skin.window.background = kPanel;
    // StyleScope's Window role uses this as the title bar's colour.
    skin.window.activeBackground = {0.20f, 0.31f, 0.48f, 1.0f};
    skin.window.borderColor = kEdge;
    skin.window.padding = {8.0f, 8.0f};
    skin.window.rounding = 4.0f;
    skin.scrollView.background = {0.0f, 0.0f, 0.0f, 0.18f};
    skin.scrollView.padding = {4.0f, 4.0f};
    return skin;
}

}  // namespace engine
