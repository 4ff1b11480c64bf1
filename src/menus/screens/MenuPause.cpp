/*
 * Controls the pause screen's opening, its exits and the paid mission skips. Show freezes the
 * run's audio, fills in the panel and starts the staggered slide in. The exit buttons hand their
 * real work to AnimatedHide as a callback, so it happens after the groups have left, and
 * m_Animating keeps a second exit from starting meanwhile. A skip passes from FinishMission
 * through a question to SkipMissionAfterPopup, which takes payment, completes the mission and
 * refreshes its row. Start must come first, since the slides use the resting places it records.
 */
#include "menus/screens/MenuPause.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "services/ZKConsentForm.h"
#include "menus/ZKMsgBox.h"
#include "progression/DailyTaskManager.h"
#include "progression/Mission.h"
#include "runner/GamePlayer.h"
#include "world/csKorrin.h"
#include "menus/screens/DailyWordText.h"
#include "menus/screens/ScreenParts.h"

using screenparts::SetActive;

namespace {

// Seconds between the starts of neighbouring groups. AnimatedHide waits it four times, 0.16 s in
// all, before the last three groups move.
constexpr float kStagger = 0.04f;

}  // namespace

void MenuPause::Start() {
    screenparts::OnClick(this, ResumeButton, &MenuPause::BackButtonOnClick);
    screenparts::OnClick(this, HomeButton, &MenuPause::MainMenuButtonOnClick);
    screenparts::OnClick(this, SettingsButton, &MenuPause::SettingsButtonOnClick);
    screenparts::OnClick(this, ShopButton, &MenuPause::ShopButtonOnClick);
    void (MenuPause::*const skips[])() = {&MenuPause::FinishMissionAOnClick, &MenuPause::FinishMissionBOnClick,
                                         &MenuPause::FinishMissionCOnClick};
    // The loop stops at the shorter of the row list and the three handlers, so a scene with fewer
    // rows still works. Row 0 gets the handler for slot A, row 1 for B and row 2 for C.
    for (std::size_t i = 0; i < MissionTabs.size() && i < 3; ++i) {
        MissionTabs[i].SetOwner(this);
        screenparts::OnClick(this, MissionTabs[i].SkipMissionButton, skips[i]);
    }
    m_PlayerObject = GamePlayer::m_GamePlayer;
    // This order must match SliderIndex, because SlideBack picks a group by that enum. Swapping
    // two entries would send the wrong group at each step.
    const engine::Ref<engine::GameObject>* objects[kSliderCount] = {&SettingsObject, &TitleObject, &DailyObject,
                                                                    &MissionsObject, &HomeObject,  &ResumeObject,
                                                                    &ShopObject};
    for (int i = 0; i < kSliderCount; ++i) {
        sliders_[i].object = *objects[i];
        // Resting places are taken here, before any slide has moved the groups.
        if (engine::GameObject* go = objects[i]->Get()) sliders_[i].rest = go->transform()->LocalPosition();
    }
}

void MenuPause::Update() {
    // A finished video resumes a paused run; one that finished elsewhere leaves no mark behind
    // for a later pause to trip over.
    if (GameData::WatchingVid) {
        GameData::WatchingVid = false;
        if (IsPanelShowing()) {
            engine::Log::Info("remove pause");
            StartRoutine(HideMe());
        }
    }
    if (IsPanelShowing()) UpdateTimeRemaining();
}

void MenuPause::Show() {
    IMenu::Show();
    GameData::GameState = GameState::Pause;
    if (AudioManager* audio = AudioManager::Manager.Get()) audio->PauseAll();
    if (csKorrin* korrin = csKorrin::Instance.Get()) korrin->PauseObstacleAudio(true);
    StartRoutine(AnimatedShow());
    PositionWOD();
    UpdateAllMissionTabs();
    ShowPrize();
    // One of the two holders is shown at a time: the word while its letters still spawn, the
    // completed notice otherwise.
    SetActive(WODHolder, DailyTaskManager::SpawningLetters);
    SetActive(DayCompleteHolder, !DailyTaskManager::SpawningLetters);
    // Before the tutorial is done only resume leaves the screen.
    const bool tutorialDone = PlayerData::CompletedTutorial();
    SetActive(HomeObject, tutorialDone);
    SetActive(ShopObject, tutorialDone);
    SetActive(SettingsObject, tutorialDone);
    // No second of the minute equals -1, so the call below writes the countdown even if the second
    // is the same as when the screen was last open.
    m_PreviousSecond = -1;
    UpdateTimeRemaining();
}

void MenuPause::ShowPrize() { dailyword::ShowPrize(PrizeText, PrizeCoin, PrizeGem); }

void MenuPause::OnBackButtonPressed() {
    if (!ZKConsentForm::showing) BackButtonOnClick();
}

void MenuPause::BackButtonOnClick() {
    if (m_Animating) return;
    GameAudioController::PlayMenuBack();
    // The pause screen is popped before the resume countdown is requested, and both wait until the
    // groups have slid out.
    StartRoutine(AnimatedHide([]() {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) {
            menus->PopMenu();
            menus->SetPlayResumeCountdown();
        }
    }));
}

