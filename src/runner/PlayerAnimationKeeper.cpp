/*
 * Checks once a frame whether a fitting clip is playing and starts one only when none is, so
 * one-off clips can finish. The player state chooses the branch, and the animation state then
 * decides within it which clips count as fitting. Grinding goes to KeepGrinding and the ordinary
 * states to KeepRunning, while flying and the death rocket are handled in place. The branches
 * share startedGrind, which records that the opening grind clip has been requested.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "runner/PlayerAnimation.h"

// The clip keeper: what ought to play for the player state and the animation state, and the
// way back to the run clip once a one-off clip has ended.
void PlayerAnimation::CheckRightAnimationPlaying(bool onGround, PlayerState state) {
    // Stored before anything is played, because PlayPlayerAnimation and PlayRun both read it.
    currentPlayerState = state;
    const int s = static_cast<int>(state);
    // For these states neither the clips nor the sparks are touched.
    if (state == PlayerState::Dead || s < 1 || s > 9) return;
    UpdateSparks(state == PlayerState::Grinding, onGround);
    switch (state) {
        case PlayerState::Flying:
            startedGrind = false;
            if (m_playerAnimationState == AnimationState::FLYING && !IsPlaying(RAMP_RUN)) {
                PlayPlayerAnimation(RAMP_RUN, false);
            }
            return;
        case PlayerState::DeathRocket:
            startedGrind = false;
            // The loop waits until the start and end clips are over, then starts on the character
            // and the rocket together.
            if (m_playerAnimationState == AnimationState::RIDE_DEATH_ROCKET &&
                !AnyPlaying({START_DEATH_ROCKET, RIDE_DEATH_ROCKET, END_DEATH_ROCKET})) {
                PlayPlayerAnimation(RIDE_DEATH_ROCKET, false);
                PlayOn(RocketClips(), RIDE_DEATH_ROCKET, false);
            }
            return;
        case PlayerState::Grinding:
            KeepGrinding(onGround);
            return;
        default:
            startedGrind = false;
            KeepRunning(onGround);
            return;
    }
}

// The sparks run under the board only while it grinds on the rail.
void PlayerAnimation::UpdateSparks(bool grinding, bool onGround) {
    engine::ParticleSystem* sparks = GrindSparks.Get();
    if (!sparks) return;
    if (grinding && onGround) {
        if (!sparks->IsPlaying()) sparks->Play();
        engine::Transform* at = grindSparkTransform.Get();
        engine::Transform* runner = playerTransform.Get();
        // The position is copied every frame so the sparks keep up with the runner.
        if (at && runner) at->SetPosition(runner->Position());
    } else if (sparks->IsPlaying()) {
        sparks->Stop();
    }
}

void PlayerAnimation::StartGrind() {
    PlayPlayerAnimation(GRIND_RIGHT_START(), false);
    // From the next frame the GRINDING case takes over: it waits while the start clip plays, then
    // cross-fades to GRIND_RIGHT.
    m_playerAnimationState = AnimationState::GRINDING;
    startedGrind = true;
}

void PlayerAnimation::KeepGrinding(bool onGround) {
    switch (m_playerAnimationState) {
        case AnimationState::RUNNING:
        case AnimationState::FALLING:
        case AnimationState::SLIDING:
            if (!IsPlaying(GRIND_RIGHT_START())) StartGrind();
            break;
        case AnimationState::JUMPING:
            // After a jump the grind begins only once the runner has landed and the jump clip has
            // ended.
            if (onGround && !AnyPlaying({GRIND_RIGHT_START(), GRIND_RIGHT(), JUMP1(), JUMP2(), JUMP3(), DOUBLE_JUMP()})) {
                StartGrind();
            } else {
                startedGrind = false;
            }
            break;
        case AnimationState::GRINDING:
            if (AnyPlaying({GRIND_RIGHT(), GRIND_RIGHT_START()})) break;
            // If GRINDING is reached with the flag cleared, the start clip is played before the
            // idle one.
            if (startedGrind) {
                PlayPlayerAnimation(GRIND_RIGHT(), true);
            } else {
                startedGrind = true;
                PlayPlayerAnimation(GRIND_RIGHT_START(), false);
            }
            break;
        default:
            break;
    }
}

void PlayerAnimation::KeepRunning(bool onGround) {
    switch (m_playerAnimationState) {
        case AnimationState::RUNNING:
            // RAMP_RUN_BOARD is listed because PlayOn may have played "Hb_Fast" under its "_d1"
            // name, and IsPlaying looks for exact names only.
            if (!AnyPlaying({RUN(), JUMP_LAND(), RAMP_RUN_BOARD, MOVE_LEFT(), MOVE_RIGHT(), END_HOVERBOARD})) {
                PlayRun(false);
            }
            break;
        case AnimationState::FALLING:
            // PlayRun sets the state to RUNNING, so this hands over once and the case above keeps
            // the run going.
            if (onGround && !AnyPlaying({RUN(), MOVE_LEFT(), MOVE_RIGHT(), SLIDE()})) PlayRun(false);
            break;
        case AnimationState::SLIDING:
            if (onGround && !IsPlaying(SLIDE())) PlayRun(false);
            break;
        case AnimationState::STUMBLE_LEFT:
        case AnimationState::STUMBLE_RIGHT:
            // One check serves both sides, because STUMBLE_LEFT and STUMBLE_RIGHT return the same
            // name within each clip set.
            if (onGround && !IsPlaying(STUMBLE_LEFT())) PlayRun(false);
            break;
        case AnimationState::HELMET_HIT:
            if (onGround && !IsPlaying(HELMET_HIT)) PlayRun(false);
            break;
        case AnimationState::FLYING:
            if (!IsPlaying(RAMP_RUN)) PlayPlayerAnimation(RAMP_RUN, false);
            break;
        case AnimationState::HELICOPTER:
            // The grab clip may finish before the flying clip begins; PlayPlayerAnimation lets
            // both through while the helicopter carries the runner.
            if (!AnyPlaying({CHOPPER_START, CHOPPER_FLY})) PlayPlayerAnimation(CHOPPER_FLY, false);
            break;
        case AnimationState::HELICOPTER_START:
            // The grab clip is started again whenever it ends, until ContinueHelicopter changes
            // the state.
            if (!IsPlaying(CHOPPER_START)) PlayPlayerAnimation(CHOPPER_START, false);
            break;
        // Jumps and the remaining states keep their clip until another method changes the
        // animation state.
        default:
            break;
    }
}
