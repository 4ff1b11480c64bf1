/*
 * Gathers the game's numbers and a few switches as static members of one class, so no object is
 * needed. The constexpr values are fixed when an including file is compiled, so a change takes
 * effect only once those files are rebuilt. CompileForAmazonAppStore and TutorialCells are the
 * exceptions: inline variables with one copy for the whole program, which code can change while
 * running. Some values are repeated as literals in GameDataRecord and GameData::ResetData, and
 * those copies do not follow a change made here.
 */
#pragma once

#include <string>
#include <vector>

#include "world/enCellType.h"

// The game's tuning, compiled in. Every other part takes its numbers from here by name.
class GameConstants {
public:
    // VersionNumber() reads this on each call, but GameDataRecord copies the text when it is
    // constructed. A later change of the flag reaches GameData::VersionNumber only when the record
    // is rebuilt, as RestoreLaunchDefaults does.
    static inline bool CompileForAmazonAppStore = false;
    // The cell types of the tutorial track.
    static inline std::vector<enCellType> TutorialCells{enCellType::Run};

    // CurrentBundleVersion::version holds the same "1.0.0" separately, so a version change has to
    // be made in both places.
    static constexpr const char* BaseVersionNumber_ = "1.0.0";
    // Kept as text; a number with this many digits would not fit a 32-bit int.
    static constexpr const char* FacebookAppID = "100000000000001";
    // The name of the revive placement of rewarded videos.
    static constexpr const char* VideoStringRessurection = "ressurection";

    // "1.0.0", with ".amzn" appended for the other store's build.
    static std::string VersionNumber();
    // Fixed at true, so a branch for the false case does not run.
    static bool UsingGems() { return true; }

    // Run pace and the mystery-box ramp.
    static constexpr float MinSpeed = 0.375f;
    // GameData::ResetData starts both run speeds at MinSpeed, while GameDataRecord spells out
    // 0.375 itself. Change the two together, or the speeds at launch differ from those after a
    // reset.
    static constexpr float MaxSpeed = 0.55f;
    static constexpr float TimeTillMaxSpeed = 120.0f;
    static constexpr float SprintSpeed = 4.0f;
    static constexpr float TimeBeforePowerupSpawn = 25.0f;
    // ResetData writes 0 into MysteryBoxChance directly, so raising this minimum does not raise
    // the value a run starts with.
    static constexpr float MinMysteryBoxChance = 0.0f;
    static constexpr float MaxMysteryBoxChance = 30.0f;
    static constexpr float TimeTillMaxMysteryBox = 600.0f;

    // Power-ups on the track.
    static constexpr float MinTimeBetweenPowerups = 9.0f;
    static constexpr float TimeBetweenHelmets = 5.0f;
    // GameDataRecord sets HelmetTimeRemaining to its own literal 30, which does not follow this
    // value.
    static constexpr float HelmetLength = 30.0f;
    static constexpr float GlobalPowerupChance = 15.0f;
    // Chances in this class use different scales: 15, 35 and 40 here, but fractions such as 0.25
    // for CoinSpawnChance. Keep a new value on the scale of the one it replaces.
    static constexpr float GlobalPowerupChanceHighSpeed = 35.0f;
    static constexpr float GlobalLetterChance = 100.0f;
    static constexpr float GlobalMysteryBoxChance = 40.0f;
    static constexpr float PowerupMinSpeed = 0.4f;
    static constexpr float PowerupSpeedAdjustRateSlow = 0.8f;
    static constexpr float PowerupSpeedAdjustRateFast = 0.3f;
    static constexpr float PowerupMaxSpeed = 2.0f;
    static constexpr float PowerupHeight = 0.3f;
    static constexpr float PowerupPickupDistance = 1.0f;

