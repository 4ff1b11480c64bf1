// The GUI's controls, each at a rectangle and laid out. Text is drawn by us rather than by ImGui,
// so a label may hold any characters ("####" included) and sits as its style says.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/gui/Gui.h"
#include "engine/gui/GuiBackend.h"
#include "engine/gui/GuiFrame.h"
#include "engine/gui/detail/GuiControl.h"
#include "engine/render/Texture2D.h"

namespace engine {

using detail::AtRect;
using detail::ControlScope;
using detail::StyleScope;
using detail::TheGui;

namespace {

// Returns a reference, never a copy, so a null style reads the skin as it stands now. Code that
// adjusts a field has to take its own GuiStyle first, as TextField at a rectangle does.
const GuiStyle& Or(const GuiStyle* style, const GuiStyle& fallback) { return style ? *style : fallback; }

// Whole pixels, as the layout places controls on whole pixels.
ImVec2 Padded(const GuiStyle& style, const ImVec2& text) {
    // Rounding is upwards so the text is never squeezed: 41.2 wide with 4 of padding on both sides
    // is 49.2 and becomes 50.
    return {std::ceil(text.x + style.padding.x * 2.0f), std::ceil(text.y + style.padding.y * 2.0f)};
}

// A button drawn in a style, with the text drawn over it; `chosen` shows it held down.
bool StyledButton(const GuiStyle& style, std::string_view text, const ImVec2& size, bool chosen = false) {
    bool pressed = false;
    {
        GuiStyle look = style;
        // The hover colour is replaced as well, or a chosen button would seem to let go when the
        // pointer passes over it. Only the copy is changed.
        if (chosen) look.background = look.hoverBackground = style.activeBackground;
        const StyleScope scope(look, StyleScope::Role::Button);
        pressed = ImGui::Button(ControlScope::Label(), size);
    }
    // The rectangle read here is that of the last item submitted, so no other item may come
    // between the button and this line.
    detail::DrawText(ImGui::GetWindowDrawList(), style, ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), text);
    return pressed;
}

ImVec2 ButtonSize(const GuiStyle& style, std::string_view text, GuiSize size) {
    // Each axis is decided on its own: a size of {0, 30} keeps the natural width and makes the
    // button 30 high. Zero or less means natural.
    const ImVec2 natural = Padded(style, detail::TextExtent(style, text));
    return {size.width > 0.0f ? size.width : natural.x, size.height > 0.0f ? size.height : natural.y};
}

// A box with a check mark when on, and the text beside it; the whole of it takes the press.
bool StyledToggle(const GuiStyle& style, bool& value, std::string_view text, const ImVec2& size) {
    const bool pressed = ImGui::InvisibleButton(ControlScope::Label(), size);
    // Flipped before anything is drawn, so the box shows the new state in the same frame as the
    // press.
    if (pressed) value = !value;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    // One text line plus padding, but no taller than the control. With a 16 pixel font and 4 of
    // padding the box is 24; in a control 40 high it starts 8 below the top.
    const float side = std::min(size.y, detail::FontOf(style)->FontSize + style.padding.y * 2.0f);
    const ImVec2 boxMin(min.x, min.y + (size.y - side) * 0.5f);
    const ImVec2 boxMax(boxMin.x + side, boxMin.y + side);
    ImDrawList* list = ImGui::GetWindowDrawList();
    const glm::vec4& fill = ImGui::IsItemHovered() ? style.hoverBackground : style.background;
    detail::DrawBackground(list, style, value ? style.activeBackground : fill, boxMin, boxMax);
    if (value) {
        // A fifth of the box is left free around the mark: a box of 24 gives 4.8 on each side and
        // a mark of 14.4.
        const float pad = std::max(1.0f, side / 5.0f);
        ImGui::RenderCheckMark(list, ImVec2(boxMin.x + pad, boxMin.y + pad), detail::Packed(detail::Tinted(style.textColor)),
                               side - pad * 2.0f);
    }
    GuiStyle label = style;
    // The gap to the box is the inner spacing alone. The laid-out Toggle counts no horizontal
    // padding when it works out its width, so padding here would not be allowed for.
    label.padding.x = 0.0f;
    detail::DrawText(list, label, ImVec2(boxMax.x + ImGui::GetStyle().ItemInnerSpacing.x, min.y), max, text);
    return pressed;
}

// The frame padding that makes a one-line control exactly `height` tall.
glm::vec2 PaddingForHeight(const GuiStyle& style, float height) {
    const float text = detail::FontOf(style)->FontSize;
    // For a height of 30 and a 16 pixel font this is 7 above and 7 below. A height smaller than
    // the font gives no padding, and the control then stays as tall as its text.
    return {style.padding.x, std::max(0.0f, (height - text) * 0.5f)};
}

// Shared by the sliders and the scrollbar. A height of 0 keeps the skin's own padding and a grab
// of 0 keeps ImGui's smallest grab size; `value` is edited in place.
bool SliderBar(float& value, float min, float max, float width, float height, float grab) {
    GuiStyle look = TheGui().skin.slider;
    if (height > 0.0f) look.padding = PaddingForHeight(look, height);
    const StyleScope scope(look, StyleScope::Role::Frame);
    if (grab > 0.0f) ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, grab);
    ImGui::SetNextItemWidth(width);
    // The empty format keeps ImGui from writing the number over the bar.
    const bool changed = ImGui::SliderFloat(ControlScope::Label(), &value, min, max, "");
    if (grab > 0.0f) ImGui::PopStyleVar();
    return changed;
}

