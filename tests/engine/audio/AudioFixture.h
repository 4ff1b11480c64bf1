/*
 * Makes sine tones, mixes them through the engine's loopback device and measures the result, so
 * that sound can be checked by numbers. A test builds a clip with SineClip, hangs it on a new
 * object with MakeSource, starts it, and calls Render to move the device on and collect
 * interleaved stereo floats. Energy and SoundingFrames then read loudness and length from that
 * buffer. SetUp turns automatic rendering off, so playback moves with the Render calls until a
 * test turns it on again.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace audiotest {

constexpr int kRate = engine::AudioDevice::kLoopbackRate;

// The length is cut down to whole samples. The phase starts at zero, so two copies started
// together add up peak on peak.
inline std::vector<float> Sine(float hertz, float seconds, float amplitude = 0.2f, int rate = kRate) {
    std::vector<float> out(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hertz * static_cast<float>(i) /
                                      static_cast<float>(rate));
    }
    return out;
}

inline engine::AudioClipPtr SineClip(float hertz, float seconds, float amplitude = 0.2f) {
    return engine::AudioClip::Create("sine", Sine(hertz, seconds, amplitude), 1, kRate);
}

// Mean square of stereo frames [from, to) of both channels, or of one (0 left, 1 right).
inline double Energy(const std::vector<float>& stereo, std::size_t from, std::size_t to, int channel = -1) {
    double sum = 0.0;
    std::size_t n = 0;
    // A range that runs past the buffer is cut at its end, and an empty one gives 0 through the
    // check on n. A sine of amplitude 0.2 comes out near 0.2 * 0.2 / 2 = 0.02.
    for (std::size_t f = from; f < to && 2 * f + 1 < stereo.size(); ++f) {
        for (int c = 0; c < 2; ++c) {
            if (channel >= 0 && c != channel) continue;
            const double v = stereo[2 * f + static_cast<std::size_t>(c)];
            sum += v * v;
            ++n;
        }
    }
    return n ? sum / static_cast<double>(n) : 0.0;
}

inline double Energy(const std::vector<float>& stereo) { return Energy(stereo, 0, stereo.size() / 2); }

// Frames up to the last one with anything audible in it.
inline std::size_t SoundingFrames(const std::vector<float>& stereo, float threshold = 1e-3f) {
    // Frame f - 1 lies at samples 2f - 2 and 2f - 1, so the result is a count: with frame 9 the
    // last loud one, 10 is returned.
    for (std::size_t f = stereo.size() / 2; f > 0; --f) {
        if (std::fabs(stereo[2 * f - 2]) > threshold || std::fabs(stereo[2 * f - 1]) > threshold) return f;
    }
    return 0;
}

// A clean engine with the loopback device open; tests mix the sound themselves.
class AudioTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::AudioDevice::Init(engine::AudioOutput::Loopback));
        ASSERT_TRUE(engine::AudioDevice::IsLoopback());
        engine::AudioDevice::SetAutoRender(false);
    }
    // Automatic rendering is put back for later tests, and the device closes before the engine is
    // torn down.
    void TearDown() override {
        engine::AudioDevice::SetAutoRender(true);
        engine::AudioDevice::Shutdown();
        EngineTest::TearDown();
        engine::AudioClip::ClearCache();
    }

    static std::vector<float> Render(float seconds) {
        std::vector<float> out(2 * static_cast<std::size_t>(seconds * kRate));
        EXPECT_TRUE(engine::AudioDevice::RenderLoopback(out.data(), static_cast<int>(out.size() / 2)));
        return out;
    }

    static engine::AudioSource* MakeSource(engine::AudioClipPtr clip, const char* name = "Speaker") {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
};

}  // namespace audiotest
