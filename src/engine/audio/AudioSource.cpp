/*
 * Drives one OpenAL source per component, made on the first Play or PlayOneShot and not at
 * construction. The setters for looping, volume, pitch and mute store the value and push it to the
 * device source and to this component's one-shot voices, so a device source made later starts from
 * the stored fields. Placement takes its own path, through FollowTransform, which calls OpenAL
 * only when the wanted place has changed. A source_ of 0 means there is no device source.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>
#include <AL/efx.h>

#include "engine/audio/AlSpace.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/VoicePool.h"
#include "engine/core/Transform.h"

namespace engine {

// The device handle and the placement record keep their defaults, so two components never own the
// same OpenAL source; the copy makes its own when it first plays.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      mute_(other.mute_),
      spatialBlend_(other.spatialBlend_),
      playOnAwake_(other.playOnAwake_) {}

AudioSource::~AudioSource() { ReleaseDeviceSource(); }

unsigned AudioSource::DeviceSource() {
    AudioDevice::EnsureHooked();
    if (source_ != 0 || !AudioDevice::IsOpen()) return source_;
    // Clears any earlier error, so the check below reports on alGenSources alone.
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) {
        source_ = 0;
        return 0;
    }
    AudioDevice::AddSource(this);
    // A new device source has been told no place yet. Without this reset, a placed_ left from an
    // earlier source could match and FollowTransform would skip it.
    hasPlaced_ = false;
    ApplySettings();
    FollowTransform();
    return source_;
}

// Can be called repeatedly: OnDestroyComponent and the destructor both come here, and the second
// call finds source_ at 0. The one-shots stop first because their voices hold a bare pointer to
// this component.
void AudioSource::ReleaseDeviceSource() {
    if (source_ == 0) return;
    AudioDevice::Voices().StopFor(*this);
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    source_ = 0;
    AudioDevice::RemoveSource(this);
}

void AudioSource::ApplySettings() {
    if (source_ != 0) {
        alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
        alSourcef(source_, AL_GAIN, EffectiveGain());
        alSourcef(source_, AL_PITCH, pitch_);
        // With no low-pass filter on the object the id is 0, OpenAL's null filter, which takes off
        // a filter set earlier.
        if (AudioDevice::HasEfx()) alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(FilterId()));
    }
    if (AudioDevice::IsOpen()) AudioDevice::Voices().RefreshFor(*this);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    if (source_ != 0) {
        // OpenAL refuses to change the buffer of a playing or paused source, so the stop comes
        // first.
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
    }
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::max(pitch, 0.0f);
    ApplySettings();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplySettings();
}

void AudioSource::SetSpatialBlend(float blend) {
    // NaN would pass through clamp and never compare equal in Placement, so it becomes 0, plain
    // 2D.
    spatialBlend_ = std::isnan(blend) ? 0.0f : std::clamp(blend, 0.0f, 1.0f);
    FollowTransform();
    if (AudioDevice::IsOpen()) AudioDevice::Voices().RefreshFor(*this);
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    const unsigned buffer = clip_->Buffer();
    // The buffer is tested first, so a clip without one does not cause a device source to be made.
    if (buffer == 0 || DeviceSource() == 0) return;
    // Needed for the buffer change, and it also makes a paused source start over, where
    // alSourcePlay alone would resume it.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    ApplySettings();
    FollowTransform();
    alSourcePlay(source_);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    // The source's own device handle ties the one-shot's lifetime to this component.
    if (!clip || !IsActiveAndEnabled() || DeviceSource() == 0) return;
    AudioDevice::Voices().Play(*this, std::move(clip), std::max(volumeScale, 0.0f));
}

void AudioSource::Stop() {
    if (source_ != 0) alSourceStop(source_);
    if (AudioDevice::IsOpen()) AudioDevice::Voices().StopFor(*this);
}

void AudioSource::Pause() {
    if (source_ == 0) return;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) alSourcePause(source_);
    AudioDevice::Voices().PauseFor(*this, true);
}

void AudioSource::UnPause() {
    if (source_ == 0) return;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // Only a paused source is started: alSourcePlay on one already playing would send it back to
    // the start.
    if (state == AL_PAUSED) alSourcePlay(source_);
    AudioDevice::Voices().PauseFor(*this, false);
}

bool AudioSource::IsPlaying() const {
    if (source_ == 0) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float AudioSource::Time() const {
    if (source_ == 0) return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioSource::OnEnable() {
    // Runs on each enabling, so a clip cut off by OnDisable starts again from its beginning.
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroyComponent() { ReleaseDeviceSource(); }

unsigned AudioSource::FilterId() const {
    AudioLowPassFilter* filter = GetComponent<AudioLowPassFilter>();
    return filter ? filter->FilterId() : 0;
}

void AudioSource::FollowTransform() {
    if (source_ == 0) return;
    // Only this component places its own device source, so the place it was given stands
    // until the source is made anew.
    const Placement now = PlacementNow();
    if (hasPlaced_ && now == placed_) return;
    Place(source_, now);
    placed_ = now;
    hasPlaced_ = true;
}

AudioSource::Placement AudioSource::PlacementNow() const {
    // On the listener itself: no panning and no fall with distance.
    if (spatialBlend_ <= 0.0f || !transform()) return Placement{};
    // The blend serves directly as the rolloff factor: 0.25 gives a quarter of the full rolloff,
    // while panning follows the world position in full.
    return Placement{false, spatialBlend_, al_space::FromWorld(transform()->Position())};
}

void AudioSource::Place(unsigned deviceSource, const Placement& placement) {
    if (placement.relative) {
        alSourcei(deviceSource, AL_SOURCE_RELATIVE, AL_TRUE);
        // Relative to the listener, the zero position is the listener's own, so no distance
        // remains for a rolloff factor to act on.
        alSource3f(deviceSource, AL_POSITION, 0.0f, 0.0f, 0.0f);
        return;
    }
    const glm::vec3& p = placement.position;
    alSourcei(deviceSource, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcef(deviceSource, AL_ROLLOFF_FACTOR, placement.rolloff);
    alSource3f(deviceSource, AL_POSITION, p.x, p.y, p.z);
}

void AudioSource::RefreshFilter() { ApplySettings(); }

}  // namespace engine