// A label or a box: its background and text over the rectangle.
void TextAt(const GuiRect& rect, std::string_view text, const GuiStyle& look, bool takesInput) {
    // Nothing is submitted to ImGui as an item here, only drawn, so Finish is handed the rectangle
    // instead of relying on the last item.
    ControlScope control(takesInput, false);
    const AtRect at(rect);
    const ImVec2 min = detail::ToScreen({rect.x, rect.y});
    const ImVec2 max(min.x + rect.width, min.y + rect.height);
    detail::DrawBackground(ImGui::GetWindowDrawList(), look, look.background, min, max);
    detail::DrawText(ImGui::GetWindowDrawList(), look, min, max, text);
    control.Finish(rect, false);
}

}  // namespace

// Controls at a rectangle.

void Gui::Label(const GuiRect& rect, std::string_view text, const GuiStyle* style) {
    TextAt(rect, text, Or(style, TheGui().skin.label), false);
}

void Gui::Box(const GuiRect& rect, std::string_view text, const GuiStyle* style) {
    // A box is a panel: what begins on it is the GUI's.
    TextAt(rect, text, Or(style, TheGui().skin.box), true);
}

bool Gui::Button(const GuiRect& rect, std::string_view text, const GuiStyle* style) {
    // Locals end in reverse order, so `at` is undone before `control`; the other controls at a
    // rectangle declare them in this order too.
    ControlScope control(true, false);
    const AtRect at(rect);
    const bool pressed = StyledButton(Or(style, TheGui().skin.button), text, ImVec2(rect.width, rect.height));
    // A press changes no value, so Finish gets false and the press is told only by the return
    // value.
    control.Finish(false);
    return pressed;
}

bool Gui::Toggle(const GuiRect& rect, bool& value, std::string_view text, const GuiStyle* style) {
    ControlScope control(true, false);
    const AtRect at(rect);
    const bool changed = StyledToggle(Or(style, TheGui().skin.toggle), value, text, ImVec2(rect.width, rect.height));
    control.Finish(changed);
    return changed;
}

bool Gui::TextField(const GuiRect& rect, std::string& text, const GuiStyle* style) {
    ControlScope control(true, false);
    const AtRect at(rect);
    GuiStyle look = Or(style, TheGui().skin.textField);
    // A one-line input has no height of its own to set; its frame padding is stretched until it
    // fills the rectangle. TextArea needs none of this, since a multiline input takes a full size.
    look.padding = PaddingForHeight(look, rect.height);
    const StyleScope scope(look, StyleScope::Role::Frame);
    ImGui::SetNextItemWidth(rect.width);
    const bool changed = ImGui::InputText(ControlScope::Label(), &text);
    control.Finish(changed, true);
    return changed;
}

