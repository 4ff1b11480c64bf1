/*
 * Watches the wallet against the revival price while the popup shows, rewriting the label when the
 * gap changes and closing once the price is covered or GotEnoughGems is set. Show clears what the
 * last showing left behind.
 */
#include "menus/screens/MenuNotEnoughGems.h"

#include <string>

#include "engine/core/Transform.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "services/ZKConsentForm.h"
#include "menus/screens/MenuResurrection.h"
#include "menus/screens/ScreenParts.h"

void MenuNotEnoughGems::Start() {
    screenparts::OnClick(this, ButtonClose, &MenuNotEnoughGems::CloseOnClick);
}

void MenuNotEnoughGems::Show() {
    IMenu::Show();
    GotEnoughGems = false;
    // A real shortage is never negative, so -1 makes the first Update write the text.
    shownShortfall_ = -1;
    StartRoutine(AnimatedShow());
}

void MenuNotEnoughGems::Update() {
    if (!IsPanelShowing()) return;
    // At a price of 5 with 3 gems the label asks for 2 more; at 5 gems the popup closes in the
    // same update.
    const int shortfall = MenuResurrection::resurrectionCost - GameData::GemsToSpend;
    if (engine::UIText* text = NeedMore.Get(); text != nullptr && shortfall != shownShortfall_) {
        shownShortfall_ = shortfall;
        text->SetText("You Need " + std::to_string(shortfall) + " More Gems");
    }
    if (GameData::GemsToSpend >= MenuResurrection::resurrectionCost || GotEnoughGems) {
        GotEnoughGems = false;
        BackButtonOnClick();
    }
}

void MenuNotEnoughGems::OnBackButtonPressed() {
    if (!ZKConsentForm::showing) BackButtonOnClick();
}

void MenuNotEnoughGems::BackButtonOnClick() {
    // Stops an opening still under way; AnimatedHide then clears m_Animating, which the stopped
    // routine no longer can.
    StopAllRoutines();
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide([]() {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->HideNotEnoughGemsMenu();
    }));
}

engine::Routine MenuNotEnoughGems::AnimatedShow() {
    m_Animating = true;
    if (engine::GameObject* scale = ScaleParent.Get()) {
        scale->transform()->SetLocalScale(glm::vec3(0.25f));
        ZKUtility::TweenScaleEaseInOut(scale, 0.3f, glm::vec3(1.0f));
    }
    co_await engine::WaitSeconds{0.3f};
    m_Animating = false;
}

engine::Routine MenuNotEnoughGems::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = true;
    // There is no wait before this, so the popup goes without a closing animation.
    if (finishAction) finishAction();
    m_Animating = false;
    co_return;
}
