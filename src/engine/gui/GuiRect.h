#pragma once

#include <glm/glm.hpp>

namespace engine {

// A rectangle of GUI pixels: x, y is the top-left corner and y grows downwards, as the GUI lays
// out text (unlike touches, whose y grows upwards from the bottom of the screen).
struct GuiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const glm::vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend bool operator==(const GuiRect&, const GuiRect&) = default;
};

}  // namespace engine
