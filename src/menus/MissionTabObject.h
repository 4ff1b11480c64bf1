#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

class Mission;

// One mission row of a screen: the description, the star graphic of the mission's level, the
// progress against the goal, the SKIP or COMPLETE button and the completion animation that
// scrolls the row off to the right and back from the left with the mission that replaced it.
// A row is a record of the screen that holds it; the animation runs on the run controller, so
// it goes on while screens are pushed over the row's screen, and it stops touching the row once
// the screen (the owner) is gone.
struct MissionTabObject {
    VELLORA_FIELDS(MissionTabObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ParentObject);
    VELLORA_FIELD(engine::Ref<engine::UIText>, Description);
    VELLORA_FIELD(engine::Ref<engine::UIText>, Skip);
    VELLORA_FIELD(engine::Ref<engine::UIText>, SkipBack);
    VELLORA_FIELD(engine::Ref<engine::UIText>, Progress);
    VELLORA_FIELD(std::vector<engine::Ref<engine::GameObject>>, Stars);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, SkipMissionButton);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, SkipMission);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, CompleteMission);
    // The width the description is broken into lines to fit; 0 keeps it on one line.
    VELLORA_FIELD(float, DescriptionWidth, 0.0f);

    // The rest position before it is captured.
    static constexpr glm::vec3 kUncaptured{0.0f, 1000.0f, 0.0f};
    // How far aside the row scrolls: past the edge of the widest window.
    static constexpr float kScrollX = 1700.0f;

    const Mission* currentMission = nullptr;
    const Mission* nextMission = nullptr;
    glm::vec3 startPos = kUncaptured;
    int activeStars = 0;
    bool IsAnimating = false;

    // The screen whose row this is; the animation stops once it is destroyed.
    void SetOwner(engine::Component* owner) { owner_ = owner; }

    void UpdateWithMission(const Mission& mission, bool resetPos);
    void ResetToStartPos();
    void AnimateComplete(const Mission& next);
    engine::Routine ScaleUpDown(engine::Ref<engine::GameObject> objToScale, glm::vec3 scaleTo, float time);
    engine::Routine ScrollOffThenOnScreen(engine::Ref<engine::GameObject> objToScroll, glm::vec3 posOffScreenRight,
                                          glm::vec3 posOffScreenLeft, float time);

private:
    bool OwnerAlive() const { return owner_.Get() != nullptr; }

    engine::Ref<engine::Component> owner_;
};
