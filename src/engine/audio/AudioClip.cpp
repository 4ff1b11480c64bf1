/*
 * Loads, creates and caches sounds as 16-bit samples and uploads them to OpenAL when a buffer is
 * first asked for. Load looks in a cache keyed by path, then finds the file and passes its bytes
 * through FromWav, while Create converts float samples and stays out of the cache. Buffer ties
 * each upload to the device generation, so a clip outlives a device and is uploaded again to the
 * next one. Cached clips stay until UnloadUnused or ClearCache drops them.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include <AL/al.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavDecoder.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// The transparent comparator std::less<> lets a string_view be looked up without building a
// string. The key is the path exactly as the caller wrote it.
std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    return cache;
}

// Adds the unload hook once, at the first successful load from a file; later calls do nothing.
void HookIntoUnload() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Resources::AddUnloadHook([] { AudioClip::UnloadUnused(); });
}
}  // namespace

AudioClip::AudioClip(Private, std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), samples_(std::move(samples)) {}

AudioClip::~AudioClip() {
    // A buffer from a device that has since closed went with it.
    if (buffer_ != 0 && bufferGeneration_ == AudioDevice::Generation() && AudioDevice::IsOpen()) {
        alDeleteBuffers(1, &buffer_);
    }
}

AudioClipPtr AudioClip::Load(std::string_view path) {
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    auto file = Resources::FindFile(path, {".wav"});
    // A missing file is not remembered, so a later call searches for it again.
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    AudioClipPtr clip;
    try {
        const std::string name = file->stem().string();
        clip = FromWav(name, bytes);
    } catch (const WavFormatError& e) {
        // The decoder knows nothing of the file, so its error is rethrown with the path in front.
        throw LoadError(file->string() + ": cannot play it: " + e.what());
    }
    HookIntoUnload();
    Cache().emplace(std::string(path), clip);
    return clip;
}

bool AudioClip::IsLoaded(std::string_view path) { return Cache().find(path) != Cache().end(); }

void AudioClip::UnloadUnused() {
    // A count of 1 means that the cache holds the only reference.
    std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Clips still held elsewhere live on, but the next Load of the same path makes a separate clip.
void AudioClip::ClearCache() { Cache().clear(); }

AudioClipPtr AudioClip::Create(std::string name, std::span<const float> interleaved, int channels, int frequency) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("a clip is mono or stereo");
    if (frequency <= 0) throw std::invalid_argument("a clip needs a positive sample rate");
    // Drops an incomplete last frame: 5 stereo values become 4 samples.
    std::vector<std::int16_t> samples(interleaved.size() - interleaved.size() % static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float v = std::clamp(interleaved[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps 1.0 within 16 bits, where 32768 would overflow; -1.0 becomes
        // -32767.
        samples[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    }
    return std::make_shared<AudioClip>(Private{}, std::move(name), channels, frequency, std::move(samples));
}

AudioClipPtr AudioClip::FromWav(std::string name, std::span<const unsigned char> bytes) {
    WavData wav = DecodeWav(bytes);
    return std::make_shared<AudioClip>(Private{}, std::move(name), wav.channels, wav.frequency,
                                       std::move(wav.samples));
}

unsigned AudioClip::Buffer() {
    if (!AudioDevice::IsOpen() || samples_.empty()) return 0;
    if (buffer_ != 0 && bufferGeneration_ == AudioDevice::Generation()) return buffer_;
    // Any id left here came from an earlier device, so it is forgotten, not deleted: the same
    // number could now name a buffer of the current device.
    buffer_ = 0;
    // Clears an error left by earlier calls, so that the check below reports only on this upload.
    alGetError();
    alGenBuffers(1, &buffer_);
    const ALenum format = channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer_, format, samples_.data(), static_cast<ALsizei>(samples_.size() * sizeof(std::int16_t)),
                 frequency_);
    if (alGetError() != AL_NO_ERROR) {
        if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
        // Leaving 0 here makes the next call try the upload again.
        buffer_ = 0;
        return 0;
    }
    bufferGeneration_ = AudioDevice::Generation();
    return buffer_;
}

void FieldTraits<AudioClipPtr>::Read(AudioClipPtr& out, const nlohmann::json& j, const FieldContext& ctx) {
    // Cleared first, so a null value or a failed load does not leave the previous clip in place.
    out.reset();
    if (j.is_null()) return;
    if (!j.is_string()) ctx.Fail("expected the resource path of a sound");
    const std::string path = j.get<std::string>();
    try {
        out = AudioClip::Load(path);
    } catch (const LoadError& e) {
        ctx.Fail(e.what());
    }
    if (!out) ctx.Fail("no sound at '" + path + "'");
}

}  // namespace engine
