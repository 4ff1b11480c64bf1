/*
 * Turns a fractional part of a sprite into a clip rectangle by mapping two opposite corners from
 * local space through world space into the root's space.
 */
#include "foundation/loader/SpriteClip.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

void ClipSpriteToShare(engine::UISprite& sprite, const glm::vec4& share) {
    const engine::Rect rect = sprite.LocalRect();
    // For a rect with x -50 and width 100, a share of x 0 and width 0.25 spans -50 to -25.
    const glm::vec3 lowLocal{rect.x + share.x * rect.width, rect.y + share.y * rect.height, 0.0f};
    const glm::vec3 highLocal{rect.x + (share.x + share.z) * rect.width, rect.y + (share.y + share.w) * rect.height, 0.0f};
    glm::vec3 low = sprite.transform()->TransformPoint(lowLocal);
    glm::vec3 high = sprite.transform()->TransformPoint(highLocal);
    // The clip rectangle is kept in the root's units (in world units without a root).
    if (const engine::UIRoot* root = sprite.Root()) {
        low = root->transform()->InverseTransformPoint(low);
        high = root->transform()->InverseTransformPoint(high);
    }
    // A negative scale can swap the corners, so they are sorted to keep width and height from
    // going negative.
    const float x = std::min(low.x, high.x);
    const float y = std::min(low.y, high.y);
    sprite.SetClipRect(glm::vec4(x, y, std::max(low.x, high.x) - x, std::max(low.y, high.y) - y));
}
