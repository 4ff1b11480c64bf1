/*
 * Turns a sound event into a clip and hands it to the audio manager's pool. The helpers take
 * pointers to members, so a caller can name a clip or set before it is known whether the
 * controller exists. Without the controller or the manager they do nothing.
 */
#include "foundation/audio/GameAudioController.h"

#include "engine/random/Random.h"
#include "foundation/audio/AudioManager.h"

namespace {

AudioManager* Pool() { return AudioManager::Manager.Get(); }

}  // namespace

void GameAudioController::Awake() { Instance = this; }

const GameAudioController::Clip& GameAudioController::RandomClip(const ClipSet& set) {
    // Static because the function returns a reference, which must outlive the call.
    static const Clip none;
    // An empty set has nothing to choose from: silence rather than a read past its end.
    if (set.empty()) return none;
    return set[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(set.size())))];
}

void GameAudioController::Once(ClipField field) {
    GameAudioController* self = Instance.Get();
    AudioManager* pool = Pool();
    if (self && pool) pool->PlaySound(self->*field);
}

void GameAudioController::OnceIfPresent(ClipField field) {
    GameAudioController* self = Instance.Get();
    // Tests the clip here, before Once looks up the pool; Once itself passes an empty clip on, and
    // PlaySound ignores it.
    if (self && self->*field) Once(field);
}

void GameAudioController::OnceFromSet(ClipSet GameAudioController::*set) {
    GameAudioController* self = Instance.Get();
    AudioManager* pool = Pool();
    if (self && pool) pool->PlaySound(RandomClip(self->*set));
}

void GameAudioController::MuteForVideo(std::string_view /*gg*/) {
    if (AudioManager* pool = Pool()) pool->PauseSoundForVideo();
}

void GameAudioController::ResumeFromVideo(std::string_view /*gg*/) {
    if (AudioManager* pool = Pool()) pool->RestoreSound();
}
