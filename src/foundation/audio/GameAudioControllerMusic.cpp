/*
 * Controls the single music source that AudioManager exposes: which clip it plays, whether it is
 * muted and how loud it is.
 */
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"

void GameAudioController::PlayMainMusic() {
    GameAudioController* self = Instance.Get();
    engine::AudioSource* music = AudioManager::MusicSource();
    // Asking for the main music while it is already the source's clip changes nothing, so the
    // track does not start over.
    if (!self || !music || music->Clip() == self->MainMusic) return;
    music->SetClip(self->MainMusic);
    music->Play();
}

void GameAudioController::PlayAmbientStreet() {
    GameAudioController* self = Instance.Get();
    engine::AudioSource* music = AudioManager::MusicSource();
    if (!self || !music) return;
    music->SetClip(self->AmbientNoise);
    music->Play();
}

void GameAudioController::PauseMusic() {
    // Set before the source is looked up, so the pause is remembered even when there is no source
    // to mute.
    musicPaused_ = true;
    if (engine::AudioSource* music = AudioManager::MusicSource()) music->SetMute(true);
}

void GameAudioController::ResumeMusic() {
    musicPaused_ = false;
    if (engine::AudioSource* music = AudioManager::MusicSource()) music->SetMute(false);
}

void GameAudioController::SetVolume(float vol) {
    if (AudioManager::MusicMuted) return;
    if (engine::AudioSource* music = AudioManager::MusicSource()) music->SetVolume(vol);
}
