#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class Font;

// A text mesh: UTF-8 text in a TrueType font, aligned left, centred or right, at a size in UI
// units, with a line spacing. Its size is the laid-out text's, placed by the pivot.
class UIText : public UIWidget {
public:
    UIText();
    UIText(const UIText& other);

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    void SetTextField(const std::string& text) { SetText(text); }
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    void SetFontName(const std::string& name);
    float FontSize() const { return style_.size; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return style_.alignment; }
    void SetAlignment(TextAlignment alignment);
    void SetAlignmentName(const std::string& name);
    float LineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing);
    // A uniform scale on top of the font size.
    float Scale() const { return scale_; }
    void SetScale(float scale);

    // The size `text` would take in this text's font and style, without showing it.
    glm::vec2 EstimateBounds(std::string_view text) const;
    int LineCount() const { return lines_; }

protected:
    void BuildGeometry(UIGeometry& geometry) override;
    std::shared_ptr<Texture2D> MainTexture() const override;
    void UpdateLayout() override;

private:
    TextStyle EffectiveStyle() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    TextStyle style_;
    float scale_ = 1.0f;
    int lines_ = 0;
    bool layoutDirty_ = true;
    std::vector<TextQuad> quads_;
};

}  // namespace engine
