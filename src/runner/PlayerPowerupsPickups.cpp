/*
 * Starts the effect of a pickup that UpdatePowerUpCollisions has just removed from the cell. Take
 * picks the branch by type; the three timed kinds set a countdown in GameData that UpdatePowerups
 * later runs down, while a letter, a mystery box or a present has no timer and only records its
 * reward. The timed kinds also end with CheckAllPowerupsUsed, which pays an achievement once.
 */
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "progression/Achievements.h"
#include "progression/DailyTaskManager.h"
#include "progression/Mission.h"
#include "progression/TokenCounters.h"
#include "runner/PlayerPowerups.h"

namespace {

void ActivateHudSlot(PowerUpType type, float seconds) {
    // With no menu on hand only the HUD slot is skipped; the power-up itself still runs.
    NMenuManager* manager = NMenuManager::Manager.Get();
    if (MenuPlay* hud = manager != nullptr ? manager->GetMenuPlay() : nullptr) hud->ActivatePowerup(type, seconds);
}

// Seconds of a power-up at an upgrade level; levels outside the table read as its nearest end.
template <class Table>
float LengthAt(const Table& table, int level) {
    // With five entries, level 7 reads index 4 and level -1 reads index 0. The table must not be
    // empty, or the last index would be -1.
    if (level < 0) level = 0;
    if (level >= static_cast<int>(table.size())) level = static_cast<int>(table.size()) - 1;
    return table[static_cast<std::size_t>(level)];
}

}  // namespace

void PlayerPowerups::Take(const PowerUpObject& powerUp) {
    switch (powerUp.type) {
        case PowerUpType::Magnet: TakeMagnet(); break;
        case PowerUpType::ScoreMultiplier: TakeScoreMultiplier(); break;
        case PowerUpType::DailyTaskLetter:
            if (DailyTaskManager* words = DailyTaskManager::Manager.Get()) words->AwardLetter();
            GameAudioController::PlayPickupLetter();
            break;
        case PowerUpType::MysteryBox:
            GameData::GotMysteryBoxThisRun = true;
            GameAudioController::PlayMysteryCardPickup();
            break;
        case PowerUpType::DoubleJump: TakeDoubleJump(); break;
        case PowerUpType::ChristmasPresent: TakeChristmasPresent(); break;
        // A type without a branch does nothing here, yet the caller still counts and releases it.
        default: break;
    }
}

void PlayerPowerups::TakeMagnet() {
    // Assigned, not added: a second magnet restarts the full length instead of extending what is
    // left.
    GameData::MagnetTimeRemaining = LengthAt(PlayerData::MagnetLengths, GameData::MagnetLevel);
    ActivateHudSlot(PowerUpType::Magnet, GameData::MagnetTimeRemaining);
    if (HelmetController* helmet = Helmet("put the magnet helmet on")) helmet->ShowMagnetHelmet();
    GameAudioController::PlayMagnetOn();
    GameAudioController::PlayPowerupPickup();
    Mission::AddProgressToMissions(MissionType::PickUpPowerup, 1.0f);
    PlayerData::SetPickedUpMagnet(true);
    CheckAllPowerupsUsed();
}

void PlayerPowerups::TakeScoreMultiplier() {
    GameData::ScoreMultiplierTimeRemaining = LengthAt(PlayerData::ScoreDoublerLengths, GameData::ScoreDoublerLevel);
    ActivateHudSlot(PowerUpType::ScoreMultiplier, GameData::ScoreMultiplierTimeRemaining);
    // Set before UpdateMultiplier, so the HUD refresh comes with the doubled value in place;
    // UpdateScoreMultiplier puts it back to 1 when the time is up.
    GameData::PickupMultipier = 2;
    if (NMenuManager* manager = NMenuManager::Manager.Get()) manager->UpdateMultiplier();
    GameAudioController::PlayPowerupPickup();
    Mission::AddProgressToMissions(MissionType::PickUpPowerup, 1.0f);
    if (engine::ParticleSystem* particles = multiplierParticles.Get()) particles->Play();
    PlayerData::SetPickedUpScoreMultiplier(true);
    CheckAllPowerupsUsed();
}

void PlayerPowerups::TakeDoubleJump() {
    GameData::DoubleJumpTimeRemaining = LengthAt(PlayerData::DoubleJumpLengths, GameData::DoubleJumpLevel);
    ActivateHudSlot(PowerUpType::DoubleJump, GameData::DoubleJumpTimeRemaining);
    if (JetpackController* jetpack = Jetpack("put the jetpack on")) jetpack->ShowJetpack();
    // Granted even if the jetpack controller is missing; UpdatePowerups takes it back once the
    // timer set above has run out.
    CanDoubleJump = true;
    GameAudioController::PlayPowerupPickup();
    Mission::AddProgressToMissions(MissionType::PickUpPowerup, 1.0f);
    PlayerData::SetPickedUpJetpack(true);
    CheckAllPowerupsUsed();
}

void PlayerPowerups::TakeChristmasPresent() {
    GameAudioController::PlayMysteryCardPickup();
    SantaToken* santa = SantaToken::Instance;
    if (santa == nullptr || !santa->AddToken()) return;
    // Asked after AddToken, so the token just added counts: if no further one can be received,
    // this pickup sets UnlockedSanta.
    if (!santa->CanReceive()) GameData::UnlockedSanta = true;
}

// The third different kind ever picked up completes the set once; 4 marks it as paid.
void PlayerPowerups::CheckAllPowerupsUsed() {
    if (PlayerData::LocalNumDiffPowerupsUsed != 3) return;
    Achievements::AddProgressToAchievements(AchievementType::UseAllPowerups, 1.0f);
    PlayerData::SetNumDiffPowerupsUsed(4);
}
