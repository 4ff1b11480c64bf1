/*
 * Plays clips on the character and, while it rides, on the hoverboard. A request passes through
 * PlayPlayerAnimation, which drops it if the player state forbids it, and then PlayOn, which
 * settles the clip name for each model separately. PlayRun chooses between the ordinary run and
 * the ramp clips. The name functions read the class-wide onHoverboard at the moment of the call,
 * so the flag must be set before a name is asked for.
 */
#include "runner/PlayerAnimation.h"

#include <algorithm>
#include <cstring>

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

using engine::Animation;

namespace {
// The object's own clip player wins over one on a child. A null object gives null, which the
// callers check for.
Animation* ClipsOf(engine::GameObject* object) {
    if (!object) return nullptr;
    if (Animation* a = object->GetComponent<Animation>()) return a;
    return object->GetComponentInChildren<Animation>(true);
}

// The name with "_d1" appended, built in the caller's buffer so a clip request each frame
// costs no allocation.
struct FallbackName {
    char buffer[96];
    std::string longName;
    // The returned view points into this object, so it must not outlive it or the next call to Of.
    // The suffix takes 3 characters, so names of up to 93 fit the buffer; longer ones go through
    // longName. The buffer has no closing zero, and the length in the view marks the end.
    std::string_view Of(std::string_view clip) {
        const std::size_t suffix = std::strlen(PlayerAnimation::FallbackSuffix);
        if (clip.size() + suffix <= sizeof(buffer)) {
            std::memcpy(buffer, clip.data(), clip.size());
            std::memcpy(buffer + clip.size(), PlayerAnimation::FallbackSuffix, suffix);
            return {buffer, clip.size() + suffix};
        }
        longName = std::string(clip) + PlayerAnimation::FallbackSuffix;
        return longName;
    }
};

bool IsChopperClip(std::string_view clip) {
    return clip == PlayerAnimation::CHOPPER_FLY || clip == PlayerAnimation::CHOPPER_START;
}
}  // namespace

PlayerAnimation::PlayerAnimation(engine::GameObject* character, engine::GameObject* hoverboard,
                                 engine::GameObject* deathRocket, engine::ParticleSystem* grindSparks)
    : m_PlayerObject(character),
      m_PlayerHoverBoard(hoverboard),
      m_PlayerDeathRocketObject(deathRocket),
      GrindSparks(grindSparks) {
    // The flag is shared by the whole class, so creating an instance puts every user of the clip
    // names back on foot.
    onHoverboard = false;
    if (hoverboard) hoverboard->SetActive(false);
    if (grindSparks) {
        grindSparks->Stop();
        grindSparkTransform = grindSparks->transform();
    }
    if (character) playerTransform = character->transform();
}

Animation* PlayerAnimation::CharacterClips() const { return ClipsOf(m_PlayerObject.Get()); }
Animation* PlayerAnimation::BoardClips() const { return ClipsOf(m_PlayerHoverBoard.Get()); }
Animation* PlayerAnimation::RocketClips() const { return ClipsOf(m_PlayerDeathRocketObject.Get()); }

bool PlayerAnimation::IsPlaying(std::string_view clip) const {
    const Animation* clips = CharacterClips();
    return clips && clips->IsPlaying(clip);
}

bool PlayerAnimation::AnyPlaying(std::initializer_list<std::string_view> clips) const {
    for (std::string_view clip : clips) {
        if (IsPlaying(clip)) return true;
    }
    return false;
}

// The exact name is tried first: "Hb_Fast" plays as such where it exists and as "Hb_Fast_d1"
// otherwise.
void PlayerAnimation::PlayOn(Animation* clips, std::string_view clip, bool crossFade) {
    if (!clips) return;
    FallbackName fallback;
    std::string_view name = clip;
    if (!clips->GetState(name)) {
        name = fallback.Of(clip);
        if (!clips->GetState(name)) {
            // The lookup compares views, so a clip missing on every frame builds a string for the
            // set only the first time.
            if (missing_.find(std::pair<const Animation*, std::string_view>(clips, clip)) == missing_.end()) {
                missing_.emplace(clips, std::string(clip));
                engine::Log::Warning("PlayerAnimation: '" + (clips->gameObject() ? clips->gameObject()->Name() : "") +
                                     "' has no clip '" + std::string(clip) + "' nor '" + std::string(name) + "'");
            }
            return;
        }
    }
    if (crossFade) {
        clips->CrossFade(name);
    } else {
        clips->Play(name);
    }
}

void PlayerAnimation::RewindOn(Animation* clips, std::string_view clip) {
    if (!clips) return;
    FallbackName fallback;
    clips->Rewind(clips->GetState(clip) ? clip : fallback.Of(clip));
}

void PlayerAnimation::PlayPlayerAnimation(std::string_view clip, bool crossFade) {
    // While the helicopter carries the runner, other clips are dropped, not postponed. The test
    // reads the state last stored in currentPlayerState.
    const bool carried =
        currentPlayerState == PlayerState::BoostHelicopter || currentPlayerState == PlayerState::BoostHelicopterStart;
    if (carried && !IsChopperClip(clip)) return;
    PlayOn(CharacterClips(), clip, crossFade);
    if (onHoverboard) PlayOn(BoardClips(), clip, crossFade);
}

void PlayerAnimation::PlayRun(bool forceReset) {
    if (currentPlayerState != PlayerState::OnHill && currentPlayerState != PlayerState::MegaRamp) {
        if (forceReset) {
            // Stopping first leaves no old clip for the run to blend from.
            if (Animation* clips = CharacterClips()) clips->Stop();
        }
        PlayPlayerAnimation(RUN(), true);
        m_playerAnimationState = AnimationState::RUNNING;
        // Leaving the ramp clears the flag, so the next ramp begins with its start clip again.
        rampStarted = false;
        return;
    }
    // The first call on a ramp plays RAMP_START, calls made while it plays change nothing, and a
    // call after it has ended plays RAMP_RUN.
    if (!rampStarted && !AnyPlaying({RAMP_RUN, RAMP_START})) {
        PlayPlayerAnimation(RAMP_START, false);
        rampStarted = true;
    } else if (!IsPlaying(RAMP_START)) {
        PlayPlayerAnimation(RAMP_RUN, false);
    }
    m_playerAnimationState = AnimationState::RUNNING;
}

void PlayerAnimation::UpdateAnimationSpeeds(float multiplier) {
    Animation* clips = CharacterClips();
    if (!clips) return;
    FallbackName fallback;
    if (engine::AnimationState* run = clips->GetState(RUN())) run->SetSpeed(1.0f);
    engine::AnimationState* fast = clips->GetState(RAMP_RUN);
    if (!fast) fast = clips->GetState(fallback.Of(RAMP_RUN));
    if (fast) fast->SetSpeed(1.0f);
    // A multiplier of exactly 1 leaves the jump and slide speeds as they were last set.
    if (multiplier == 1.0f) return;
    // Jumps can be slowed but not sped up: 0.8 gives jumps 0.8 and the slide 0.56, while 1.5 gives
    // 1.0 and 0.7. Only the clip set picked by onHoverboard is changed.
    const float jumpSpeed = std::min(multiplier, 1.0f);
    for (const char* jump : {JUMP1(), JUMP2(), JUMP3(), DOUBLE_JUMP()}) {
        if (engine::AnimationState* s = clips->GetState(jump)) s->SetSpeed(jumpSpeed);
    }
    if (engine::AnimationState* slide = clips->GetState(SLIDE())) slide->SetSpeed(jumpSpeed * 0.7f);
}
