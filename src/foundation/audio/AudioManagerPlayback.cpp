/*
 * Plays, pauses and stops clips on the pool, the main source and the pitch source. Ordinary and
 * looping sounds each take a pool source, while one-shots share the main source and pickup sounds
 * the pitch source. A pause mark per pool source tells a paused sound from a finished one, and
 * whatever starts, resumes or stops a source has to clear it. The pause, resume and stop
 * operations act on the pool only.
 */
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameData.h"

void AudioManager::SayNoClip() { engine::Log::Info("AudioManager: a play operation was given no clip"); }

bool AudioManager::IsFree(int i) const {
    const engine::AudioSource* source = PoolSource(i);
    // A paused source is not playing either, so without its mark a new sound would take it over
    // and the paused one could not be resumed. PoolSource returns null for an index out of range,
    // which keeps the mark's lookup within bounds.
    if (!source || m_AudioPaused[static_cast<std::size_t>(i)]) return false;
    return !source->Clip() || !source->IsPlaying();
}

int AudioManager::FirstFree() const {
    for (int i = 0; i < PoolSize(); ++i) {
        if (IsFree(i)) return i;
    }
    return -1;
}

void AudioManager::PlaySound(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    // When no source is free the clip is dropped; nothing that is playing gets cut off.
    if (const int i = FirstFree(); i >= 0) {
        engine::AudioSource* source = PoolSource(i);
        source->SetClip(clip);
        // A source last used for a loop that ended some other way must not loop this clip.
        source->SetLoop(false);
        source->Play();
        m_AudioPaused[static_cast<std::size_t>(i)] = false;
    }
    if (m_AudioSource) m_AudioSource->SetPitch(1.0f);
}

void AudioManager::PlaySoundLooping(const engine::AudioClipPtr& clip) {
    if (!clip) {
        SayNoClip();
        return;
    }
    // A source that already holds the clip is used first, even if it is busy or paused, so asking
    // again restarts the loop instead of layering a second copy over it.
    int chosen = -1;
    for (int i = 0; i < PoolSize() && chosen < 0; ++i) {
        if (PoolSource(i) && PoolSource(i)->Clip() == clip) chosen = i;
    }
    if (chosen < 0) chosen = FirstFree();
    if (chosen >= 0) {
        engine::AudioSource* source = PoolSource(chosen);
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
        m_AudioPaused[static_cast<std::size_t>(chosen)] = false;
    }
    if (m_AudioSource) m_AudioSource->SetPitch(1.0f);
}

void AudioManager::PlaySoundOneShot(const engine::AudioClipPtr& clip) {
    if (!clip) {
        SayNoClip();
        return;
    }
    if (!m_AudioSource) return;
    m_AudioSource->SetPitch(1.0f);
    m_AudioSource->PlayOneShot(clip, GameData::OptionSoundVolume);
}

void AudioManager::PlaySoundWithIncreasingPitch(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    const double now = engine::Time::CurrentTime();
    // Despite its name, timeSinceLastPitchIncrease holds the moment of the previous pickup.
    // Pickups at 10.0, 10.5 and 11.0 s after a long gap count 1, 2, 3; the next at 12.0 s comes
    // more than 0.8 s later and starts again at 1.
    if (now - timeSinceLastPitchIncrease > TIME_BEFORE_PITCH_RESET) {
        pitchCount = InitialPitch;
    } else if (pitchCount < kTopPitchCount) {
        ++pitchCount;
    }
    if (m_PitchAudioSource) {
        m_PitchAudioSource->SetPitch(GetSoundTone(pitchCount));
        m_PitchAudioSource->PlayOneShot(clip, GameData::OptionSoundVolume);
    }
    timeSinceLastPitchIncrease = now;
}

void AudioManager::PauseSound(const engine::AudioClipPtr& clip) {
    if (!clip) {
        SayNoClip();
        return;
    }
    for (int i = 0; i < PoolSize(); ++i) {
        engine::AudioSource* source = PoolSource(i);
        // Marking only sources that are really playing keeps finished sounds from being started
        // again on resume.
        if (!source || source->Clip() != clip || !source->IsPlaying()) continue;
        source->Pause();
        m_AudioPaused[static_cast<std::size_t>(i)] = true;
    }
}

void AudioManager::ResumeSound(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    for (int i = 0; i < PoolSize(); ++i) {
        engine::AudioSource* source = PoolSource(i);
        if (!source || source->Clip() != clip || !m_AudioPaused[static_cast<std::size_t>(i)]) continue;
        source->UnPause();
        m_AudioPaused[static_cast<std::size_t>(i)] = false;
    }
}

void AudioManager::PauseAll() {
    for (int i = 0; i < PoolSize(); ++i) {
        engine::AudioSource* source = PoolSource(i);
        if (!source || !source->IsPlaying()) continue;
        source->Pause();
        m_AudioPaused[static_cast<std::size_t>(i)] = true;
    }
}

void AudioManager::ResumeAll() {
    for (int i = 0; i < PoolSize(); ++i) {
        engine::AudioSource* source = PoolSource(i);
        // The mark does not record who set it, so this also resumes clips paused one by one
        // through PauseSound.
        if (!source || !m_AudioPaused[static_cast<std::size_t>(i)]) continue;
        source->UnPause();
        m_AudioPaused[static_cast<std::size_t>(i)] = false;
    }
}

void AudioManager::StopSound(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    for (int i = 0; i < PoolSize(); ++i) {
        engine::AudioSource* source = PoolSource(i);
        if (!source || source->Clip() != clip) continue;
        source->Stop();
        source->SetLoop(false);
        // Clearing the mark lets IsFree offer the source again.
        m_AudioPaused[static_cast<std::size_t>(i)] = false;
    }
}

void AudioManager::StopAll() {
    for (int i = 0; i < PoolSize(); ++i) {
        engine::AudioSource* source = PoolSource(i);
        if (!source) continue;
        source->Pause();
        source->Stop();
        source->SetLoop(false);
        m_AudioPaused[static_cast<std::size_t>(i)] = false;
    }
    // The controller keeps its own ride state, which has to be reset along with the loops just
    // stopped.
    if (GameAudioController* sounds = GameAudioController::Instance.Get()) sounds->ResetSounds();
}
