/*
 * Shows the missions after a run, swaps completed ones for their successors and then leads on to
 * the high score screen or the results. Show fills the tabs and queues the swap animations before
 * starting the panel's slide-in. Rank and mission changes are saved as soon as the tabs are
 * processed and again when the bar finishes. MissionsAnimating blocks leaving during either slide.
 */
#include "menus/screens/MenuMissionsComplete.h"

#include "engine/core/Transform.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "menus/screens/ScreenParts.h"
#include "progression/Mission.h"
#include "services/ZKConsentForm.h"

namespace {

constexpr float kSlideTime = 0.4f;

glm::vec3 RestOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* go = object.Get();
    return go != nullptr ? go->transform()->LocalPosition() : glm::vec3(0.0f);
}

void Place(const engine::Ref<engine::GameObject>& object, const glm::vec3& at) {
    if (engine::GameObject* go = object.Get()) go->transform()->SetLocalPosition(at);
}

}  // namespace

void MenuMissionsComplete::Start() {
    MissionRankPanel::Start();
    initialContinuePosition = RestOf(ContinueObject);
    initialPanelPosition = RestOf(PanelObject);
    // The button shares the back key's handler, so both obey the same checks.
    screenparts::OnClick(this, ContinueButton, &MenuMissionsComplete::OnBackButtonPressed);
}

void MenuMissionsComplete::SetBarExternal() {
    SetMultiplierText(Mission::CurrentRank);
    SetBarToRankState();
}

void MenuMissionsComplete::Show() {
    MissionRankPanel::Show();
    ResetMissionTabsForAnimation();
    UpdateAllMissionTabs();
    StartRoutine(AnimatedShow());
    if (engine::UIButton* gems = Gems.Get()) gems->gameObject()->SetActive(!ZKConsentForm::isGermany());
}

// Puts the continue button below its rest position and the panel above it by the same distance,
// matching where AnimatedHide ends.
void MenuMissionsComplete::ResetMissionTabsForAnimation() {
    Place(ContinueObject, initialContinuePosition - glm::vec3(0.0f, YOffscreenOffset, 0.0f));
    Place(PanelObject, initialPanelPosition + glm::vec3(0.0f, YOffscreenOffset, 0.0f));
}

// Works in two passes around the change of mission set. The first shows the missions as the run
// left them and notes which reached their goal; the second animates in what now fills those slots.
// Slots without a tab are left out.
void MenuMissionsComplete::UpdateAllMissionTabs() {
    bool completed[3] = {false, false, false};
    for (int abc = 0; abc < 3 && abc < static_cast<int>(MissionTabs.size()); ++abc) {
        Mission* mission = SlotMission(abc);
        if (mission == nullptr) continue;
        MissionTabs[static_cast<std::size_t>(abc)].UpdateWithMission(*mission, true);
        // Noted before the set is updated, because afterwards the slot may hold a different
        // mission and its completion could no longer be read from it.
        completed[abc] = mission->Progress() >= static_cast<float>(mission->Goal());
    }
    Mission::UpdateCurrentMissionSet();
    float wait = 0.5f;
    for (int abc = 0; abc < 3 && abc < static_cast<int>(MissionTabs.size()); ++abc) {
        if (!completed[abc]) continue;
        if (Mission* next = SlotMission(abc)) StartRoutine(SlideIn(MissionTabs[static_cast<std::size_t>(abc)], *next, wait));
        StartBarRoutine(0, Mission::StarsInRank, Mission::CurrentRank);
        // Staggers the animations by completed slot: three completions wait 0.5, 0.8 and 1.1
        // seconds. If only the second and third are complete, they wait 0.5 and 0.8.
        wait = abc == 0 ? 0.8f : wait + 0.3f;
    }
    Mission::M_IsRankDirty = true;
    PlayerData::SaveAll();
}

// The tab and mission are held by reference across the wait, so both must stay alive and in place
// until it ends; resizing MissionTabs in that time would leave the reference dangling.
engine::Routine MenuMissionsComplete::SlideIn(MissionTabObject& tabObject, const Mission& mission, float waitTime) {
    co_await engine::WaitSeconds{waitTime};
    tabObject.AnimateComplete(mission);
}

engine::Routine MenuMissionsComplete::AnimatedShow() {
    MissionsAnimating = true;
    ResetMissionTabsForAnimation();
    ZKUtility::TweenPositionEaseInOut(ContinueObject.Get(), kSlideTime, initialContinuePosition);
    ZKUtility::TweenPositionEaseInOut(PanelObject.Get(), kSlideTime, initialPanelPosition);
    co_await engine::WaitSeconds{kSlideTime};
    MissionsAnimating = false;
}

engine::Routine MenuMissionsComplete::AnimatedHide(std::function<void()> finishAction) {
    MissionsAnimating = true;
    ZKUtility::TweenPositionEaseInOut(ContinueObject.Get(), kSlideTime,
                                      initialContinuePosition - glm::vec3(0.0f, YOffscreenOffset, 0.0f));
    ZKUtility::TweenPositionEaseInOut(PanelObject.Get(), kSlideTime,
                                      initialPanelPosition + glm::vec3(0.0f, YOffscreenOffset, 0.0f));
    co_await engine::WaitSeconds{kSlideTime};
    // Cleared before the callback runs, so the callback finds the screen no longer marked as
    // animating.
    MissionsAnimating = false;
    if (finishAction) finishAction();
}

void MenuMissionsComplete::OnBackButtonPressed() {
    if (MissionsAnimating || ZKConsentForm::showing) return;
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide([] {
        NMenuManager* menus = NMenuManager::Manager.Get();
        if (menus == nullptr) return;
        if (GameData::HitHighscore) {
            // A new best score goes to its own screen first, and the argument is true when the run
            // gave a mystery box or unlocked Santa.
            menus->DisplayMenuHighScore(GameData::GotMysteryBoxThisRun || GameData::UnlockedSanta);
        } else {
            menus->OnDeathMenuShow(false);
        }
        // A scene without the screen asked for leaves nothing to show: the run's end goes back
        // to the menus, as it does when a run ends with no end screen.
        menus->BackToMenusAfterRun();
    }));
}

// Marks the rank as changed and saves again once the bar has finished, in addition to the save
// made when the tabs were processed.
void MenuMissionsComplete::OnBarRoutineEnd() {
    Mission::M_IsRankDirty = true;
    PlayerData::SaveAll();
}
