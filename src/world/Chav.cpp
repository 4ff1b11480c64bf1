/*
 * Runs one pedestrian from its placing on a cell to the end of its smash. OnStart resets
 * everything an earlier use left behind, then the walking or smashed updates move _Position and
 * the transform together. UpdateSmashedSize shrinks the figure, and SetInactiveAfterSmash reads
 * that scale, so it belongs after it. Clearing ChavActive is the signal on which ChavManager
 * retires the figure.
 */
#include "world/Chav.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/random/Random.h"
#include "foundation/state/GameData.h"
#include "world/PoolingManager.h"

namespace {
constexpr float SlotLength = 7.998f;
constexpr float HalfCell = 19.995f;
const glm::vec3 Offscreen(-10000.0f);
}  // namespace


// The movement methods build on _Position, not on the transform, so both must change together; a
// move made on the transform alone is lost at the next step.
void Chav::SetPosition(const glm::vec3& p) {
    Cached()->SetPosition(p);
    _Position = p;
}

void Chav::OnStart(const glm::vec3& start, enCellDir direction, int slot) {
    const float a = static_cast<float>(engine::Random::Range(-1, 2)) * LaneOffset;
    // Slot 0 gives -19.995, the cell's edge, and slot 4 gives 11.997, the start of the last fifth.
    const float b = static_cast<float>(slot) * SlotLength - HalfCell;
    glm::vec3 p = start;
    engine::Transform* t = Cached();
    switch (direction) {
        case enCellDir::North: t->SetEulerAngles({0.0f, 0.0f, 0.0f}); p += glm::vec3(a, 0.0f, b); break;
        case enCellDir::South: t->SetEulerAngles({0.0f, 180.0f, 0.0f}); p += glm::vec3(a, 0.0f, b); break;
        case enCellDir::East: t->SetEulerAngles({0.0f, 90.0f, 0.0f}); p += glm::vec3(b, 0.0f, a); break;
        case enCellDir::West: t->SetEulerAngles({0.0f, 270.0f, 0.0f}); p += glm::vec3(b, 0.0f, a); break;
        default: break;
    }
    // A reused figure was shrunk by its last smash and needs its full size back.
    t->SetLocalScale(glm::vec3(1.0f));
    RandomSmashDirection = engine::Random::Range(-0.5f, 0.5f);
    Smashed = false;
    AttackAnimationApplied = false;
    Direction = direction;
    SetPosition(p);
    SmashYSpeed = InitialSmashYSpeed;
    if (engine::Animation* animation = GetComponent<engine::Animation>(); animation && animation->GetState("run")) {
        animation->Play("run");
    }
    if (ShadowTemplate) {
        m_ShadowObject = PoolingManager::Create(ShadowTemplate, Offscreen);
        m_ShadowTransform = m_ShadowObject.transform();
    }
    ChavActive = true;
    m_SmashTime = 0.0f;
    // Must return to 1, or SetInactiveAfterSmash would take a reused figure for one already shrunk
    // away.
    m_SmashScale = 1.0f;
    m_CurrentScale = glm::vec3(0.0f);
}

// Takes t as the distance itself; Speed is not applied here.
void Chav::UpdateWalkingPosition(float t) {
    switch (Direction) {
        case enCellDir::North: SetPosition(_Position + glm::vec3(0.0f, 0.0f, -t)); break;
        case enCellDir::East: SetPosition(_Position + glm::vec3(-t, 0.0f, 0.0f)); break;
        case enCellDir::West: SetPosition(_Position + glm::vec3(t, 0.0f, 0.0f)); break;
        case enCellDir::South: SetPosition(_Position + glm::vec3(0.0f, 0.0f, t)); break;
        default: break;
    }
}

void Chav::UpdateSmashedPosition(float t) {
    // The rise starts at 2 and loses 2 a second, so the figure climbs for about one second before
    // it would fall.
    SmashYSpeed -= SmashYGravity * t;
    // Added against the walking direction: North walks towards -z and is thrown towards +z.
    const float away = (GameData::PlayerRunSpeed + SmashSpeed) * t;
    const float up = SmashYSpeed * t;
    const float drift = RandomSmashDirection * t;
    switch (Direction) {
        case enCellDir::North: SetPosition(_Position + glm::vec3(drift, up, away)); break;
        case enCellDir::South: SetPosition(_Position + glm::vec3(drift, up, -away)); break;
        case enCellDir::East: SetPosition(_Position + glm::vec3(away, up, drift)); break;
        case enCellDir::West: SetPosition(_Position + glm::vec3(-away, up, drift)); break;
        default: break;
    }
}

void Chav::UpdateSmashedSize(float t) {
    m_SmashTime += t;
    // Falls from 1 to 0 over one second; the clamp keeps the scale from going negative afterwards.
    const float s = 1.0f - std::clamp(m_SmashTime, 0.0f, 1.0f);
    m_SmashScale = s;
    m_CurrentScale = glm::vec3(s);
    Cached()->SetLocalScale(m_CurrentScale);
}

void Chav::SetInactiveAfterSmash() {
    // Reached about 0.9 seconds into the smash, while the figure is still slightly visible.
    if (m_SmashScale > 0.1f) return;
    ChavActive = false;
    SetShadowOffscreen();
}

void Chav::SetShadowAtChavPosition() {
    // Uses a fixed height, so the shadow stays low while the smashed figure flies up.
    if (m_ShadowTransform && m_ShadowObject) m_ShadowTransform->SetPosition({_Position.x, 0.001f, _Position.z});
}

void Chav::SetShadowOffscreen() {
    PoolingManager::Recycle(m_ShadowObject);
    // Handle and transform pointer are dropped together, so this figure can't move a shadow the
    // pool has since given to another.
    m_ShadowObject = ZKManagedSceneObject();
    m_ShadowTransform = nullptr;
}
