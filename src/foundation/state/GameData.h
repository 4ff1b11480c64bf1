#pragma once

#include "foundation/state/GameDataRecord.h"

// The one process-wide record of the current run and the current launch. Every part of the game
// reads and writes its fields directly; the few operations here count coins, distance and score
// into the run and into mission progress, keep the wallet and the consumables, test the season,
// copy saved progress in (LoadSavedData) and clear the per-run values (ResetData).
class GameData {
    static inline GameDataRecord record_;

public:
    static constexpr int VideoGemReward = 1;
    static constexpr int VideoCoinReward = 1000;
    static constexpr int TwitterReward = 750;
    static constexpr int FacebookReward = 750;
    static constexpr float CoinSpawnTime = 0.65f;

    // Launch and screen flow.
    static inline bool& JustRun = record_.JustRun;
    static inline bool& WatchingVid = record_.WatchingVid;
    static inline bool& JustShownAd = record_.JustShownAd;
    static inline int& NumberOfRuns = record_.NumberOfRuns;
    static inline int& SavedNumberOfRuns = record_.SavedNumberOfRuns;
    static inline ::GameState& GameState = record_.GameState;
    static inline std::string& VersionNumber = record_.VersionNumber;
    static inline bool& InCutscene = record_.InCutscene;
    static inline bool& IsPaused = record_.IsPaused;

    // The run's choice of character and boards.
    static inline int& CurrentBikeCostume = record_.CurrentBikeCostume;
    static inline int& CurrentGliderCostume = record_.CurrentGliderCostume;
    static inline int& CharacterUsedOnRun = record_.CharacterUsedOnRun;
    static inline int& BikeUsedOnRun = record_.BikeUsedOnRun;
    static inline int& GliderUsedOnRun = record_.GliderUsedOnRun;
    static inline int& CharacterCostumeUsedOnRun = record_.CharacterCostumeUsedOnRun;
    static inline int& BikeCostumeUsedOnRun = record_.BikeCostumeUsedOnRun;

    // Glider, boosts and special tiles.
    static inline bool& CanUseHelmet = record_.CanUseHelmet;
    static inline bool& CanUpdateGlider = record_.CanUpdateGlider;
    static inline float& BaseGlider = record_.BaseGlider;
    static inline float& GliderPower = record_.GliderPower;
    static inline bool& ShouldDeathRocket = record_.ShouldDeathRocket;
    static inline bool& SpawnFlightTiles = record_.SpawnFlightTiles;
    static inline bool& SpawnFlightTiles2 = record_.SpawnFlightTiles2;
    static inline bool& SpawnBoostTiles = record_.SpawnBoostTiles;
    static inline float& HelicopterMod = record_.HelicopterMod;
    static inline bool& IsSuperBoosting = record_.IsSuperBoosting;
    static inline bool& IsInvincible = record_.IsInvincible;

    // Track and runner position.
    static inline glm::vec3& PlayerPosition = record_.PlayerPosition;
    static inline stCell*& PlayerCurrentCell = record_.PlayerCurrentCell;
    static inline float& PlayerTimer = record_.PlayerTimer;
    static inline std::vector<enCellType>& TileForceSpawnList = record_.TileForceSpawnList;
    static inline std::vector<ZKTile*>& TileSpawnList = record_.TileSpawnList;
    static inline enCellTheme& CurrentTheme = record_.CurrentTheme;
    static inline enCellSubTheme& CurrentSubTheme = record_.CurrentSubTheme;
    static inline float& tileOffsetY = record_.tileOffsetY;
    static inline float& PlayerRunSpeed = record_.PlayerRunSpeed;
    static inline float& PlayerSpawnSpeed = record_.PlayerSpawnSpeed;
    static inline float& TutorialSpeed = record_.TutorialSpeed;
    static inline float& UpdateTimeMultiplier = record_.UpdateTimeMultiplier;

    // Coins, wallet and score.
    static inline int& localCoinsToSpend = record_.localCoinsToSpend;
    static inline int& GemsToSpend = record_.GemsToSpend;
    static inline int& CoinsCollectedOnRun = record_.CoinsCollectedOnRun;
    static inline bool& HasDoubleCoinsUpgrade = record_.HasDoubleCoinsUpgrade;
    static inline std::string& CoinHUDString = record_.CoinHUDString;
    static inline int& CoinsMissed = record_.CoinsMissed;
    static inline int& CoinMultiplier = record_.CoinMultiplier;
    static inline int& DistanceThisRun = record_.DistanceThisRun;
    static inline float& ScoreThisRun = record_.ScoreThisRun;
    static inline bool& ScoreChanged = record_.ScoreChanged;
    static inline bool& HitHighscore = record_.HitHighscore;
    static inline int& BestScore = record_.BestScore;
    static inline int& BestScoreWeekly = record_.BestScoreWeekly;
    static inline int& InnerScoreMultiplier = record_.InnerScoreMultiplier;
    static inline int& PickupMultipier = record_.PickupMultipier;

    // Upgrades and consumables.
    static inline int& GliderLevel = record_.GliderLevel;
    static inline int& MagnetLevel = record_.MagnetLevel;
    static inline int& DoubleJumpLevel = record_.DoubleJumpLevel;
    static inline int& ScoreDoublerLevel = record_.ScoreDoublerLevel;
    static inline int& m_HelmetQuantity = record_.m_HelmetQuantity;
    static inline int& m_SuperBoostQuantity = record_.m_SuperBoostQuantity;
    static inline int& m_DeathRocketQuantity = record_.m_DeathRocketQuantity;

