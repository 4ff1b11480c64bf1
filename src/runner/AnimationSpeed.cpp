/*
 * Freezes, restores and rescales the clips of one object by writing the speed of each clip's
 * engine state. NoteClips makes one record per clip, and the calls that come from the controller
 * walk those records, finding the live state by name each time. They share prevSpeed, the speed a
 * clip goes back to, so whichever call last wrote it decides what a resume or a tutorial step
 * gives the clip.
 */
#include "runner/AnimationSpeed.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "foundation/state/GameData.h"
#include "runner/AnimationSpeedController.h"

void AnimationSpeed::Awake() { noted_ = NoteClips(); }

void AnimationSpeed::Start() {
    // A clip player that had no clips yet when this woke is read now.
    if (!noted_) noted_ = NoteClips();
    AnimationSpeedController::Register(this);
}

bool AnimationSpeed::NoteClips() {
    engine::Animation* clips = GetComponent<engine::Animation>();
    if (!clips) clips = gameObject()->GetComponentInChildren<engine::Animation>(true);
    m_Animation = clips;
    animationStates.clear();
    if (!clips) return false;
    for (int i = 0; i < clips->GetClipCount(); ++i) {
        const engine::AnimationState* state = clips->GetStateAt(i);
        // The speed to restore starts as the clip's own, so a slow-down before any normal
        // frame never freezes the clip.
        animationStates.push_back({false, state->Name(), state->Speed()});
    }
    // A clip player without clips counts as not noted, which lets Start try once more.
    return !animationStates.empty();
}

void AnimationSpeed::OnDestroy() { AnimationSpeedController::Unregister(this); }

engine::AnimationState* AnimationSpeed::StateOf(const InternalAnimationStates& record) const {
    engine::Animation* clips = m_Animation.Get();
    return clips ? clips->GetState(record.state) : nullptr;
}

void AnimationSpeed::PauseAnimations() {
    for (auto& record : animationStates) {
        engine::AnimationState* state = StateOf(record);
        // Skipping a clip that is already paused keeps its frozen speed of 0 from being saved as
        // the one to restore.
        if (!state || record.animationPaused) continue;
        record.animationPaused = true;
        // At any other tutorial speed the clip is already scaled. With prevSpeed 1 and a tutorial
        // speed of 0.3 it runs at 0.3; saving that would make the next tutorial step give 0.09.
        if (GameData::TutorialSpeed == 1.0f) record.prevSpeed = state->Speed();
        state->SetSpeed(0.0f);
    }
}

void AnimationSpeed::ResumeAnimations() {
    for (auto& record : animationStates) {
        engine::AnimationState* state = StateOf(record);
        if (!state || !record.animationPaused) continue;
        record.animationPaused = false;
        state->SetSpeed(record.prevSpeed);
    }
}

void AnimationSpeed::SlowMoAnimations() {
    for (auto& record : animationStates) {
        // Written for paused clips too, so that a later resume picks up the new multiplier. A clip
        // standing at speed 0 is not set moving here.
        record.prevSpeed = GameData::UpdateTimeMultiplier;
        engine::AnimationState* state = StateOf(record);
        if (state && !record.animationPaused && state->Speed() != 0.0f) state->SetSpeed(GameData::UpdateTimeMultiplier);
    }
}

void AnimationSpeed::UpdateTutorialSpeed() {
    for (auto& record : animationStates) {
        // Scaled from prevSpeed, not from the current speed, so repeating this every frame does
        // not compound.
        if (engine::AnimationState* state = StateOf(record)) state->SetSpeed(record.prevSpeed * GameData::TutorialSpeed);
    }
}

void AnimationSpeed::UpdateNormalSpeed() {
    for (auto& record : animationStates) {
        engine::AnimationState* state = StateOf(record);
        if (!state) continue;
        // A prevSpeed of 0 means there is nothing to restore, so the clip's current speed is noted
        // instead.
        if (record.prevSpeed != 0.0f) {
            state->SetSpeed(record.prevSpeed);
        } else {
            record.prevSpeed = state->Speed();
        }
    }
}
