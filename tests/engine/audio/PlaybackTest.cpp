/*
 * Plays generated tones through sources and checks the mixed output, the reported play position
 * and the count of active one-shots. Most tests follow one pattern: start a sound, Render a
 * stretch longer or shorter than the clip, then compare energies or times with what that stretch
 * should hold. Render moves the sound, while Frames runs the engine's own step, which carries
 * positions to the device, collects finished one-shots and completes Destroy. A test that depends
 * on one of those needs a Frames call before it looks.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/VoicePool.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace audiotest {
namespace {

using engine::AudioDevice;

// The clip lasts 0.25 s. After 0.2 s it is still sounding, and the next 0.1 s carries it past its
// end without a Frames call.
TEST_F(AudioTest, APlayedClipIsHeardAndNothingElseIs) {
    auto* source = MakeSource(SineClip(440.0f, 0.25f));
    EXPECT_LT(Energy(Render(0.05f)), 1e-8);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    const auto heard = Render(0.2f);
    EXPECT_GT(Energy(heard), 1e-3);
    EXPECT_NEAR(source->Time(), 0.2f, 0.02f);
    Render(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Energy(Render(0.05f)), 1e-8);
}

// Muting takes away the level but not the progress: the position still reaches 0.2 s, and the tone
// is heard from there once the mute is lifted.
TEST_F(AudioTest, AMutedSourceIsSilentYetKeepsItsPlace) {
    auto* source = MakeSource(SineClip(440.0f, 1.0f));
    source->SetMute(true);
    source->Play();
    EXPECT_LT(Energy(Render(0.2f)), 1e-8);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.2f, 0.02f);
    source->SetMute(false);
    EXPECT_GT(Energy(Render(0.1f)), 1e-3);
}

TEST_F(AudioTest, PitchTwoHalvesTheLength) {
    auto* source = MakeSource(SineClip(300.0f, 0.5f));
    source->Play();
    // Rendering 0.7 s outlasts the 0.5 s clip, so the second Play starts from a finished source.
    // At pitch two the tone should fill about 0.25 s.
    const std::size_t normal = SoundingFrames(Render(0.7f));
    source->SetPitch(2.0f);
    source->Play();
    const std::size_t doubled = SoundingFrames(Render(0.7f));
    EXPECT_NEAR(static_cast<double>(normal), 0.5 * kRate, 0.02 * kRate);
    EXPECT_NEAR(static_cast<double>(doubled) / static_cast<double>(normal), 0.5, 0.03);
}

// Energy of a tone played through a source with the given filter cutoff (0: no filter).
class LowPassTest : public AudioTest {
protected:
    double ToneEnergy(float toneHertz, float cutoff) {
        engine::AudioSource* source = MakeSource(SineClip(toneHertz, 0.5f));
        // A cutoff of 0 adds no filter at all, which gives the plain level to compare with.
        if (cutoff > 0.0f) source->gameObject()->AddComponent<engine::AudioLowPassFilter>()->SetCutoffFrequency(cutoff);
        source->Play();
        // Skip the filter's settling; measure the steady tone.
        const auto out = Render(0.4f);
        // Each call makes another source, so this one has to fall silent before the next tone is
        // measured.
        source->Stop();
        // Leaves out the first 50 ms and measures up to 0.4 s. The clip runs for 0.5 s, so its end
        // is not in the range.
        return Energy(out, kRate / 20, out.size() / 2);
    }
};

TEST_F(LowPassTest, RemovesAHighToneAndKeepsALowOne) {
    const double high = ToneEnergy(6000.0f, 0.0f);
    const double highFiltered = ToneEnergy(6000.0f, 1000.0f);
    const double low = ToneEnergy(200.0f, 0.0f);
    const double lowFiltered = ToneEnergy(200.0f, 1000.0f);
    EXPECT_LT(highFiltered, 0.1 * high);
    EXPECT_GT(lowFiltered, 0.7 * low);
}

// One source plays through all three measurements, 0.6 s of a 2 s clip, so the filter changes act
// on a sound already under way. Each range starts 50 ms in to let the change settle.
TEST_F(LowPassTest, DisablingOrRaisingTheCutoffLetsTheHighsBackIn) {
    auto* source = MakeSource(SineClip(6000.0f, 2.0f));
    auto* filter = source->gameObject()->AddComponent<engine::AudioLowPassFilter>();
    filter->SetCutoffFrequency(500.0f);
    source->Play();
    const double muffled = Energy(Render(0.2f), kRate / 20, kRate / 5);
    filter->SetEnabled(false);
    const double open = Energy(Render(0.2f), kRate / 20, kRate / 5);
    filter->SetEnabled(true);
    filter->SetCutoffFrequency(22000.0f);
    const double raised = Energy(Render(0.2f), kRate / 20, kRate / 5);
    EXPECT_LT(muffled, 0.05 * open);
    EXPECT_GT(raised, 0.8 * open);
}

TEST_F(AudioTest, ALoopKeepsPlayingAndAPlainClipEnds) {
    auto* looped = MakeSource(SineClip(440.0f, 0.1f), "Looped");
    looped->SetLoop(true);
    looped->Play();
    const auto out = Render(0.5f);
    // From 0.4 to 0.5 s a 0.1 s clip is in its fifth pass; without looping it would have been
    // silent long before.
    EXPECT_GT(Energy(out, 2 * kRate / 5, kRate / 2), 1e-3);
    EXPECT_TRUE(looped->IsPlaying());
    looped->SetLoop(false);
    // With looping off the current pass still plays out. It has at most 0.1 s left, so 0.15 s is
    // enough to reach the end.
    Render(0.15f);
    EXPECT_FALSE(looped->IsPlaying());
    EXPECT_LT(Energy(Render(0.05f)), 1e-8);
}

TEST_F(AudioTest, StopSilencesTheClipAndItsOneShots) {
    auto clip = SineClip(440.0f, 1.0f);
    auto* source = MakeSource(clip);
    source->Play();
    source->PlayOneShot(clip);
    Render(0.1f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // Stop gives the voices back at once, so no frame is needed before the count.
    EXPECT_EQ(AudioDevice::ActiveOneShots(), 0);
    EXPECT_LT(Energy(Render(0.1f)), 1e-8);
}

// A paused source reports that it is not playing, yet its position stays at 0.2 s through the
// silent render and goes on to 0.3 s afterwards.
TEST_F(AudioTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    auto* source = MakeSource(SineClip(440.0f, 1.0f));
    source->Play();
    Render(0.2f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Energy(Render(0.2f)), 1e-8);
    EXPECT_NEAR(source->Time(), 0.2f, 0.02f);
    source->UnPause();
    Render(0.1f);
    EXPECT_NEAR(source->Time(), 0.3f, 0.02f);
}

TEST_F(AudioTest, OneShotsOverlapAndGiveTheirVoicesBackWhenDone) {
    // Amplitude 0.1 leaves room for the sum of two copies, 0.2, to stay far below full scale,
    // where clipping would spoil the ratio.
    auto clip = SineClip(440.0f, 0.2f, 0.1f);
    auto* source = MakeSource(clip);
    source->PlayOneShot(clip);
    const double one = Energy(Render(0.1f), 0, kRate / 10);
    Render(0.2f);
    // 0.3 s have been rendered, so the 0.2 s one-shot is over; the frame lets its voice be
    // collected before the next two start.
    Frames(1);
    source->PlayOneShot(clip);
    source->PlayOneShot(clip, 1.0f);
    EXPECT_EQ(AudioDevice::ActiveOneShots(), 2);
    const double two = Energy(Render(0.1f), 0, kRate / 10);
    // Two in-phase copies: twice the amplitude, four times the energy.
    EXPECT_NEAR(two / one, 4.0, 0.4);
    Render(0.2f);
    Frames(1);
    EXPECT_EQ(AudioDevice::ActiveOneShots(), 0);
}

TEST_F(AudioTest, OneShotVolumeScaleAndSourceVolumeMultiply) {
    auto clip = SineClip(440.0f, 0.2f);
    auto* source = MakeSource(clip);
    source->PlayOneShot(clip);
    const double full = Energy(Render(0.1f));
    Render(0.2f);
    source->SetVolume(0.5f);
    source->PlayOneShot(clip, 0.5f);
    // 0.5 * 0.5 leaves a quarter of the amplitude and so a sixteenth of the energy, 0.0625. Were
    // just one factor applied, the ratio would be 0.25, well outside the tolerance.
    EXPECT_NEAR(Energy(Render(0.1f)) / full, 0.25 * 0.25, 0.01);
}

TEST_F(AudioTest, WhenEveryVoiceIsBusyTheOldestOneShotMakesWay) {
    // Two seconds, so that no one-shot ends by itself during the test, and very quiet because many
    // copies in phase add up.
    auto longClip = SineClip(440.0f, 2.0f, 0.01f);
    auto* source = MakeSource(longClip);
    for (int i = 0; i < engine::VoicePool::kVoices + 3; ++i) source->PlayOneShot(longClip);
    EXPECT_EQ(AudioDevice::ActiveOneShots(), engine::VoicePool::kVoices);
    EXPECT_GT(Energy(Render(0.05f)), 0.0);
}

TEST_F(AudioTest, DestroyingASourceSilencesItsOneShots) {
    auto clip = SineClip(440.0f, 1.0f);
    auto* source = MakeSource(clip);
    source->PlayOneShot(clip);
    engine::Destroy(source->gameObject());
    // Destroy takes effect when the frame ends, so the one-shots are looked at after it.
    Frames(1);
    EXPECT_EQ(AudioDevice::ActiveOneShots(), 0);
    EXPECT_LT(Energy(Render(0.1f)), 1e-8);
    Frames(1);
}

// Play on an inactive object does nothing. The later start comes from activation itself, because
// play on awake is set, and needs neither a frame nor a render.
TEST_F(AudioTest, DisablingTheObjectStopsItAndPlayOnAwakeStartsItAgain) {
    auto* source = MakeSource(SineClip(440.0f, 1.0f));
    source->SetPlayOnAwake(true);
    source->gameObject()->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ASourceToTheListenersRightIsLouderOnTheRight) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->AddComponent<engine::AudioListener>();
    camera->transform()->SetPosition({0.0f, 0.0f, -5.0f});
    auto* source = MakeSource(SineClip(440.0f, 1.0f));
    source->SetSpatialBlend(1.0f);
    // Same height and depth as the camera, so the source lies 3 units straight to its right.
    source->transform()->SetPosition({3.0f, 0.0f, -5.0f});
    source->Play();
    Frames(1);
    const auto right = Render(0.2f);
    // Four times the energy means at least twice the amplitude in the nearer channel.
    EXPECT_GT(Energy(right, kRate / 20, kRate / 5, 1), 4.0 * Energy(right, kRate / 20, kRate / 5, 0));
    // Turned around, the same source is on the left.
    camera->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    Frames(1);
    const auto left = Render(0.2f);
    EXPECT_GT(Energy(left, kRate / 20, kRate / 5, 0), 4.0 * Energy(left, kRate / 20, kRate / 5, 1));
}

TEST_F(AudioTest, AFarSourceIsQuieterThanANearOne) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->AddComponent<engine::AudioListener>();
    auto* source = MakeSource(SineClip(440.0f, 1.0f));
    source->SetSpatialBlend(1.0f);
    // Straight ahead in both measurements, so the distance changes but the panning does not.
    source->transform()->SetPosition({0.0f, 0.0f, 1.0f});
    source->Play();
    Frames(1);
    // The device eases a change in over one mix, so the first part of each render is left out.
    const double near = Energy(Render(0.15f), kRate / 20, kRate * 3 / 20);
    source->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    Frames(1);
    const double far = Energy(Render(0.15f), kRate / 20, kRate * 3 / 20);
    // Ten times the distance, a tenth of the amplitude.
    EXPECT_NEAR(far / near, 0.01, 0.003);
}

TEST_F(AudioTest, HeadlessRunsAdvancePlaybackWithTheFrames) {
    AudioDevice::SetAutoRender(true);
    auto* source = MakeSource(SineClip(440.0f, 0.25f));
    source->Play();
    // Six frames count for about a tenth of a second. Twelve more bring the total to about 0.3 s,
    // past the end of the 0.25 s clip, with no Render call in between.
    Frames(6);
    EXPECT_NEAR(source->Time(), 0.1f, 0.02f);
    Frames(12);
    EXPECT_FALSE(source->IsPlaying());
}

// The reset comes after the fixture opened the device. The finished one-shot is collected by a
// frame, so a count of 0 shows that the audio step runs again.
TEST_F(AudioTest, TheStepComesBackAfterAnEngineResetDroppedTheHooks) {
    engine::Engine::ResetForTests();
    auto clip = SineClip(440.0f, 0.05f);
    auto* source = MakeSource(clip);
    source->PlayOneShot(clip);
    Render(0.1f);
    Frames(1);
    EXPECT_EQ(AudioDevice::ActiveOneShots(), 0);
}

TEST_F(AudioTest, WithoutADeviceEverythingIsQuietAndSaidOnce) {
    auto clip = SineClip(440.0f, 0.5f);
    auto* source = MakeSource(clip);
    // The source is made while the device is open and outlives it. TearDown calls Shutdown once
    // more, so that call must put up with no device being open.
    AudioDevice::Shutdown();
    engine::Log::ClearRecent();
    EXPECT_FALSE(AudioDevice::Init(engine::AudioOutput::None));
    EXPECT_FALSE(AudioDevice::Init(engine::AudioOutput::None));
    source->Play();
    source->PlayOneShot(clip);
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
    int said = 0;
    // Adds 1 for each entry with the audio tag. Two failed Inits and two attempts to play may
    // leave just one between them.
    for (const auto& entry : engine::Log::Recent()) said += entry.text.find("[Audio]") != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_FALSE(AudioDevice::RenderLoopback(nullptr, 16));
}

TEST_F(AudioTest, ADeviceOpenedAgainPlaysClipsMadeForTheOldOne) {
    auto clip = SineClip(440.0f, 0.5f);
    auto* source = MakeSource(clip);
    source->Play();
    Render(0.05f);
    AudioDevice::Shutdown();
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_TRUE(AudioDevice::Init(engine::AudioOutput::Loopback));
    // Set again for the newly opened device, so that playback still waits for Render.
    AudioDevice::SetAutoRender(false);
    source->Play();
    EXPECT_GT(Energy(Render(0.1f)), 1e-3);
}

}  // namespace
}  // namespace audiotest
