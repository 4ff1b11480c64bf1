/*
 * Moves the runner through one sub-step: sideways offset first, then height over the ground, then
 * the helicopter start and the slide timer. m_tilt and m_PlayerJumpHeight are whole offsets added
 * to Position, not changes, so the caller has to set Position afresh before each sub-step or they
 * would pile up. Within the jump step, AngleBike measures the gap under the wheels, CheckRampJump
 * can turn that gap into a launch velocity, and the landing test then acts on that velocity in the
 * same sub-step.
 */
#include "runner/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "progression/Mission.h"
#include "runner/GamePlayer.h"
#include "runner/PlayerAnimation.h"
#include "runner/RunWait.h"
#include "world/stCell.h"

namespace {
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

enCellType CurrentCellType() {
    const stCell* cell = GameData::PlayerCurrentCell;
    return cell ? cell->CellType : enCellType::Run;
}
}  // namespace

PlayerMovement::PlayerMovement() { m_GroundRayCast.distance = engine::Physics::Infinity; }

void PlayerMovement::UpdatePlayerMovement(float dt, GamePlayer& player, PlayerAnimation* anim,
                                          engine::Animation* clips) {
    UpdateLean(dt, player.currentPlayerState, player);
    UpdateJump(dt, player, anim);
    CheckHelicopter(player, anim);
    UpdateSlide(dt, player, anim, clips);
}

void PlayerMovement::UpdateLean(float dt, PlayerState state, GamePlayer& player) {
    gliderRot = 0.0f;
    bikeRot = 0.0f;
    const bool halfPipeEnd = CurrentCellType() == enCellType::Half_Pipe_End;
    if (state == PlayerState::Flying || state == PlayerState::DeathRocket ||
        (state == PlayerState::Halfpipe && !halfPipeEnd)) {
        UpdateTilt(dt, player);
    } else {
        if (halfPipeEnd) m_TargetTilt = 0.0f;
        m_TargetTilt = std::clamp(m_TargetTilt, -GameConstants::TiltRange, GameConstants::TiltRange);
        const float goal = m_TargetTilt + grindMod;
        // Scales with run speed, so at twice MinSpeed a lane change takes half the time. The min
        // calls below stop the move on the goal: at 0.95 with goal 1.0 and rate 0.2, only 0.05 is
        // added.
        const float rate = dt * GameConstants::TiltSpeed * (GameData::PlayerRunSpeed / GameConstants::MinSpeed);
        bool moved = false;
        if (m_tilt < goal) {
            m_tilt += std::min(rate, goal - m_tilt);
            moved = true;
        }
        if (m_tilt > goal) {
            m_tilt -= std::min(rate, m_tilt - goal);
            moved = true;
        }
        if (!moved) player.checkSides = false;
    }
    player.Position.x += m_tilt;
}

void PlayerMovement::UpdateTilt(float dt, GamePlayer& player) {
    const float target = engine::Input::Acceleration().x * 7.3f * 3.0f;
    m_GliderTilt = Lerp(m_GliderTilt, target, engine::Time::DeltaTime());
    float limit = GameConstants::TiltRange;
    if (player.currentPlayerState == PlayerState::Flying) limit = 4.5f;
    if (player.currentPlayerState == PlayerState::Halfpipe) limit = 2.25f;
    m_GliderTilt = std::clamp(m_GliderTilt, -limit, limit);
    // Taken before m_tilt catches up, since the rotation is ten times the remaining gap: m_tilt
    // 1.0 and m_GliderTilt 1.5 give -5.
    gliderRot = (m_tilt - m_GliderTilt) * 10.0f;
    bikeRot = m_tilt * 10.0f;
    m_tilt = Lerp(m_tilt, m_GliderTilt, dt * 6.0f * player.PlayerUpdateTimeMultiplier);
}

