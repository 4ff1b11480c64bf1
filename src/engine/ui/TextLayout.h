#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Font;

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    // The height of a line of text (ascent to descent) in UI units.
    float size = 32.0f;
    TextAlignment alignment = TextAlignment::Left;
    // 1 is the font's own line distance.
    float lineSpacing = 1.0f;
};

// One glyph's quad in UI units and its place in the font atlas.
struct TextQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

// The box a laid-out text fills: its top-left corner is the origin, so it spans x 0..width and
// y -height..0. Lines are aligned inside the widest one.
struct TextBlock {
    glm::vec2 size{0.0f};
    int lines = 0;
};

// Lays UTF-8 text out line by line ('\n' breaks lines); the quads go to `quads` when given
// (cleared first). Invalid UTF-8 shows as '?'.
TextBlock LayoutText(const Font& font, std::string_view text, const TextStyle& style,
                     std::vector<TextQuad>* quads = nullptr);

// The next character of UTF-8 text at `index`, which moves past it.
char32_t NextCodepoint(std::string_view text, std::size_t& index);

}  // namespace engine
