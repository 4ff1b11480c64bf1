#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldTraits.h"

namespace engine {

// A sound: 16-bit PCM, mono or stereo, kept in memory and handed to the sound device the first
// time it plays. Clips loaded by resource path are shared while anything holds them.
class AudioClip {
    struct Private {};

public:
    AudioClip(Private, std::string name, int channels, int frequency, std::vector<std::int16_t> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The clip of a resource path such as "Sounds/Coin" (a .wav file): none when there is no
    // such file; a file that is not a usable WAV throws LoadError naming it.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    static bool IsLoaded(std::string_view path);
    // Drops loaded clips that nothing else holds; Resources::UnloadUnusedAssets calls it.
    static void UnloadUnused();
    static void ClearCache();

    // A clip made in code from samples in [-1, 1], channels interleaved.
    static std::shared_ptr<AudioClip> Create(std::string name, std::span<const float> interleaved, int channels,
                                             int frequency);
    // A clip from the bytes of a WAV file; throws WavFormatError when they are not usable.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const unsigned char> bytes);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    // Sample frames per channel.
    int Samples() const { return static_cast<int>(samples_.size()) / channels_; }
    float Length() const { return static_cast<float>(Samples()) / static_cast<float>(frequency_); }
    const std::vector<std::int16_t>& Data() const { return samples_; }

    // Engine-internal: the device's buffer for this clip, made on first use; 0 with no device.
    unsigned Buffer();

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::vector<std::int16_t> samples_;
    unsigned buffer_ = 0;
    unsigned bufferGeneration_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Clips in scene and template files are written as resource paths (null for none).
template <>
struct FieldTraits<AudioClipPtr> {
    static void Read(AudioClipPtr& out, const nlohmann::json& j, const FieldContext& ctx);
};

}  // namespace engine
