#include "runner/BotScreens.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "menus/screens/MenuPause.h"
#include "menus/screens/MenuResurrection.h"
#include "runner/BotTap.h"
#include "services/AdStandIn.h"
#include "services/AdStandInPanel.h"

namespace {

template <class T>
const T* Showing(const engine::Ref<IMenu>& menu) {
    const auto* screen = dynamic_cast<const T*>(menu.Get());
    return screen != nullptr && screen->IsPanelShowing() ? screen : nullptr;
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }

}  // namespace

bool BotScreens::Looked(float seconds) {
    looked_ += engine::Time::DeltaTime();
    if (looked_ < seconds) return false;
    looked_ = 0.0f;
    return true;
}

bool BotScreens::Update() {
    const NMenuManager* menus = NMenuManager::Manager.Get();
    if (menus == nullptr || BotTap::Pending()) return false;
    if (WatchAdvert()) return true;
    if (const auto* offer = Showing<MenuResurrection>(menus->m_MenuResurrection)) {
        if (!offer->IsAnimating() && Looked(LookSeconds)) AnswerOffer(*offer);
        return true;
    }
    if (const auto* pause = Showing<MenuPause>(menus->m_MenuPause)) {
        if (!pause->IsAnimating() && Looked(PausedSeconds)) Resume(*pause);
        return true;
    }
    looked_ = 0.0f;
    return false;
}

bool BotScreens::WatchAdvert() {
    const auto advert = AdStandIn::Showing();
    if (!advert) return false;
    if (advert->kind != AdKind::Interstitial || !Looked(LookSeconds)) return true;
    const AdStandInPanel* panel = engine::FindObjectOfType<AdStandInPanel>();
    if (panel != nullptr && panel->interstitialClose) BotTap::Tap(*panel->interstitialClose);
    return true;
}

void BotScreens::PauseOnce(bool runnerOnFoot) {
    if (pausedThisRun_ || !runnerOnFoot || GameData::DistanceThisRun < PauseDistance || BotTap::Pending()) return;
    pausedThisRun_ = engine::Input::LoadScript("0 key press Escape\n");
}

void BotScreens::AnswerOffer(const MenuResurrection& offer) {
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
