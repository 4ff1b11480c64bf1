#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Rect.h"

namespace engine {

// Quads and triangles a widget draws, in its local UI units. With a clip set, quads are cut to
// it (their texture coordinates with them) and quads wholly outside are dropped.
struct UIGeometry {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    std::optional<Rect> clip;

    void Clear();
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax);
    void AddTriangle(const glm::vec2 (&corners)[3], const glm::vec2 (&uv)[3]);
    std::size_t QuadCount() const { return indices.size() / 6; }
};

// How a sprite's picture covers its rectangle.
struct UISpriteShape {
    Rect rect;                // where, in local UI units
    glm::vec2 uvMin{0.0f};    // the picture in the texture
    glm::vec2 uvMax{1.0f};
    glm::vec2 pictureSize{0.0f};  // the picture's pixels (one UI unit each)
    glm::vec4 border{0.0f};   // unstretched edges in pixels: left, bottom, right, top
};

enum class UIFillMethod { Horizontal, Vertical, Radial };

// The picture stretched over the rectangle.
void BuildSimple(UIGeometry& g, const UISpriteShape& s);
// Corners at their own size, edges stretched along, the middle both ways; borders wider than
// the rectangle shrink in proportion.
void BuildSliced(UIGeometry& g, const UISpriteShape& s);
// The picture repeated at its own size from the bottom-left corner, the last row and column cut.
// Rectangles that would take more than kMaxTiles tiles draw larger tiles instead.
void BuildTiled(UIGeometry& g, const UISpriteShape& s);
inline constexpr int kMaxTiles = 1024;
// A share (0..1) of the picture: from the left (right when inverted), from the bottom (top), or
// swept clockwise from twelve o'clock about the middle (anticlockwise).
void BuildFilled(UIGeometry& g, const UISpriteShape& s, UIFillMethod method, float amount, bool invert);

}  // namespace engine
