#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The game scene's one player of sound effects: a pool of effect sources on its own object, a
// main source and a rising-pitch source placed beside it in the scene, and the player's two
// saved mute flags. Music is not its business beyond muting: it plays on the main camera's
// audio source (see GameAudioController).
class AudioManager : public engine::Behaviour {
public:
    static inline engine::Ref<AudioManager> Manager;

    static constexpr const char* MUSIC_MUTED = "MusicMuted";
    static constexpr const char* SOUND_MUTED = "SoundMuted";
    static constexpr float TIME_BEFORE_PITCH_RESET = 0.8f;
    static constexpr int InitialPitch = 1;
    // The top of a pickup series: from the 15th pickup on the pitch stays 2^(14/12).
    static constexpr int kTopPitchCount = 15;

    static inline bool SFXMuted = false;
    static inline bool MusicMuted = false;

    int MAX_AUDIO_SOURCES = 10;

    // The audio source of the scene's main camera, looked up each time; none without one.
    static engine::AudioSource* MusicSource();
    // 2^((i - 1) / 12): the pitch of the i-th pickup of a series, one semitone per step.
    static float GetSoundTone(int i);

    void MuteMusic(bool muted);
    void UnMuteMusic();
    void MuteSFX(bool muted);
    void UnMuteSFX();
    // Silences everything for a video advert without touching the flags.
    void PauseSoundForVideo();
    // Volumes follow the flags again.
    void RestoreSound();

    void PlaySound(const engine::AudioClipPtr& clip);
    void PlaySoundLooping(const engine::AudioClipPtr& clip);
    void PlaySoundOneShot(const engine::AudioClipPtr& clip);
    void PlaySoundWithIncreasingPitch(const engine::AudioClipPtr& clip);
    void PauseSound(const engine::AudioClipPtr& clip);
    void ResumeSound(const engine::AudioClipPtr& clip);
    void PauseAll();
    void ResumeAll();
    void StopSound(const engine::AudioClipPtr& clip);
    void StopAll();

    void Awake() override;
    void Start() override;

    engine::AudioSource* MainSource() const { return m_AudioSource.Get(); }
    engine::AudioSource* PitchSource() const { return m_PitchAudioSource.Get(); }
    // Pool source i, or none before the pool exists (or past its end).
    engine::AudioSource* PoolSource(int i) const;
    int PoolSize() const { return static_cast<int>(m_AudioSourcePool.size()); }
    bool PoolSourcePaused(int i) const;
    int PitchCount() const { return pitchCount; }

private:
    bool IsFree(int i) const;
    // The first free pool source, or -1.
    int FirstFree() const;
    void SetEffectVolumes(float volume);
    static void SayNoClip();

    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::AudioSource> m_PitchAudioSource;
    std::vector<engine::Ref<engine::AudioSource>> m_AudioSourcePool;
    std::vector<bool> m_AudioPaused;
    double timeSinceLastPitchIncrease = 0.0;
    int pitchCount = 1;
};
