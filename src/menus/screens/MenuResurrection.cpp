/*
 * Offers the player a revival after a death, against a clock. Show sets the price and the buttons,
 * then AnimatedShow starts one of two countdowns, depending on whether the player has been revived
 * before. Gems are paid in WaitOnGemsPurchased, while the free and the video revival both end in
 * FreeRevive; refusing or running out of time goes through BackButtonOnClick to the death menu.
 * m_Showing marks the offer as open: the path that settles it clears the flag, and the others test
 * it after their waits and give up.
 */
#include "menus/screens/MenuResurrection.h"

#include <algorithm>
#include <climits>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "menus/ZKMsgBox.h"
#include "menus/screens/MenuNotEnoughGems.h"
#include "runner/GamePlayer.h"
#include "services/PartnerAdSdk.h"
#include "services/VideoRewardHelper.h"
#include "services/ZKConsentForm.h"
#include "menus/screens/ScreenParts.h"

using screenparts::SetActive;

namespace {

// Null when there is no menu manager or when its reference does not hold a MenuNotEnoughGems.
MenuNotEnoughGems* NotEnoughGems() {
    NMenuManager* menus = NMenuManager::Manager.Get();
    return menus ? dynamic_cast<MenuNotEnoughGems*>(menus->m_MenuNotEnoughGems.Get()) : nullptr;
}

// 1, doubled for each revival bought in the run; it stops doubling before it would overflow.
int PriceAfter(int bought) {
    // No purchase gives 1, one gives 2 and three give 8. Doubling ends at 1073741824, reached
    // after 30 purchases, because that exceeds INT_MAX / 2.
    int price = 1;
    for (int i = 0; i < bought && price <= INT_MAX / 2; ++i) price *= 2;
    return price;
}

}  // namespace

void MenuResurrection::Start() {
    screenparts::OnClick(this, ButtonSaveMe, &MenuResurrection::ButtonSaveMeOnClick);
    screenparts::OnClick(this, TapToSkip, &MenuResurrection::TapToSkipOnClick);
    screenparts::OnClick(this, ButtonVideo, &MenuResurrection::ButtonVideoOnClick);
    screenparts::OnClick(this, ButtonTutorial, &MenuResurrection::ButtonTutorialOnClick);
    m_GamePlayer = GamePlayer::m_GamePlayer;
}

GamePlayer* MenuResurrection::Player() const {
    // The reference stored in Start can be empty or out of date, so the current player is the
    // fallback.
    if (GamePlayer* player = m_GamePlayer.Get()) return player;
    return GamePlayer::m_GamePlayer.Get();
}

void MenuResurrection::Show() {
    IMenu::Show();
    canPlayAudio = true;
    // A player who has not been revived before gets the free tutorial button; afterwards the gem
    // button takes its place.
    const bool revived = PlayerData::Revived();
    SetActive(GemButton, revived);
    SetActive(TutorialButton, !revived);
    SetActive(VideoButton, false);
    SetActive(CurrentGemsObject, true);
    SetActive(BackgroundLarge, false);
    SetActive(BackgroundSmall, true);
    SetActive(Countdown, true);
    GameAudioController::PlayGameOverTimer();
    // The price is stored as well as shown, because the gem path charges resurrectionCost.
    resurrectionCost = PriceAfter(GameData::BoughtResurrectionsThisRun);
    const std::string price = ZKUtility::NumberWithCommas(resurrectionCost);
    if (engine::UIText* text = GemsCostTextFront.Get()) text->SetText(price);
    if (engine::UIText* text = GemsCostTextBack.Get()) text->SetText(price);
    // The offer is marked open before its routines start, since the countdown and the payment both
    // depend on the flag.
    m_Showing = true;
    waitingForVideo_ = false;
    timeInCountdown = 0.0f;
    if (engine::UIText* text = CurrentGems.Get()) text->SetText(std::to_string(GameData::GemsToSpend));
    StartRoutine(AnimatedShow());
}

void MenuResurrection::Hide() {
    IMenu::Hide();
    // With this cleared, a countdown still running cannot start the timer sound again after the
    // screen is hidden.
    canPlayAudio = false;
    GameAudioController::StopGameOverTimer();
}

void MenuResurrection::OnBackButtonPressed() {
    if (!ZKConsentForm::showing) BackButtonOnClick();
}

