#pragma once

#include <vector>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows one of its objects at a time, moving on to the next every TimeBetweenFlashes seconds.
class FlashSprite : public engine::Behaviour {
public:
    VELLORA_FIELDS(FlashSprite);
    VELLORA_FIELD(std::vector<engine::Ref<engine::GameObject>>, ButtonsToFlashBetween);
    VELLORA_FIELD(float, TimeBetweenFlashes, 0.5f);

    float timeSinceFlash = 0.0f;
    int currentFrame = 0;

    void Start() override;
    void Update() override;

private:
    void SetShown(int index, bool shown);
};
