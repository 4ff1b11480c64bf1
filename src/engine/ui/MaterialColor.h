#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenColorTarget.h"

namespace engine {

// Lets colour and alpha tweens drive the colour of the MeshRenderer on the same object (its own
// material, so other objects sharing the material keep theirs).
class MaterialColor : public Component, public ITweenColorTarget {
public:
    glm::vec4 TweenColor() const override;
    void SetTweenColor(const glm::vec4& color) override;
};

}  // namespace engine