engine::Routine MenuResurrection::AnimatedShow() {
    // While the flag is set BackButtonOnClick is refused, so the offer cannot be dismissed during
    // the 0.3 s it takes to grow.
    m_Animating = true;
    if (engine::GameObject* scale = ScaleParent.Get()) {
        scale->transform()->SetLocalScale(glm::vec3(0.25f));
        ZKUtility::TweenScaleEaseInOut(scale, 0.3f, glm::vec3(1.0f));
    }
    co_await engine::WaitSeconds{0.3f};
    // The first, free revival gets a clock that runs out without closing the offer; later ones
    // close when time is up.
    StartRoutine(PlayerData::Revived() ? CountdownMenu() : JustCountdownClock());
    m_Animating = false;
}

// Moves the clock on as well as drawing it, so a countdown pauses simply by not calling this.
void MenuResurrection::DrawClock() {
    timeInCountdown += engine::Time::DeltaTime();
    // This works out as 1.02 minus the elapsed share: 1.02 at the start, 0.52 at half time and
    // 0.02 at the end. The face clamps it to 1, while the hand uses it raw, turning from 277.2
    // degrees at the start through 97.2 to -82.8.
    const float c = 1.01f - (timeInCountdown / TIME_ALLOWED - 0.01f);
    if (engine::UISprite* face = CountdownTimerSprite.Get()) face->SetFillAmount(std::clamp(c, 0.0f, 1.0f));
    if (engine::GameObject* hand = CountdownHand.Get()) {
        hand->transform()->SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, c * 360.0f - 90.0f))));
    }
    // Brings the offer back after CountdownMenu has hidden it behind a popup.
    SetActive(ScaleParent, true);
}

bool MenuResurrection::NotEnoughGemsShowing() const {
    const MenuNotEnoughGems* popup = NotEnoughGems();
    return popup != nullptr && popup->IsPanelShowing();
}

engine::Routine MenuResurrection::CountdownMenu() {
    timeInCountdown = 0.0f;
    bool soundStopped = false;
    for (;;) {
        if (timeInCountdown >= TIME_ALLOWED) {
            // A cleared m_Showing means a revival has already settled the offer, so running out of
            // time must not also send the player to the death menu.
            if (m_Showing) BackButtonOnClick();
            co_return;
        }
        // Whatever covers the offer stands its clock, and the offer hides until it is answered.
        if (NotEnoughGemsShowing() || ZKMsgBox::IsShowingDialog() || waitingForVideo_) {
            GameAudioController::StopGameOverTimer();
            soundStopped = true;
            SetActive(ScaleParent, false);
        } else {
            // The sound restarts once after a cover is lifted, not on each frame, and only if the
            // screen is up and Hide has not silenced it.
            if (soundStopped && IsPanelShowing() && canPlayAudio) {
                GameAudioController::PlayGameOverTimer();
                soundStopped = false;
            }
            DrawClock();
        }
        co_await engine::EndOfFrame{};
    }
}

engine::Routine MenuResurrection::JustCountdownClock() {
    timeInCountdown = 0.0f;
    while (timeInCountdown < TIME_ALLOWED) {
        if (!NotEnoughGemsShowing()) DrawClock();
        co_await engine::EndOfFrame{};
    }
}

// Sets the shared clock rather than closing the screen, so CountdownMenu still does the closing
// along its usual route.
void MenuResurrection::TapToSkipOnClick() { timeInCountdown = 2.9999f; }

void MenuResurrection::ButtonSaveMeOnClick() {
    if (GameData::GemsToSpend >= resurrectionCost) StartRoutine(WaitOnGemsPurchased());
}

// Several presses may leave several of these routines waiting. From the last m_Showing test to the
// line that clears it nothing suspends, so the first to get through pays and the rest leave at
// their next test.
engine::Routine MenuResurrection::WaitOnGemsPurchased() {
    // The price is fixed at the press, so the amount charged does not change during the waits.
    const int price = resurrectionCost;
    GameData::GemsToSpend = PlayerData::Gems();
    while (GameData::GemsToSpend < price && m_Showing) co_await engine::EndOfFrame{};
    if (!m_Showing) co_return;
    co_await engine::WaitSeconds{0.1f};
    while (ZKMsgBox::IsShowingDialog()) co_await engine::NextFrame{};
    if (!m_Showing) co_return;
    // The saved balance is what pays: a balance that fell short meanwhile pays nothing and the
    // offer stays open.
    const int balance = PlayerData::Gems();
    GameData::GemsToSpend = balance;
    if (balance < price) co_return;
    // A balance of 10 at a price of 4 leaves 6. The spendable count is then read back from the
    // saved balance to keep the two equal.
    PlayerData::SetGems(balance - price);
    GameData::GemsToSpend = PlayerData::Gems();
    m_Showing = false;
    // Raises the next offer's price in this run, for example from 1 to 2.
    GameData::BoughtResurrectionsThisRun += 1;
    if (MenuNotEnoughGems* popup = NotEnoughGems()) popup->GotEnoughGems = true;
    if (GamePlayer* player = Player()) player->OnMenuResurrect();
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    canPlayAudio = false;
    GameAudioController::StopGameOverTimer();
}

