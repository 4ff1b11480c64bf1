#pragma once

namespace engine {

// Makes "AudioSource", "AudioListener" and "AudioLowPassFilter" known to scene and template files.
void RegisterAudioComponents();

}  // namespace engine
