/*
 * Starts the clips for single moves and, for many of them, records the move in
 * m_playerAnimationState. JumpDrop and CheckSlide read that state and the playing clips back to
 * decide whether they may interrupt. UpdateJump calls JumpDrop again and again during a run, so
 * its early returns are what keep the fall clip from cutting off other moves. Where the board or
 * the rocket needs a clip of its own, PlayOn drives it directly.
 */
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"
#include "runner/PlayerAnimation.h"

// The one-off clips the steering, the crashes, the flight and the boosts ask for.

void PlayerAnimation::ChangeLane(bool left, bool onGround) {
    GameAudioController::PlayDodge();
    const char* clip = left ? MOVE_LEFT() : MOVE_RIGHT();
    // A second dodge to the same side while the first clip still runs rewinds it on character and
    // board, so both start over together.
    if (IsPlaying(clip)) {
        RewindOn(CharacterClips(), clip);
        RewindOn(BoardClips(), clip);
        PlayPlayerAnimation(clip, true);
    } else {
        PlayPlayerAnimation(clip, !onGround);
    }
}

void PlayerAnimation::Jump(bool doubleJump) {
    if (doubleJump) {
        PlayPlayerAnimation(DOUBLE_JUMP(), true);
    } else {
        // The random index must be 0, 1 or 2, so the range and this array have to change together.
        const char* jumps[] = {JUMP1(), JUMP2(), JUMP3()};
        PlayPlayerAnimation(jumps[engine::Random::Range(0, 3)], true);
    }
    m_playerAnimationState = AnimationState::JUMPING;
}

void PlayerAnimation::Slide() {
    engine::Animation* clips = CharacterClips();
    // Whatever the character is playing is cut first, and the board is stopped with it so that
    // neither carries an old clip into the slide.
    if (clips && clips->IsPlaying()) {
        clips->Stop();
        if (engine::Animation* board = BoardClips()) board->Stop();
    }
    PlayPlayerAnimation(SLIDE(), true);
    m_playerAnimationState = AnimationState::SLIDING;
}

void PlayerAnimation::Stumble(bool left) {
    m_playerAnimationState = AnimationState::STUMBLE_RIGHT;
    PlayPlayerAnimation(left ? STUMBLE_LEFT() : STUMBLE_RIGHT(), true);
}

void PlayerAnimation::HelmetHit() {
    m_playerAnimationState = AnimationState::HELMET_HIT;
    PlayPlayerAnimation(HELMET_HIT, false);
}

void PlayerAnimation::JumpDrop(float /*velocity*/, bool dead, float clearance) {
    if (dead) return;
    // These clips play out before the fall clip may start; a jump begun with JUMP2, for instance,
    // is left alone until that clip ends.
    if (AnyPlaying({JUMP_DROP(), SLIDE(), JUMP1(), JUMP2(), JUMP3(), DOUBLE_JUMP(), RAMP_JUMP(), RAMP_RUN, HELMET_HIT,
                    JUMP_LAND(), END_HOVERBOARD})) {
        return;
    }
    if (m_playerAnimationState == AnimationState::FLYING || m_playerAnimationState == AnimationState::HELICOPTER ||
        m_playerAnimationState == AnimationState::RIDE_DEATH_ROCKET) {
        return;
    }
    float threshold = 0.0f;
    // Picks the clearance at which the fall clip shows: 0.4 is enough for Running but not for
    // OnHill. Player states outside these four leave both clip and animation state untouched.
    switch (currentPlayerState) {
        case PlayerState::Running:
        case PlayerState::Halfpipe:
            threshold = 0.3f;
            break;
        case PlayerState::OnHill:
        case PlayerState::MegaRamp:
            threshold = 0.5f;
            break;
        default:
            return;
    }
    if (clearance > threshold) PlayPlayerAnimation(JUMP_DROP(), true);
    m_playerAnimationState = AnimationState::FALLING;
}

void PlayerAnimation::CheckSlide() {
    // UpdateSlide calls this when it ends a slide; a slide clip still playing is left to finish,
    // and a rocket ride is not replaced by the run clip.
    if (IsPlaying(SLIDE()) || m_playerAnimationState == AnimationState::RIDE_DEATH_ROCKET) return;
    PlayRun(false);
}