float PlayerMovement::DropVelocity(const GamePlayer& player) const {
    // The result must not be positive: UpdateJump's ground branch requires a velocity of at most
    // zero, and a positive one would lift the runner off.
    if (!player.ShouldInstaDrop()) return 0.0f;
    const float times = player.currentPlayerState == PlayerState::Grinding ? 8.0f : 3.0f;
    return times * GameConstants::PlayerFallGravity;
}

void PlayerMovement::UpdateJump(float dt, GamePlayer& player, PlayerAnimation* anim) {
    const engine::Transform* model = player.PlayerTransform.Get();
    const glm::vec3 modelPos = model ? model->Position() : player.Position;
    // Across and height come from the model as last placed, z from this sub-step's forward move,
    // so the probe looks at the ground the runner is arriving over.
    const glm::vec3 origin = glm::vec3(modelPos.x, modelPos.y, player.Position.z) + glm::vec3(0.0f, RAY_HEIGHT, 0.0f);
    playerPosAtJump = origin;
    engine::RaycastHit hit;
    groundFound_ = engine::Physics::Raycast(origin, kDown, RayLength, BreakableLayerMask, &hit);
    if (!groundFound_) {
        // No ground below: height and velocity stay as they are for this sub-step.
        m_GroundRayCast = engine::RaycastHit{};
        m_GroundRayCast.distance = engine::Physics::Infinity;
        player.Position.y += m_PlayerJumpHeight;
        return;
    }
    m_GroundRayCast = hit;
    const engine::GameObject* ground = hit.gameObject();
    if ((!ground || !ground->CompareTag("Grind")) && player.IsOnGround()) {
        grindMod = 0.0f;
        if (player.currentPlayerState == PlayerState::Grinding) player.currentPlayerState = PlayerState::Running;
    }
    const glm::vec3 feet = origin - glm::vec3(0.0f, RAY_HEIGHT, 0.0f);
    AngleBike(dt, player.currentPlayerState, BreakableLayerMask, feet);
    const bool onRamp = ground && (ground->CompareTag("Ramp") || ground->CompareTag("MegaRamp"));
    CheckRampJump(player.IsOnGround(), anim, player, feet, onRamp, RAY_HEIGHT);

    const float clearance = hit.distance - RAY_HEIGHT;
    // A positive velocity skips this branch even on the ground; without that test a jump or ramp
    // launch would be reset in the sub-step it began.
    if ((clearance <= 0.0f || player.IsOnGround()) && m_PlayerJumpVelocity <= 0.0f) {
        m_PlayerJumpVelocity = DropVelocity(player);
        m_PlayerJumpHeight = hit.point.y;
        player.OnJumpLanded(hit.transform(), hit);
    } else {
        m_PlayerJumpHeight += m_PlayerJumpVelocity * dt * GameConstants::JumpSpeedMod * GameData::HelicopterMod;
        if (clearance < -0.1f || m_PlayerJumpHeight < hit.point.y) {
            // Ground above the feet: stand on it; a rising runner keeps rising.
            m_PlayerJumpHeight = hit.point.y;
            if (m_PlayerJumpVelocity <= 0.0f) m_PlayerJumpVelocity = DropVelocity(player);
            player.OnJumpLanded(hit.transform(), hit);
        } else {
            Fall(dt, player, m_PlayerJumpVelocity);
        }
    }
    player.Position.y += m_PlayerJumpHeight;
    if (anim) anim->JumpDrop(m_PlayerJumpVelocity, player.currentPlayerState == PlayerState::Dead, clearance);
    if (clearance > 1.0f) player.canJumpLand = true;
}