    // Runner motion and steering. The gravity and force values are these exact floats.
    static constexpr float StartPosZ = -5.8f;
    // A compile-time false: code behind a plain test of it is still compiled but does not run.
    static constexpr bool CanStumble = false;
    static constexpr float STUMBLE_DISTANCE = 0.2f;
    static constexpr float PlayerBaseHeight = 0.0f;
    static constexpr float PlayerFlyingHeight = 0.25f;
    static constexpr float TiltRange = 1.5f;
    static constexpr float TiltSpeed = 6.0f;
    static constexpr float TiltSpeedIncrease = 0.1f;
    static constexpr float TiltLerpSpeed = 1.5f;
    static constexpr float JumpSpeedMod = 1.3f;
    // Each of these three values lies one float step away from the round decimal, -7.38, -5.4 and
    // 3.84. Tidying the digits would store a different float. Both gravities are negative and the
    // jump force is positive, so the signs must stay opposed.
    static constexpr float PlayerJumpGravity = -7.3799996f;
    static constexpr float PlayerFallGravity = -5.3999996f;
    static constexpr float PlayerJumpForce = 3.8400002f;
    static constexpr float MinCeilingDistance = 0.01f;
    static constexpr float SlideMultiplier = 1.63f;
    static constexpr float Hill_Down_Offset = -10.0f;

    // Input.
    static constexpr float ActionMaxTimeAllowed = 0.4f;
    static constexpr float SensitivityLowest = 0.1f;

    // Glider: one tap fills 1/MaxGliderTap of the bar; the bar drops GliderTapDropSpeed a second.
    static constexpr float MaxGliderTap = 16.0f;
    // With 16 taps to a full bar, one tap adds 0.0625. Against a drop of 0.1 a second, about 1.6
    // taps a second hold the level steady, and a full bar left alone empties in 10 seconds.
    static constexpr float MaxGliderLevel = 1.0f;
    static constexpr float GliderTapDropSpeed = 0.1f;

    // Camera.
    static constexpr float SMOOTH_START_HEIGHT = 0.89f;
    static constexpr float CameraStartDamping = 2.0f;
    static constexpr float CameraEndDamping = 5.0f;
    static constexpr float CameraNormalDistance = 4.0f;
    static constexpr float CameraChaseDistance = 6.0f;
    static constexpr float CameraDistanceStartDamping = 100.0f;
    static constexpr float CameraDistanceEndDamping = 6.0f;
    static constexpr float CameraTargetOffsetForward = 0.4f;
    static constexpr float CameraTargetOffsetUp = 1.0f;
    static constexpr float CameraSlideDuck = -1.0f;
    // The three ducks pair by name with the slide, pipe and bridge dampings below. The deeper the
    // duck, the higher its damping: -0.8 with 3, -1.0 with 5 and -1.315 with 8.
    static constexpr float CameraPipeDuck = -1.315f;
    static constexpr float CameraBridgeDuck = -0.8f;
    static constexpr float CameraHeightLevelSeperator = 0.28f;
    // Up and down have separate rates, 4.4 and 2.4, so tuning one direction leaves the other as it
    // was.
    static constexpr float CameraHeightLevelUpDamping = 4.4f;
    static constexpr float CameraSlideDamping = 5.0f;
    static constexpr float CameraPipeDamping = 8.0f;
    static constexpr float CameraBridgeDamping = 3.0f;
    static constexpr float CameraHeightLevelDownDamping = 2.4f;
    static constexpr float CameraXLevelDamping = 8.0f;

    // Track cells and segment pacing. A cell is 39.99 long, not 40.
    static constexpr float CellSpacing = 39.99f;
    // Use CellSpacing rather than 40 when placing cells: the 0.01 difference adds up to a full
    // unit after 100 cells.
    static constexpr int DistancePerTile = 25;
    static constexpr int DistanceToDisplayCounter = 250;
    // Six cells span 6 * 39.99 = 239.94, a little more than the ObstacleSpawnDistance of 200.
    // Check that margin when lowering the count or the spacing.
    static constexpr int MaxCells = 6;
    // These thresholds are whole multiples of DistancePerTile, so 250 is exactly ten tiles. They
    // rise in steps of 250, with junction and left-right cells sharing 1000.
    static constexpr int DistanceUntilSlideCells = 250;
    static constexpr int DistanceUntilCornerCells = 500;
    static constexpr int DistanceUntilSlideJumpCells = 750;
    static constexpr int DistanceUntilJunctionCells = 1000;
    static constexpr int DistanceUntilLeftRightCells = 1000;
    static constexpr int DistanceUntilDinosaurCells = 1250;
    static constexpr int DistanceUntilHardLeftRightCells = 1500;
    static constexpr float ChanceOfHardLeftRightCell = 0.2f;
    static constexpr float ScenerySpawnRate = 0.9f;
    static constexpr float TileBaseHeightRuin = -0.1f;
    static constexpr float TileBaseHeightBridge = 0.65f;
    static constexpr float MountTimeBetweenSpawns = 1.0f;
    static constexpr int MountSpawnChance = 100;
    static constexpr float ManholePopupSpeed = 2.0f;

