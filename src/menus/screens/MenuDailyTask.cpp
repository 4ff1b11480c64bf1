/*
 * Runs the daily word screen: the prize panels, the countdown to midnight and the slides in and
 * out. Start records where each part rests and registers it with slide_, which both animations
 * then use. Show brings the word up to date before drawing from it, and Update keeps the countdown
 * moving while the panel is up. Leaving by a button goes through AnimatedHide, with the menu
 * change passed as the action to finish with.
 */
#include "menus/screens/MenuDailyTask.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/screens/DailyWordText.h"
#include "menus/screens/ScreenParts.h"
#include "progression/DailyTaskManager.h"
#include "services/ZKConsentForm.h"
#include "world/csKorrin.h"

// The sign of a reward carries its currency: -5 reads "5 GEMS" and 500 reads "500 COINS". The
// index is checked first, because there may be more panels than rewards.
void MenuDailyTask::TaskPanel::UpdateInfo(int pos) {
    if (pos < 0 || pos >= static_cast<int>(PlayerData::DailyRewards.size())) return;
    const int reward = PlayerData::DailyRewards[static_cast<std::size_t>(pos)];
    if (engine::UIText* text = Prize.Get()) text->SetText(std::to_string(std::abs(reward)) + (reward < 0 ? " GEMS" : " COINS"));
    const DailyTaskManager* words = DailyTaskManager::Manager.Get();
    // CurrentDay counts from zero, so a value of 2 ticks panels 0 and 1 and leaves 2 open. Without
    // a manager the tick is hidden.
    screenparts::SetActive(CompleteTick, words != nullptr && pos < words->CurrentDay);
}

void MenuDailyTask::Start() {
    screenparts::OnClick(this, BackButton, &MenuDailyTask::BackButtonOnClick);
    screenparts::OnClick(this, DailyTaskButton, &MenuDailyTask::DailyTaskButtonOnClick);
    screenparts::OnClick(this, MissionsButton, &MenuDailyTask::MissionsButtonOnClick);
    screenparts::OnClick(this, Achievements, &MenuDailyTask::AchievementsButtonOnClick);
    using screenparts::RestOf;
    // Rest positions are read before any slide has moved the objects; read later, an offscreen
    // place could be taken for the resting one.
    initialBackPosition = RestOf(BackButtonObject);
    initialDailyTaskPosition = RestOf(DailyTaskObject);
    initialMissionPosition = RestOf(MissionsObject);
    initialPanelPosition = RestOf(PanelObject);
    initialAchievementsPosition = RestOf(AchievementsObject);
    slide_.Add(BackButtonObject, initialBackPosition, ScreenSlide::Down);
    slide_.Add(MissionsObject, initialMissionPosition, ScreenSlide::Down);
    slide_.Add(DailyTaskObject, initialDailyTaskPosition, ScreenSlide::Down);
    slide_.Add(PanelObject, initialPanelPosition, ScreenSlide::Up);
    slide_.Add(AchievementsObject, initialAchievementsPosition, ScreenSlide::Down);
    UpdatePanels();
}

void MenuDailyTask::UpdatePanels() {
    for (std::size_t pos = 0; pos < TaskPanels.size(); ++pos) TaskPanels[pos].UpdateInfo(static_cast<int>(pos));
}

void MenuDailyTask::Update() {
    // The label only matters while the screen is up.
    if (IsPanelShowing()) UpdateTimeRemaining();
}

// Rewrites the label only when the second changes, not on every frame. With 3725 seconds left the
// remainder is 5, and further calls return early until it becomes 4.
void MenuDailyTask::UpdateTimeRemaining() {
    const long long left = dailyword::SecondsToMidnight();
    const int second = static_cast<int>(left % 60);
    if (second == m_PreviousSecond) return;
    m_PreviousSecond = second;
    if (engine::UIText* label = TimeRemainingLabel.Get()) label->SetText(dailyword::Countdown(left));
}

void MenuDailyTask::Show() {
    IMenu::Show();
    // A new calendar day brings its word before anything of the old one is drawn.
    if (DailyTaskManager* words = DailyTaskManager::Manager.Get()) words->CheckForWordReset();
    UpdatePanels();
    dailyword::ShowPrize(Prize, PrizeCoin, PrizeGem);
    // The two holders take opposite values of one flag, so the word and the day-complete notice
    // are never switched on together.
    screenparts::SetActive(WODHolder, DailyTaskManager::SpawningLetters);
    screenparts::SetActive(DayCompleteHolder, !DailyTaskManager::SpawningLetters);
    StartRoutine(AnimatedShow());
    PlayerData::SetShowingNewDailyMissionTag(false);
    PositionWOD();
    // The label shows the time left from the first frame, not from the next change of second.
    m_PreviousSecond = -1;
    UpdateTimeRemaining();
}

void MenuDailyTask::PositionWOD() { dailyword::PositionWOD(WODOutline, WOD); }

// Puts the registered parts at their offscreen places at once, without a tween.
void MenuDailyTask::ResetAnimationTransforms() { slide_.PlaceAway(YOffscreenOffset); }

engine::Routine MenuDailyTask::AnimatedShow() { return slide_.In(AnimatingMenu, YOffscreenOffset, TWEEN_POSITION_TIME); }

// The action is moved on to slide_.Out, so the caller's menu change travels with the slide instead
// of running here.
engine::Routine MenuDailyTask::AnimatedHide(std::function<void()> finishAction) {
    return slide_.Out(AnimatingMenu, YOffscreenOffset, TWEEN_POSITION_TIME, std::move(finishAction));
}

void MenuDailyTask::BackButtonOnClick() {
    // A press during a slide is dropped, so a second hide cannot start and pop another menu.
    if (AnimatingMenu) return;
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide([] {
        // The manager is looked up when the action runs, not when the button is pressed, so one
        // that has gone by then is simply skipped.
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    }));
}

void MenuDailyTask::MissionsButtonOnClick() {
    if (AnimatingMenu) return;
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) {
            // This screen is popped before the missions menu is displayed; in the opposite order
            // the pop would fall on the new menu.
            menus->PopMenu();
            menus->DisplayMissionsMenu();
        }
    }));
}

// The device's back action is ignored while the consent form is up, and otherwise shares the
// button's path, including its guard against a running slide.
void MenuDailyTask::OnBackButtonPressed() {
    if (!ZKConsentForm::showing) BackButtonOnClick();
}

void MenuDailyTask::StartCameraTransition() {
    if (csKorrin* korrin = csKorrin::Instance.Get()) korrin->ApplyCameraTransform(korrin->MenuCamTransforms.Missions);
}
