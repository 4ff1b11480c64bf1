#pragma once

namespace engine {

class AudioSource;
class VoicePool;

// Which sound output to open.
enum class AudioOutput {
    Auto,      // the loopback device in headless runs, the default device otherwise
    Speakers,  // the system's default device
    Loopback,  // rendered only on request: nothing needs a sound card
    None,      // silent
};

// The sound device and context, and the module's per-frame step: the listener and sources follow
// their transforms and finished one-shots give their voices back. Without a device everything
// still works and nothing is heard.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    // Opens the output and hooks the step into the frame loop.
    // Returns false when the game runs silently.
    static bool Init(AudioOutput output = AudioOutput::Auto);
    static void Shutdown();

    static bool IsOpen();
    static bool IsLoopback();
    static bool HasEfx();
    // Changes each time a device opens, so objects made for an earlier one know to start over.
    static unsigned Generation();

    // Mixes the next `frames` stereo frames (left, right interleaved floats) of the loopback
    // device into `out`; false, with `out` untouched, when the loopback device is not open.
    static bool RenderLoopback(float* out, int frames);
    // Headless runs mix each frame's time worth of sound (and drop it) so playback advances with
    // the game; tests that render themselves turn this off.
    static void SetAutoRender(bool on);
    static bool AutoRender();

    // The per-frame step the hook runs.
    static void Step();
    static int ActiveOneShots();

    // Engine-internal.
    // Puts the frame hooks back after an engine reset dropped them; sources call it as they play.
    static void EnsureHooked();
    static VoicePool& Voices();
    static void AddSource(AudioSource* source);
    static void RemoveSource(AudioSource* source);
};

}  // namespace engine
