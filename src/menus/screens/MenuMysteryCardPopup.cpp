/*
 * Scales an offer up from nothing, asks for a yes before the video starts, and shrinks again
 * before leaving the menu stack. Both scale routines hold isAnimating, which makes closing wait
 * until the popup is at rest; buying checks for an open dialog instead.
 */
#include "menus/screens/MenuMysteryCardPopup.h"

#include <utility>

#include "engine/core/Transform.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "menus/ZKMsgBox.h"
#include "menus/screens/ScreenParts.h"
#include "services/VideoRewardHelper.h"
#include "services/ZKConsentForm.h"

void MenuMysteryCardPopup::Start() {
    screenparts::OnClick(this, BuyNow, &MenuMysteryCardPopup::BuyButtonOnClick);
    screenparts::OnClick(this, Close, &MenuMysteryCardPopup::BackButtonOnClick);
}

void MenuMysteryCardPopup::Show() {
    IMenu::Show();
    ResetForAnimation();
    StartRoutine(AnimatedShow());
}

void MenuMysteryCardPopup::ResetForAnimation() {
    if (engine::GameObject* body = Holder.Get()) body->transform()->SetLocalScale(glm::vec3(0.0f));
}

engine::Routine MenuMysteryCardPopup::AnimatedShow() {
    isAnimating = true;
    // Starting from zero on every showing lets the tween grow the body to startScale even if it
    // was left at full size.
    ResetForAnimation();
    ZKUtility::TweenScaleEaseInOut(Holder.Get(), kScaleTime, startScale);
    co_await engine::WaitSeconds{kScaleTime};
    isAnimating = false;
}

engine::Routine MenuMysteryCardPopup::AnimatedHide(std::function<void()> finishAction) {
    isAnimating = true;
    ZKUtility::TweenScaleEaseInOut(Holder.Get(), kScaleTime, glm::vec3(0.0f));
    co_await engine::WaitSeconds{kScaleTime};
    isAnimating = false;
    if (finishAction) finishAction();
}

void MenuMysteryCardPopup::BuyButtonOnClick() {
    // A repeated press must not put a second question over the one already open.
    if (ZKMsgBox::IsShowingDialog()) return;
    // The watched video's bonus opens the card screen over this popup.
    ZKMsgBox::Show("Are You Sure? ", "Do you want to watch a video for a mystery card", ZKMsgBoxType::YES_NO_ADVERT,
                   [](ZKMsgBoxResponse response) {
                       if (response == ZKMsgBoxResponse::YES) VideoRewardHelper::Instance()->WatchVideoBonus();
                   },
                   ZKIconType::NONE);
}

void MenuMysteryCardPopup::BackButtonOnClick() {
    // A second close during the shrink is dropped; otherwise PopMenu would run twice and take the
    // screen beneath as well.
    if (isAnimating || !IsPanelShowing()) return;
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    }));
}

void MenuMysteryCardPopup::OnBackButtonPressed() {
    if (!ZKConsentForm::showing) BackButtonOnClick();
}

void MenuMysteryCardPopup::GoToShop() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->DisplayShopMenu(2, "MysteryCard", nullptr);
}
