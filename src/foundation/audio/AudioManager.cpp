/*
 * Sets up the effect sources and keeps their volumes in step with the two saved mute flags. Awake
 * publishes the instance that other classes reach through Manager; Start then loads the flags,
 * builds the pool and applies the flags to it. Muting works through volume alone, so a muted
 * source goes on playing unheard.
 */
#include "foundation/audio/AudioManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "world/csKorrin.h"

engine::AudioSource* AudioManager::MusicSource() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->GetComponent<engine::AudioSource>() : nullptr;
}

float AudioManager::GetSoundTone(int i) {
    // Semitones counted from 440 at step 49, then divided by 27.5, the value at step 1. Step 1
    // gives 440 / 16 / 27.5 = 1, and step 13 gives 55 / 27.5 = 2, an octave higher.
    return static_cast<float>(440.0 * std::pow(2.0, (i - 49) / 12.0) / 27.5);
}

void AudioManager::Awake() { Manager = this; }

void AudioManager::Start() {
    MusicMuted = PlayerData::GetBoolSecure(MUSIC_MUTED, false);
    SFXMuted = PlayerData::GetBoolSecure(SOUND_MUTED, false);

    // The placed sources must be fetched before the pool is built, because the pool's sources are
    // added to this same object. Their order decides the roles: first the main source, second the
    // pitch source.
    const auto placed = gameObject()->GetComponents<engine::AudioSource>();
    if (placed.size() < 2) engine::Log::Error("AudioManager: its object needs a main and a pitch audio source");
    m_AudioSource = placed.size() > 0 ? placed[0] : nullptr;
    m_PitchAudioSource = placed.size() > 1 ? placed[1] : nullptr;

    const int count = MAX_AUDIO_SOURCES > 0 ? MAX_AUDIO_SOURCES : 0;
    m_AudioSourcePool.clear();
    // Runs parallel to the pool, one pause mark per source, so both must keep the same length.
    m_AudioPaused.assign(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetVolume(0.0f);
        m_AudioSourcePool.emplace_back(source);
    }

    MuteMusic(MusicMuted);
    // Pool sources start at volume 0 and become audible only through this call, when effects are
    // not muted.
    MuteSFX(SFXMuted);
    GameAudioController::PlayAmbientStreet();
}

engine::AudioSource* AudioManager::PoolSource(int i) const {
    if (i < 0 || i >= PoolSize()) return nullptr;
    return m_AudioSourcePool[static_cast<std::size_t>(i)].Get();
}

bool AudioManager::PoolSourcePaused(int i) const {
    return i >= 0 && i < PoolSize() && m_AudioPaused[static_cast<std::size_t>(i)];
}

void AudioManager::MuteMusic(bool muted) {
    if (!muted) {
        UnMuteMusic();
        return;
    }
    // Without a main camera there is no volume to set, but the flag is still changed and saved.
    if (engine::AudioSource* music = MusicSource()) music->SetVolume(0.0f);
    MusicMuted = true;
    PlayerData::SetBoolSecure(MUSIC_MUTED, true);
}

void AudioManager::UnMuteMusic() {
    if (engine::AudioSource* music = MusicSource()) music->SetVolume(1.0f);
    MusicMuted = false;
    PlayerData::SetBoolSecure(MUSIC_MUTED, false);
}

void AudioManager::SetEffectVolumes(float volume) {
    for (const auto& source : m_AudioSourcePool) {
        if (source) source->SetVolume(volume);
    }
    if (m_AudioSource) m_AudioSource->SetVolume(volume);
    if (m_PitchAudioSource) m_PitchAudioSource->SetVolume(volume);
}

void AudioManager::MuteSFX(bool muted) {
    if (!muted) {
        UnMuteSFX();
        return;
    }
    SetEffectVolumes(0.0f);
    SFXMuted = true;
    if (csKorrin* korrin = csKorrin::Instance.Get()) korrin->MuteObstacles(true);
    PlayerData::SetBoolSecure(SOUND_MUTED, true);
}

void AudioManager::UnMuteSFX() {
    // The obstacles' sounds stay as they are: the options screen unmutes them itself.
    SetEffectVolumes(1.0f);
    SFXMuted = false;
    PlayerData::SetBoolSecure(SOUND_MUTED, false);
}

// Leaves both flags alone, since RestoreSound reads them to decide which volumes come back.
void AudioManager::PauseSoundForVideo() {
    SetEffectVolumes(0.0f);
    if (engine::AudioSource* music = MusicSource()) music->SetVolume(0.0f);
}

void AudioManager::RestoreSound() {
    MuteMusic(MusicMuted);
    MuteSFX(SFXMuted);
}
