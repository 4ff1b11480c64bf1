/*
 * Plays steady tones through a loopback device and judges music and muting by which frequencies
 * turn up in the rendered mix. The ambience starts with the first frame of BuildScene, so tests
 * can silence it or listen for it without starting it. The mute flags are static members of
 * AudioManager and outlive the scene objects. RelaunchTest therefore clears them by hand and
 * rebuilds the engine over the same saved store, so that a flag found set afterwards can only have
 * been read back from disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundFixture.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "foundation/audio/GameAudioRegistration.h"
#include "support/TempFolder.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace soundtest {
namespace {

using G = GameAudioController;

TEST_F(SoundTest, RunMusicGoesOnWhenAskedAgainButTheAmbienceStartsOver) {
    BuildScene();
    G::PlayMainMusic();
    Hear(0.5f);
    G::PlayMainMusic();
    EXPECT_EQ(music->Clip(), clips->MainMusic);
    // The clip lasts 2 seconds, so after half a second a position above 0.45 can't come from
    // wrapping round; a restart would have put it near 0.
    EXPECT_GT(music->Time(), 0.45f) << "no restart";
    EXPECT_TRUE(Heard(Hear(), kMusicHz));

    G::PlayAmbientStreet();
    Hear(0.5f);
    G::PlayAmbientStreet();
    EXPECT_LT(music->Time(), 0.05f);
    const auto mix = Hear();
    EXPECT_TRUE(Heard(mix, kAmbientHz));
    EXPECT_FALSE(Heard(mix, kMusicHz));
}

TEST_F(SoundTest, PausedMusicIsMutedWithItsVolumeKept) {
    BuildScene();
    G::SetVolume(0.5f);
    G::PauseMusic();
    EXPECT_TRUE(G::MusicPaused());
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
    EXPECT_FALSE(Heard(Hear(), kAmbientHz));
    G::ResumeMusic();
    // Half volume quarters the power, from about 8e-5 to 2e-5, which is still well above the 2e-6
    // that Heard asks for.
    EXPECT_TRUE(Heard(Hear(), kAmbientHz));
}

TEST_F(SoundTest, TheMusicVolumeStaysAtZeroWhileMusicIsMuted) {
    BuildScene();
    manager->MuteMusic(true);
    G::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    manager->MuteMusic(false);
    G::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
}

TEST_F(SoundTest, AVideoAdvertSilencesEverythingByMessageAndTheFlagsComeBackAfter) {
    RegisterGameAudioComponents();
    BuildScene();
    manager->MuteMusic(true);
    // Three seconds leave the effect still running after the silent stretch, so it can be heard
    // again when the advert ends.
    manager->PlaySound(Tone(500.0f, 3.0f));
    ASSERT_TRUE(engine::World::Get().SendMessage("GameAudio", "MuteForVideo", "started"));
    // One tone of amplitude 0.05 has a mean square of 0.00125, so this limit leaves no room for
    // even a faint one.
    EXPECT_LT(Energy(Hear()), 1e-10);
    // The flags keep the player's own choices during the advert: effects are silent although
    // SFXMuted stays false.
    EXPECT_TRUE(AudioManager::MusicMuted);
    EXPECT_FALSE(AudioManager::SFXMuted);

    ASSERT_TRUE(engine::World::Get().SendMessage("GameAudio", "ResumeFromVideo", ""));
    const auto mix = Hear();
    EXPECT_TRUE(Heard(mix, 500.0f));
    EXPECT_FALSE(Heard(mix, kAmbientHz)) << "music was muted before the advert";
    EXPECT_FLOAT_EQ(manager->PitchSource()->Volume(), 1.0f);
}

// A saved store in a folder of its own, opened and closed as launches do.
class RelaunchTest : public SoundTest {
protected:
    // Follows the order of a real quit and start: optional save, engine down, store closed, then
    // the same file opened again before BuildScene reads the flags. BuildScene also replaces
    // music, clips and manager, so pointers copied from them before the call must not be used
    // after it.
    void Relaunch(bool savedBeforeQuit) {
        if (savedBeforeQuit) engine::Prefs::Save();
        engine::AudioDevice::Shutdown();
        testsupport::EngineTest::TearDown();
        engine::Prefs::Close();
        // A new process: nothing class-wide is left over.
        AudioManager::SFXMuted = AudioManager::MusicMuted = false;
        PlayerData::ResetCaches();
        testsupport::EngineTest::SetUp();
        ASSERT_TRUE(engine::Prefs::Open(folder.Path() / engine::Prefs::kFileName));
        ASSERT_TRUE(engine::AudioDevice::Init(engine::AudioOutput::Loopback));
        engine::AudioDevice::SetAutoRender(false);
        BuildScene();
    }
    testsupport::TempFolder folder{"vellora-sound"};
};

TEST_F(RelaunchTest, SavedMuteFlagsSurviveARelaunch) {
    ASSERT_TRUE(engine::Prefs::Open(folder.Path() / engine::Prefs::kFileName));
    BuildScene();
    EXPECT_FALSE(AudioManager::MusicMuted) << "a flag never written reads false";
    manager->MuteMusic(true);
    manager->MuteSFX(true);
    Relaunch(true);
    EXPECT_TRUE(AudioManager::MusicMuted);
    EXPECT_TRUE(AudioManager::SFXMuted);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    manager->PlaySound(Tone(500.0f));
    EXPECT_LT(Energy(Hear()), 1e-10);

    // Only one flag changes here, so the second relaunch shows that the two are stored apart.
    manager->MuteMusic(false);
    Relaunch(true);
    EXPECT_FALSE(AudioManager::MusicMuted);
    EXPECT_TRUE(AudioManager::SFXMuted);
    EXPECT_TRUE(Heard(Hear(), kAmbientHz));
}

TEST_F(RelaunchTest, MutingAloneDoesNotFlushTheStore) {
    ASSERT_TRUE(engine::Prefs::Open(folder.Path() / engine::Prefs::kFileName));
    BuildScene();
    manager->MuteSFX(true);
    Relaunch(false);
    EXPECT_FALSE(AudioManager::SFXMuted);
}

class MuteRecordingCell : public stCell {
public:
    MuteRecordingCell() : stCell(glm::vec3(0.0f), enCellDir::North, enCellType::Run, nullptr) {}
    void Mute(bool mute) override { calls.push_back(mute); }
    std::vector<bool> calls;
};

TEST_F(SoundTest, UnmutingEffectsLeavesTheObstaclesMuted) {
    BuildScene();
    engine::GameObject* run = engine::GameObject::Create("Korrin");
    run->SetActive(false);
    csKorrin* korrin = run->AddComponent<csKorrin>();
    csKorrin::Instance = korrin;
    auto cell = std::make_unique<MuteRecordingCell>();
    // Ownership moves into m_cells below, so this plain pointer is the test's only way to the
    // recorded calls.
    MuteRecordingCell* recorder = cell.get();
    korrin->m_cells.push_back(std::move(cell));

    manager->MuteSFX(true);
    manager->MuteSFX(false);
    manager->UnMuteSFX();
    // The single entry comes from MuteSFX(true); neither way of unmuting passes a call on to the
    // cells.
    EXPECT_EQ(recorder->calls, std::vector<bool>{true});
}

}  // namespace
}  // namespace soundtest
