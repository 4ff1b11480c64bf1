#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"

// Gives a UI button its click sound: a standard click or a back click, heard whenever the button
// is clicked while this component is enabled.
class ButtonSoundController : public engine::Behaviour {
public:
    enum class BUTTON_TYPE : int { STANDARD_BUTTON = 0, BACK_BUTTON = 1, NONE = 2 };

    BUTTON_TYPE ButtonType = BUTTON_TYPE::STANDARD_BUTTON;
    // The button it serves: the one on its own object unless the scene names another.
    engine::Ref<engine::UIButton> uiItem;

    void OnEnable() override;
    void OnDisable() override;
    void PlayClickSound();

    bool Subscribed() const { return token_ != 0; }

private:
    engine::Ref<engine::UIButton> subscribedTo_;
    engine::Event<>::Token token_ = 0;
};
