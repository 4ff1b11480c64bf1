#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "menus/screens/MissionRankPanel.h"
#include "menus/screens/ScreenSlide.h"

// The missions screen of the front end: the three active missions with their paid skips, the
// rank panel and tabs to the daily task. Opening it cashes in any mission already at its goal
// at once. Its back button and tabs slide up from below and its panel down from above when it
// opens, and back out before it leaves.
class MenuMissions : public MissionRankPanel {
    VELLORA_FIELDS(MenuMissions, MissionRankPanel);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Back);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Missions);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, DailyTask);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Achievements);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, BackObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, MissionsObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, DailyTaskObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, AchievementsObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, PanelObject);
    // While off screen, the buttons rest this far below their places and the panel this far above.
    VELLORA_FIELD(float, YOffscreenOffset, 10.0f);

    void Start() override;
    void Show() override;
    void OnBackButtonPressed() override;

    void BackButtonOnClick();
    void MissionsButtonOnClick() {}
    void DailyTaskButtonOnClick();
    void AchievementsButtonOnClick() {}

    void ResetMissionTabsForAnimation();
    void UpdateAllMissionTabs();
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);

    glm::vec3 initialBackPosition{0.0f};
    glm::vec3 initialMissionPosition{0.0f};
    glm::vec3 initialDailyTaskPosition{0.0f};
    glm::vec3 initialPanelPosition{0.0f};
    glm::vec3 initialAchievementsPosition{0.0f};

protected:
    bool PulsesCoinTotal() const override { return true; }
    bool FillsDownToEmpty() const override { return true; }
    bool RefreshesWalletOnSkip() const override { return true; }

private:
    ScreenSlide slide_;
};
