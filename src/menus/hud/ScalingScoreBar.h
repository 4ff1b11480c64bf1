#pragma once

#include "engine/core/DeclaredFields.h"
#include "engine/core/Ref.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"

namespace hud {

// The backing of a read-out that stretches with its text: the middle piece widens by one step
// per character, and the left cap follows the middle's far end. The right cap stays put.
struct ScalingScoreBar {
    VELLORA_FIELDS(ScalingScoreBar);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, BarLeft);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, BarRight);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, BarCenter);
    VELLORA_FIELD(engine::Ref<engine::UIText>, Score);

    // Room the end caps' rounding takes, in characters.
    static constexpr float kCapRoom = 1.66f;

    void ScaleIt();
};

}  // namespace hud
