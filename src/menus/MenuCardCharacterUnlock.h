#pragma once

#include "menus/IMenu.h"
#include "progression/Tokens.h"

// The card unlock screen. So far it keeps the token whose reward it is to show.
class MenuCardCharacterUnlock : public IMenu {
public:
    void SetCharacter(Tokens::TokenType type) { unlocked_ = type; }
    Tokens::TokenType Unlocked() const { return unlocked_; }

private:
    Tokens::TokenType unlocked_ = Tokens::TokenType::RUDOD;
};
