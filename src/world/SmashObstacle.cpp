/*
 * Keeps the hit state of a breakable obstacle: OnHit disables colliders and picks a flight
 * direction, and Restore undoes both for the next placement.
 */
#include "world/SmashObstacle.h"

#include "engine/random/Random.h"

void SmashObstacle::OnHit(bool smash) {
    beenHit = true;
    for (std::size_t i = 0; i < boxColliders.size(); ++i) {
        if (static_cast<int>(i) == Ignore) continue;
        if (engine::BoxCollider* collider = boxColliders[i].Get()) collider->SetEnabled(false);
    }
    // The colliders are off by now, so a hit without a flip still lets the runner through.
    if (!smash || !ShouldFlip) return;
    // Two chances in three of flying off to the left.
    const bool left = static_cast<int>(engine::Random::Value() * 3.0f) < 2;
    const glm::vec3 leftVector(-1.0f, 0.0f, 0.0f);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Left gives (-0.03, 0.01, 0); right multiplies by a negative factor and gives (0.03, 0.01,
    // 0).
    hitDirection = leftVector * (left ? moveLeft : moveRight) + up * moveUp;
    hitRotationDirection = left ? hitRotLeft : hitRotRight;
}

void SmashObstacle::Restore() {
    // The list itself is kept, ready for the next hit.
    for (auto& ref : boxColliders) {
        if (engine::BoxCollider* collider = ref.Get()) collider->SetEnabled(true);
    }
    beenHit = false;
    hitRotationDirection = 0.0f;
    hitDirection = glm::vec3(0.0f);
    hitPosition = glm::vec3(0.0f);
    hitRotation = glm::vec3(0.0f);
}
