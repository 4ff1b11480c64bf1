/*
 * Opens and closes the OpenAL output and runs the audio work of each frame. Init settles which
 * output to use, installs the frame hooks and opens a device; Step then moves the listener and the
 * sources, mixes loopback sound and steps the voices. All of it shares one State, in which a
 * non-null device means that sound is open. Shutdown releases everything that belongs to the
 * device before closing it. The generation rises with each successful opening, which lets clips
 * and filters notice that their ids are out of date.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VoicePool.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // The output that Init last tried to open, never Auto; Init compares it with a new request to
    // decide whether to reopen.
    AudioOutput opened = AudioOutput::None;
    bool loopback = false;
    bool efx = false;
    bool autoRender = true;
    // Not changed by Shutdown, so holders of device ids must check IsOpen as well as this number.
    unsigned generation = 0;
    std::uint64_t hookEpoch = 0;
    // The fraction of a sample frame that could not be mixed yet, kept for the next game frame.
    double renderCarry = 0.0;
    bool toldSilent = false;
    // Not owned: a source has to take itself off before it goes away.
    std::vector<AudioSource*> sources;
    VoicePool voices;
    // One frame's scratch mix for auto-rendering: a tenth of a second, stereo.
    std::array<float, 2 * AudioDevice::kLoopbackRate / 10> scratch{};
};

// Never destroyed: clips and components that outlive the frame loop still ask it about the device
// while the program's statics go away.
State& S() {
    static State* state = new State;
    return *state;
}

// Said once, and again only if a device opened in between and was lost.
void SaySilentOnce(State& s, const char* why) {
    if (s.toldSilent) return;
    s.toldSilent = true;
    Log::Warning(std::string("[Audio] ") + why + ": the game runs silently");
}

// Returns true once the device is open, even if the context could not be created; OpenOutput
// checks the context and cleans up.
bool OpenLoopback(State& s) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    s.device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!s.device) return false;
    if (!alcIsRenderFormatSupportedSOFT(s.device, AudioDevice::kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(s.device);
        s.device = nullptr;
        return false;
    }
    // Pairs of key and value, ended by 0. The format has to match the scratch buffer, which holds
    // interleaved stereo floats.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, AudioDevice::kLoopbackRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    s.context = alcCreateContext(s.device, attributes);
    s.loopback = true;
    return true;
}

bool OpenSpeakers(State& s) {
    s.device = alcOpenDevice(nullptr);
    if (!s.device) return false;
    s.context = alcCreateContext(s.device, nullptr);
    s.loopback = false;
    return true;
}

bool OpenOutput(State& s, AudioOutput output) {
    bool opened = false;
    if (output == AudioOutput::Loopback) opened = OpenLoopback(s);
    if (output == AudioOutput::Speakers) opened = OpenSpeakers(s);
    // A device without a usable context counts as not opened. It is closed and both pointers are
    // cleared, because the rest of the code takes a non-null device to mean that sound works.
    if (opened && (!s.context || !alcMakeContextCurrent(s.context))) {
        if (s.context) alcDestroyContext(s.context);
        alcCloseDevice(s.device);
        s.context = nullptr;
        s.device = nullptr;
        opened = false;
    }
    if (!opened) {
        SaySilentOnce(s, output == AudioOutput::None ? "sound is off" : "no sound device");
        return false;
    }
    s.toldSilent = false;
    s.efx = alcIsExtensionPresent(s.device, "ALC_EXT_EFX") == ALC_TRUE;
    // AL calls act on the current context, so this and the creation of the voices must come after
    // the context is made current.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    ++s.generation;
    s.voices.Create();
    s.renderCarry = 0.0;
    return true;
}

void InstallHooks(State& s) {
    // Once per engine hook epoch: an engine reset drops the hooks and the next use restores them.
    if (s.hookEpoch == Engine::HookEpoch()) return;
    s.hookEpoch = Engine::HookEpoch();
    Engine::AddHook(FramePhase::AfterLate, [] { AudioDevice::Step(); });
    Engine::AddHook(FramePhase::Shutdown, [] { AudioDevice::Shutdown(); });
}

void MixFrame(State& s) {
    const int perChunk = static_cast<int>(s.scratch.size() / 2);
    // A long hitch would otherwise be mixed all at once; a second covers any real frame.
    s.renderCarry += std::min(static_cast<double>(Time::UnscaledDeltaTime()), 1.0) * AudioDevice::kLoopbackRate;
    int frames = static_cast<int>(s.renderCarry);
    s.renderCarry -= frames;
    while (frames > 0) {
        // The scratch buffer holds 4410 stereo frames, so a full second takes several passes. Each
        // pass overwrites the one before, since nobody listens to this mix.
        const int n = std::min(frames, perChunk);
        alcRenderSamplesSOFT(s.device, s.scratch.data(), n);
        frames -= n;
    }
}
}  // namespace

bool AudioDevice::Init(AudioOutput output) {
    State& s = S();
    // Auto is settled first, so that the comparison below is between real outputs; otherwise a
    // second Init with Auto would reopen the device each time.
    if (output == AudioOutput::Auto) output = Application::IsHeadless() ? AudioOutput::Loopback : AudioOutput::Speakers;
    if (s.device && s.opened != output) Shutdown();
    // Installed even if the opening then fails or the output is None; Step returns early while
    // there is no device.
    InstallHooks(s);
    if (s.device) return true;
    s.opened = output;
    return OpenOutput(s, output);
}

// Does nothing when no device is open, so it may be called repeatedly. The loop over the sources
// relies on ReleaseDeviceSource taking its source off the list; without that it would not end.
void AudioDevice::Shutdown() {
    State& s = S();
    if (!s.device) return;
    // Sources first: a buffer still attached to one cannot be deleted.
    while (!s.sources.empty()) s.sources.back()->ReleaseDeviceSource();
    // The voices go while the context is still current, because deleting AL objects needs one.
    s.voices.Destroy();
    // A context has to be released as the current one before it can be destroyed.
    alcMakeContextCurrent(nullptr);
    if (s.context) alcDestroyContext(s.context);
    alcCloseDevice(s.device);
    s.context = nullptr;
    s.device = nullptr;
    s.loopback = false;
    s.efx = false;
    s.opened = AudioOutput::None;
}

bool AudioDevice::IsOpen() { return S().device != nullptr; }
bool AudioDevice::IsLoopback() { return S().device != nullptr && S().loopback; }
bool AudioDevice::HasEfx() { return S().efx; }
unsigned AudioDevice::Generation() { return S().generation; }

// The caller's buffer must have room for 2 * frames floats, as each frame has a left and a right
// sample.
bool AudioDevice::RenderLoopback(float* out, int frames) {
    if (!IsLoopback() || !out || frames <= 0) return false;
    alcRenderSamplesSOFT(S().device, out, frames);
    return true;
}

void AudioDevice::SetAutoRender(bool on) { S().autoRender = on; }
bool AudioDevice::AutoRender() { return S().autoRender; }

// The order matters: the listener and sources move before the mix so that it hears this frame's
// positions, and the voices are stepped after it so that one-shots which ended in it are noticed
// in the same frame.
void AudioDevice::Step() {
    State& s = S();
    if (!s.device) return;
    AudioListener::ApplyActive();
    // A source out of the active hierarchy is silent; it takes its place again when it plays.
    for (AudioSource* source : s.sources) {
        if (source->IsActiveAndEnabled()) source->FollowTransform();
    }
    if (s.loopback && s.autoRender) MixFrame(s);
    s.voices.Step();
}

// Without a device there is nothing to step, so the hooks are left alone until Init runs.
void AudioDevice::EnsureHooked() {
    if (S().device) InstallHooks(S());
}

int AudioDevice::ActiveOneShots() { return S().voices.Active(); }

VoicePool& AudioDevice::Voices() { return S().voices; }

// Does not look for duplicates, and RemoveSource takes out a single entry, so a source must be
// added only once.
void AudioDevice::AddSource(AudioSource* source) { S().sources.push_back(source); }

// Fills the gap with the last entry, so the order of the list is not kept. A source that is not
// listed is ignored.
void AudioDevice::RemoveSource(AudioSource* source) {
    auto& list = S().sources;
    if (auto it = std::find(list.begin(), list.end(), source); it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

}  // namespace engine
