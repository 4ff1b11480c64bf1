#pragma once

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

// One heroine's button on the character select screen's bar. The row reaches its screen through
// MenuCharacterSelect::menuCharacterSelect, as the bar's buttons know nothing else.
struct CharacterSelectCharacterData {
    VELLORA_FIELDS(CharacterSelectCharacterData);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, CharacterSprite);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, GreenTick);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, GreyTick);
    VELLORA_FIELD(int, CharacterId, 0);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, CharacterButton);
    // Filled from the model registry when the screen starts.
    VELLORA_FIELD(int, costumeCount, 0);

    void CharacterButtonOnPress();
    void InitCostume();
    void SetCostumes();
    void SetPadlock(int charId);
    void CheckIfCharacterOwned();
    void SetGreenTick(int id);
};

// One board's button on the board bar.
struct CharacterSelectBikeData {
    VELLORA_FIELDS(CharacterSelectBikeData);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, BikeSprite);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, GreenTick);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, GreyTick);
    VELLORA_FIELD(int, BikeId, 0);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, BikeButton);

    void BikeButtonOnPress();
    void SetCostumes();
    void CheckIfBikeOwned();
    void SetGreenTick(int id);
};
