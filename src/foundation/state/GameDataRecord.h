#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/clock/Clock.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameState.h"
#include "world/enCellSubTheme.h"
#include "world/enCellTheme.h"
#include "world/enCellType.h"

class stCell;
class ZKTile;

// The local wall-clock time read as a calendar, kept as a time point on the UTC scale so that
// dates compare and subtract without a time zone.
engine::Clock::TimePoint LocalWallClockNow();

// The values of the run state, with the defaults a launch starts with. GameData holds one of
// these and names each field; nothing else should make one.
struct GameDataRecord {
    // Launch and screen flow.
    bool JustRun = false;
    bool WatchingVid = false;
    bool JustShownAd = false;
    int NumberOfRuns = 0;
    int SavedNumberOfRuns = 0;
    ::GameState GameState = ::GameState::MainMenu;
    std::string VersionNumber = GameConstants::VersionNumber();
    bool InCutscene = false;
    bool IsPaused = false;

    // The run's choice of character and boards.
    int CurrentBikeCostume = 0;
    int CurrentGliderCostume = 0;
    int CharacterUsedOnRun = 0;
    int BikeUsedOnRun = 0;
    int GliderUsedOnRun = 0;
    int CharacterCostumeUsedOnRun = 0;
    int BikeCostumeUsedOnRun = 0;

    // Glider, boosts and special tiles.
    bool CanUseHelmet = true;
    bool CanUpdateGlider = true;
    float BaseGlider = 5.0f;
    float GliderPower = 0.0f;
    bool ShouldDeathRocket = false;
    bool SpawnFlightTiles = false;
    bool SpawnFlightTiles2 = false;
    bool SpawnBoostTiles = false;
    float HelicopterMod = 1.0f;
    bool IsSuperBoosting = false;
    bool IsInvincible = false;

    // Track and runner position.
    glm::vec3 PlayerPosition{0.0f};
    stCell* PlayerCurrentCell = nullptr;
    float PlayerTimer = 0.0f;
    std::vector<enCellType> TileForceSpawnList;
    std::vector<ZKTile*> TileSpawnList;
    enCellTheme CurrentTheme = enCellTheme::NewYork;
    enCellSubTheme CurrentSubTheme = enCellSubTheme::City;
    float tileOffsetY = 0.0f;
    float PlayerRunSpeed = 0.375f;
    float PlayerSpawnSpeed = 0.375f;
    float TutorialSpeed = 1.0f;
    float UpdateTimeMultiplier = 1.0f;

    // Coins, wallet and score.
    int localCoinsToSpend = 0;
    int GemsToSpend = 0;
    int CoinsCollectedOnRun = 0;
    bool HasDoubleCoinsUpgrade = false;
    std::string CoinHUDString;
    int CoinsMissed = 0;
    int CoinMultiplier = 1;
    int DistanceThisRun = 0;
    float ScoreThisRun = 0.0f;
    bool ScoreChanged = false;
    bool HitHighscore = false;
    int BestScore = 0;
    int BestScoreWeekly = 0;
    int InnerScoreMultiplier = 1;
    int PickupMultipier = 1;

    // Upgrades and consumables.
    int GliderLevel = 0;
    int MagnetLevel = 0;
    int DoubleJumpLevel = 0;
    int ScoreDoublerLevel = 0;
    int m_HelmetQuantity = 0;
    int m_SuperBoostQuantity = 0;
    int m_DeathRocketQuantity = 0;

    // Power-ups and pick-ups. A timer runs while above 0; 0 or below is off.
    int PowerupsCollected = 0;
    bool GotMysteryBoxThisRun = false;
    float MysteryBoxChance = 0.0f;
    bool UnlockedSanta = false;
    float HelmetTimeRemaining = 30.0f;
    float MagnetTimeRemaining = -10000.0f;
    float CoinMultiplierTimeRemaining = -10000.0f;
    float ScoreMultiplierTimeRemaining = -10000.0f;
    float DoubleJumpTimeRemaining = -1000.0f;

    // Resurrection.
    int ResurrectionsThisRun = 0;
    bool IsResurrectionActive = false;
    bool IsSuperResurrectionActive = false;
    float ResurrectionTimeLeft = 0.0f;
    int BoughtResurrectionsThisRun = 0;
    bool HasSeenDeathScreenThisRun = false;

    // Options, copied from the saved options by the menus.
    float OptionSensitivity = 0.0f;
    float OptionMusicVolume = 0.0f;
    float OptionSoundVolume = 0.0f;

    // The Christmas season, both ends included, and the moment the launch tests it with.
    engine::Clock::TimePoint startdate = engine::Clock::FromUtc(2016, 11, 1);
    engine::Clock::TimePoint enddate = engine::Clock::FromUtc(2017, 1, 5);
    engine::Clock::TimePoint checkdate = LocalWallClockNow();

    // Held for the parts that keep them; no rule of the game reads them.
    bool NotificationsEnabled = false;
    bool UsingDistanceCulling = true;
    int ChavTilesRemaining = 0;
    float ChavTimeUntilAvailable = 10.0f;
    int ChavsHit = 1;
    int ChavsSpawned = 0;
    int ChavsBashedOnRun = 0;
    int ChavsAboutToSpawn = 0;
    float ThemeChangeTimer = 30.0f;
    float CameraZRotation = 0.0f;
    int CoinsMostCollectedOnRun = 0;
    int CoinsSpawned = 0;
    int DistanceMostRun = 0;
    int DistanceTotalRun = 0;
    int ScoreCoinMultiplier = 0;
    bool CanUseResurrection = true;
    bool IsSprinting = false;
    float ResurrectionTime = 0.0f;
    bool MovingBackBarDown = false;
    std::string DeathReason;
    bool DebuggingCamera = false;
    bool HasPostedToFacebook = false;
    bool HasPostedToTwitter = false;
    float ResurrectionCooldownLeft = 0.0f;
};
