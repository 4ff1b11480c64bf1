/*
 * Deals with the screens that come up around a bot's run by tapping their buttons. Update takes
 * the first one showing, in a fixed order that starts with adverts and message boxes, lets Looked
 * count the time, then has a button picked and passed to BotTap. All the screens share one timer,
 * looked_, so a look must end or the screens must clear before the next begins from zero.
 * PauseOnce works apart from this and opens the pause screen that Update later closes.
 */
#include "runner/BotScreens.h"


#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "menus/ZKMsgBox.h"
#include "menus/screens/MenuMissionsComplete.h"
#include "menus/screens/MenuMysteryCard.h"
#include "menus/screens/MenuPause.h"
#include "menus/screens/MenuResurrection.h"
#include "runner/BotTap.h"
#include "services/AdStandIn.h"
#include "services/AdStandInPanel.h"

namespace {

template <class T>
const T* Showing(const engine::Ref<IMenu>& menu) {
    // A null reference and a menu of another type both come out of the cast as null, so either
    // counts as not showing.
    const auto* screen = dynamic_cast<const T*>(menu.Get());
    return screen != nullptr && screen->IsPanelShowing() ? screen : nullptr;
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }

}  // namespace

bool BotScreens::Looked(float seconds) {
    // With a look of 0.8 s and frames of 0.3 s the count reaches 0.3, 0.6 and 0.9, so the third
    // call returns true. The count then restarts, so a tap that had no effect is tried again only
    // after another full look.
    looked_ += engine::Time::DeltaTime();
    if (looked_ < seconds) return false;
    looked_ = 0.0f;
    return true;
}

bool BotScreens::Update() {
    const NMenuManager* menus = NMenuManager::Manager.Get();
    // Loading a script ends the one still playing, so nothing new is tapped until the last has
    // been played.
    if (menus == nullptr || BotTap::Pending()) return false;
    if (WatchAdvert() || TurnDownMessage()) return true;
    if (const auto* offer = Showing<MenuResurrection>(menus->m_MenuResurrection)) {
        // The animation test comes first, so that time spent animating does not count towards the
        // look.
        if (!offer->IsAnimating() && Looked(LookSeconds)) AnswerOffer(*offer);
        return true;
    }
    if (const auto* pause = Showing<MenuPause>(menus->m_MenuPause)) {
        if (!pause->IsAnimating() && Looked(PausedSeconds)) Resume(*pause);
        return true;
    }
    if (const MenuMissionsComplete* complete = menus->m_MissionComplete.Get(); complete && complete->IsPanelShowing()) {
        if (Settled(*complete) && Looked(LookSeconds) && complete->ContinueButton) BotTap::Tap(*complete->ContinueButton);
        return true;
    }
    if (const auto* cards = Showing<MenuMysteryCard>(menus->m_MenuMysteryCard)) {
        if (Looked(LookSeconds)) OpenCard(*cards);
        return true;
    }
    // With no screen up the count is dropped, so the next screen gets a full look rather than the
    // remainder of an earlier one.
    looked_ = 0.0f;
    return false;
}

void BotScreens::OpenCard(const MenuMysteryCard& cards) {
    // The middle card once the deal is over, then on once the prize has been shown.
    if (cards.canClick && cards.CardButton1) {
        BotTap::Tap(*cards.CardButton1);
    } else if (!cards.isAnimating && cards.TapToContinue && cards.TapToContinue->gameObject()->ActiveSelf()) {
        BotTap::Tap(*cards.TapToContinue);
    }
}

bool BotScreens::Settled(const MissionRankPanel& panel) {
    if (panel.MissionsAnimating || panel.runningBarRoutine || panel.QueuedBarRoutines() > 0) return false;
    for (const MissionTabObject& row : panel.MissionTabs) {
        if (row.IsAnimating) return false;
    }
    return true;
}

bool BotScreens::WatchAdvert() {
    const auto advert = AdStandIn::Showing();
    if (!advert) return false;
    // For any other kind of advert the bot is held without a tap, and the timer is not advanced.
    if (advert->kind != AdKind::Interstitial || !Looked(LookSeconds)) return true;
    const AdStandInPanel* panel = engine::FindObjectOfType<AdStandInPanel>();
    if (panel != nullptr && panel->interstitialClose) BotTap::Tap(*panel->interstitialClose);
    return true;
}

bool BotScreens::TurnDownMessage() {
    const ZKMsgBox* box = ZKMsgBox::Instance();
    if (box == nullptr || !ZKMsgBox::IsShowingDialog() || !box->CurrentMessage()) return false;
    if (!Looked(LookSeconds)) return true;
    // Where the message type is refused with NO, only ButtonNo is tried. Otherwise ButtonOk is
    // tried first, and ButtonQuit only if that tap was not accepted.
    const bool no = ZKMsgBox::Refusal(box->CurrentMessage()->MsgType) == ZKMsgBoxResponse::NO;
    const engine::UIButton* refusing[] = {no ? box->ButtonNo.Get() : box->ButtonOk.Get(), no ? nullptr : box->ButtonQuit.Get()};
    for (const engine::UIButton* button : refusing) {
        if (button != nullptr && BotTap::Tap(*button)) break;
    }
    return true;
}

void BotScreens::PauseOnce(bool runnerOnFoot) {
    if (pausedThisRun_ || !runnerOnFoot || GameData::DistanceThisRun < PauseDistance || BotTap::Pending()) return;
    // The flag takes the result of the load, so a script that fails to load leaves the pause to be
    // tried again on the next call.
    pausedThisRun_ = engine::Input::LoadScript("0 key press Escape\n");
}

void BotScreens::AnswerOffer(const MenuResurrection& offer) {
    // The order sets the price: the free revival, then a bought one, then declining. A second
    // offer after one bought revival goes to TapToSkip however many gems are left.
    if (Shown(offer.TutorialButton) && offer.ButtonTutorial) {
        BotTap::Tap(*offer.ButtonTutorial);
    } else if (Shown(offer.GemButton) && offer.ButtonSaveMe && GameData::BoughtResurrectionsThisRun == 0 &&
               GameData::GemsToSpend >= MenuResurrection::resurrectionCost) {
        BotTap::Tap(*offer.ButtonSaveMe);
    } else if (offer.TapToSkip) {
        BotTap::Tap(*offer.TapToSkip);
    }
}

void BotScreens::Resume(const MenuPause& pause) {
    if (pause.ResumeButton) BotTap::Tap(*pause.ResumeButton);
}
