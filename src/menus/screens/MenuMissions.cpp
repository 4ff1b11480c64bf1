/*
 * Opens the missions screen, slides its parts in and out and leads back or on to the daily task.
 * Start records the rest positions and registers each part with slide_, which then does the
 * placing and both slides. The exits wait for the slide-out before touching the menu stack, and
 * MissionsAnimating turns away presses while a slide is running.
 */
#include "menus/screens/MenuMissions.h"

#include <utility>

#include "foundation/audio/GameAudioController.h"
#include "menus/NMenuManager.h"
#include "menus/screens/ScreenParts.h"
#include "progression/Mission.h"
#include "services/ZKConsentForm.h"

void MenuMissions::Start() {
    MissionRankPanel::Start();
    using screenparts::RestOf;
    // Rest positions are read here, before Show places anything away; read later, they would make
    // the parts slide to the wrong spots.
    initialBackPosition = RestOf(BackObject);
    initialMissionPosition = RestOf(MissionsObject);
    initialDailyTaskPosition = RestOf(DailyTaskObject);
    initialPanelPosition = RestOf(PanelObject);
    initialAchievementsPosition = RestOf(AchievementsObject);
    slide_.Add(BackObject, initialBackPosition, ScreenSlide::Down);
    slide_.Add(MissionsObject, initialMissionPosition, ScreenSlide::Down);
    slide_.Add(DailyTaskObject, initialDailyTaskPosition, ScreenSlide::Down);
    slide_.Add(AchievementsObject, initialAchievementsPosition, ScreenSlide::Down);
    slide_.Add(PanelObject, initialPanelPosition, ScreenSlide::Up);
    screenparts::OnClick(this, Back, &MenuMissions::BackButtonOnClick);
    screenparts::OnClick(this, Missions, &MenuMissions::MissionsButtonOnClick);
    screenparts::OnClick(this, DailyTask, &MenuMissions::DailyTaskButtonOnClick);
    screenparts::OnClick(this, Achievements, &MenuMissions::AchievementsButtonOnClick);
}

void MenuMissions::Show() {
    MissionRankPanel::Show();
    // Placed away first, so the parts do not appear at rest before the slide begins.
    ResetMissionTabsForAnimation();
    UpdateAllMissionTabs();
    // The rank is read after the tabs have been updated, so the text and the bar show the state
    // they leave behind.
    SetMultiplierText(Mission::CurrentRank);
    StartRoutine(AnimatedShow());
    SetBarToRankState();
}

void MenuMissions::ResetMissionTabsForAnimation() { slide_.PlaceAway(YOffscreenOffset); }

void MenuMissions::UpdateAllMissionTabs() {
    UpdateMissionTabA();
    UpdateMissionTabB();
    UpdateMissionTabC();
}

// Returns the slide's own routine for the caller to start; calling this without StartRoutine is
// not how the screen opens.
engine::Routine MenuMissions::AnimatedShow() { return slide_.In(MissionsAnimating, YOffscreenOffset, TWEEN_POSITION_TIME); }

engine::Routine MenuMissions::AnimatedHide(std::function<void()> finishAction) {
    return slide_.Out(MissionsAnimating, YOffscreenOffset, TWEEN_POSITION_TIME, std::move(finishAction));
}

void MenuMissions::BackButtonOnClick() {
    if (MissionsAnimating) return;
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    }));
}

void MenuMissions::DailyTaskButtonOnClick() {
    if (MissionsAnimating) return;
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) {
            // This screen is popped before the next is shown, so the daily task takes its place on
            // the stack instead of lying over it.
            menus->PopMenu();
            menus->DisplayDailyTaskMenu();
        }
    }));
}

void MenuMissions::OnBackButtonPressed() {
    // The consent form holds back the key here, while the animation check is left to the shared
    // handler.
    if (!ZKConsentForm::showing) BackButtonOnClick();
}
