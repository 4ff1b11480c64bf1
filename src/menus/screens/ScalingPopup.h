#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "menus/IMenu.h"

// A small popup whose holder grows from nothing when it shows and shrinks back to nothing
// before it is popped. Taps on its close buttons are refused while it grows or shrinks, and
// while its panel is off.
class ScalingPopup : public IMenu {
    VELLORA_FIELDS(ScalingPopup);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, CloseButton);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, Holder);
    VELLORA_FIELD(glm::vec3, startScale, 1.0f, 1.0f, 1.0f);

    static constexpr float TWEEN_TIME = 0.3f;

    void Start() override;
    void Show() override;
    void OnBackButtonPressed() override;

    void BackButtonOnClick();
    void ResetForAnimation();
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);

    bool IsAnimating() const { return isAnimating; }

protected:
    // What closing leads to once the holder has shrunk; by default the screen underneath.
    virtual void Closed();

    bool isAnimating = false;
};
