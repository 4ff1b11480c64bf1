#pragma once

#include <functional>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "menus/IMenu.h"

// A popup over the revival offer telling the player how many gems the revival still needs; it
// closes itself as soon as the run's wallet covers the price or the offer reports the revival
// paid. It is shown and hidden by the menu manager outside the screen stack, so the back key
// does not reach it: only its close button closes it by hand.
class MenuNotEnoughGems : public IMenu {
    VELLORA_FIELDS(MenuNotEnoughGems);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ScaleParent);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ButtonClose);
    VELLORA_FIELD(engine::Ref<engine::UIText>, NeedMore);

    // Set by the revival offer when a revival has been paid.
    bool GotEnoughGems = false;

    void Start() override;
    void Update() override;
    void Show() override;
    void OnBackButtonPressed() override;

    void CloseOnClick() { OnBackButtonPressed(); }
    void BackButtonOnClick();
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);

    bool IsAnimating() const { return m_Animating; }

private:
    bool m_Animating = false;
    // The shortfall the text shows, so it is rewritten only when it changes.
    int shownShortfall_ = -1;
};
