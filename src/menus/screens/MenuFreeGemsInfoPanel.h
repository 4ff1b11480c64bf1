/*
 * Declares the menu panel that hands out the gift, with its button handlers, its show and hide
 * routines and a flag that tells other code whether it is animating.
 */
#pragma once

#include <functional>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "menus/IMenu.h"
#include "menus/widgets/ButtonEventHandler.h"

// A panel that gives the player 5 gems, once per installation, when its button is pressed.
class MenuFreeGemsInfoPanel : public IMenu {
    VELLORA_FIELDS(MenuFreeGemsInfoPanel);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, ScaleParent);
    VELLORA_FIELD(engine::Ref<ButtonEventHandler>, ButtonGetFreeGems);

    static constexpr const char* AwardedKey = "AwardedSaveMe";
    static constexpr int FreeGems = 5;

    void Start() override;
    void Show() override;

    void ButtonGetFreeGemsOnClick(ButtonEventHandler* sender, const ButtonEventArgs* e);
    void BackButtonOnClick(ButtonEventHandler* sender, const ButtonEventArgs* e);
    engine::Routine AnimatedShow();
    // The callback is taken by value, so a coroutine body keeps its own copy across its waits.
    engine::Routine AnimatedHide(std::function<void()> finishAction);

    bool IsAnimating() const { return m_Animating; }

private:
    // Private, and read from outside through IsAnimating.
    bool m_Animating = false;
};