void PlayerMovement::Fall(float dt, GamePlayer& player, float velocityBefore) {
    const PlayerState state = player.currentPlayerState;
    const bool held = state == PlayerState::Flying || state == PlayerState::DeathRocket ||
                      state == PlayerState::BoostHelicopter || state == PlayerState::BoostHelicopterStart;
    // In the held states gravity only slows a climb; once velocity is zero or less it is left
    // alone and the runner does not accelerate downward.
    if (held && velocityBefore <= 0.0f) return;
    m_PlayerJumpVelocity += dt * GameConstants::PlayerJumpGravity * GameConstants::JumpSpeedMod * GameData::HelicopterMod;
    // The top is the sub-step where velocity crosses zero: 0.1 before and -0.2 after counts. With
    // velocity then set to zero below, the crossing cannot be seen again until a new climb.
    const bool topped = velocityBefore > 0.0f && m_PlayerJumpVelocity <= 0.0f;
    if (topped && (state == PlayerState::MegaRamp || state == PlayerState::Flying)) {
        Mission::AddProgressToMissions(MissionType::HitMegaRamp, 1.0f);
        player.currentPlayerState = PlayerState::Flying;
        m_PlayerJumpVelocity = 0.0f;
        player.StopFlying();
    }
}

void PlayerMovement::AngleBike(float dt, PlayerState state, int layerMask, const glm::vec3& feet) {
    rampDistanceToGround = 0.0f;
    engine::RaycastHit hit;
    // With the default offsets each probe starts 0.6 above the feet and 0.4 is taken off, so level
    // ground under both wheels sums to 0.4. A miss adds nothing and keeps that wheel's previous
    // hit point.
    if (engine::Physics::Raycast(feet + glm::vec3(0.0f, upOffset * 1.5f, frontOffset), kDown, RayLength, layerMask, &hit)) {
        m_RampCheckRayCast = hit;
        frontWheelHit = hit.point;
        rampDistanceToGround += hit.distance - upOffset;
    }
    if (engine::Physics::Raycast(feet + glm::vec3(0.0f, upOffset * 1.5f, -backOffset), kDown, RayLength, layerMask, &hit)) {
        m_RampCheckRayCast = hit;
        backWheelHit = hit.point;
        rampDistanceToGround += hit.distance - upOffset;
    }
    const float angle = GetYRotFromVec(frontWheelHit, backWheelHit);
    rotMod = Lerp(rotMod, 1.0f, dt * 5.0f);
    // Over a gap rotMod is held at inAirMod, by default a tenth of the ground rate, so the pitch
    // follows slowly; afterwards it eases back to 1.
    if (rampDistanceToGround > 1.0f) rotMod = inAirMod;
    const float target = state == PlayerState::Flying ? 0.0f : std::fabs(angle) - 90.0f;
    xRot = Lerp(xRot, target, bikeRotSpeed * rotMod * dt);
}

float PlayerMovement::GetYRotFromVec(const glm::vec3& front, const glm::vec3& back) {
    // Level wheels give 90 degrees, the front 0.4 higher gives 45 and 0.4 lower gives 135;
    // AngleBike subtracts 90 to get 0, -45 and 45.
    return glm::degrees(std::atan2(0.4f, front.y - back.y));
}

void PlayerMovement::CheckRampJump(bool /*onGround*/, PlayerAnimation* anim, GamePlayer& player,
                                   const glm::vec3& /*feet*/, bool onRamp, float distanceToRamp) {
    if (player.currentPlayerState == PlayerState::Grinding) fromJump = true;
    if (!(distanceToRamp < 1.0f) || !(rampDistanceToGround > 1.0f) || fromJump) {
        jumped = false;
    } else if (!jumped) {
        // The latch allows one launch per gap; it is cleared when rampDistanceToGround is back to
        // 1 or less, or when fromJump suppresses the launch.
        jumped = true;
        if (player.currentPlayerState == PlayerState::MegaRamp) {
            m_PlayerJumpVelocity = MegaRampLaunchVelocity;
            GameAudioController::PlayMegaRampStart();
            GameAudioController::PlayMegaRamp();
            player.currentPlayerState = PlayerState::Flying;
            // wasOnRamp still describes the previous sub-step's ground, so running off a plain
            // ledge sets the latch but gives no launch.
            player.OpenGlider();
        } else if (wasOnRamp) {
            m_PlayerJumpVelocity = RampLaunchVelocity;
            if (anim) anim->RampJump();
            player.WorkOutMaxJumpHeight(RampLaunchVelocity, GameConstants::PlayerJumpGravity);
            player.resetTime();
        }
    }
    fromJump = false;
    wasOnRamp = onRamp;
}

