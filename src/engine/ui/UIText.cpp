/*
 * Turns a string, a font and a style into quads that UIWidget draws with the font's atlas. Most
 * setters mark the layout dirty and call UpdateLayout at once, so the size is right as soon as
 * they return. UIWidget's Refresh calls UpdateLayout again before it builds the mesh, which
 * catches changes that were only marked.
 */
#include "engine/ui/UIText.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"

namespace engine {

UIText::UIText() { SetSize({0.0f, 0.0f}); }

UIText::UIText(const UIText& other)
    : UIWidget(other), text_(other.text_), font_(other.font_), style_(other.style_), scale_(other.scale_) {}

void UIText::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    layoutDirty_ = true;
    UpdateLayout();
}

void UIText::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    layoutDirty_ = true;
    UpdateLayout();
}

void UIText::SetFontName(const std::string& name) { SetFont(Font::Load(name)); }

void UIText::SetFontSize(float size) {
    style_.size = size > 0.0f ? size : 0.0f;
    layoutDirty_ = true;
    UpdateLayout();
}

// Only marks the layout, so the quads keep their old places until the next UpdateLayout.
void UIText::SetAlignment(TextAlignment alignment) {
    style_.alignment = alignment;
    layoutDirty_ = true;
}

void UIText::SetAlignmentName(const std::string& name) {
    if (name == "left") SetAlignment(TextAlignment::Left);
    if (name == "center" || name == "centre") SetAlignment(TextAlignment::Center);
    if (name == "right") SetAlignment(TextAlignment::Right);
}

void UIText::SetLineSpacing(float spacing) {
    style_.lineSpacing = spacing;
    layoutDirty_ = true;
    UpdateLayout();
}

void UIText::SetScale(float scale) {
    scale_ = scale > 0.0f ? scale : 0.0f;
    layoutDirty_ = true;
    UpdateLayout();
}

TextStyle UIText::EffectiveStyle() const {
    TextStyle style = style_;
    style.size *= scale_;
    return style;
}

// Hands LayoutText no quad list, so the shown text stays as it is. Without a font the answer is
// zero; the default font is not loaded here.
glm::vec2 UIText::EstimateBounds(std::string_view text) const {
    if (!font_) return glm::vec2(0.0f);
    return LayoutText(*font_, text, EffectiveStyle()).size;
}

void UIText::UpdateLayout() {
    if (!layoutDirty_) return;
    // Cleared before the font is tried, so a failed load is not repeated every frame; the next
    // setter that marks the layout tries again.
    layoutDirty_ = false;
    // A text made without a font takes the default one the first time it lays out.
    if (!font_) font_ = Font::Load();
    if (!font_) {
        quads_.clear();
        lines_ = 0;
        SetSize({0.0f, 0.0f});
        MarkGeometryChanged();
        return;
    }
    const TextBlock block = LayoutText(*font_, text_, EffectiveStyle(), &quads_);
    lines_ = block.lines;
    SetSize(block.size);
    // Needed besides SetSize, which marks nothing when the new text happens to measure the same as
    // the old.
    MarkGeometryChanged();
}

void UIText::BuildGeometry(UIGeometry& geometry) {
    UpdateLayout();
    // Laid out from the block's top-left corner; the pivot places the block.
    const Rect r = LocalRect();
    // A 200 by 40 block pivoted at its middle has its top-left at (-100, 20).
    const glm::vec2 topLeft(r.x, r.YMax());
    for (const TextQuad& q : quads_) geometry.AddQuad(topLeft + q.min, topLeft + q.max, q.uvMin, q.uvMax);
}

std::shared_ptr<Texture2D> UIText::MainTexture() const { return font_ ? font_->Atlas() : nullptr; }

}  // namespace engine