void MenuResurrection::ButtonTutorialOnClick() { StartRoutine(FreeRevive()); }

// Revives without touching gems, for both the tutorial button and the watched video. Setting
// Revived makes later offers show the gem button and close when time runs out.
engine::Routine MenuResurrection::FreeRevive() {
    while (ZKMsgBox::IsShowingDialog()) co_await engine::NextFrame{};
    if (!m_Showing) co_return;
    PlayerData::SetRevived(true);
    m_Showing = false;
    waitingForVideo_ = false;
    if (GamePlayer* player = Player()) player->OnMenuResurrect();
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    canPlayAudio = false;
    GameAudioController::StopGameOverTimer();
}

void MenuResurrection::ButtonVideoOnClick() {
    if (!VideoAvailable() || ZKMsgBox::IsShowingDialog()) return;
    engine::Ref<MenuResurrection> self(this);
    ZKMsgBox::Show("Are You Sure? ", "Do you want to watch a video for a free gem", ZKMsgBoxType::YES_NO_ADVERT,
                   [self](ZKMsgBoxResponse response) {
                       MenuResurrection* offer = self.Get();
                       if (response != ZKMsgBoxResponse::YES || offer == nullptr || !offer->m_Showing) return;
                       // The revival waits for the video's reward; until it comes the clock stands.
                       offer->waitingForVideo_ = true;
                       // The gem count is noted before the video starts, so that Update can
                       // recognise the reward as a rise above it.
                       offer->gemsBeforeVideo_ = GameData::GemsToSpend;
                       Singleton<VideoRewardHelper>::Instance()->WatchVideoGems();
                   },
                   ZKIconType::GEM);
}

void MenuResurrection::VideoWatched(std::string_view zone) {
    // Zones are matched by this exact spelling, which Update also passes; changing one without the
    // other would stop the revival.
    if (!zone.starts_with("ressurection")) return;
    GameData::WatchingVid = true;
    if (!waitingForVideo_ || !m_Showing) return;
    // Cleared first so that Update does not report the same reward again on the next frame.
    waitingForVideo_ = false;
    // A video revival counts like a bought one, so the next gem price doubles too.
    GameData::BoughtResurrectionsThisRun += 1;
    StartRoutine(FreeRevive());
}

bool MenuResurrection::VideoAvailable() { return PartnerAdSdk::IsIncentivisedAvailable(); }

void MenuResurrection::Update() {
    // The video's reward is a gem paid into the wallet: the revival waits for it.
    if (waitingForVideo_ && m_Showing && GameData::GemsToSpend > gemsBeforeVideo_) VideoWatched("ressurection");
}

void MenuResurrection::BackButtonOnClick() {
    if (m_Animating) return;
    // Ends the countdown and any pending payment or revival. It has to come before AnimatedHide is
    // started, or it would stop that routine as well.
    StopAllRoutines();
    m_Showing = false;
    waitingForVideo_ = false;
    GameAudioController::PlayMenuBack();
    engine::Ref<MenuResurrection> self(this);
    // The offer is popped before the player is sent on, so the death menu does not open on top of
    // it.
    StartRoutine(AnimatedHide([self]() {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
        if (MenuResurrection* offer = self.Get()) {
            if (GamePlayer* player = offer->Player()) player->SendToDeathMenu();
        }
    }));
}

// Nothing is waited for here: the action runs straight through with m_Animating set, so a back
// press made from inside it is refused. The closing co_return is what makes this function a
// coroutine.
engine::Routine MenuResurrection::AnimatedHide(std::function<void()> finishAction) {
    canPlayAudio = false;
    GameAudioController::StopGameOverTimer();
    m_Animating = true;
    if (finishAction) finishAction();
    m_Animating = false;
    co_return;
}

engine::Routine MenuResurrection::ResumeGame() {
    co_await engine::EndOfFrame{};
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->ResumeGame();
}
