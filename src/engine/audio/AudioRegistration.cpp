/*
 * Registers the three audio components by name, along with the setters that apply their named
 * fields.
 */
#include "engine/audio/AudioRegistration.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents() {
    auto& registry = ComponentRegistry::Get();
    registry.Register<AudioSource>("AudioSource")
        .Setter("clip", &AudioSource::SetClip)
        .Setter("loop", &AudioSource::SetLoop)
        .Setter("volume", &AudioSource::SetVolume)
        .Setter("pitch", &AudioSource::SetPitch)
        .Setter("mute", &AudioSource::SetMute)
        .Setter("spatialBlend", &AudioSource::SetSpatialBlend)
        .Setter("playOnAwake", &AudioSource::SetPlayOnAwake);
    registry.Register<AudioListener>("AudioListener");
    // Values go through the setter and so keep its limits: a cutoffFrequency of 50000 ends up as
    // 22000.
    registry.Register<AudioLowPassFilter>("AudioLowPassFilter")
        .Setter("cutoffFrequency", &AudioLowPassFilter::SetCutoffFrequency);
}

}  // namespace engine
