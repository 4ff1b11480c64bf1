/*
 * Closes a run: SendToDeathMenu records the run, clears the per-run state, hands back the runner's
 * objects, saves, and then picks the menus to show. The steps share GameData's run counters
 * (score, distance, coins), which the resets here leave alone so that SavePlayerData can still
 * bank them afterwards. SavePlayerData also raises the high-score flag that the menu choice reads,
 * so saving has to come before the menus. LeaveRunWithoutEndScreen ends the sequence and returns
 * the game to the menus.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/SaturatingAdd.h"
#include "menus/NMenuManager.h"
#include "progression/Achievements.h"
#include "progression/DailyTaskManager.h"
#include "progression/Mission.h"
#include "progression/Tokens.h"
#include "runner/GameCamera.h"
#include "runner/GamePlayer.h"
#include "runner/JetpackController.h"
#include "runner/PlayerMovement.h"
#include "services/ZKRateMe.h"
#include "world/PoolingManager.h"
#include "world/csKorrin.h"

void GamePlayer::SendToDeathMenu() {
    GameData::SavedNumberOfRuns = SaturatingAdd(GameData::SavedNumberOfRuns, 1);
    PlayerData::SetSavedNumberOfRuns(GameData::SavedNumberOfRuns);
    // Reported before ResetOneRunProgress runs, so the achievements see this run's coin count
    // ahead of any one-run clearing.
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins,
                                                 static_cast<float>(GameData::CoinsCollectedOnRun));
    if (csKorrin* korrin = Korrin()) korrin->StopObstacleSounds();
    ResetOneRunProgress();
    ResetPlayerData();
    GameData::GameState = GameState::Death;
    // Set after ResetPlayerData, which puts the state back to Running; in the other order the
    // runner would end the run marked as alive.
    currentPlayerState = PlayerState::Dead;
    CleanupPlayerObjects();
    SavePlayerData();
    PlayerData::SaveAll();
    Mission::AddProgressToMissions(MissionType::PlayGame, 1.0f);
    // The cast drops the fraction, so a score of 1200.7 is kept as 1200.
    if (GameData::ScoreThisRun > static_cast<float>(GameData::BestScoreWeekly)) {
        GameData::BestScoreWeekly = static_cast<int>(GameData::ScoreThisRun);
    }
    NMenuManager* menus = NMenuManager::Manager.Get();
    // True exactly when one of the card menus further down is due. It is worked out here because
    // the mystery-box flag is cleared before the end of the method.
    const bool held = GameData::GotMysteryBoxThisRun || GameData::UnlockedSanta;
    if (menus) {
        // One of three menus is shown, with a completed mission ahead of a high score: a run that
        // achieves both shows the mission menu. The mission flag is cleared on use so the next run
        // doesn't show it again.
        if (Mission::CompletedAMission) {
            Mission::CompletedAMission = false;
            menus->DisplayMissionCompleteMenu(held);
        } else if (GameData::HitHighscore) {
            menus->DisplayMenuHighScore(held);
        } else {
            menus->OnDeathMenuShow(held);
        }
    }
    if (GameData::GotMysteryBoxThisRun) {
        GameData::GotMysteryBoxThisRun = false;
        if (menus) menus->DisplayMenuMysteryCard(GameData::UnlockedSanta);
    } else if (PlayerData::AskedToRate() != 1 && PlayerData::RunsDone() > 2) {
        ZKRateMe::ShowRateMePopup(nullptr);
        PlayerData::SetAskedToRate(1);
        PlayerData::SaveAll();
    }
    if (GameData::UnlockedSanta && menus) menus->DisplayMenuCardCharacterUnlock(Tokens::TokenType::SANTA);
    LeaveRunWithoutEndScreen();
}

void GamePlayer::LeaveRunWithoutEndScreen() {
    // With no end screen to show, the run's end goes straight back to the menu state.
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (!menus) {
        // SendToDeathMenu has left the state at Death, and without a menu manager nothing else
        // here would move it on.
        GameData::GameState = GameState::MainMenu;
        return;
    }
    menus->BackToMenusAfterRun();
}

// Adds the run to the stored totals and records. The run counters are not zeroed here, so a second
// call for the same run would credit its distance and coins twice.
void GamePlayer::SavePlayerData() {
    const int distance = GameData::DistanceThisRun;
    const int coins = GameData::CoinsCollectedOnRun;
    PlayerData::SetTotalDistance(SaturatingAdd(PlayerData::TotalDistance(), distance));
    PlayerData::SetTotalCoins(SaturatingAdd(PlayerData::TotalCoins(), coins));
    // Records move only on a strictly larger value; equalling the old one leaves it as it is.
    if (coins > PlayerData::MostCoins()) PlayerData::SetMostCoins(coins);
    if (distance > PlayerData::FurthestDistance()) PlayerData::SetFurthestDistance(distance);
    // The run's coins go into the spendable balance as well as the lifetime total above. The
    // balance is updated first because the next line copies it into GameData.
    PlayerData::SetCoins(SaturatingAdd(PlayerData::Coins(), coins));
    GameData::SetCoinsToSpend(PlayerData::Coins());
    if (DailyTaskManager* words = DailyTaskManager::Manager.Get()) words->Save();
    SaveToPrefs();
    Mission::SaveAll();
    Achievements::SaveAll();
    // Matching the best score is not a new high score: with a best of 500, a run of 500 leaves
    // HitHighscore untouched and a run of 501 sets it.
    if (PlayerData::BestScore() < GameData::ScoreThisRun) {
        PlayerData::SetBestScore(GameData::ScoreThisRun);
        GameData::BestScore = static_cast<int>(GameData::ScoreThisRun);
        GameData::HitHighscore = true;
    }
}

void GamePlayer::ResetOneRunProgress() {
    Mission::ResetOneRunMissions();
    Achievements::ResetOneRunAchievements();
}

void GamePlayer::SaveToPrefs() {
    PlayerData::SetSuperBoost(GameData::SuperBoostQuantity());
    PlayerData::SetHelmet(GameData::HelmetQuantity());
    PlayerData::SetDeathRocket(GameData::DeathRocketQuantity());
}

// Leaves score, distance and coins untouched because SavePlayerData still needs them. The lane
// target, m_TargetTilt, is not cleared here either; ResetGameValues does that when the next player
// is created.
void GamePlayer::ResetPlayerData() {
    GameData::MysteryBoxChance = 0.0f;
    GameData::ShouldDeathRocket = false;
    GameData::HelicopterMod = 1.0f;
    timeRunning = 0.0f;
    GameData::PlayerRunSpeed = GameConstants::MinSpeed;
    GameData::PlayerSpawnSpeed = GameConstants::MinSpeed;
    GameData::IsResurrectionActive = false;
    GameData::MagnetTimeRemaining = 0.0f;
    GameData::CoinMultiplierTimeRemaining = 0.0f;
    GameData::ScoreMultiplierTimeRemaining = 0.0f;
    GameData::IsSuperBoosting = false;
    GameData::ChavTilesRemaining = 0;
    GameData::ChavTimeUntilAvailable = 10.0f;
    if (PlayerMovement* movement = playerMovement.get()) {
        movement->m_tilt = 0.0f;
        movement->m_PlayerJumpHeight = 0.0f;
        movement->m_PlayerJumpVelocity = 0.0f;
        movement->m_PlayerSlide = 0.0f;
    }
    m_Stumble = 0.0f;
    GameData::BoughtResurrectionsThisRun = 0;
    m_IsInResurrectionMenu = false;
    currentPlayerState = PlayerState::Running;
    GameData::TileForceSpawnList.clear();
}

void GamePlayer::CleanupPlayerObjects() {
    auto recycle = [](engine::GameObject* object) {
        if (!object) return;
        // Objects go back to the pool while a pool manager exists and are destroyed otherwise; a
        // missing object is skipped.
        if (PoolingManager::Manager) {
            PoolingManager::Recycle(object);
        } else {
            engine::Destroy(object);
        }
    };
    recycle(m_PlayerShadow.Get());
    // The camera target was created on the runner's model, so the camera is cleaned up before the
    // model is given away.
    if (gameCamera) gameCamera->Cleanup();
    recycle(m_PlayerObject.Get());
    recycle(m_PlayerHoverBoard.Get());
    // A recycled object can live on in the pool, so the references are dropped by hand. A kept
    // reference would let CreateCharacterModel destroy or reuse an object that now belongs to the
    // pool.
    m_PlayerShadow.Reset();
    PlayerShadowTransform.Reset();
    m_PlayerObject.Reset();
    m_PlayerHoverBoard.Reset();
    PlayerTransform.Reset();
    if (JetpackController* jetpack = jetpackController.Get()) jetpack->Cleanup();
}
