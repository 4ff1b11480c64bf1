#pragma once

#include "engine/core/DeclaredFields.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIScrollArea.h"

// Moves a scroll area back and forth over its sections, one section per TimeBetweenScrolls; a
// scroll by the player puts the next move off and the move after starts from where they left it.
class AutoScroll : public engine::Behaviour {
public:
    VELLORA_FIELDS(AutoScroll);
    VELLORA_FIELD(engine::Ref<engine::UIScrollArea>, scrollView);
    VELLORA_FIELD(int, NumberOfScrollSections, 0);
    VELLORA_FIELD(float, TimeToScroll, 0.5f);
    VELLORA_FIELD(float, TimeBetweenScrolls, 3.0f);

    int CurrentScrollSection = 0;
    int scrollPlus = 1;
    float timeSinceScroll = 0.0f;
    int scrollSection = 0;
    float prevScrollSection = 0.0f;
    float scrollTo = 0.0f;
    float scrollTime = 1.0f;

    void Start() override;
    void Update() override;
    void ScrollView_OnScroll();

private:
    void Step();
};
