/*
 * Turns requests for screens into changes of the stack, or notes the request by name when its
 * field is empty. Ordinary screens are pushed over the previous one, while the not-enough-gems
 * popup and the consent form are shown and hidden without touching the stack. The mission and high
 * score screens first pop the one they follow. With their flag set they are placed on the stack
 * unshown, and come into view once whatever is pushed over them is popped. Video offers go through
 * a message box instead.
 */
#include "engine/log/Log.h"
#include "menus/NMenuManager.h"
#include "services/VideoRewardHelper.h"

void NMenuManager::Push(const engine::Ref<IMenu>& menu, std::string_view request) {
    if (IMenu* m = menu.Get()) {
        PushMenu(m);
    } else {
        Unshown(request);
    }
}

void NMenuManager::PushUnshown(const engine::Ref<IMenu>& menu, std::string_view request) {
    if (IMenu* m = menu.Get()) {
        PushDontShowMenu(m);
    } else {
        Unshown(request);
    }
}

void NMenuManager::DisplayMainMenu() {
    if (!m_MenuMain && !m_MenuMain2) {
        // A scene without its menus (a test's) starts its runs by asking the manager itself.
        if (!shownMainMenu) engine::Log::Info("NMenuManager: no main menu in this scene");
        shownMainMenu = true;
        return;
    }
    // The intro screen comes first after every load of the game scene.
    if (!shownMainMenu) {
        // Set before the push, so the second menu is used from the next request on even when the
        // first is not in the scene.
        shownMainMenu = true;
        Push(m_MenuMain, "DisplayMainMenu");
    } else {
        Push(m_MenuMain2, "DisplayMainMenu");
    }
}

void NMenuManager::DisplaySettingsMenu() { Push(m_MenuSettings, "DisplaySettingsMenu"); }
void NMenuManager::DisplayDailyTaskMenu() { Push(m_MenuDailyTask, "DisplayDailyTaskMenu"); }
void NMenuManager::DisplayLevelEndMenu() { Push(m_MenuDeath, "DisplayLevelEndMenu"); }
void NMenuManager::DisplayMissionsMenu() { Push(m_MenuMissions, "DisplayMissionsMenu"); }
void NMenuManager::DisplayPlayMenu() { Push(m_MenuPlay, "DisplayPlayMenu"); }
void NMenuManager::DisplayCharacterSelect() { Push(m_MenuCharacterSelect, "DisplayCharacterSelect"); }
void NMenuManager::DisplayMonthlyPopup() { Push(m_MonthlyPopup, "DisplayMonthlyPopup"); }
void NMenuManager::OpenResurrectionMenu() { Push(m_MenuResurrection, "OpenResurrectionMenu"); }
void NMenuManager::DisplayMoreGames() { Push(m_MoreGames, "DisplayMoreGames"); }

void NMenuManager::DisplayPauseMenu() {
    // The stack cannot answer this, as DisplayNotEnoughGemsMenu shows its popup without an entry,
    // so the panels themselves are asked.
    if (ShowsPanel(m_MenuNotEnoughGems) || ShowsPanel(m_MenuResurrection)) return;
    Push(m_MenuPause, "DisplayPauseMenu");
}

void NMenuManager::DisplayShopMenu(int coinOrGem, const std::string& /*screenFrom*/, std::function<void()> /*coinUpdate*/) {
    engine::Log::Info("DisplayShopMenu");
    if (coinOrGem == gem) return VideoOffer("Do you want to watch a video for a free gem", ZKIconType::GEM, RewardType::Gems);
    if (coinOrGem == coin) {
        return VideoOffer("Do you want to watch a video for 1000 coins", ZKIconType::COIN, RewardType::Coins);
    }
    // gem is 1 and coin is 2, so 0 or any other value opens the shop itself; the two offers return
    // before this line.
    Push(m_MenuShop, "DisplayShopMenu");
}

void NMenuManager::DisplayFreeCoinsGemsMenu() {
    VideoOffer("Do you want to watch a video for a mystery card", ZKIconType::NONE, RewardType::Bonus);
}