bool Gui::TextArea(const GuiRect& rect, std::string& text, const GuiStyle* style) {
    ControlScope control(true, false);
    const AtRect at(rect);
    const StyleScope scope(Or(style, TheGui().skin.textArea), StyleScope::Role::Frame);
    const bool changed = ImGui::InputTextMultiline(ControlScope::Label(), &text, ImVec2(rect.width, rect.height));
    control.Finish(changed, true);
    return changed;
}

bool Gui::HorizontalSlider(const GuiRect& rect, float& value, float min, float max) {
    ControlScope control(true, false);
    const AtRect at(rect);
    const bool changed = SliderBar(value, min, max, rect.width, rect.height, 0.0f);
    control.Finish(changed);
    return changed;
}

bool Gui::HorizontalScrollbar(const GuiRect& rect, float& value, float size, float min, float max) {
    ControlScope control(true, false);
    const AtRect at(rect);
    // `value` is the start of the visible part, so it can go no further than max - size. For 0 to
    // 100 with 25 visible the last start is 75. When everything fits, `top` is `min`, which also
    // keeps the clamp below valid.
    const float top = std::max(min, max - size);
    // The visible part of the whole: 25 of 100 is 0.25, a grab of 50 on a bar 200 wide. An empty
    // range counts as wholly visible and avoids a division by zero.
    const float share = max > min ? std::clamp(size / (max - min), 0.0f, 1.0f) : 1.0f;
    // This may move the caller's value even when nobody drags, for instance after the content
    // shrank. The return value does not report it.
    value = std::clamp(value, min, top);
    const bool changed = SliderBar(value, min, top, rect.width, rect.height, std::max(8.0f, rect.width * share));
    control.Finish(changed);
    return changed;
}

void Gui::DrawTexture(const GuiRect& rect, const Texture2D& texture) {
    // No ControlScope is made, so the picture takes no control number; the frame must therefore be
    // opened here, before the window's draw list is asked for.
    detail::OpenGuiFrame();
    const ImVec2 min = detail::ToScreen({rect.x, rect.y});
    const ImVec2 max(min.x + rect.width, min.y + rect.height);
    // Texture rows run from the bottom up, so the top of the rectangle samples v = 1.
    ImGui::GetWindowDrawList()->AddImage(GuiBackend::TextureHandle(texture), min, max, ImVec2(0.0f, 1.0f),
                                         ImVec2(1.0f, 0.0f), detail::Packed(TheGui().color));
}

// Laid-out controls.

void Gui::Label(std::string_view text, const GuiStyle* style) {
    ControlScope control(false);
    const GuiStyle& look = Or(style, TheGui().skin.label);
    // The room left after padding: 200 available with 4 on both sides wraps at 192. Zero stands
    // for no wrapping, so the width is held at 1 or more in a narrow space.
    const float wrap = look.wordWrap ? std::max(1.0f, ImGui::GetContentRegionAvail().x - look.padding.x * 2.0f) : 0.0f;
    // Reserves the space and moves the layout on; the background and text are then drawn over the
    // rectangle it was given.
    ImGui::Dummy(Padded(look, detail::TextExtent(look, text, wrap)));
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    detail::DrawBackground(ImGui::GetWindowDrawList(), look, look.background, min, max);
    detail::DrawText(ImGui::GetWindowDrawList(), look, min, max, text);
    control.Finish(false);
}

bool Gui::Button(std::string_view text, const GuiStyle* style, GuiSize size) {
    ControlScope control;
    const GuiStyle& look = Or(style, TheGui().skin.button);
    const bool pressed = StyledButton(look, text, ButtonSize(look, text, size));
    control.Finish(false);
    return pressed;
}

bool Gui::Toggle(std::string_view label, bool& value, const GuiStyle* style) {
    ControlScope control;
    const GuiStyle& look = Or(style, TheGui().skin.toggle);
    const ImVec2 text = detail::TextExtent(look, label);
    // The control is exactly as high as its box, so StyledToggle centres it with no offset. A side
    // of 24, an inner spacing of 4 and a text of 60 make it 88 wide.
    const float side = detail::FontOf(look)->FontSize + look.padding.y * 2.0f;
    const bool changed =
        StyledToggle(look, value, label, ImVec2(side + ImGui::GetStyle().ItemInnerSpacing.x + text.x, side));
    control.Finish(changed);
    return changed;
}

