/*
 * Throws a prop off its place under gravity and puts it back for reuse. IsActive links the two:
 * breaking clears it and starts the flight routine, and resetting sets it, which ends the flight.
 */
#include "world/KXBreakableObject.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

glm::vec3 KXBreakableObject::Position() const {
    return m_CachedTransform ? m_CachedTransform->Position() : glm::vec3(0.0f);
}

void KXBreakableObject::ResetPosition() {
    if (!m_CachedTransform) {
        m_CachedTransform = transform();
        m_InitialPosition = m_CachedTransform->LocalPosition();
        m_InitialRotation = m_CachedTransform->LocalEulerAngles();
    }
    m_CachedTransform->SetLocalPosition(m_InitialPosition);
    m_CachedTransform->SetLocalRotation(engine::Transform::Euler(m_InitialRotation));
    IsActive = true;
}

void KXBreakableObject::BreakWithVelocity(const glm::vec3& velocity, const glm::vec3& rotationRate) {
    IsActive = false;
    if (!m_CachedTransform) m_CachedTransform = transform();
    StartRoutine(Fly(velocity, rotationRate));
}

engine::Routine KXBreakableObject::Fly(glm::vec3 vel, glm::vec3 rotVel) {
    glm::vec3 v = vel;
    // The flag is tested once a frame, after the wait, so a flight runs until ResetPosition is
    // called.
    while (!IsActive) {
        const float dt = engine::Time::DeltaTime();
        m_CachedTransform->Translate(v * dt, true);
        m_CachedTransform->Rotate(rotVel * dt, false);
        // Speed changes after the move: launched upward at 5, a 0.1 s frame rises 0.5, then slows
        // to about 4.262.
        v.y += dt * -Gravity;
        co_await engine::EndOfFrame{};
    }
}
