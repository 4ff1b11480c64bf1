#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// A prop inside a tile model that can fly off when broken. The cell puts every prop of a model
// back in its first recorded pose each time it takes the model from the pool.
class KXBreakableObject : public engine::Behaviour {
public:
    // Downward pull on a flying prop, units per second squared.
    static constexpr float Gravity = 7.3799996f;

    // The prop's world position (after its first reset).
    glm::vec3 Position() const;
    // Records the pose at the first call; puts the prop back in it at every call.
    void ResetPosition();
    void BreakWithVelocity(const glm::vec3& velocity) { BreakWithVelocity(velocity, glm::vec3(0.0f)); }
    void BreakWithVelocity(const glm::vec3& velocity, const glm::vec3& rotationRate);

    glm::vec3 m_InitialPosition{0.0f};
    glm::vec3 m_InitialRotation{0.0f};
    engine::Transform* m_CachedTransform = nullptr;
    bool IsActive = true;

private:
    engine::Routine Fly(glm::vec3 vel, glm::vec3 rotVel);
};