bool Gui::TextField(std::string& text, float width, const GuiStyle* style) {
    ControlScope control;
    const StyleScope scope(Or(style, TheGui().skin.textField), StyleScope::Role::Frame);
    // ImGui measures a negative width from the right edge, so the tiny -FLT_MIN fills the rest of
    // the line.
    ImGui::SetNextItemWidth(width > 0.0f ? width : -FLT_MIN);
    const bool changed = ImGui::InputText(ControlScope::Label(), &text);
    control.Finish(changed, true);
    return changed;
}

bool Gui::TextArea(std::string& text, float width, const GuiStyle* style) {
    ControlScope control;
    const GuiStyle& look = Or(style, TheGui().skin.textArea);
    const StyleScope scope(look, StyleScope::Role::Frame);
    // Empty text still has one line, and a final newline adds an empty one for the cursor. Counted
    // before the input runs, so a newline typed now makes the area taller on the next frame.
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const float height = static_cast<float>(lines) * ImGui::GetTextLineHeight() + look.padding.y * 2.0f;
    const bool changed = ImGui::InputTextMultiline(ControlScope::Label(), &text,
                                                   ImVec2(width > 0.0f ? width : -FLT_MIN, height),
                                                   ImGuiInputTextFlags_NoHorizontalScroll);
    control.Finish(changed, true);
    return changed;
}

bool Gui::Slider(std::string_view label, float& value, float min, float max) {
    ControlScope control;
    const GuiStyle& look = TheGui().skin.label;
    const float textWidth = label.empty() ? 0.0f : detail::TextExtent(look, label).x + look.padding.x * 2.0f;
    // The bar takes what the label leaves: 300 available, 52 of label and 8 of spacing give 240.
    // Below 40 it stops shrinking, and the label may then run past the edge.
    const float width = std::max(40.0f, ImGui::GetContentRegionAvail().x - textWidth - ImGui::GetStyle().ItemSpacing.x);
    const bool changed = SliderBar(value, min, max, width, 0.0f, 0.0f);
    // The bar is the control; its label sits to the right.
    control.Finish(changed);
    if (!label.empty()) {
        ImGui::SameLine();
        // The height is read before the Dummy is submitted, so it is still the bar's, and the
        // label lines up with it.
        ImGui::Dummy(ImVec2(textWidth, ImGui::GetItemRectSize().y));
        detail::DrawText(ImGui::GetWindowDrawList(), look, ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), label);
    }
    return changed;
}

bool Gui::SelectionGrid(int& selected, const std::vector<std::string>& labels, int columns, const GuiStyle* style) {
    ControlScope control;
    const GuiStyle& look = Or(style, TheGui().skin.button);
    // Zero or negative columns become one, as the count is divided by below and used for the
    // remainder.
    columns = std::max(1, columns);
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // The gaps come off first: 316 available, 3 columns and 8 of spacing give (316 - 16) / 3 = 100
    // a cell.
    const float cell = std::max(1.0f, (ImGui::GetContentRegionAvail().x - spacing * static_cast<float>(columns - 1)) /
                                          static_cast<float>(columns));
    const float height = detail::FontOf(look)->FontSize + look.padding.y * 2.0f;
    bool changed = false;
    // The group makes the whole grid the last item by the time Finish is called, rather than its
    // last cell.
    ImGui::BeginGroup();
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        if (i % columns != 0) ImGui::SameLine();
        // All cells share the one label of this control, so the index is what tells them apart for
        // ImGui.
        ImGui::PushID(i);
        // StyledButton stands first because it also draws: with the test the other way round, the
        // selected cell would vanish. Pressing the selected cell again is no change.
        if (StyledButton(look, labels[static_cast<std::size_t>(i)], ImVec2(cell, height), i == selected) && i != selected) {
            selected = i;
            changed = true;
        }
        ImGui::PopID();
    }
    ImGui::EndGroup();
    control.Finish(changed);
    return changed;
}

}  // namespace engine
