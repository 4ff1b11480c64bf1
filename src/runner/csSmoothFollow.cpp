/*
 * Moves the camera in LateUpdate, either along a timed glide or behind a target. SetLerp stores
 * both ends of the glide and raises GameData::InCutscene; LateUpdate lowers the flag when the
 * glide is over and goes straight on to Follow in the same frame. Without a target the camera is
 * left where it is.
 */
#include "runner/csSmoothFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/state/GameData.h"

namespace {
float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// Interpolates between two angles in degrees the shorter way across the 0/360 wrap.
float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the raw difference is -340, which becomes 20, so half way is 360 rather than
    // 180.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta * Clamp01(t);
}
}  // namespace

void csSmoothFollow::Start() {
    m_Distance = TargetDistance;
    m_Transform = transform();
}

void csSmoothFollow::SetLerp(const glm::vec3& position, const glm::vec3& eulerDegrees) {
    engine::Transform* own = transform();
    // Running tweens are stopped first, as they could otherwise compete with the glide for this
    // object.
    engine::Tween::StopAll(gameObject());
    startLerpPos = own->Position();
    startLerpRot = own->Rotation();
    lerpPos = position;
    lerpRot = engine::Transform::Euler(eulerDegrees);
    lerpTime = 0.0f;
    lerping = true;
    GameData::InCutscene = true;
}

void csSmoothFollow::ForceToPosition(const glm::vec3& position) {
    lerpPos = position;
    startLerpPos = transform()->Position();
    m_Distance = TargetDistance;
}

void csSmoothFollow::LateUpdate() {
    engine::Transform* own = transform();
    const float dt = engine::Time::DeltaTime();
    if (lerping) {
        lerpTime += dt;
        const float t = Clamp01(lerpTime / kGlideSeconds);
        own->SetPosition(glm::mix(startLerpPos, lerpPos, t));
        own->SetRotation(glm::slerp(startLerpRot, lerpRot, t));
        if (lerpTime < kGlideSeconds) return;
        lerping = false;
        GameData::InCutscene = false;
    }
    if (engine::Transform* followed = target.Get()) Follow(*own, *followed);
}

void csSmoothFollow::Follow(engine::Transform& own, engine::Transform& followed) {
    const float dt = engine::Time::DeltaTime();
    const glm::vec3 p = followed.Position();
    const float yaw = LerpAngle(own.EulerAngles().y, followed.EulerAngles().y, rotationDamping * dt);
    // With a damping of 5 and a 0.02 s frame, a tenth of the gap closes: 1.6 moves to 1.5 towards
    // a target of 0.6.
    m_Distance = glm::mix(m_Distance, TargetDistance, Clamp01(distanceDamping * dt));
    m_Distance = std::min(m_Distance, MaxDistance);
    // Only yaw enters, so the target's pitch and roll do not swing the camera.
    const glm::vec3 behind = engine::Transform::Euler({0.0f, yaw, 0.0f}) * glm::vec3(0.0f, 0.0f, 1.0f);
    m_TempPosition = p - behind * m_Distance + glm::vec3(0.0f, height, 0.0f);
    own.SetPosition(m_TempPosition);
    own.LookAt(p);
}
