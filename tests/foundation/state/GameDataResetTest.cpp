/*
 * Separates the two ways GameData is put back: RestoreLaunchDefaults, which gives the state of a
 * fresh launch, and ResetData, which clears the per-run values and then takes saved progress from
 * PlayerData. The base fixture has already restored the launch defaults when a test body starts. A
 * shared helper fills the run with leftovers so that either path can be shown to remove them. The
 * two paths do not agree on each field, and some fields are left alone by ResetData, so a field
 * moved from one group to the other changes what carries over between runs.
 */
#include <gtest/gtest.h>

#include "foundation/persistence/PlayerData.h"
#include "foundation/persistence/SavedProgressFixture.h"
#include "foundation/state/GameData.h"

namespace {

using foundationtest::SavedProgressTest;

class GameDataResetTest : public SavedProgressTest {};

TEST_F(GameDataResetTest, ALaunchStartsWithTheTimersOffAndTheRunAtItsFirstPace) {
    // Nothing is called first: these are the values the fixture's RestoreLaunchDefaults has just
    // set.
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_EQ(GameData::VersionNumber, "1.0.0");
    // A timer counts as running while above 0, so a large negative value starts these switched
    // off.
    EXPECT_EQ(GameData::MagnetTimeRemaining, -10000.0f);
    EXPECT_EQ(GameData::CoinMultiplierTimeRemaining, -10000.0f);
    EXPECT_EQ(GameData::ScoreMultiplierTimeRemaining, -10000.0f);
    EXPECT_EQ(GameData::DoubleJumpTimeRemaining, -1000.0f);
    // Helmet time is unlike the timers above: it starts at a positive 30.
    EXPECT_EQ(GameData::HelmetTimeRemaining, 30.0f);
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::City);
    // 0.375 is exact in binary, so a plain equality check on the float holds.
    EXPECT_EQ(GameData::PlayerRunSpeed, 0.375f);
    EXPECT_EQ(GameData::CoinMultiplier, 1);
    EXPECT_EQ(GameData::ScoreMultiplier(), 1);
    EXPECT_TRUE(GameData::CanUseHelmet);
    EXPECT_EQ(GameData::PlayerCurrentCell, nullptr);
}

// Every per-run value a finished run leaves behind.
void DirtyTheRun() {
    // Each value differs from the one ResetData leaves, so a field that is skipped shows up in the
    // test. A new per-run field needs a line here as well as an expectation below.
    GameData::InCutscene = true;
    GameData::HitHighscore = true;
    GameData::ScoreThisRun = 812.5f;
    GameData::ScoreCoinMultiplier = 3;
    GameData::ChavsHit = 9;
    GameData::CoinsCollectedOnRun = 140;
    GameData::CoinHUDString = "140";
    GameData::ChavsSpawned = 4;
    GameData::ChavsAboutToSpawn = 2;
    GameData::ChavsBashedOnRun = 1;
    GameData::CoinsSpawned = 300;
    GameData::CoinsMissed = 12;
    GameData::ResurrectionsThisRun = 2;
    GameData::PowerupsCollected = 5;
    GameData::HasPostedToFacebook = true;
    GameData::HasPostedToTwitter = true;
    GameData::HasSeenDeathScreenThisRun = true;
    GameData::HasDoubleCoinsUpgrade = true;
    GameData::PlayerRunSpeed = 0.55f;
    GameData::PlayerSpawnSpeed = 0.5f;
    GameData::MysteryBoxChance = 20.0f;
    GameData::DistanceThisRun = 1875;
    // Dirtied with 0, because ResetData sets the cooldown to 4.
    GameData::ResurrectionCooldownLeft = 0.0f;
    GameData::tileOffsetY = -30.0f;
    GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = GameData::SpawnBoostTiles = true;
    GameData::UnlockedSanta = true;
}

TEST_F(GameDataResetTest, ResetDataClearsEveryPerRunValue) {
    DirtyTheRun();
    GameData::ResetData();
    EXPECT_FALSE(GameData::InCutscene);
    EXPECT_FALSE(GameData::HitHighscore);
    EXPECT_EQ(GameData::ScoreThisRun, 0.0f);
    EXPECT_EQ(GameData::ScoreCoinMultiplier, 0);
    // The count restarts at 1, not 0, as it does at launch.
    EXPECT_EQ(GameData::ChavsHit, 1);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
    // A reset run shows "0", while a fresh launch has an empty string here.
    EXPECT_EQ(GameData::CoinHUDString, "0");
    EXPECT_EQ(GameData::ChavsSpawned, 0);
    EXPECT_EQ(GameData::ChavsAboutToSpawn, 0);
    EXPECT_EQ(GameData::ChavsBashedOnRun, 0);
    EXPECT_EQ(GameData::CoinsSpawned, 0);
    EXPECT_EQ(GameData::CoinsMissed, 0);
    EXPECT_EQ(GameData::ResurrectionsThisRun, 0);
    EXPECT_EQ(GameData::PowerupsCollected, 0);
    EXPECT_FALSE(GameData::HasPostedToFacebook);
    EXPECT_FALSE(GameData::HasPostedToTwitter);
    EXPECT_FALSE(GameData::HasSeenDeathScreenThisRun);
    // The flag is worked out again from the saved doubler, and the store is empty in this test, so
    // it ends up false.
    EXPECT_FALSE(GameData::HasDoubleCoinsUpgrade);
    EXPECT_EQ(GameData::PlayerRunSpeed, 0.375f);
    EXPECT_EQ(GameData::PlayerSpawnSpeed, 0.375f);
    EXPECT_EQ(GameData::MysteryBoxChance, 0.0f);
    EXPECT_EQ(GameData::DistanceThisRun, 0);
    // A reset puts 4 on the cooldown, whereas launch defaults leave it at 0.
    EXPECT_EQ(GameData::ResurrectionCooldownLeft, 4.0f);
    EXPECT_EQ(GameData::tileOffsetY, 0.0f);
    EXPECT_FALSE(GameData::SpawnFlightTiles);
    EXPECT_FALSE(GameData::SpawnFlightTiles2);
    EXPECT_FALSE(GameData::SpawnBoostTiles);
    EXPECT_FALSE(GameData::UnlockedSanta);
}

