#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

// On an obstacle template that the runner can smash through: a hit switches its box colliders
// off (but the one at Ignore) and records which way it flies. The pool hands the same instance
// out again later, so a new placement restores it first.
class SmashObstacle : public engine::Component {
public:
    static constexpr float moveLeft = 0.03f;
    static constexpr float moveRight = -0.03f;
    static constexpr float moveUp = 0.01f;
    static constexpr float hitRotLeft = 10.0f;
    static constexpr float hitRotRight = -10.0f;

    void OnStart(std::vector<engine::Ref<engine::BoxCollider>> colliders) { boxColliders = std::move(colliders); }
    // The runner crashed into it; with smash set it also flips off to a side.
    void OnHit(bool smash);
    // Back as new: every listed collider on, no hit recorded.
    void Restore();

    bool beenHit = false;
    std::vector<engine::Ref<engine::BoxCollider>> boxColliders;
    float hitRotationDirection = 0.0f;
    glm::vec3 hitDirection{0.0f};
    glm::vec3 hitPosition{0.0f};
    glm::vec3 hitRotation{0.0f};
    bool ShouldFlip = true;
    // The one collider that stays on; -1 for none.
    int Ignore = -1;
};