void NMenuManager::VideoOffer(std::string_view message, ZKIconType icon, RewardType reward) {
    // A request made while a box shows is dropped, neither queued nor noted as unshown.
    if (MessageBoxShowing()) return;
    ZKMsgBox::Show("Are You Sure? ", message, ZKMsgBoxType::YES_NO_ADVERT,
                   [reward](ZKMsgBoxResponse response) {
                       // The answer may come after VideoOffer has returned, so reward is captured
                       // by value.
                       if (response != ZKMsgBoxResponse::YES) return;
                       VideoRewardHelper* videos = VideoRewardHelper::Instance();
                       if (reward == RewardType::Gems) videos->WatchVideoGems();
                       if (reward == RewardType::Coins) videos->WatchVideoCoins();
                       if (reward == RewardType::Bonus) videos->WatchVideoBonus();
                   },
                   icon);
}

void NMenuManager::DisplayNotEnoughGemsMenu() {
    if (IMenu* popup = m_MenuNotEnoughGems.Get()) {
        // Shown without a stack entry, so PopMenu does not close it; HideNotEnoughGemsMenu does.
        popup->Show();
    } else {
        Unshown("DisplayNotEnoughGemsMenu");
    }
}

void NMenuManager::HideNotEnoughGemsMenu() {
    if (IMenu* popup = m_MenuNotEnoughGems.Get()) popup->Hide();
}

void NMenuManager::DisplayConsentForm() {
    if (IMenu* form = m_ConsentForm.Get()) {
        form->Show();
    } else {
        Unshown("DisplayConsentForm");
    }
}

void NMenuManager::HideConsentForm() {
    if (IMenu* form = m_ConsentForm.Get()) form->Hide();
}

void NMenuManager::DisplayMissionCompleteMenu(bool gotMysteryBox) {
    // With false the screen below does not flash up in between, and an emptied stack does not
    // quit. A stack of play and results becomes play alone, then play and missions complete.
    PopMenu(false);
    if (gotMysteryBox) {
        PushUnshown(m_MissionComplete, "DisplayMissionCompleteMenu");
    } else {
        Push(m_MissionComplete, "DisplayMissionCompleteMenu");
    }
}

void NMenuManager::DisplayMenuHighScore(bool gotMysteryBox) {
    PopMenu(false);
    if (gotMysteryBox) {
        PushUnshown(m_MenuHighScore, "DisplayMenuHighScore");
    } else {
        Push(m_MenuHighScore, "DisplayMenuHighScore");
    }
}

void NMenuManager::DisplaySantaPopup(bool hide) {
    IMenu* popup = m_SantaPopup.Get();
    if (popup == nullptr) return Unshown("DisplaySantaPopup");
    // With hide set the screen below stays in view; without it PushMenu hides that screen first.
    if (hide) {
        PushMenuNoHide(popup);
    } else {
        PushMenu(popup);
    }
}

void NMenuManager::DisplayMenuMysteryCard() { DisplayMenuMysteryCard(false); }

void NMenuManager::DisplayMenuMysteryCard(bool gotSanta) {
    // Without the card screen the one asking stays in view rather than leave the screen blank.
    if (!m_MenuMysteryCard) return Unshown("DisplayMenuMysteryCard");
    // PushMenu hides the top alone, and the shop or character select may lie deeper. Both keep any
    // stack entry they have, and CheckShop can show them again.
    if (IMenu* shop = m_MenuShop.Get()) shop->Hide();
    if (IMenu* select = m_MenuCharacterSelect.Get()) select->Hide();
    if (gotSanta) {
        PushUnshown(m_MenuMysteryCard, "DisplayMenuMysteryCard");
    } else {
        Push(m_MenuMysteryCard, "DisplayMenuMysteryCard");
    }
}

void NMenuManager::DisplayMenuMysteryCardPopup(bool hide) {
    // The flag reads the other way round from the seasonal popup's.
    IMenu* popup = m_MenuMysteryCardPopup.Get();
    if (popup == nullptr) return Unshown("DisplayMenuMysteryCardPopup");
    if (hide) {
        PushMenu(popup);
    } else {
        PushMenuNoHide(popup);
    }
}

void NMenuManager::DisplayMenuCardCharacterUnlock(Tokens::TokenType UnlockedCharacterType) {
    MenuCardCharacterUnlock* card = m_MenuCardCharacterUnlock.Get();
    if (card == nullptr) return Unshown("DisplayMenuCardCharacterUnlock");
    // Set before the push, since PushMenu shows the card at once.
    card->SetCharacter(UnlockedCharacterType);
    PushMenu(card);
}
