/*
 * Turns a cutoff frequency into an OpenAL low-pass filter shared by the audio sources on the same
 * object. Enabling, disabling or changing the cutoff makes ApplyToSources tell each source to
 * refresh, and FilterId creates the device filter when it is first needed.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include <algorithm>
#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/efx.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// The frequency at which the device's low-pass sets its high-frequency gain.
constexpr float kReferenceHertz = 5000.0f;
}  // namespace

AudioLowPassFilter::~AudioLowPassFilter() { Release(); }

// At a cutoff of 5000 the ratio is 1 and the gain about 0.71; at 1000 the ratio is 5 and the gain
// about 0.2. The lower bound of 1 avoids dividing by zero.
float AudioLowPassFilter::HighFrequencyGain(float cutoffHertz) {
    const float ratio = kReferenceHertz / std::max(cutoffHertz, 1.0f);
    return std::clamp(1.0f / std::sqrt(1.0f + ratio * ratio), 0.0f, 1.0f);
}

void AudioLowPassFilter::SetCutoffFrequency(float hertz) {
    cutoff_ = std::clamp(hertz, 10.0f, 22000.0f);
    // Only a filter of the current device is updated; otherwise FilterId picks up the new cutoff
    // when it creates one.
    if (filter_ != 0 && generation_ == AudioDevice::Generation() && AudioDevice::IsOpen()) {
        alFilterf(filter_, AL_LOWPASS_GAINHF, HighFrequencyGain(cutoff_));
    }
    if (applied_) ApplyToSources();
}

unsigned AudioLowPassFilter::FilterId() {
    if (!applied_ || !AudioDevice::IsOpen() || !AudioDevice::HasEfx()) return 0;
    if (filter_ != 0 && generation_ == AudioDevice::Generation()) return filter_;
    // An id from an earlier device is dropped without deleting it, since it means nothing to this
    // one.
    filter_ = 0;
    alGetError();
    alGenFilters(1, &filter_);
    alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alFilterf(filter_, AL_LOWPASS_GAIN, 1.0f);
    alFilterf(filter_, AL_LOWPASS_GAINHF, HighFrequencyGain(cutoff_));
    if (alGetError() != AL_NO_ERROR) {
        if (filter_ != 0) alDeleteFilters(1, &filter_);
        filter_ = 0;
        return 0;
    }
    generation_ = AudioDevice::Generation();
    return filter_;
}

void AudioLowPassFilter::OnEnable() {
    applied_ = true;
    ApplyToSources();
}

void AudioLowPassFilter::OnDisable() {
    applied_ = false;
    ApplyToSources();
}

void AudioLowPassFilter::OnDestroyComponent() {
    // Cleared before the sources refresh, so that FilterId gives them 0 before Release deletes the
    // filter.
    applied_ = false;
    ApplyToSources();
    Release();
}

void AudioLowPassFilter::ApplyToSources() {
    if (!gameObject() || !AudioDevice::IsOpen()) return;
    // A source takes a copy of the filter's settings, so each one is told again.
    for (AudioSource* source : gameObject()->GetComponents<AudioSource>()) source->RefreshFilter();
}

void AudioLowPassFilter::Release() {
    if (filter_ != 0 && generation_ == AudioDevice::Generation() && AudioDevice::IsOpen()) {
        alDeleteFilters(1, &filter_);
    }
    filter_ = 0;
}

}  // namespace engine