void MenuPause::SettingsButtonOnClick() {
    if (m_Animating) return;
    // There is no pop here: if the settings do not open, this screen is still on top and
    // AnimatedHide slides it back in.
    StartRoutine(AnimatedHide([]() {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->DisplaySettingsMenu();
        GameAudioController::PlayMenuForward();
    }));
}

void MenuPause::ShopButtonOnClick() {
    if (m_Animating) return;
    StartRoutine(AnimatedHide([]() {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) {
            menus->CloseResurrectionWhiteBack();
            menus->DisplayShopMenu(NMenuManager::neither, "Pause", nullptr);
        }
        GameAudioController::PlayMenuForward();
    }));
}

void MenuPause::MainMenuButtonOnClick() {
    if (m_Animating) return;
    // The answer can arrive after this screen is gone, so the callbacks hold a reference they can
    // test instead of a bare pointer.
    engine::Ref<MenuPause> self(this);
    ZKMsgBox::Show("Main Menu", "Are you sure you want to go back to the menu?", ZKMsgBoxType::YES_NO,
                   [self](ZKMsgBoxResponse response) {
                       MenuPause* pause = self.Get();
                       // m_Animating is tested again because another exit may have begun while the
                       // question was open.
                       if (response != ZKMsgBoxResponse::YES || pause == nullptr || pause->m_Animating) return;
                       pause->StartRoutine(pause->AnimatedHide([self]() {
                           NMenuManager* menus = NMenuManager::Manager.Get();
                           if (menus == nullptr) return;
                           menus->CloseResurrectionWhiteBack();
                           if (MenuPause* p = self.Get()) {
                               if (GamePlayer* player = p->m_PlayerObject.Get()) player->KillPlayer(true, nullptr, false);
                           }
                           menus->EndGame();
                           // This pop removes the pause screen, so the size tested next counts
                           // what lay beneath it: main menu plus HUD gives 2, the HUD alone gives
                           // 1.
                           menus->PopMenu();
                           // A run started without a main menu has the HUD at the bottom of the
                           // stack; popping it would quit, so the main menu is asked for instead.
                           if (menus->StackSize() > 1) {
                               menus->PopMenu();
                           } else {
                               menus->PopMenu(false);
                               menus->DisplayMainMenu();
                           }
                       }));
                   },
                   ZKIconType::NONE);
}

void MenuPause::FinishMission(int abc) {
    if (abc < 0 || abc >= static_cast<int>(MissionTabs.size())) return;
    Mission* mission = SlotMission(abc);
    // A row that is still animating refuses a press, so a skip cannot be started in the middle of
    // its change to another mission.
    if (mission == nullptr || MissionTabs[static_cast<std::size_t>(abc)].IsAnimating) return;
    SkipMission(*mission, abc);
}

// The slot indices are read afresh on each call, so the same slot can yield a different mission
// after Mission::UpdateCurrentMissionSet.
Mission* MenuPause::SlotMission(int abc) {
    const int slots[] = {Mission::CurrentMissionA, Mission::CurrentMissionB, Mission::CurrentMissionC};
    if (abc < 0 || abc > 2) return nullptr;
    const int index = slots[abc];
    const auto& table = Mission::OneStarMissions();
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<std::size_t>(index)];
}

void MenuPause::SkipMission(Mission& mission, int abc) {
    // A mission already at its goal has nothing to skip, and a second question is not opened over
    // one already showing.
    if (mission.Progress() >= static_cast<float>(mission.Goal()) || ZKMsgBox::IsShowingDialog()) return;
    // The price grows with the stars: a mission of 3 stars costs three times PricePerMissionStar.
    const int price = mission.Stars() * GameConstants::PricePerMissionStar;
    engine::Ref<MenuPause> self(this);
    // The callback keeps the mission itself, not just its slot, so a yes applies to the one the
    // player was asked about. The mission must therefore outlive the dialog.
    Mission* target = &mission;
    ZKMsgBox::Show("Are You Sure? ", "Are you sure you want to skip this mission for " + std::to_string(price) + " Coins?",
                   ZKMsgBoxType::YES_NO,
                   [self, target, abc, price](ZKMsgBoxResponse response) {
                       MenuPause* pause = self.Get();
                       if (response != ZKMsgBoxResponse::YES || pause == nullptr) return;
                       if (GameData::localCoinsToSpend >= price) pause->SkipMissionAfterPopup(*target, abc);
                   },
                   ZKIconType::NONE);
}

void MenuPause::SkipMissionAfterPopup(Mission& mission, int abc) {
    NMenuManager* menus = NMenuManager::Manager.Get();
    const int price = mission.Stars() * GameConstants::PricePerMissionStar;
    // Payment comes before any change to the mission; a result other than HAS_ENOUGH_GOLD leaves
    // its progress and Skip flag untouched.
    if (menus == nullptr || menus->CanSpendAmountAndPurchase(price) != NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD) return;
    // A bought skip does not bring up the missions screen at the end of the run on its own.
    const bool completedBefore = Mission::CompletedAMission;
    mission.Skip = true;
    mission.SetProgress(static_cast<float>(mission.Goal()));
    // A flag that was already set stays set, so a mission completed earlier keeps its effect.
    if (!completedBefore) Mission::CompletedAMission = false;
    // The row is updated before saving, because it may also advance the current mission set.
    UpdateMissionTab(abc);
    PlayerData::SaveAll();
    if (MenuMissionsComplete* complete = menus->m_MissionComplete.Get()) complete->SetBarExternal();
}

