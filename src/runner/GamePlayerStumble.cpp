/*
 * Plays out a stumble as a fading camera shake and detects obstacles beside the runner. CheckLeft
 * and CheckRight cast rays to their side and, on a close hit, call Stumble, which sets m_Stumble
 * to 1 for UpdateStumble to run down.
 */
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "foundation/state/GameConstants.h"
#include "runner/GamePlayer.h"
#include "runner/PlayerMovement.h"

namespace {

float Lerp(float a, float b, float f) { return a + (b - a) * std::clamp(f, 0.0f, 1.0f); }

// The nearer of two side rays: the second is cast only when the first finds nothing.
bool SideHit(const glm::vec3& pos, const glm::vec3& direction, int mask, engine::RaycastHit& hit) {
    if (engine::Physics::Raycast(pos + GamePlayer::PLAYER_RAY_OFFSET_SIDE, direction, 100.0f, mask, &hit)) return true;
    return engine::Physics::Raycast(pos + GamePlayer::PLAYER_RAY_OFFSET_SIDE2, direction, 100.0f, mask, &hit);
}

}  // namespace

void GamePlayer::UpdateStumble() {
    if (m_Stumble <= 0.0f) return;
    const float dt = engine::Time::DeltaTime();
    // The strength falls by 2 a second at a multiplier of 1, so a stumble lasts half a second; a
    // 0.02 s frame takes it from 1 to 0.96.
    m_Stumble = std::max(0.0f, m_Stumble - dt * PlayerUpdateTimeMultiplier * 2.0f);
    // The range shrinks with the strength: 3 degrees either way at first, 1.5 at half.
    const float r = engine::Random::Range(-3.0f * m_Stumble, 3.0f * m_Stumble);
    stumbleRot = Lerp(stumbleRot, r, dt * 15.0f) - stumbleRot;
    if (engine::Camera* main = engine::Camera::Main()) {
        main->transform()->Rotate(glm::vec3(0.0f, stumbleRot, 0.0f), true);
    }
}

void GamePlayer::CheckLeft(const glm::vec3& pos) {
    engine::RaycastHit hit;
    if (!SideHit(pos, Vec3Left(), m_SideCheckCollisionMask, hit)) return;
    if (hit.distance >= GameConstants::STUMBLE_DISTANCE) return;
    // Undoes the lane change that led into the obstacle, for example from -TiltRange back to 0. A
    // runner moving the other way stumbles but keeps its target.
    if (m_MovingLeft && playerMovement) playerMovement->m_TargetTilt += GameConstants::TiltRange;
    Stumble(true, true);
    checkSides = false;
}

void GamePlayer::CheckRight(const glm::vec3& pos) {
    engine::RaycastHit hit;
    if (!SideHit(pos, Vec3Right(), m_SideCheckCollisionMask, hit)) return;
    if (hit.distance >= GameConstants::STUMBLE_DISTANCE) return;
    if (!m_MovingLeft && playerMovement) playerMovement->m_TargetTilt -= GameConstants::TiltRange;
    Stumble(false, true);
    // One hit is enough for a move; the next accepted side swipe turns the checks on again.
    checkSides = false;
}
