#pragma once

#include <glm/glm.hpp>

namespace engine {

// Anything whose colour a tween may drive: UI sprites and texts, panels, material adapters.
// Alpha tweens change only the fourth channel.
class ITweenColorTarget {
public:
    virtual ~ITweenColorTarget() = default;
    virtual glm::vec4 TweenColor() const = 0;
    virtual void SetTweenColor(const glm::vec4& color) = 0;
};

}  // namespace engine