    // Coin shapes and coin placement.
    static constexpr float CoinCurveHeightJump = 1.25f;
    static constexpr float CoinCurveLengthJump = 1.0f;
    static constexpr float CoinCurveHeightRamp = 1.95f;
    static constexpr float CoinCurveOffsetStartRamp = 0.1f;
    static constexpr float CoinCurveOffsetEndRamp = 0.1f;
    static constexpr float CoinCurveLengthRamp = 1.6f;
    static constexpr float CoinCurveHeightSpring = 5.3f;
    static constexpr float CoinCurveOffsetStartSpring = 0.2f;
    static constexpr float CoinCurveOffsetEndSpring = 0.2f;
    static constexpr float CoinCurveLengthSpring = 2.5f;
    static constexpr float CoinHeight = 0.5f;
    static constexpr float CoinLength = 0.44f;
    static constexpr float CoinWidth = 0.24f;
    static constexpr float CoinPickupDistance = 1.0f;
    static constexpr float CoinPickupDistanceY = 1.0f;
    static constexpr float RingCheckDistance = 0.45f;
    static constexpr float RingCheckDistanceZ = 1.8f;
    static constexpr float RingCheckDistanceY = 0.65f;
    static constexpr float MagnetDistance = 10.0f;
    static constexpr float CoinHeightRange = 0.075f;
    static constexpr float CoinHeightCurve = 10.0f;
    static constexpr float CoinHeightOffset = 0.0f;
    static constexpr float CoinHeightMultiplier = 0.4f;
    static constexpr float CoinSinMultiplier = 2.53f;
    // A float, unlike the integer lane and diagonal counts below, so dividing by it does not
    // truncate.
    static constexpr float CoinNumberPerSpawn = 4.0f;
    static constexpr float CoinSpawnChance = 0.25f;
    static constexpr int DoubleCoinChance = 15;
    static constexpr int TripleCoinChance = 15;
    static constexpr float CoinDualLaneChance = 0.35f;
    static constexpr int CoinNumberPerLaneSpawn = 10;
    static constexpr int CoinsSpawnedUntilDualLanes = 500;
    static constexpr float CoinDiagonalChance = 0.8f;
    static constexpr int CoinNumberPerDiagonalSpawn = 10;
    // Lower than the 500 for dual lanes, so a single rising count of coins passes the diagonal
    // threshold first.
    static constexpr int CoinsSpawnedUntilDiagonal = 300;

    // Obstacles.
    static constexpr float ObstacleBrokenTileMinTimer = 0.425f;
    // Both timer windows centre on 0.5: broken tiles vary by 0.075 either way, jumps by only 0.01.
    // Keep each minimum below its maximum when moving a window.
    static constexpr float ObstacleBrokenTileMaxTimer = 0.575f;
    static constexpr float ObstacleJumpMinTimer = 0.49f;
    static constexpr float ObstacleJumpMaxTimer = 0.51f;
    static constexpr float ObstacleSpawnDistance = 200.0f;
    static constexpr float ObstacleRemoveAfterDropDistance = 60.0f;

    // Pedestrians and chasers.
    static constexpr float ChavAttackDistance = 0.75f;
    static constexpr int ChaserAmount = 3;
    static constexpr bool RenderChasers = false;
    static constexpr float ChaserTime = 7.5f;
    static constexpr int ParticleSmokeAmount = 20;
    static constexpr float ChavTileChance = 0.2f;
    static constexpr int ChavNumTilesToSpawn = 5;
    static constexpr float ChavMaxWidth = 0.27f;
    static constexpr float ChavBashFlightWidth = 0.5f;

    // Animation speeds.
    static constexpr float AnimationSpeedJump = 1.0f;
    static constexpr float AnimationSpeedRun = 3.5f;
    static constexpr float AnimationSpeedSlide = 0.7f;
    static constexpr float AnimationSpeedAttack = 1.5f;

    // Resurrection.
    static constexpr float ResurrectionTime = 29.0f;
    static constexpr float ResurrectionTimeout = 4.0f;

    // Rewards and prices.
    static constexpr int PricePerMissionStar = 2500;
    static constexpr int CoinsForFriendsRun = 250;
};
