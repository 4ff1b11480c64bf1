/*
 * Gives a one-time gift of gems from a panel that grows into view. Showing it starts the scale-in,
 * which blocks the button until it ends; a press then records the award, adds the gems, saves, and
 * pops the menu through AnimatedHide.
 */
#include "menus/screens/MenuFreeGemsInfoPanel.h"

#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/SaturatingAdd.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"

void MenuFreeGemsInfoPanel::Start() {
    if (ButtonEventHandler* button = ButtonGetFreeGems.Get()) {
        button->onTouchUpInside.Add(this, [this](ButtonEventHandler* sender, const ButtonEventArgs* e) {
            ButtonGetFreeGemsOnClick(sender, e);
        });
    }
}

void MenuFreeGemsInfoPanel::Show() {
    IMenu::Show();
    StartRoutine(AnimatedShow());
}

engine::Routine MenuFreeGemsInfoPanel::AnimatedShow() {
    m_Animating = true;
    if (engine::GameObject* scale = ScaleParent.Get()) {
        scale->transform()->SetLocalScale(glm::vec3(0.25f));
        ZKUtility::TweenScaleEaseInOut(scale, 0.75f, glm::vec3(1.0f));
    }
    // Lasts as long as the scale tween, so presses are refused until the panel has reached full
    // size.
    co_await engine::WaitSeconds{0.75f};
    m_Animating = false;
}

engine::Routine MenuFreeGemsInfoPanel::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = true;
    // The action runs at once, with m_Animating set around it to refuse presses made meanwhile.
    if (finishAction) finishAction();
    m_Animating = false;
    co_return;
}

void MenuFreeGemsInfoPanel::ButtonGetFreeGemsOnClick(ButtonEventHandler* /*sender*/, const ButtonEventArgs* /*e*/) {
    // The flag is stored before the gems are given, so no second press can pay again.
    if (m_Animating || engine::Prefs::GetInt(AwardedKey, 0) != 0) return;
    engine::Prefs::SetInt(AwardedKey, 1);
    PlayerData::SetGems(SaturatingAdd(PlayerData::Gems(), FreeGems));
    // Read back after the add, so the gems in play match the stored count.
    GameData::GemsToSpend = PlayerData::Gems();
    PlayerData::SaveAll();
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide([]() {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    }));
}

// Going back also takes the gift, under the same guard and with the same close.
void MenuFreeGemsInfoPanel::BackButtonOnClick(ButtonEventHandler* sender, const ButtonEventArgs* e) {
    ButtonGetFreeGemsOnClick(sender, e);
}
