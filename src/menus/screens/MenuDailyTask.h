#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "menus/IMenu.h"
#include "menus/screens/ScreenSlide.h"

// The daily task screen: today's word with the letters collected so far, the prize for
// finishing it, the five days of the prize streak with a tick on each one done, and the time
// left until local midnight brings the next word. Reached from the missions screen's tab, and
// back by its own; its buttons slide up from below and its panel down from above.
class MenuDailyTask : public IMenu {
public:
    // One day of the streak: that day's prize and its tick.
    struct TaskPanel {
        VELLORA_FIELDS(TaskPanel);
        VELLORA_FIELD(engine::Ref<engine::UIText>, Prize);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, CompleteTick);

        void UpdateInfo(int pos);
    };

    VELLORA_FIELDS(MenuDailyTask);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, BackButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, MissionsButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, DailyTaskButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Achievements);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, BackButtonObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, DailyTaskObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, PanelObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, MissionsObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, AchievementsObject);
    // While off screen, the buttons rest this far below their places and the panel this far above.
    VELLORA_FIELD(float, YOffscreenOffset, 10.0f);
    VELLORA_FIELD(engine::Ref<engine::UIText>, TimeRemainingLabel);
    VELLORA_FIELD(engine::Ref<engine::UIText>, WOD);
    VELLORA_FIELD(engine::Ref<engine::UIText>, WODOutline);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, WODHolder);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, DayCompleteHolder);
    VELLORA_FIELD(engine::Ref<engine::UIText>, Prize);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, PrizeCoin);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, PrizeGem);
    // The days of the streak in order; days past the prize table are left alone.
    VELLORA_FIELD(std::vector<TaskPanel>, TaskPanels);

    void Start() override;
    void Update() override;
    void Show() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void BackButtonOnClick();
    void MissionsButtonOnClick();
    void DailyTaskButtonOnClick() {}
    void AchievementsButtonOnClick() {}

    void PositionWOD();
    void ResetAnimationTransforms();
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);

    glm::vec3 initialBackPosition{0.0f};
    glm::vec3 initialDailyTaskPosition{0.0f};
    glm::vec3 initialMissionPosition{0.0f};
    glm::vec3 initialPanelPosition{0.0f};
    glm::vec3 initialAchievementsPosition{0.0f};
    int m_PreviousSecond = -1;
    bool AnimatingMenu = false;

private:
    void UpdatePanels();
    void UpdateTimeRemaining();

    ScreenSlide slide_;
};