void PlayerMovement::CheckHelicopter(GamePlayer& player, PlayerAnimation* anim) {
    if (player.currentPlayerState != PlayerState::BoostHelicopterStart) return;
    // Moving on to BoostHelicopter makes this a one-time step; left in the start state, each
    // sub-step would start another lift routine.
    player.currentPlayerState = PlayerState::BoostHelicopter;
    player.StartRoutine(JumpUp(anim));
    GameData::HelicopterMod = HelicopterSpeedFactor;
    if (anim) anim->StartHelicopter();
}

engine::Routine PlayerMovement::JumpUp(PlayerAnimation* anim) {
    // The routine can outlive both objects during the wait. These weak pointers sit in the
    // coroutine's own frame, so they can be tested before any member is touched.
    const std::weak_ptr<int> self = lifetime_;
    const std::weak_ptr<int> animation = anim ? anim->Lifetime() : std::weak_ptr<int>();
    bool abandoned = false;
    co_await RunWait(HelicopterLiftDelay, abandoned);
    if (abandoned || self.expired()) co_return;
    m_PlayerJumpVelocity = HelicopterLiftVelocity;
    if (anim && !animation.expired()) anim->ContinueHelicopter();
}

void PlayerMovement::UpdateSlide(float dt, GamePlayer& player, PlayerAnimation* anim, engine::Animation* clips) {
    if (m_PlayerSlide <= 0.0f) return;
    const float amount = std::min(player.PlayerUpdateTimeMultiplier, 1.0f) * dt * GameConstants::SlideMultiplier;
    if (!player.inPipe) m_PlayerSlide -= amount;
    const PlayerState state = player.currentPlayerState;
    if (m_PlayerSlide > 0.0f && state != PlayerState::Grinding) return;
    const bool clipPlaying = clips && clips->IsPlaying(PlayerAnimation::SLIDE());
    if (state == PlayerState::Grinding ||
        (player.IsOnGround() && m_PlayerJumpVelocity <= 0.0f && state != PlayerState::Dead && !clipPlaying)) {
        m_PlayerSlide = 0.0f;
        if (anim) anim->CheckSlide();
    } else if (clipPlaying) {
        // Gives back what this sub-step took, holding the timer just above zero while the clip
        // plays: 0.01 less 0.02 is -0.01, then 0.01 again.
        m_PlayerSlide += amount;
    }
}

void PlayerMovement::OnSlide(PlayerAnimation* anim) {
    // A new slide is accepted only in the last fifth of the current one: at 0.15 it restarts, at
    // 0.3 it is ignored.
    if (m_PlayerSlide > 0.2f) return;
    GameAudioController::PlaySlide();
    m_PlayerSlide = 1.0f;
    m_PlayerJumpVelocity = -10.0f;
    if (anim) anim->Slide();
    Mission::AddProgressToMissions(MissionType::Slide, 1.0f);
}

bool PlayerMovement::CheckDeathRocket(PlayerState& state, PlayerAnimation* anim) {
    if (state == PlayerState::DeathRocket || !GameData::ShouldDeathRocket) return false;
    GameData::ShouldDeathRocket = false;
    state = PlayerState::DeathRocket;
    if (anim) anim->StartDeathRocket();
    return true;
}

void PlayerMovement::EndDeathRocket(PlayerState& /*state*/, PlayerAnimation* anim) {
    if (anim) anim->StopDeathRocket();
}

float PlayerMovement::SineMe(float proportion) {
    // Maps 0, 0.25, 0.5 and 1 to 0, about 0.146, 0.5 and 1. The input is not clamped; beyond 1 the
    // curve turns back down, 1.5 giving 0.5.
    return (std::sin(glm::radians(proportion * 180.0f - 90.0f)) + 1.0f) * 0.5f;
}
