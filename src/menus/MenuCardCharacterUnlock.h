#pragma once

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "menus/IMenu.h"
#include "progression/Tokens.h"
#include "runner/ZIZCharaceBikeManager.h"

// The card that reveals a character or a hoverboard the player has just unlocked with its
// tokens: the model idles over a spinning starburst while a sting plays and the music fades
// back in. A tap closes it.
class MenuCardCharacterUnlock : public IMenu {
public:
    VELLORA_FIELDS(MenuCardCharacterUnlock);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, TapToContinue);
    VELLORA_FIELD(engine::Ref<ZIZCharaceBikeManager>, CharacterBikeManager);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, CharacterHolder);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, Starburst);
    // The roster position of the model the card shows; the unlocked token only decides whether
    // it is a character or a board.
    VELLORA_FIELD(int, characterToShow, 0);

    static constexpr float kBoardHeight = 0.25f;

    engine::Ref<engine::GameObject> m_PlayerObject;
    bool isBike = false;

    // Takes the unlocked token's kind: tokens 3 to 5 are those of hoverboards.
    void SetCharacter(Tokens::TokenType UnlockedCharacterType);
    void Start() override;
    void Show() override;
    void OnBackButtonPressed() override;

    void TapToContinueOnClick();
    engine::Routine FadeInMusic();
};
