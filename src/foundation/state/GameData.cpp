/*
 * Turns what happens in a run into counters, mission progress and achievement progress, and moves
 * saved progress into the live record. The fields named here are references into the single
 * GameDataRecord, so a write is seen at once by every reader. The setters compare the new value
 * with the stored one before replacing it, because the direction of the change decides what is
 * reported. ResetData calls LoadSavedData, which goes through those same setters, so a reload can
 * report progress too.
 */
#include "foundation/state/GameData.h"

#include <chrono>
#include <cstdint>

#include "engine/log/Log.h"
#include "foundation/persistence/PlayerData.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "runner/GamePlayer.h"

namespace {

// Above this the wallet counts as a large balance for the achievements.
constexpr int kLargeBalance = 9000;

void ReportMission(MissionType kind, float amount) { Mission::AddProgressToMissions(kind, amount); }

// A consumable count is written: a decrease is a use, and the use that completes the set of
// all three kinds awards its achievement once (the counter then moves past 3 for good).
void StoreConsumable(int& stored, int value, void (*markUsed)(bool), bool logFeed) {
    // An equal or higher count is only stored; a drop from 5 to 3 marks one use, not two.
    if (value < stored) {
        markUsed(true);
        // Tested after markUsed, so that the use just marked can be the one that completes the
        // set.
        if (PlayerData::LocalNumDiffConsumablesUsed == 3) {
            if (logFeed) engine::Log::Info("FEED");
            Achievements::AddProgressToAchievements(AchievementType::UseAllConsumables, 1.0f);
            PlayerData::SetNumDiffConsumablesUsed(4);
        }
    }
    stored = value;
}

}  // namespace

// Local fields are passed unchanged to FromUtc, so 10:00 local becomes 10:00 on the UTC scale, the
// same scale the season dates are built on.
engine::Clock::TimePoint LocalWallClockNow() {
    const engine::DateTime local = engine::Clock::LocalNow();
    return engine::Clock::FromUtc(local.year, local.month, local.day, local.hour, local.minute, local.second);
}

void GameData::SetCoinsToSpend(int value) {
    const int current = localCoinsToSpend;
    if (value < current) {
        // Widened before subtracting, since the gap between two ints may not fit an int.
        const auto spent = static_cast<std::int64_t>(current) - value;
        Achievements::AddProgressToAchievements(AchievementType::SpendCoins, static_cast<float>(spent));
    } else if (value > kLargeBalance && current < value) {
        // The whole balance is reported, not the gain: going from 8000 to 9500 reports 9500, while
        // a rise to exactly 9000 reports nothing.
        Achievements::AddProgressToAchievements(AchievementType::HaveCoins, static_cast<float>(value));
    }
    localCoinsToSpend = value;
}

void GameData::AddCoinsToRun(int coins) {
    // With the upgrade and a CoinMultiplier of 3, 10 coins become 20 and then 60. The run total
    // and the missions both receive the 60.
    int credited = HasDoubleCoinsUpgrade ? coins * 2 : coins;
    credited *= CoinMultiplier;
    CoinsCollectedOnRun += credited;
    const auto amount = static_cast<float>(credited);
    ReportMission(MissionType::CollectCoins, amount);
    if (MagnetTimeRemaining > 0.0f) ReportMission(MissionType::PickupWithMagnet, amount);
    if (CoinMultiplierTimeRemaining > 0.0f) ReportMission(MissionType::PickupWithCoinMultiplier, amount);
    if (GamePlayer::GamePlayerPlayerState() == PlayerState::Flying) ReportMission(MissionType::PickupWithGlider, amount);
}

void GameData::AddDistanceToRun(int dist) {
    DistanceThisRun += dist;
    const auto amount = static_cast<float>(dist);
    ReportMission(MissionType::RunDistance, amount);
    if (PowerupsCollected <= 0) ReportMission(MissionType::DistanceWithoutPowerup, amount);
    // Tests the total as it stands now, so coins credited before this call already end the
    // coinless distance.
    if (CoinsCollectedOnRun <= 0) ReportMission(MissionType::DistanceWithoutCoins, amount);
    const int board = PlayerData::BikeSelected();
    if (board == 0) {
        ReportMission(MissionType::DistanceWithZIZ, amount);
    } else if (board == 1) {
        ReportMission(MissionType::DistanceWithChopper, amount);
    }
}

