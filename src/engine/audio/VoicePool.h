#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

// The device's voices for one-shot sounds. A one-shot plays at its source's place with the
// source's pitch, volume and filter; when every voice is busy the oldest one is taken over.
class VoicePool {
public:
    static constexpr int kVoices = 32;

    void Create();
    void Destroy();
    bool Play(AudioSource& owner, AudioClipPtr clip, float volumeScale);
    // Frees voices that finished and moves the rest with their sources.
    void Step();
    void StopFor(const AudioSource& owner);
    void PauseFor(const AudioSource& owner, bool pause);
    // Takes the source's current volume, mute, pitch and filter.
    void RefreshFor(AudioSource& owner);
    int Active() const;

private:
    struct Voice {
        unsigned source = 0;
        AudioSource* owner = nullptr;
        AudioClipPtr clip;
        float volumeScale = 1.0f;
        std::uint64_t serial = 0;
        AudioSource::Placement placed;
    };
    Voice* Pick();
    void Configure(Voice& voice);
    void Free(Voice& voice);

    std::array<Voice, kVoices> voices_{};
    int created_ = 0;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
