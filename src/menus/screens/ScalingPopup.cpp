/*
 * Runs the grow and shrink of a popup's holder and the closing that follows. Show starts
 * AnimatedShow; a close tap or the back button starts AnimatedHide, which calls Closed after the
 * shrink. Both routines hold isAnimating for the length of the tween, and that flag is what keeps
 * them from overlapping through BackButtonOnClick.
 */
#include "menus/screens/ScalingPopup.h"

#include "engine/core/Transform.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "menus/screens/ScreenParts.h"
#include "services/ZKConsentForm.h"

void ScalingPopup::Start() { screenparts::OnClick(this, CloseButton, &ScalingPopup::BackButtonOnClick); }

void ScalingPopup::Show() {
    IMenu::Show();
    // Shrinks the holder before the routine starts, so it is not seen at full size first.
    ResetForAnimation();
    StartRoutine(AnimatedShow());
}

void ScalingPopup::ResetForAnimation() {
    if (engine::GameObject* holder = Holder.Get()) holder->transform()->SetLocalScale(glm::vec3(0.0f));
}

engine::Routine ScalingPopup::AnimatedShow() {
    isAnimating = true;
    ResetForAnimation();
    if (engine::GameObject* holder = Holder.Get()) ZKUtility::TweenScaleEaseInOut(holder, TWEEN_TIME, startScale);
    co_await engine::WaitSeconds{TWEEN_TIME};
    isAnimating = false;
}

engine::Routine ScalingPopup::AnimatedHide(std::function<void()> finishAction) {
    isAnimating = true;
    if (engine::GameObject* holder = Holder.Get()) ZKUtility::TweenScaleEaseInOut(holder, TWEEN_TIME, glm::vec3(0.0f));
    co_await engine::WaitSeconds{TWEEN_TIME};
    // Cleared before finishAction runs, so whatever closing leads to finds the popup at rest.
    isAnimating = false;
    if (finishAction) finishAction();
}

void ScalingPopup::BackButtonOnClick() {
    // A second tap during the shrink would otherwise start another hide and pop a second menu.
    if (isAnimating || !IsPanelShowing()) return;
    StartRoutine(AnimatedHide([this]() { Closed(); }));
}

void ScalingPopup::Closed() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
}

void ScalingPopup::OnBackButtonPressed() {
    if (!ZKConsentForm::showing) BackButtonOnClick();
}
