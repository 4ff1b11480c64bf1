/*
 * Declares a page whose bars and background are either placed out of view at once or moved by
 * tweens. AnimatedShow starts its tweens and returns, while AnimatedHide is a routine because the
 * page may be popped only after the slide-out has had its time.
 */
#pragma once

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "menus/IMenu.h"
#include "menus/widgets/ButtonEventHandler.h"

// The get-more-coins page: the coin and gem totals between a top and a bottom bar that slide
// in over a background that fades in.
class MenuGetJar : public IMenu {
    VELLORA_FIELDS(MenuGetJar);
    VELLORA_FIELD(engine::Ref<ButtonEventHandler>, BackButton);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CurrentCoinsLabel);
    VELLORA_FIELD(engine::Ref<engine::UIText>, CurrentGemsLabel);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, BackgroundSprite);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, TopAnchorOffsetObject);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, BottomAnchorOffsetObject);

    static constexpr float TWEEN_COLOR_TIME = 0.4f;

    void Start() override;
    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void BackButtonOnClick(ButtonEventHandler* sender, const ButtonEventArgs* e);
    void UpdateCoins();
    void AnimatedShow();
    engine::Routine AnimatedHide();

    bool IsAnimating() const { return m_AnimatingMenu; }

private:
    void PutBarsAway();

    // True from the start of AnimatedHide until the menu has been popped. The slide-in leaves it
    // false, so IsAnimating does not report the opening.
    bool m_AnimatingMenu = false;
};
