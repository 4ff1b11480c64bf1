#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace engine {

// Something that clips the widgets below it in the hierarchy, such as a scroll area.
class UIClipRegion {
public:
    virtual ~UIClipRegion() = default;
    // The visible rectangle (x, y, width, height) in world units; none: nothing clipped.
    virtual std::optional<glm::vec4> WorldClipRect() const = 0;
};

}  // namespace engine