void GameData::AddScoreToRun(float score) {
    ScoreChanged = true;
    ScoreThisRun += score;
    ReportMission(MissionType::GainPoints, score);
    if (ScoreMultiplierTimeRemaining > 0.0f) ReportMission(MissionType::GainPointsWithMultiplier, score);
}

// With a pick-up multiplier of 2, a base of 1 and a mission multiplier of 3, the result is 2 * (1
// + 3) = 8.
int GameData::ScoreMultiplier() { return PickupMultipier * ScoreMultipluerNoDouble(); }

int GameData::ScoreMultipluerNoDouble() { return InnerScoreMultiplier + Mission::CurrentMultiplier; }

bool GameData::ChristmasTime() { return startdate <= checkdate && checkdate <= enddate; }

int GameData::DaysRemainOfChristmas() {
    if (!ChristmasTime()) return 0;
    // The cast drops part days: 36 hours left gives 1, and under 24 hours gives 0 although the
    // season is still on.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(enddate - checkdate).count());
}

void GameData::SetHelmetQuantity(int value) {
    StoreConsumable(m_HelmetQuantity, value, &PlayerData::SetHelmetUsed, true);
}

void GameData::SetSuperBoostQuantity(int value) {
    StoreConsumable(m_SuperBoostQuantity, value, &PlayerData::SetSuperBoostUsed, true);
}

void GameData::SetDeathRocketQuantity(int value) {
    StoreConsumable(m_DeathRocketQuantity, value, &PlayerData::SetDeathRocketUsed, false);
}

void GameData::LoadSavedData() {
    SavedNumberOfRuns = PlayerData::SavedNumberOfRuns();
    MagnetLevel = PlayerData::Magnet();
    DoubleJumpLevel = PlayerData::DoubleJump();
    ScoreDoublerLevel = PlayerData::ScoreDoubler();
    GliderLevel = PlayerData::Glider();
    // The setters treat a saved count below the live one as a use, and a lower saved wallet as
    // spending. Save changed counts before reloading, or the older saved values replace them.
    SetHelmetQuantity(PlayerData::Helmet());
    SetSuperBoostQuantity(PlayerData::SuperBoost());
    SetDeathRocketQuantity(PlayerData::DeathRocket());
    SetCoinsToSpend(PlayerData::Coins());
    BestScore = static_cast<int>(PlayerData::BestScore());
}

void GameData::ResetData() {
    InCutscene = false;
    LoadSavedData();
    HitHighscore = false;
    ScoreThisRun = 0.0f;
    ScoreCoinMultiplier = 0;
    ChavsHit = 1;
    CoinsCollectedOnRun = 0;
    CoinHUDString.assign(1, '0');
    ChavsSpawned = 0;
    ChavsAboutToSpawn = 0;
    ChavsBashedOnRun = 0;
    CoinsSpawned = 0;
    CoinsMissed = 0;
    ResurrectionsThisRun = 0;
    PowerupsCollected = 0;
    HasPostedToFacebook = false;
    HasPostedToTwitter = false;
    HasSeenDeathScreenThisRun = false;
    // Read again at each reset, so a doubler saved in mid-run counts from the next one.
    HasDoubleCoinsUpgrade = PlayerData::CoinDoubler() == 1;
    PlayerRunSpeed = GameConstants::MinSpeed;
    PlayerSpawnSpeed = GameConstants::MinSpeed;
    MysteryBoxChance = 0.0f;
    DistanceThisRun = 0;
    ResurrectionCooldownLeft = 4.0f;
    tileOffsetY = 0.0f;
    SpawnFlightTiles = false;
    SpawnFlightTiles2 = false;
    SpawnBoostTiles = false;
    UnlockedSanta = false;
}

// Assigns into the existing record instead of replacing it, so the references in GameData stay
// bound.
void GameData::RestoreLaunchDefaults() { record_ = GameDataRecord{}; }