TEST_F(GameDataResetTest, ResetDataLeavesWhatTheRunnerAndTheScreensResetThemselves) {
    // Everything set here is away from its launch value and has to survive ResetData. Clearing one
    // of these in ResetData would take it from the code that still relies on it after the reset.
    GameData::GameState = GameState::Death;
    GameData::MagnetTimeRemaining = 3.0f;
    GameData::IsResurrectionActive = true;
    GameData::BoughtResurrectionsThisRun = 2;
    GameData::ShouldDeathRocket = true;
    GameData::HelicopterMod = 0.5f;
    GameData::IsSuperBoosting = true;
    GameData::TileForceSpawnList.push_back(enCellType::Run);
    GameData::GotMysteryBoxThisRun = true;
    GameData::GemsToSpend = 33;
    GameData::ResetData();
    EXPECT_EQ(GameData::GameState, GameState::Death);
    // A magnet with 3 left is still running after the reset.
    EXPECT_EQ(GameData::MagnetTimeRemaining, 3.0f);
    EXPECT_TRUE(GameData::IsResurrectionActive);
    EXPECT_EQ(GameData::BoughtResurrectionsThisRun, 2);
    EXPECT_TRUE(GameData::ShouldDeathRocket);
    EXPECT_EQ(GameData::HelicopterMod, 0.5f);
    EXPECT_TRUE(GameData::IsSuperBoosting);
    // A forced tile queued before the reset stays in the list; RestoreLaunchDefaults is what
    // empties it.
    EXPECT_EQ(GameData::TileForceSpawnList.size(), 1u);
    EXPECT_TRUE(GameData::GotMysteryBoxThisRun);
    EXPECT_EQ(GameData::GemsToSpend, 33);
}

TEST_F(GameDataResetTest, ResetDataLoadsTheSavedProgress) {
    // The values go to the saved store alone, so GameData can show them only if ResetData reads
    // them back. Neighbouring upgrade levels differ (3, 2, 5, 7), which exposes two fields loaded
    // the wrong way round.
    PlayerData::SetSavedNumberOfRuns(14);
    PlayerData::SetMagnet(3);
    PlayerData::SetDoubleJump(2);
    PlayerData::SetScoreDoubler(5);
    PlayerData::SetGlider(7);
    PlayerData::SetHelmet(4);
    PlayerData::SetSuperBoost(2);
    PlayerData::SetDeathRocket(1);
    PlayerData::SetCoins(2500);
    PlayerData::SetBestScore(98765.0f);
    PlayerData::SetCoinDoubler(1);
    GameData::ResetData();
    EXPECT_EQ(GameData::SavedNumberOfRuns, 14);
    EXPECT_EQ(GameData::MagnetLevel, 3);
    EXPECT_EQ(GameData::DoubleJumpLevel, 2);
    EXPECT_EQ(GameData::ScoreDoublerLevel, 5);
    EXPECT_EQ(GameData::GliderLevel, 7);
    EXPECT_EQ(GameData::HelmetQuantity(), 4);
    EXPECT_EQ(GameData::SuperBoostQuantity(), 2);
    EXPECT_EQ(GameData::DeathRocketQuantity(), 1);
    EXPECT_EQ(GameData::CoinsToSpend(), 2500);
    // The best score is saved as a float; 98765 is small enough for a float to hold exactly, so no
    // digit is lost on the way back.
    EXPECT_EQ(GameData::BestScore, 98765);
    EXPECT_TRUE(GameData::HasDoubleCoinsUpgrade);
}

TEST_F(GameDataResetTest, OnlyADoublerOfOneCountsAsOwned) {
    // Ownership is a test for exactly 1, not for nonzero: 2 and -1 must read as not owned.
    for (const int saved : {0, 2, -1}) {
        PlayerData::SetCoinDoubler(saved);
        GameData::ResetData();
        EXPECT_FALSE(GameData::HasDoubleCoinsUpgrade) << saved;
    }
}

TEST_F(GameDataResetTest, RestoringLaunchDefaultsUndoesARun) {
    DirtyTheRun();
    GameData::GameState = GameState::Playing;
    // ResetData would keep this entry, so the empty list below shows that RestoreLaunchDefaults
    // reaches further.
    GameData::TileForceSpawnList.push_back(enCellType::Tunnel);
    GameData::RestoreLaunchDefaults();
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_TRUE(GameData::TileForceSpawnList.empty());
    // Empty rather than the "0" that ResetData writes, which tells the two resets apart.
    EXPECT_EQ(GameData::CoinHUDString, "");
    EXPECT_EQ(GameData::ChavsHit, 1);
    EXPECT_EQ(GameData::ResurrectionCooldownLeft, 0.0f);
}

}  // namespace