    // Power-ups and pick-ups. A timer runs while above 0; 0 or below is off.
    static inline int& PowerupsCollected = record_.PowerupsCollected;
    static inline bool& GotMysteryBoxThisRun = record_.GotMysteryBoxThisRun;
    static inline float& MysteryBoxChance = record_.MysteryBoxChance;
    static inline bool& UnlockedSanta = record_.UnlockedSanta;
    static inline float& HelmetTimeRemaining = record_.HelmetTimeRemaining;
    static inline float& MagnetTimeRemaining = record_.MagnetTimeRemaining;
    static inline float& CoinMultiplierTimeRemaining = record_.CoinMultiplierTimeRemaining;
    static inline float& ScoreMultiplierTimeRemaining = record_.ScoreMultiplierTimeRemaining;
    static inline float& DoubleJumpTimeRemaining = record_.DoubleJumpTimeRemaining;

    // Resurrection.
    static inline int& ResurrectionsThisRun = record_.ResurrectionsThisRun;
    static inline bool& IsResurrectionActive = record_.IsResurrectionActive;
    static inline bool& IsSuperResurrectionActive = record_.IsSuperResurrectionActive;
    static inline float& ResurrectionTimeLeft = record_.ResurrectionTimeLeft;
    static inline int& BoughtResurrectionsThisRun = record_.BoughtResurrectionsThisRun;
    static inline bool& HasSeenDeathScreenThisRun = record_.HasSeenDeathScreenThisRun;

    // Options, copied from the saved options by the menus.
    static inline float& OptionSensitivity = record_.OptionSensitivity;
    static inline float& OptionMusicVolume = record_.OptionMusicVolume;
    static inline float& OptionSoundVolume = record_.OptionSoundVolume;

    // The Christmas season, both ends included, and the moment the launch tests it with.
    static inline engine::Clock::TimePoint& startdate = record_.startdate;
    static inline engine::Clock::TimePoint& enddate = record_.enddate;
    static inline engine::Clock::TimePoint& checkdate = record_.checkdate;

    // Held for the parts that keep them; no rule of the game reads them.
    static inline bool& NotificationsEnabled = record_.NotificationsEnabled;
    static inline bool& UsingDistanceCulling = record_.UsingDistanceCulling;
    static inline int& ChavTilesRemaining = record_.ChavTilesRemaining;
    static inline float& ChavTimeUntilAvailable = record_.ChavTimeUntilAvailable;
    static inline int& ChavsHit = record_.ChavsHit;
    static inline int& ChavsSpawned = record_.ChavsSpawned;
    static inline int& ChavsBashedOnRun = record_.ChavsBashedOnRun;
    static inline int& ChavsAboutToSpawn = record_.ChavsAboutToSpawn;
    static inline float& ThemeChangeTimer = record_.ThemeChangeTimer;
    static inline float& CameraZRotation = record_.CameraZRotation;
    static inline int& CoinsMostCollectedOnRun = record_.CoinsMostCollectedOnRun;
    static inline int& CoinsSpawned = record_.CoinsSpawned;
    static inline int& DistanceMostRun = record_.DistanceMostRun;
    static inline int& DistanceTotalRun = record_.DistanceTotalRun;
    static inline int& ScoreCoinMultiplier = record_.ScoreCoinMultiplier;
    static inline bool& CanUseResurrection = record_.CanUseResurrection;
    static inline bool& IsSprinting = record_.IsSprinting;
    static inline float& ResurrectionTime = record_.ResurrectionTime;
    static inline bool& MovingBackBarDown = record_.MovingBackBarDown;
    static inline std::string& DeathReason = record_.DeathReason;
    static inline bool& DebuggingCamera = record_.DebuggingCamera;
    static inline bool& HasPostedToFacebook = record_.HasPostedToFacebook;
    static inline bool& HasPostedToTwitter = record_.HasPostedToTwitter;
    static inline float& ResurrectionCooldownLeft = record_.ResurrectionCooldownLeft;
    // The coin wallet. Writing it reports spending, or a balance above 9000, to the achievements.
    static int CoinsToSpend() { return localCoinsToSpend; }
    static void SetCoinsToSpend(int value);

    // Counts coins after the doubler upgrade and the coin multiplier, and feeds the coin missions.
    static void AddCoinsToRun(int coins);
    static void AddDistanceToRun(int dist);
    static void AddScoreToRun(float score);

    // The pick-up multiplier times the base factor plus the missions' rank multiplier.
    static int ScoreMultiplier();
    static void SetScoreMultiplier(int value) { InnerScoreMultiplier = value; }
    static int ScoreMultipluerNoDouble();
    static void SetScoreMultipluerNoDouble(int value) { InnerScoreMultiplier = value; }

    static bool ChristmasTime();
    // Whole days from the check moment to the season's end, inside the season; else 0.
    static int DaysRemainOfChristmas();

    // Consumable counts. A decrease marks that consumable as used in the saved progress, and the
    // use that completes the set of all three awards its achievement once.
    static int HelmetQuantity() { return m_HelmetQuantity; }
    static void SetHelmetQuantity(int value);
    static int SuperBoostQuantity() { return m_SuperBoostQuantity; }
    static void SetSuperBoostQuantity(int value);
    static int DeathRocketQuantity() { return m_DeathRocketQuantity; }
    static void SetDeathRocketQuantity(int value);

    // Copies saved progress into the record.
    static void LoadSavedData();
    // Clears the per-run values at the start of a run and reloads saved progress.
    static void ResetData();
    // Every field back to its value at launch (the check moment is read from the clock again).
    static void RestoreLaunchDefaults();
};
