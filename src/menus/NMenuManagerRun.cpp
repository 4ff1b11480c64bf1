/*
 * Carries a run from its start through death and pause back to the menus, and moves options and
 * currency between the saved player data and GameData. PlayGame and RestartGame load the saved
 * data before csKorrin begins the run, so the run starts from the saved values. When csKorrin or
 * the HUD is absent its step is skipped and the rest still happens.
 */
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "world/csKorrin.h"

void NMenuManager::PlayGame() {
    LoadGameData();
    if (csKorrin* korrin = csKorrin::Instance.Get()) korrin->StartNewGame();
    DisplayPlayMenu();
}

void NMenuManager::RestartGame() {
    LoadGameData();
    if (csKorrin* korrin = csKorrin::Instance.Get()) korrin->RunAgain();
    RequestInterstitial();
}

void NMenuManager::EndGame() {
    if (csKorrin* korrin = csKorrin::Instance.Get()) korrin->EndGame();
    GameData::GameState = GameState::MainMenu;
    RequestInterstitial();
}

void NMenuManager::BackToMenusAfterRun() {
    IMenu* top = TopMenu();
    // A top screen still in view keeps the run from being ended yet. With no entry on the stack at
    // all, the state is reset but no menu is opened.
    if (top != nullptr && top->IsPanelShowing()) return;
    EndGame();
    if (top != nullptr) ClearToMainMenu();
}

bool NMenuManager::IsAfterRunScreen(const IMenu* menu) const {
    return menu != nullptr &&
           (menu == m_MenuDeath.Get() || menu == m_MissionComplete.Get() || menu == m_MenuHighScore.Get());
}

void NMenuManager::OnDeathMenuShow(bool gotMysteryBox) {
    RequestInterstitial();
    PopMenu(false);
    if (gotMysteryBox) {
        // The results wait on the stack unshown until what is pushed over them is popped.
        PushUnshown(m_MenuDeath, "OnDeathMenuShow");
    } else {
        DisplayLevelEndMenu();
    }
}

void NMenuManager::ResumeGame() {
    // Without this a stray call would pop a screen that is not the pause menu.
    if (!GameData::IsPaused) return;
    PopMenu();
    SetPlayResumeCountdown();
}

void NMenuManager::SetPlayResumeCountdown() {
    if (MenuPlay* hud = Hud("SetPlayResumeCountdown")) hud->StartRoutine(hud->WaitForPauseResume());
}

void NMenuManager::OnResurrectionUsed() {
    Mission::AddProgressToMissions(MissionType::Revive, 1.0f);
    Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1.0f);
}

void NMenuManager::LoadGameData() {
    GameData::LoadSavedData();
    GameData::OptionSensitivity = PlayerData::Sensitivity();
    GameData::OptionSoundVolume = PlayerData::Sound();
    GameData::OptionMusicVolume = PlayerData::Music();
}

void NMenuManager::SaveGameData() {
    PlayerData::SetSensitivity(GameData::OptionSensitivity);
    PlayerData::SetSound(GameData::OptionSoundVolume);
    PlayerData::SetMusic(GameData::OptionMusicVolume);
}

NMenuManager::PurchaseResult NMenuManager::CanSpendAmountAndPurchase(int moneyVal) {
    // A negative price would pay the player; it buys nothing.
    const int balance = PlayerData::Coins();
    // With 500 coins a price of 500 passes and leaves 0, while 501 returns NO_CURRENCY with
    // nothing written.
    if (moneyVal < 0 || balance < moneyVal) return PurchaseResult::NO_CURRENCY;
    PlayerData::SetCoins(balance - moneyVal);
    GameData::SetCoinsToSpend(balance - moneyVal);
    GameAudioController::PlayShopUpgrade();
    return PurchaseResult::HAS_ENOUGH_GOLD;
}

NMenuManager::PurchaseResult NMenuManager::CanSpendGemAmountAndPurchase(int gemVal) {
    const int balance = PlayerData::Gems();
    if (gemVal < 0 || balance < gemVal) return PurchaseResult::NO_CURRENCY;
    PlayerData::SetGems(balance - gemVal);
    // The balance in GameData is set along with the saved one, so the two agree after the
    // purchase.
    GameData::GemsToSpend = balance - gemVal;
    GameAudioController::PlayShopUpgrade();
    return PurchaseResult::HAS_ENOUGH_GEMS;
}
