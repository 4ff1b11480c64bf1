#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "menus/screens/MissionRankPanel.h"

// The screen after a run in which a mission was completed. Opening it cashes the completed
// missions in: each completed row plays its completion in turn and the rank bar runs from the
// state before the run to the new one. Continue leads on to the high score or the results.
class MenuMissionsComplete : public MissionRankPanel {
    VELLORA_FIELDS(MenuMissionsComplete, MissionRankPanel);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ContinueObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, PanelObject);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ContinueButton);
    // While off screen, Continue rests this far below its place and the panel this far above.
    VELLORA_FIELD(float, YOffscreenOffset, 10.0f);

    void Start() override;
    void Show() override;
    void OnBackButtonPressed() override;

    // Sets the rank panel from the current rank state without animation.
    void SetBarExternal();
    void ResetMissionTabsForAnimation();
    void UpdateAllMissionTabs();
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);
    engine::Routine SlideIn(MissionTabObject& tabObject, const Mission& mission, float waitTime);

    glm::vec3 initialContinuePosition{0.0f};
    glm::vec3 initialPanelPosition{0.0f};

protected:
    bool PulsesCoinTotal() const override { return false; }
    bool FillsDownToEmpty() const override { return false; }
    bool RefreshesWalletOnSkip() const override { return false; }
    void OnBarRoutineEnd() override;
};
