/*
 * Checks how pickups on the current cell are taken and what they switch on: timers, multipliers,
 * worn gear, tokens, missions and achievements. Tests lay pickups with Place and run
 * UpdatePowerUpCollisions at a sample point, or use Pick for a single kind, and Tick then runs the
 * timers down frame by frame. Results land in GameData, PlayerData, the report counts and the gear
 * objects, so the checks read those. Some effects end one frame after their timer does, which is
 * why several tests tick once more.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "progression/DailyTaskManager.h"
#include "progression/TokenCounters.h"
#include "runner/GearFixture.h"

namespace {

using geartest::GearTest;

struct Reach {
    glm::vec3 offset;
    bool taken;
};

class PickupReachTest : public GearTest, public ::testing::WithParamInterface<Reach> {};

TEST_P(PickupReachTest, TakesOnlyWithinOneAcrossAndAlongAndTwoUpOrDown) {
    engine::GameObject* pickup = Place(PowerUpType::MysteryBox, GetParam().offset);
    Place(PowerUpType::MysteryBox, glm::vec3(0.0f, 0.0f, 30.0f));  // further down the cell, never reached
    powerups.UpdatePowerUpCollisions(glm::vec3(0.0f));

    EXPECT_EQ(GameData::GotMysteryBoxThisRun, GetParam().taken);
    EXPECT_EQ(GameData::PowerupsCollected, GetParam().taken ? 1 : 0);
    // The far pickup stays in either case, so one entry is left after a take and two without one.
    EXPECT_EQ(cell->PowerUps.size(), GetParam().taken ? 1u : 2u);
    // A taken pickup goes back to its pool.
    EXPECT_EQ(pickup->ActiveSelf(), !GetParam().taken);
}

// The limits themselves are out of reach: 0.9 across is taken and 1.0 is not, 1.9 up is taken and
// 2.0 is not. The signs are mixed so that both directions are tried.
INSTANTIATE_TEST_SUITE_P(Offsets, PickupReachTest,
                         ::testing::Values(Reach{{0.9f, 1.9f, 0.0f}, true}, Reach{{-0.9f, -1.9f, 0.9f}, true},
                                           Reach{{1.0f, 0.0f, 0.0f}, false}, Reach{{0.0f, 0.0f, -1.0f}, false},
                                           Reach{{0.0f, 2.0f, 0.0f}, false}));

TEST_F(GearTest, TakesEveryPickupInReachFromOneSamplePoint) {
    Place(PowerUpType::MysteryBox);
    Place(PowerUpType::Random, glm::vec3(0.5f, 0.0f, 0.0f));
    Place(PowerUpType::MonthlyCollectable, glm::vec3(0.0f, 1.0f, 0.5f));
    // One call has to take three entries out of the cell's list, so removing one must not make it
    // pass over the next.
    powerups.UpdatePowerUpCollisions(glm::vec3(0.0f));
    EXPECT_TRUE(cell->PowerUps.empty());
    EXPECT_EQ(GameData::PowerupsCollected, 3);
}

TEST_F(GearTest, NoCurrentCellTakesNothing) {
    Place(PowerUpType::MysteryBox);
    GameData::PlayerCurrentCell = nullptr;
    powerups.UpdatePowerUpCollisions(glm::vec3(0.0f));
    EXPECT_EQ(cell->PowerUps.size(), 1u);
}

TEST_F(GearTest, MagnetRunsForItsUpgradeLengthUnderTheMagnetHelmet) {
    GameData::MagnetLevel = 3;
    Pick(PowerUpType::Magnet);
    EXPECT_FLOAT_EQ(GameData::MagnetTimeRemaining, PlayerData::MagnetLengths[3]);
    EXPECT_TRUE(helmet->IsMagnetActive());
    EXPECT_TRUE(magnetModel->ActiveSelf());
    EXPECT_FALSE(hair->ActiveSelf());
    EXPECT_EQ(Mission::ReportCount(MissionType::PickUpPowerup), 1);
    EXPECT_TRUE(PlayerData::PickedUpMagnet());

    Tick(12 * 60);  // 12 of its 12.5 s
    EXPECT_TRUE(helmet->IsMagnetActive());
    // 12.5 s are 750 frames, and 720 + 31 = 751 leaves one frame for rounding in the countdown.
    Tick(31);
    EXPECT_FALSE(helmet->IsMagnetActive());
    EXPECT_FALSE(magnetModel->ActiveSelf());
    EXPECT_TRUE(hair->ActiveSelf());
}

TEST_F(GearTest, PickingUpARunningPowerupRestartsItsFullLength) {
    GameData::MagnetLevel = 0;
    Pick(PowerUpType::Magnet);
    // Part of the length is used up by now. The second pickup sets the timer back to the full
    // length and does not add to what is left.
    Tick(5 * 60);
    Pick(PowerUpType::Magnet);
    EXPECT_FLOAT_EQ(GameData::MagnetTimeRemaining, PlayerData::MagnetLengths[0]);
}

TEST_F(GearTest, UpgradeLevelsPastTheTableUseItsLastEntry) {
    GameData::DoubleJumpLevel = 40;
    Pick(PowerUpType::DoubleJump);
    EXPECT_FLOAT_EQ(GameData::DoubleJumpTimeRemaining, PlayerData::DoubleJumpLengths.back());
}

TEST_F(GearTest, ScoreMultiplierDoublesPickupsAndGlowsUntilItRunsOut) {
    GameData::ScoreDoublerLevel = 0;
    Pick(PowerUpType::ScoreMultiplier);
    EXPECT_EQ(GameData::PickupMultipier, 2);
    EXPECT_FLOAT_EQ(GameData::ScoreMultiplierTimeRemaining, PlayerData::ScoreDoublerLengths[0]);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_TRUE(PlayerData::PickedUpScoreMultiplier());

    particles->Stop();
    Tick(1);
    EXPECT_TRUE(particles->IsPlaying()) << "the glow comes back while the multiplier runs";
    Tick(10 * 60);
    EXPECT_EQ(GameData::PickupMultipier, 1);
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(GearTest, MultipliersAreResetEveryFrameWhileNoneRuns) {
    GameData::ScoreMultiplierTimeRemaining = 0.0f;
    GameData::CoinMultiplierTimeRemaining = 0.0f;
    for (int frame = 0; frame < 3; ++frame) {
        // Stale values are written again before each frame, because the reset has to happen on
        // every idle frame and not just once when a timer ends.
        GameData::InnerScoreMultiplier = 3;
        GameData::PickupMultipier = 2;
        GameData::CoinMultiplier = 2;
        Tick(1);
        EXPECT_EQ(GameData::InnerScoreMultiplier, 1);
        EXPECT_EQ(GameData::PickupMultipier, 1);
        EXPECT_EQ(GameData::CoinMultiplier, 1);
    }
}

TEST_F(GearTest, RunningCoinMultiplierKeepsItsValue) {
    GameData::CoinMultiplierTimeRemaining = 1.0f;
    GameData::CoinMultiplier = 2;
    Tick(30);
    EXPECT_EQ(GameData::CoinMultiplier, 2);
    EXPECT_NEAR(GameData::CoinMultiplierTimeRemaining, 0.5f, 1e-4f);
    // 30 + 31 = 61 frames, one more than the second needs, to allow for rounding. The value is
    // still 2 in the frame where the time crosses zero, since the reset acts on a timer that had
    // already run out when the frame began.
    Tick(31);  // runs out
    EXPECT_EQ(GameData::CoinMultiplier, 2);
    Tick(1);  // and is put back on the next frame
    EXPECT_EQ(GameData::CoinMultiplier, 1);
}

TEST_F(GearTest, DoubleJumpWearsTheJetpackAndEndsAFrameAfterItsTime) {
    GameData::DoubleJumpLevel = 0;
    Pick(PowerUpType::DoubleJump);
    EXPECT_TRUE(powerups.CanDoubleJump);
    EXPECT_TRUE(jetpack->IsActive());
    EXPECT_FALSE(cape->ActiveSelf());
    EXPECT_TRUE(PlayerData::PickedUpJetpack());

    int frames = 0;
    while (jetpack->IsActive() && frames < 2000) {
        Tick(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 600, 1);
    EXPECT_TRUE(cape->ActiveSelf());
    EXPECT_TRUE(powerups.CanDoubleJump) << "the jump stays doubled in the frame the jetpack comes off";
    Tick(1);
    EXPECT_FALSE(powerups.CanDoubleJump);
}

TEST_F(GearTest, ThirdDifferentKindCompletesTheSetOnce) {
    Pick(PowerUpType::Magnet);
    Pick(PowerUpType::Magnet);
    Pick(PowerUpType::ScoreMultiplier);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::UseAllPowerups), 0);
    Pick(PowerUpType::DoubleJump);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::UseAllPowerups), 1);
    // Reads 4 after four pickups of three kinds, so it cannot be used as a plain count of kinds.
    EXPECT_EQ(PlayerData::NumDiffPowerupsUsed(), 4);
    Pick(PowerUpType::DoubleJump);
    Pick(PowerUpType::Magnet);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::UseAllPowerups), 1);
    EXPECT_EQ(Mission::ReportCount(MissionType::PickUpPowerup), 6);
}

TEST_F(GearTest, LetterIsCountedAndLeavesTheTrack) {
    auto* words = engine::GameObject::Create("DailyTask")->AddComponent<DailyTaskManager>();
    engine::GameObject* letter = Place(PowerUpType::DailyTaskLetter);
    // Has to point at the mesh of the letter just placed, so it is set after Place and before the
    // collision pass.
    DailyTaskManager::LetterObject = cell->PowerUps.back().mesh;
    powerups.UpdatePowerUpCollisions(glm::vec3(0.0f));
    EXPECT_EQ(words->GetNumLettersCollected(), 1);
    EXPECT_FALSE(letter->ActiveSelf());
    EXPECT_TRUE(cell->PowerUps.empty());
    EXPECT_FALSE(GameData::GotMysteryBoxThisRun);
}

TEST_F(GearTest, MysteryBoxIsKeptForTheEndOfTheRun) {
    Pick(PowerUpType::MysteryBox);
    EXPECT_TRUE(GameData::GotMysteryBoxThisRun);
    EXPECT_EQ(Mission::ReportCount(MissionType::PickUpPowerup), 0);
}

TEST_F(GearTest, HundredthPresentUnlocksSantaAndLaterOnesAddNothing) {
    SantaToken santa;
    // Two short of 100, so the next two presents show both sides of the unlock. The pickup code is
    // never handed this object, so the token count must be shared behind it.
    santa.SetCurrentTokens(98);
    Pick(PowerUpType::ChristmasPresent);
    EXPECT_EQ(santa.CurrentTokens(), 99);
    EXPECT_FALSE(GameData::UnlockedSanta);
    Pick(PowerUpType::ChristmasPresent);
    EXPECT_EQ(santa.CurrentTokens(), 100);
    EXPECT_FALSE(santa.CanReceive());
    EXPECT_TRUE(GameData::UnlockedSanta);
    // Cleared by hand so that a second unlock would show. The third present is still taken and
    // counted as a pickup, though the tokens stay at 100.
    GameData::UnlockedSanta = false;
    Pick(PowerUpType::ChristmasPresent);
    EXPECT_EQ(santa.CurrentTokens(), 100);
    EXPECT_FALSE(GameData::UnlockedSanta);
    EXPECT_EQ(GameData::PowerupsCollected, 3);
}

TEST_F(GearTest, ModelWithoutGearStillRunsTheTimers) {
    PlayerPowerups bare;
    bare.Start(nullptr, nullptr, nullptr);
    Place(PowerUpType::Magnet);
    Place(PowerUpType::DoubleJump, glm::vec3(0.2f, 0.0f, 0.0f));
    Place(PowerUpType::ScoreMultiplier, glm::vec3(0.4f, 0.0f, 0.0f));
    // Offsets of 0, 0.2 and 0.4 are within reach, so one pass takes the three pickups, and missing
    // gear must not stop their timers from being set.
    bare.UpdatePowerUpCollisions(glm::vec3(0.0f));
    EXPECT_TRUE(bare.CanDoubleJump);
    EXPECT_GT(GameData::MagnetTimeRemaining, 0.0f);
    EXPECT_TRUE(engine::Log::Contains("no helmet gear"));
    // 2400 updates are 40 s, longer than the timers last.
    for (int i = 0; i < 60 * 40; ++i) bare.UpdatePowerups(1.0f / 60.0f);
    EXPECT_FALSE(bare.CanDoubleJump);
    EXPECT_LE(GameData::MagnetTimeRemaining, 0.0f);
    EXPECT_EQ(GameData::PickupMultipier, 1);
}

}  // namespace
