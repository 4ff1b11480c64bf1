#pragma once

#include "engine/core/Component.h"

namespace engine {

// Takes the highs off every sound its object's sources play, such as for a muffled effect.
class AudioLowPassFilter : public Behaviour {
public:
    AudioLowPassFilter() = default;
    AudioLowPassFilter(const AudioLowPassFilter& other) : Behaviour(other), cutoff_(other.cutoff_) {}
    ~AudioLowPassFilter() override;

    float CutoffFrequency() const { return cutoff_; }
    // Hertz, kept in [10, 22000].
    void SetCutoffFrequency(float hertz);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyComponent() override;

    // The device's filter of the high frequencies: its gain at the device's 5 kHz reference
    // point, taken from a first-order low-pass with this cutoff.
    static float HighFrequencyGain(float cutoffHertz);

    // Engine-internal: the device filter for this object's sources, 0 when off.
    unsigned FilterId();

private:
    void ApplyToSources();
    void Release();

    float cutoff_ = 5000.0f;
    bool applied_ = false;
    unsigned filter_ = 0;
    unsigned generation_ = 0;
};

}  // namespace engine
