/*
 * Lays out UTF-8 text as textured quads, or only measures it when no quad list is given.
 * LayoutText goes over the lines twice: first for the widest one, then to place the glyphs of each
 * line within that width. Widths and pen positions are in the font's baked pixels and are scaled
 * to the style's size at the end.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace engine {

namespace {

constexpr char32_t kInvalid = U'?';

// The pen's travel over one line (up to '\n' or the end) in font pixels.
float LineWidth(const Font& font, std::string_view text, std::size_t begin) {
    float width = 0.0f;
    char32_t previous = 0;
    std::size_t i = begin;
    while (i < text.size() && text[i] != '\n') {
        const char32_t c = NextCodepoint(text, i);
        // Zero stands for the start of the line, where there is no pair to kern.
        if (previous) width += font.Kerning(previous, c);
        width += font.Find(c).advance;
        previous = c;
    }
    return width;
}

// Without a further newline this returns one past the size, which ends the callers' loops. "ab\n"
// gives starts 0 and 3, then 4, so the empty last line is counted.
std::size_t NextLine(std::string_view text, std::size_t begin) {
    const std::size_t nl = text.find('\n', begin);
    return nl == std::string_view::npos ? text.size() + 1 : nl + 1;
}

}  // namespace

// Needs index below the text's size. It consumes at least one byte even on bad input, so loops
// over it end.
char32_t NextCodepoint(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return kInvalid;
    }
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so a newline after a cut-off
        // character still ends its line.
        if (index >= text.size() || (static_cast<unsigned char>(text[index]) & 0xC0) != 0x80) return kInvalid;
        // Six bits per byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        c = (c << 6) | (static_cast<unsigned char>(text[index++]) & 0x3F);
    }
    return c;
}

TextBlock LayoutText(const Font& font, std::string_view text, const TextStyle& style, std::vector<TextQuad>* quads) {
    if (quads) quads->clear();
    TextBlock block;
    if (text.empty() || font.PixelHeight() <= 0.0f) return block;
    const float scale = style.size / font.PixelHeight();
    const float lineStep = font.LineHeight() * scale * style.lineSpacing;

    float widest = 0.0f;
    for (std::size_t begin = 0; begin <= text.size(); begin = NextLine(text, begin)) {
        widest = std::max(widest, LineWidth(font, text, begin));
        ++block.lines;
    }
    block.size.x = widest * scale;
    block.size.y = style.size + lineStep * static_cast<float>(block.lines - 1);
    if (!quads) return block;

    const float share = style.alignment == TextAlignment::Left ? 0.0f : style.alignment == TextAlignment::Center ? 0.5f : 1.0f;
    // The block's top left corner is the origin and y points up, so baselines are negative.
    float baseline = -font.Ascent() * scale;
    for (std::size_t begin = 0; begin <= text.size(); begin = NextLine(text, begin)) {
        // With a widest line of 200, a centred line of 120 starts at 40.
        float pen = (widest - LineWidth(font, text, begin)) * share;
        char32_t previous = 0;
        std::size_t i = begin;
        while (i < text.size() && text[i] != '\n') {
            const char32_t c = NextCodepoint(text, i);
            if (previous) pen += font.Kerning(previous, c);
            const Glyph& g = font.Find(c, style.size);
            // Blank glyphs get no quad but still move the pen below.
            if (g.max.x > g.min.x && g.max.y > g.min.y) {
                TextQuad q;
                q.min = {(pen + g.min.x) * scale, baseline + g.min.y * scale};
                q.max = {(pen + g.max.x) * scale, baseline + g.max.y * scale};
                q.uvMin = g.uvMin;
                q.uvMax = g.uvMax;
                quads->push_back(q);
            }
            pen += g.advance;
            previous = c;
        }
        baseline -= lineStep;
    }
    return block;
}

}  // namespace engine
