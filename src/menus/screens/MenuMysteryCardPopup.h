#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "menus/IMenu.h"

// The offer of a free mystery card for watching a video, opened from the main menu. After the
// video the card screen opens over it; when that closes, the popup scales in again.
class MenuMysteryCardPopup : public IMenu {
    VELLORA_FIELDS(MenuMysteryCardPopup);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, BuyNow);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, Close);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, Holder);
    // The body's scale when shown.
    VELLORA_FIELD(glm::vec3, startScale, 1.0f, 1.0f, 1.0f);

    static constexpr float kScaleTime = 0.3f;

    void Start() override;
    void Show() override;
    void OnBackButtonPressed() override;

    void BuyButtonOnClick();
    void BackButtonOnClick();
    void GoToShop();

    void ResetForAnimation();
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);

    bool isAnimating = false;
};