void MenuPause::UpdateMissionTab(int abc) {
    if (abc < 0 || abc >= static_cast<int>(MissionTabs.size())) return;
    Mission* mission = SlotMission(abc);
    if (mission == nullptr) return;
    MissionTabObject& tab = MissionTabs[static_cast<std::size_t>(abc)];
    // The row first shows the mission as it stands. If progress has reached the goal, say 10 of
    // 10, the set is advanced and the slot looked up again, so AnimateComplete receives the
    // mission that now fills it.
    tab.UpdateWithMission(*mission, true);
    if (mission->Progress() < static_cast<float>(mission->Goal())) return;
    Mission::UpdateCurrentMissionSet();
    if (Mission* next = SlotMission(abc)) tab.AnimateComplete(*next);
}

// Redraws the rows without advancing the mission set, unlike UpdateMissionTab, so opening the
// screen does not change which missions are active.
void MenuPause::UpdateAllMissionTabs() {
    for (int abc = 0; abc < 3 && abc < static_cast<int>(MissionTabs.size()); ++abc) {
        if (Mission* mission = SlotMission(abc)) MissionTabs[static_cast<std::size_t>(abc)].UpdateWithMission(*mission, true);
    }
}

void MenuPause::PositionWOD() { dailyword::PositionWOD(WODOutline, WOD); }

void MenuPause::UpdateTimeRemaining() {
    const long long left = dailyword::SecondsToMidnight();
    const int second = static_cast<int>(left % 60);
    // Update calls this each frame while the panel shows, so comparing the second of the minute is
    // enough to limit text changes to one per second. With 3725 seconds left the value compared is
    // 5.
    if (second == m_PreviousSecond) return;
    m_PreviousSecond = second;
    if (engine::UIText* text = TimeRemaining.Get()) text->SetText(dailyword::Countdown(left));
}

void MenuPause::ResetTransformsForAnimation() {
    for (const Slider& slider : sliders_) {
        if (engine::GameObject* go = slider.object.Get()) go->transform()->SetLocalPosition(slider.rest + leftOffset);
    }
}

// Both targets come from the stored resting place, not from where the group is now, so a slide
// that starts midway does not build up drift. With the default offset, a group resting at x = 200
// leaves for x = -1500.
void MenuPause::SlideBack(int index, bool out) {
    const Slider& slider = sliders_[index];
    if (engine::GameObject* go = slider.object.Get()) {
        ZKUtility::TweenPositionEaseInOut(go, TWEEN_POSITION_TIME, out ? slider.rest + leftOffset : slider.rest);
    }
}

engine::Routine MenuPause::AnimatedShow() {
    // Groups are put off-screen at once so that each has its full way to travel, even when the
    // screen opens again after an exit.
    ResetTransformsForAnimation();
    SlideBack(kSettings, false);
    co_await engine::WaitSeconds{kStagger};
    // The second wait doubles the first gap: settings start at 0, title and daily at 0.08 s,
    // missions at 0.12 s, and the last three at 0.16 s.
    co_await engine::WaitSeconds{kStagger};
    SlideBack(kTitle, false);
    SlideBack(kDaily, false);
    co_await engine::WaitSeconds{kStagger};
    SlideBack(kMissions, false);
    co_await engine::WaitSeconds{kStagger};
    SlideBack(kHome, false);
    SlideBack(kResume, false);
    SlideBack(kShop, false);
}

engine::Routine MenuPause::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = true;
    for (int index : {kSettings, kTitle, kDaily, kMissions}) {
        SlideBack(index, true);
        co_await engine::WaitSeconds{kStagger};
    }
    SlideBack(kHome, true);
    SlideBack(kResume, true);
    SlideBack(kShop, true);
    // The last groups have only just started, so their whole tween is waited out before the action
    // may change screens.
    co_await engine::WaitSeconds{TWEEN_POSITION_TIME};
    // The flag is cleared before the action, so the buttons respond again if the action leaves
    // this screen in place.
    m_Animating = false;
    if (finishAction) finishAction();
    // An exit whose screen this scene does not hold leaves the player here: slide back in.
    NMenuManager* menus = NMenuManager::Manager.Get();
    // This test must follow the action: after a pop or a newly opened screen this menu is no
    // longer on top, and nothing slides back.
    if (menus != nullptr && menus->TopMenu() == this && IsPanelShowing()) StartRoutine(AnimatedShow());
}

engine::Routine MenuPause::HideMe() {
    // The exit is put off to the end of the frame and then takes the same route as the resume
    // button, including its m_Animating check.
    co_await engine::EndOfFrame{};
    BackButtonOnClick();
}
