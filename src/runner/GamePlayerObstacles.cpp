/*
 * Finds what the runner has run into and decides between a death, a stumble, a spring launch and
 * entering a pipe. CalculateForwardCollisionForPosition probes ahead, first through csKorrin and
 * then with rays from the previous position, and hands the object found to CheckFrontRayTran. The
 * two share previousPlayerPos, which must still hold the last tested position while the rays are
 * cast, and hitBoth, which tells a full hit from a glancing one. CheckInPipe later ends the pipe
 * state.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "runner/GamePlayer.h"
#include "runner/PlayerMovement.h"
#include "world/ObstacleOverride.h"
#include "world/SmashObstacle.h"
#include "world/csKorrin.h"

namespace {

const std::string& ParentTag(engine::Transform* tran) {
    // Static so that the reference returned for an object without a parent stays valid after the
    // call.
    static const std::string none;
    engine::Transform* parent = tran ? tran->Parent() : nullptr;
    return parent ? parent->gameObject()->Tag() : none;
}

}  // namespace

// Leaves the hit in m_FrontRayCast for the caller, which should use it only when the result is
// true.
bool GamePlayer::ForwardHit(const glm::vec3& from, const glm::vec3& p, int mask, float nearDistance) {
    if (!engine::Physics::Raycast(from, Vec3Forward(), 1000.0f, mask, &m_FrontRayCast)) return false;
    if (m_FrontRayCast.distance < nearDistance) return true;
    // The runner passed the hit point during this step.
    const glm::vec3 probe = p + PLAYER_RAY_OFFSET;
    // Catches hits the near test misses. Leaving the ray offsets aside, a move from z 10 to 10.5
    // with a hit at 10.3 counts, since the hit is 0.2 from the new place and the old position is
    // 0.5 away.
    return glm::length(m_FrontRayCast.point - probe) < glm::length(previousPlayerPos - probe);
}

void GamePlayer::CalculateForwardCollisionForPosition(const glm::vec3& p) {
    const PlayerState state = currentPlayerState;
    if (state == PlayerState::DeathRocket || state == PlayerState::BoostHelicopter ||
        state == PlayerState::BoostHelicopterStart) {
        // The position is recorded even though nothing is tested, so that the first test after the
        // ride doesn't sweep the whole stretch travelled since.
        previousPlayerPos = p;
        return;
    }
    const PlayerMovement* movement = playerMovement.get();
    const bool sliding = movement && movement->m_PlayerSlide > 0.0f;
    // A zero vector, as ResetGameValues leaves it, means there is no earlier position yet; the
    // sweep then starts where the runner is.
    if (previousPlayerPos == glm::vec3(0.0f)) previousPlayerPos = p;
    const glm::vec3 lift = movement && movement->m_PlayerJumpVelocity > 0.0f
                               ? glm::vec3(0.0f, GameConstants::PlayerFlyingHeight, 0.0f)
                               : glm::vec3(0.0f);
    csKorrin* korrin = Korrin();
    bool hitBoth = true;
    // During a lane change a second probe to the side must hit too for the collision to be full.
    // Once the tilt is within 0.15 of its target, hitBoth stays true and a frontal hit alone is
    // enough.
    if (movement && std::abs(movement->m_tilt - movement->m_TargetTilt) > 0.15f) {
        const glm::vec3 side = m_MovingLeft ? PLAYER_RAY_OFFSET_LEFT : PLAYER_RAY_OFFSET_RIGHT;
        const glm::vec3 probe = p + side + glm::vec3(0.0f, 0.0f, 0.9f) + lift;
        hitBoth = korrin && korrin->CheckIfCollides(probe) != nullptr;
    }
    engine::Transform* front = korrin ? korrin->CheckIfCollides(p + PLAYER_RAY_OFFSET + lift) : nullptr;
    if (front) {
        CheckFrontRayTran(front, true, hitBoth);
    } else if (ForwardHit(previousPlayerPos + PLAYER_RAY_OFFSET + lift, p,
                          sliding ? m_SlidingCollisionMask : m_ForwardCollisionMask, 0.2f)) {
        CheckFrontRayTran(m_FrontRayCast.transform(), true, hitBoth);
    }
    // The slide is tested again with the ordinary mask, because the sliding mask was used above.
    // This ray only serves to detect a pipe and harms no one.
    if (sliding && ForwardHit(previousPlayerPos + PLAYER_RAY_OFFSET, p, m_ForwardCollisionMask, 0.1f)) {
        engine::Transform* hitTran = m_FrontRayCast.transform();
        if (hitTran && ParentTag(hitTran) == "Pipe") {
            inPipe = true;
            pipeCollider = hitTran->gameObject()->GetComponent<engine::BoxCollider>();
        }
    }
    // Last, since both ForwardHit calls measure from the old value.
    previousPlayerPos = p;
}

void GamePlayer::CheckFrontRayTran(engine::Transform* tran, bool canHarm, bool hitBoth) {
    if (!tran) return;
    engine::GameObject* object = tran->gameObject();
    const std::string& parentTag = ParentTag(tran);
    if (object->CompareTag("Spring")) {
        SpringLaunch();
        canHarm = false;
    } else if (IsOnGround() && parentTag == "Pipe") {
        inPipe = true;
        pipeCollider = object->GetComponent<engine::BoxCollider>();
        canHarm = false;
    }
    engine::Transform* hitObject = nullptr;
    if (!object->CompareTag("HarmlessObstacle") && hitBoth) {
        // Set afresh on each full hit so that an earlier obstacle's override doesn't carry over to
        // this one.
        deathAnim = AnimationType::DEFAULT;
        // The obstacle is the collider's parent; a collider standing alone is its own obstacle.
        hitObject = tran->Parent() ? tran->Parent() : tran;
        KXObstacleDefinition::HitSound sound = KXObstacleDefinition::HitSound::DEFAULT;
        if (engine::GameObject* obstacle = hitObject ? hitObject->gameObject() : nullptr) {
            if (SmashObstacle* smash = obstacle->GetComponent<SmashObstacle>()) smash->OnHit(true);
            if (const ObstacleOverride* over = obstacle->GetComponent<ObstacleOverride>()) {
                deathAnim = over->animationToPlay;
                sound = over->hitSoundToPlay;
            }
        }
        // Springs and pipes stop here, after any SmashObstacle has been told of the hit but before
        // the hit sound.
        if (!canHarm) return;
        GameAudioController::PlayObstacleHit(sound);
    } else if (object->CompareTag("HarmlessObstacle") || object->CompareTag("Grind")) {
        return;
    }
    if (!canHarm) return;
    if (hitBoth) {
        // An invincible runner still gets the hit sound and the smash; only the death is left out.
        if (!GameData::IsInvincible) KillPlayer(false, hitObject, false);
    } else {
        Stumble(true, true);
    }
}

void GamePlayer::CheckInPipe(const glm::vec3& point) {
    const engine::BoxCollider* pipe = pipeCollider.Get();
    // The point is tested 0.1 ahead of the runner. A pipe without a collider counts as left.
    if (pipe && pipe->Bounds().Contains(point + glm::vec3(0.0f, 0.0f, 0.1f))) return;
    inPipe = false;
}