void PlayerAnimation::PlayDeathAnim(KXObstacleDefinition::AnimationType type) {
    using Type = KXObstacleDefinition::AnimationType;
    switch (type) {
        case Type::HIT_MOVING:
            PlayPlayerAnimation(HIT_MOVING, false);
            m_playerAnimationState = AnimationState::HIT_MOVING;
            GameAudioController::PlayCarSkid();
            break;
        case Type::HIT_DUCK:
            PlayPlayerAnimation(HIT_DUCK, false);
            m_playerAnimationState = AnimationState::HIT_DUCK;
            break;
        case Type::HIT_JUMP:
            PlayPlayerAnimation(HIT_JUMP, false);
            m_playerAnimationState = AnimationState::HIT_JUMP;
            break;
        case Type::HIT_BANANA:
            PlayPlayerAnimation(HIT_BANANA, false);
            m_playerAnimationState = AnimationState::HIT_MOVING;
            break;
        case Type::SWIM: {
            PlayPlayerAnimation(SWIM(), false);
            m_playerAnimationState = AnimationState::HIT_MOVING;
            AudioManager* audio = AudioManager::Manager.Get();
            GameAudioController* sounds = GameAudioController::Instance.Get();
            if (audio && sounds && sounds->WaterSplash) audio->PlaySound(sounds->WaterSplash);
            break;
        }
        default:
            PlayPlayerAnimation(HIT_LARGE(), false);
            m_playerAnimationState = AnimationState::HIT_LARGE;
            break;
    }
}

void PlayerAnimation::StartHoverboard() {
    if (engine::GameObject* board = m_PlayerHoverBoard.Get()) board->SetActive(true);
    onHoverboard = true;
    PlayRun(true);
}

void PlayerAnimation::StopHoverboard() {
    onHoverboard = false;
    if (engine::GameObject* board = m_PlayerHoverBoard.Get()) board->SetActive(false);
    PlayPlayerAnimation(END_HOVERBOARD, false);
    m_playerAnimationState = AnimationState::END_HOVERBOARD;
}

void PlayerAnimation::RampJump() {
    PlayPlayerAnimation(RAMP_JUMP(), false);
    m_playerAnimationState = AnimationState::RAMP_JUMP;
}

void PlayerAnimation::JumpLand() {
    // Only a fall clip in progress gives way to the landing clip; landing during another one, such
    // as a slide, leaves clip and state as they are.
    if (!IsPlaying(JUMP_DROP())) return;
    PlayPlayerAnimation(JUMP_LAND(), false);
    m_playerAnimationState = AnimationState::RUNNING;
}

void PlayerAnimation::StartHelicopter() {
    m_playerAnimationState = AnimationState::HELICOPTER_START;
    if (!IsPlaying(CHOPPER_START)) PlayPlayerAnimation(CHOPPER_START, false);
}

void PlayerAnimation::StopGlide() {
    m_playerAnimationState = AnimationState::FALLING;
    // RAMP_RUN is one of the clips JumpDrop waits for, so the fall clip can start only after it
    // has ended.
    PlayPlayerAnimation(RAMP_RUN, false);
    PlayOn(BoardClips(), HOVER_CLOSE, false);
}

void PlayerAnimation::StartDeathRocket() {
    if (engine::GameObject* rocket = m_PlayerDeathRocketObject.Get()) rocket->SetActive(true);
    PlayPlayerAnimation(START_DEATH_ROCKET, false);
    PlayOn(RocketClips(), START_DEATH_ROCKET, false);
    m_playerAnimationState = AnimationState::RIDE_DEATH_ROCKET;
}

void PlayerAnimation::StopDeathRocket() {
    // The animation state is left as it was: after StartDeathRocket it stays RIDE_DEATH_ROCKET,
    // holding off JumpDrop and CheckSlide until another move sets a new one.
    PlayOn(RocketClips(), END_DEATH_ROCKET, false);
    PlayOn(CharacterClips(), END_DEATH_ROCKET, false);
}
