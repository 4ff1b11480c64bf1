/*
 * Wires each popup's connect button after the shared popup start-up, and replaces the end-of-run
 * popup with the screen that follows it.
 */
#include "menus/screens/MenuFacebookPopup.h"

#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "menus/screens/ScreenParts.h"

void MenuFacebookPopup::Start() {
    ScalingPopup::Start();
    screenparts::OnClick(this, ConnectButton, &MenuFacebookPopup::ConnectButtonOnClick);
}

void MenuFacebookPopup::Closed() {
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (menus == nullptr) return;
    // The popup is popped first, so the next screen isn't opened on top of it.
    menus->PopMenu();
    if (GameData::HitHighscore) {
        menus->DisplayMenuHighScore(false);
    } else {
        menus->OnDeathMenuShow(false);
    }
}

void MenuFacebookPopupMainMenu::Start() {
    ScalingPopup::Start();
    screenparts::OnClick(this, ConnectButton, &MenuFacebookPopupMainMenu::ConnectButtonOnClick);
}
