#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "support/EngineFixture.h"

namespace soundtest {

constexpr int kRate = engine::AudioDevice::kLoopbackRate;

// A clip of one steady tone, so the mix tells which clip is heard.
inline engine::AudioClipPtr Tone(float hertz, float seconds = 0.4f, float amplitude = 0.05f) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / kRate);
    }
    return engine::AudioClip::Create("tone " + std::to_string(hertz), samples, 1, kRate);
}

// Mean power of one frequency in the left channel of a stereo mix (Hann-windowed Goertzel).
inline double PowerAt(const std::vector<float>& stereo, float hertz) {
    const std::size_t n = stereo.size() / 2;
    const double w = 2.0 * std::numbers::pi * hertz / kRate;
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
        const double s = stereo[2 * i] * hann + 2.0 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - 2.0 * std::cos(w) * s1 * s2;
    return power / (static_cast<double>(n) * static_cast<double>(n));
}

inline double Energy(const std::vector<float>& stereo) {
    double sum = 0.0;
    for (float v : stereo) sum += static_cast<double>(v) * v;
    return stereo.empty() ? 0.0 : sum / static_cast<double>(stereo.size());
}

// The game scene's sound objects, built as the scene file places them: a main camera with the
// music source, the audio manager's object with its main and pitch sources, and the game
// sounds object. Sound is mixed only when a test renders it.
class SoundTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::AudioDevice::Init(engine::AudioOutput::Loopback));
        engine::AudioDevice::SetAutoRender(false);
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
        GameData::OptionSoundVolume = 1.0f;
        AudioManager::SFXMuted = AudioManager::MusicMuted = false;
        GameAudioController::ResumeMusic();
    }
    void TearDown() override {
        engine::AudioDevice::SetAutoRender(true);
        engine::AudioDevice::Shutdown();
        EngineTest::TearDown();
        engine::AudioClip::ClearCache();
        PlayerData::ResetCaches();
    }

    // Builds the objects; the manager starts (and the ambience plays) on the first frame.
    void BuildScene(bool runFirstFrame = true) {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<engine::AudioListener>();
        music = camera->AddComponent<engine::AudioSource>();
        music->SetPlayOnAwake(false);
        music->SetLoop(true);

        engine::GameObject* sounds = engine::GameObject::Create("GameAudio");
        clips = sounds->AddComponent<GameAudioController>();
        clips->AmbientNoise = Tone(kAmbientHz, 2.0f);
        clips->MainMusic = Tone(kMusicHz, 2.0f);

        engine::GameObject* pool = engine::GameObject::Create("AudioManager");
        for (int i = 0; i < 2; ++i) pool->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        manager = pool->AddComponent<AudioManager>();
        if (runFirstFrame) Frames(1);
    }

    static std::vector<float> Render(float seconds) {
        std::vector<float> out(2 * static_cast<std::size_t>(seconds * kRate));
        EXPECT_TRUE(engine::AudioDevice::RenderLoopback(out.data(), static_cast<int>(out.size() / 2)));
        return out;
    }
    // A frame of the game (so finished one-shots give their voices back), then the sound of the
    // next stretch of time.
    std::vector<float> Hear(float seconds = 0.2f) {
        Frames(1);
        return Render(seconds);
    }
    // Whether the tone is in the mix: a tone of the fixture's clips at full volume gives about 8e-5.
    static bool Heard(const std::vector<float>& mix, float hertz) { return PowerAt(mix, hertz) > 2e-6; }

    int PlayingPoolSources() const {
        int n = 0;
        for (int i = 0; i < manager->PoolSize(); ++i) n += manager->PoolSource(i)->IsPlaying() ? 1 : 0;
        return n;
    }
    bool PoolPlays(const engine::AudioClipPtr& clip) const {
        for (int i = 0; i < manager->PoolSize(); ++i) {
            if (manager->PoolSource(i)->Clip() == clip && manager->PoolSource(i)->IsPlaying()) return true;
        }
        return false;
    }

    static constexpr float kAmbientHz = 110.0f;
    static constexpr float kMusicHz = 165.0f;

    engine::AudioSource* music = nullptr;
    GameAudioController* clips = nullptr;
    AudioManager* manager = nullptr;
};

}  // namespace soundtest
