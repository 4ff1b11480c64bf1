#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "progression/Tokens.h"

// Raised by a screen request that the concrete manager does not answer.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The screen requests a screen may make of the menu manager. Each one raises its
// not-implemented error here; the concrete manager answers the ones it knows.
class IMenuManager : public engine::Behaviour {
public:
    virtual void PopMenu();
    virtual void DisplayMainMenu();
    virtual void DisplaySettingsMenu();
    virtual void DisplayMoreCoinsMenu();
    virtual void DisplayAchievementsMenu();
    virtual void DisplayDailyTaskMenu();
    virtual void DisplayLevelEndMenu();
    virtual void DisplayMissionsMenu();
    virtual void DisplayPauseMenu();
    virtual void DisplayPlayMenu();
    virtual void DisplayShopMenu(int coinOrGem, const std::string& screenFrom, std::function<void()> coinUpdate);
    virtual void DisplayGetJarMenu();
    virtual void DisplayNotEnoughGemsMenu();
    virtual void HideNotEnoughGemsMenu();
    virtual void DisplayCharacterSelect();
    virtual void DisplayFreeCoinsGemsMenu();
    virtual void DisplayFriendsMenu();
    virtual void DisplayMissionCompleteMenu(bool gotMysteryBox);
    virtual void DisplayMenuHighScore(bool gotMysteryBox);
    virtual void DisplaySantaPopup(bool hide);
    virtual void DisplayMonthlyPopup();
    virtual void DisplayMenuMysteryCard();
    virtual void DisplayMenuMysteryCard(bool gotSanta);
    virtual void DisplayMenuMysteryCardPopup(bool hide);
    virtual void DisplayMenuCardCharacterUnlock(Tokens::TokenType UnlockedCharacterType);
};
