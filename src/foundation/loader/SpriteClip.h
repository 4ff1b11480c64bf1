#pragma once

#include <glm/vec4.hpp>

namespace engine {
class UISprite;
}

// Clips a sprite to a share of its own rectangle: x, y, width, height in fractions of the
// sprite from its lower-left corner (0, 0, 1, 1 shows it whole; a width of 0 shows nothing).
// Bars fill by clipping one sprite rather than stretching it.
void ClipSpriteToShare(engine::UISprite& sprite, const glm::vec4& share);
