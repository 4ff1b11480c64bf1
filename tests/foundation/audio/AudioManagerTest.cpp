/*
 * Plays synthesised tones through the audio manager and listens to the mixed output to find out
 * which of them can be heard. The fixture builds the scene; the tests then call the manager and
 * check both its sources and the mix, telling clips apart by their frequency. They cover the pool
 * of ten effect sources, muting, pausing, looping, the rising pickup pitch, and calls made with no
 * clip or before the pool exists. Calls that advance time, such as Hear and Frames, decide which
 * short clips have ended, so their order matters.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace soundtest {
namespace {

TEST_F(SoundTest, StartBuildsTenQuietSourcesOfItsOwnAndStartsTheAmbience) {
    BuildScene();
    ASSERT_EQ(manager->PoolSize(), 10);
    const auto placed = manager->gameObject()->GetComponents<engine::AudioSource>();
    // Twelve sources are the main one, the pitch one and the ten of the pool, in that order, so
    // pool source i sits at index i + 2.
    ASSERT_EQ(placed.size(), 12u);
    EXPECT_EQ(manager->MainSource(), placed[0]);
    EXPECT_EQ(manager->PitchSource(), placed[1]);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(manager->PoolSource(i), placed[static_cast<std::size_t>(i) + 2]);
        EXPECT_FLOAT_EQ(manager->PoolSource(i)->Volume(), 1.0f);
        EXPECT_FLOAT_EQ(manager->PoolSource(i)->SpatialBlend(), 0.0f);
    }
    EXPECT_EQ(music->Clip(), clips->AmbientNoise);
    const auto mix = Hear();
    EXPECT_TRUE(Heard(mix, kAmbientHz));
    EXPECT_EQ(PlayingPoolSources(), 0);
}

TEST_F(SoundTest, NoMoreThanTenEffectsPlayAtOnce) {
    BuildScene();
    GameAudioController::PauseMusic();
    std::vector<float> hertz;
    for (int i = 0; i < 11; ++i) {
        // Tones lie 60 Hz apart, from 400 Hz for the first to 1000 Hz for the eleventh, so that
        // each can be found separately in the mix.
        hertz.push_back(400.0f + 60.0f * static_cast<float>(i));
        manager->PlaySound(Tone(hertz.back(), 1.0f));
    }
    EXPECT_EQ(PlayingPoolSources(), 10);
    const auto mix = Hear();
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Heard(mix, hertz[static_cast<std::size_t>(i)])) << "effect " << i;
    EXPECT_FALSE(Heard(mix, hertz[10])) << "the eleventh found no free source";
    // Once one ends, the next effect finds its source.
    manager->StopSound(manager->PoolSource(3)->Clip());
    manager->PlaySound(Tone(hertz[10], 1.0f));
    EXPECT_TRUE(Heard(Hear(), hertz[10]));
}

TEST_F(SoundTest, MutedEffectsAreSilentYetKeepTheirSourcesAndMusicGoesOn) {
    BuildScene();
    manager->MuteSFX(true);
    // Ten equal tones fill the pool. The pitched and one-shot calls below do not need a free pool
    // source.
    for (int i = 0; i < 10; ++i) manager->PlaySound(Tone(500.0f, 1.0f));
    manager->PlaySoundWithIncreasingPitch(Tone(700.0f));
    manager->PlaySoundOneShot(Tone(900.0f));
    auto mix = Hear();
    EXPECT_FALSE(Heard(mix, 500.0f));
    // The pitched effect would sound at its shifted frequency, so the check multiplies 700 Hz by
    // the tone of the current pitch count.
    EXPECT_FALSE(Heard(mix, 700.0f * AudioManager::GetSoundTone(manager->PitchCount())));
    EXPECT_FALSE(Heard(mix, 900.0f));
    EXPECT_TRUE(Heard(mix, kAmbientHz));
    EXPECT_EQ(PlayingPoolSources(), 10) << "a muted pool keeps playing at volume 0";

    manager->MuteSFX(false);
    EXPECT_TRUE(Heard(Hear(), 500.0f));
}

TEST_F(SoundTest, MutedMusicIsSilentWhileEffectsAreHeard) {
    BuildScene();
    manager->MuteMusic(true);
    manager->PlaySound(Tone(500.0f));
    auto mix = Hear();
    EXPECT_FALSE(Heard(mix, kAmbientHz));
    EXPECT_TRUE(Heard(mix, 500.0f));
    EXPECT_TRUE(AudioManager::MusicMuted);
    manager->UnMuteMusic();
    EXPECT_TRUE(Heard(Hear(), kAmbientHz));
}

TEST_F(SoundTest, EffectsMutedAtStartStayQuietFromTheFirstFrame) {
    // The setting has to be stored before BuildScene, because the manager reads it when it starts.
    PlayerData::SetBoolSecure(AudioManager::SOUND_MUTED, true);
    BuildScene();
    EXPECT_TRUE(AudioManager::SFXMuted);
    for (int i = 0; i < manager->PoolSize(); ++i) EXPECT_FLOAT_EQ(manager->PoolSource(i)->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(manager->PitchSource()->Volume(), 0.0f);
    GameAudioController::PauseMusic();
    manager->PlaySound(Tone(500.0f));
    manager->PlaySoundWithIncreasingPitch(Tone(700.0f));
    // Only PlaySound takes a pool source, muted or not; the pitched effect uses the pitch source
    // outside the pool.
    EXPECT_EQ(PlayingPoolSources(), 1);
    EXPECT_LT(Energy(Hear()), 1e-10);
}

TEST_F(SoundTest, PauseAllResumesExactlyWhatWasPlaying) {
    BuildScene();
    const auto shortClip = Tone(500.0f, 0.05f);
    const auto longClip = Tone(800.0f, 2.0f);
    manager->PlaySound(shortClip);
    manager->PlaySound(longClip);
    // The 0.05 s clip on source 0 runs out within these 0.2 s while the 2 s clip on source 1 goes
    // on, so PauseAll finds one source to pause and ResumeAll must not bring the ended one back.
    Hear(0.2f);  // the short one ends
    manager->PauseAll();
    EXPECT_TRUE(manager->PoolSourcePaused(1));
    EXPECT_FALSE(manager->PoolSourcePaused(0));
    EXPECT_FALSE(Heard(Hear(), 800.0f));
    // A paused source is not free: a new effect takes another one.
    manager->PlaySound(Tone(650.0f));
    EXPECT_EQ(manager->PoolSource(1)->Clip(), longClip);
    manager->ResumeAll();
    const auto mix = Hear();
    EXPECT_TRUE(Heard(mix, 800.0f));
    EXPECT_FALSE(Heard(mix, 500.0f));
    EXPECT_FALSE(manager->PoolSourcePaused(1));
}

TEST_F(SoundTest, PauseAndResumeOfOneClipLeaveTheOthers) {
    BuildScene();
    const auto a = Tone(500.0f, 2.0f);
    const auto b = Tone(800.0f, 2.0f);
    manager->PlaySound(a);
    manager->PlaySound(b);
    manager->PauseSound(a);
    auto mix = Hear();
    EXPECT_FALSE(Heard(mix, 500.0f));
    EXPECT_TRUE(Heard(mix, 800.0f));
    manager->ResumeSound(a);
    EXPECT_TRUE(Heard(Hear(), 500.0f));
}

TEST_F(SoundTest, LoopingAClipAlreadyHeldStartsThatSameSourceAgain) {
    BuildScene();
    const auto blip = Tone(700.0f, 0.05f);
    const auto loop = Tone(500.0f, 0.1f);
    manager->PlaySound(blip);
    manager->PlaySoundLooping(loop);
    Hear(0.2f);  // the blip is over: source 0 is free again, source 1 still loops
    // Source 0 is free and comes first, yet the second request must go back to source 1, which
    // already holds the clip. Otherwise two sources would loop the same sound and the count below
    // would be 2.
    manager->PlaySoundLooping(loop);
    EXPECT_EQ(manager->PoolSource(0)->Clip(), blip);
    EXPECT_EQ(manager->PoolSource(1)->Clip(), loop);
    int holding = 0;
    for (int i = 0; i < manager->PoolSize(); ++i) holding += manager->PoolSource(i)->Clip() == loop ? 1 : 0;
    EXPECT_EQ(holding, 1);
    Hear(0.5f);
    EXPECT_TRUE(Heard(Hear(), 500.0f)) << "a loop goes on past its clip's end";
    manager->StopSound(loop);
    // Stopping a loop also clears the loop flag, so the source is handed back as an ordinary one.
    EXPECT_FALSE(manager->PoolSource(1)->Loop());
    EXPECT_FALSE(Heard(Hear(), 500.0f));
}

TEST_F(SoundTest, AFreedLoopingSourceNeverLoopsTheNextEffect) {
    BuildScene();
    manager->PlaySoundLooping(Tone(500.0f, 0.1f));
    // Stopped by something other than the manager, the source still says loop.
    manager->PoolSource(0)->Stop();
    manager->PlaySound(Tone(700.0f, 0.1f));
    // PlaySound has to clear the flag left behind on the reused source, or this 0.1 s tone would
    // still be heard after 0.3 s.
    EXPECT_FALSE(manager->PoolSource(0)->Loop());
    Hear(0.3f);
    EXPECT_FALSE(Heard(Hear(), 700.0f));
}

// One series of pickups. Both vectors run in parallel, so pitches needs at least as many entries
// as gaps.
struct PitchCase {
    const char* name;
    std::vector<double> gaps;  // seconds before each pickup
    std::vector<float> pitches;
};

class PitchSeriesTest : public SoundTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchSeriesTest, RisesASemitoneAPickupAndStartsAgainAfterAPause) {
    BuildScene();
    Frames(60);  // well past the start, so the first pickup opens a series
    const auto chime = Tone(700.0f);
    for (std::size_t i = 0; i < GetParam().gaps.size(); ++i) {
        // Gaps become whole frames at 60 a second: 0.5 s is 30 frames and 0.75 s is 45. The cases
        // show that a gap of 0.75 s still continues the series, while 0.9 s starts it again at
        // pitch 1.
        Frames(static_cast<int>(std::lround(GetParam().gaps[i] * 60.0)));
        manager->PlaySoundWithIncreasingPitch(chime);
        EXPECT_NEAR(manager->PitchSource()->Pitch(), GetParam().pitches[i], 1e-4) << "pickup " << i + 1;
    }
}

std::vector<PitchCase> PitchCases() {
    PitchCase quick{"SixteenInQuickSuccession", std::vector<double>(16, 0.1), {}};
    // The rise stops at the fifteenth step. Pickup 1 gives 2^0 = 1, pickup 13 gives 2^(12/12) = 2,
    // and pickups 15 and 16 both give 2^(14/12), about 2.245.
    for (int n = 1; n <= 16; ++n) quick.pitches.push_back(static_cast<float>(std::pow(2.0, (std::min(n, 15) - 1) / 12.0)));
    return {
        {"HalfASecondApartThenAPause", {1.0, 0.5, 0.9}, {1.0f, 1.0595f, 1.0f}},
        {"ShortGapsKeepRising", {1.0, 0.75, 0.75}, {1.0f, 1.0595f, 1.1225f}},
        quick,
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, PitchSeriesTest, ::testing::ValuesIn(PitchCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundTone, IsOneEqualTemperedSemitonePerStep) {
    const float table[] = {1.0f, 1.0595f, 1.1225f, 1.1892f, 1.2599f, 1.3348f, 1.4142f, 1.4983f,
                           1.5874f, 1.6818f, 1.7818f, 1.8877f, 2.0f, 2.1189f, 2.2449f};
    // Steps count from 1 while the table starts at 0, so step 13 is compared with table[12],
    // exactly one octave up.
    for (int i = 1; i <= 15; ++i) EXPECT_NEAR(AudioManager::GetSoundTone(i), table[i - 1], 1e-4) << i;
}

TEST_F(SoundTest, TheRisingPitchIsHeardAsAHigherTone) {
    BuildScene();
    GameAudioController::PauseMusic();
    Frames(60);
    const auto chime = Tone(440.0f, 0.3f);
    for (int i = 0; i < 13; ++i) manager->PlaySoundWithIncreasingPitch(chime);
    // Stops what the thirteen earlier calls left on the pitch source, so that the mix is judged on
    // the last call alone. It should sound at about 440 * 2.119 = 932 Hz, and the unshifted 440 Hz
    // should be absent.
    manager->PitchSource()->Stop();
    manager->PlaySoundWithIncreasingPitch(chime);  // the 14th: pitch 2^(13/12)
    const auto mix = Hear();
    EXPECT_TRUE(Heard(mix, 440.0f * AudioManager::GetSoundTone(14)));
    EXPECT_FALSE(Heard(mix, 440.0f));
}

TEST_F(SoundTest, MissingClipsAreSilentAndThreeOperationsSaySo) {
    BuildScene();
    // Clears what the scene start may have logged, so the entries counted below come from these
    // calls alone.
    engine::Log::ClearRecent();
    manager->PlaySound(nullptr);
    manager->PlaySoundWithIncreasingPitch(nullptr);
    manager->StopSound(nullptr);
    manager->ResumeSound(nullptr);
    EXPECT_TRUE(engine::Log::Recent().empty());
    manager->PlaySoundLooping(nullptr);
    manager->PlaySoundOneShot(nullptr);
    manager->PauseSound(nullptr);
    const auto lines = engine::Log::Recent();
    // The first four calls accept a null clip without a word; the three after them log one entry
    // each, with the same text.
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_EQ(line.text, lines[0].text);
    EXPECT_EQ(PlayingPoolSources(), 0);
    EXPECT_EQ(manager->PitchCount(), 1);
}

TEST_F(SoundTest, OperationsBeforeTheFirstFrameFindNoPool) {
    // Passing false leaves out the first frame, so the pool has not been built yet. Calls made
    // then are dropped rather than queued: after the first frame the pool has ten sources and none
    // is playing.
    BuildScene(false);
    manager->PlaySound(Tone(500.0f));
    manager->PlaySoundLooping(Tone(600.0f));
    manager->PauseAll();
    manager->StopAll();
    EXPECT_EQ(manager->PoolSize(), 0);
    Frames(1);
    EXPECT_EQ(manager->PoolSize(), 10);
    EXPECT_EQ(PlayingPoolSources(), 0);
}

}  // namespace
}  // namespace soundtest
