/*
 * Records the starting height once, then sets the height each frame from a sine around it.
 */
#include "world/MeshFloat.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

void MeshFloat::Start() {
    m_MeshTransform = transform();
    yOffset = m_MeshTransform->Position().y;
}

void MeshFloat::Update() {
    if (!m_MeshTransform) return;
    m_ActiveTime += engine::Time::DeltaTime();
    if (m_ActiveTime <= 2.0f) return;
    // Kept to whole bob periods so the sine's argument never grows past float precision.
    constexpr float Period = 2.0f * 3.14159265f / 5.0f;
    // 1000 periods are about 1257 seconds. Subtracting them leaves the time above 2, so the bob
    // neither jumps in phase nor pauses again.
    if (m_ActiveTime > 2.0f + 1000.0f * Period) m_ActiveTime -= 1000.0f * Period;
    const engine::Transform* parent = m_MeshTransform->Parent();
    const glm::vec3 base = parent ? parent->Position() : m_MeshTransform->Position();
    m_Position = glm::vec3(base.x, yOffset + std::sin(m_ActiveTime * 5.0f) * 0.02f, base.z);
    m_MeshTransform->SetPosition(m_Position);
}
