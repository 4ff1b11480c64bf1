// The results screen's adverts and video offers.
#include "engine/log/Log.h"
#include "menus/screens/MenuDeath.h"
#include "menus/screens/ScreenParts.h"

using screenparts::SetActive;

void MenuDeath::ProcessAds() {
    if (adverts_.ProcessAds()) StartRoutine(ShowPreAd());
}

engine::Routine MenuDeath::ShowPreAd() {
    preAdShowing_ = true;
    SetActive(preAd, true);
    // The models draw over the screens, so they step aside while the advert covers the screen.
    SetActive(m_PlayerObject, false);
    co_await engine::WaitSeconds{MenuDeathAdverts::kPreAdvertSeconds};
    SetActive(preAd, false);
    SetActive(m_PlayerObject, true);
    preAdShowing_ = false;
    // Only the count is cut short: a slide-out under way still runs its action, so the
    // buttons it holds back come back with the next screen.
    CutTallyShort();
}

void MenuDeath::InterstitialClosed() { SetActive(preAd, false); }

void MenuDeath::UpdateTimeTillResetText() {
    const std::string& label = adverts_.UpdateTimeTillResetText();
    if (label == shownTimeLabel_) return;
    shownTimeLabel_ = label;
    for (const auto* text : {&TimeRemainingLabel, &TimeRemainingLabel2}) {
        if (engine::UIText* t = text->Get()) t->SetText(label);
    }
}

void MenuDeath::ThousandCoinsOnClick() { adverts_.ThousandCoinsOnClick(); }

void MenuDeath::DoubleCoinOnClick() {
    engine::Ref<engine::UIButton> button = DoubleCoinButton;
    adverts_.DoubleCoinOnClick([button](bool active) {
        if (engine::UIButton* b = button.Get()) b->gameObject()->SetActive(active);
    });
}

void MenuDeath::GemOnClick() { adverts_.GemOnClick(); }
void MenuDeath::FreeStuffButton_OnClick() { adverts_.FreeStuffButton_OnClick(); }

void MenuDeath::HideFacebook() {
    SetActive(FacebookPanel, false);
    SetActive(FacebookPanel2, false);
    for (const auto* button : {&ConnectButton, &ConnectButton2}) {
        if (engine::UIButton* b = button->Get()) b->gameObject()->SetActive(false);
    }
}

void MenuDeath::Reset() {
    // The screen keeps no friends list to scroll back.
    engine::Log::Info("NODE RESET FRIENDS");
}

void MenuDeath::ResetWeekly() {}

void MenuDeath::MoreCoinsButtonOnClick() {
    // No screen of the game sells more coins, so nothing leads there.
    if (m_Animating) return;
    engine::Log::Info("MenuDeath: no get-more-coins screen to open");
}

void MenuDeath::HouseAdParts::Start(engine::Component* owner) {
    HouseAdParts* self = this;
    if (engine::UIButton* close = Close.Get()) close->Clicked().Add(owner, [self] { self->CloseAd(); });
    if (engine::UIButton* click = AdClick.Get()) click->Clicked().Add(owner, [self] { self->ClickAd(); });
}

void MenuDeath::HouseAdParts::Show() {
    isActive = true;
    SetActive(AdHolder, true);
    SetActive(CloseHolder, true);
}

void MenuDeath::HouseAdParts::CloseAd() {
    isActive = false;
    SetActive(AdHolder, false);
    SetActive(CloseHolder, false);
}

void MenuDeath::HouseAdParts::ClickAd() {
    if (ZKAdRenderer* renderer = AdRenderer.Get()) renderer->Click();
    CloseAd();
}
