#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where sound is heard from: usually on the main camera. With several enabled, the one enabled
// last is used.
class AudioListener : public Behaviour {
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) : Behaviour(other) {}
    ~AudioListener() override;

    void OnEnable() override;
    void OnDisable() override;

    static AudioListener* Active();
    // Moves the device's listener to the active listener's transform.
    static void ApplyActive();
};

}  // namespace engine
