/*
 * Turns presses on the character and board bars into previews on the select screen, and sets the
 * ticks on the rows. A press asks the screen for the item in costume 0 and then arranges the
 * outfit toggles to suit it. The screen is looked up on each call, and a press does nothing while
 * none is registered.
 */
#include "menus/screens/CharacterSelectRows.h"

#include "foundation/persistence/CharacterData.h"
#include "foundation/persistence/HoverboardData.h"
#include "foundation/persistence/PlayerData.h"
#include "menus/screens/MenuCharacterSelect.h"
#include "menus/screens/ScreenParts.h"

namespace {

MenuCharacterSelect* Screen() { return MenuCharacterSelect::menuCharacterSelect.Get(); }

}  // namespace

void CharacterSelectCharacterData::CharacterButtonOnPress() {
    MenuCharacterSelect* screen = Screen();
    if (screen == nullptr) return;
    screen->MakeCharacter(CharacterId, 0);
    SetCostumes();
}

void CharacterSelectCharacterData::SetCostumes() {
    MenuCharacterSelect* screen = Screen();
    if (screen == nullptr) return;
    // -1 matches no toggle, so all of them are off until costume 0 is turned on below.
    screen->SetOutfits(costumeCount, -1);
    SetPadlock(CharacterId);
    screen->TurnOutfitOn(0);
}

// The tab calls this on every row, so the id test lets just the saved heroine's row arrange the
// shared toggles, with her saved costume on instead of costume 0.
void CharacterSelectCharacterData::InitCostume() {
    MenuCharacterSelect* screen = Screen();
    if (screen == nullptr || CharacterId != PlayerData::CharacterSelected()) return;
    screen->SetOutfits(costumeCount, -1);
    SetPadlock(CharacterId);
    screen->TurnOutfitOn(PlayerData::CharacterCostumeSelected());
}

void CharacterSelectCharacterData::SetPadlock(int charId) {
    MenuCharacterSelect* screen = Screen();
    if (screen == nullptr || charId != CharacterId) return;
    if (const CharacterData* character = CharacterData::GetDataForID(CharacterId))
        screen->SetOutfitPadlocks(*character);
}

void CharacterSelectCharacterData::CheckIfCharacterOwned() {
    // Costume 0 decides whether the heroine is owned; an id without data hides the tick.
    const CharacterData* character = CharacterData::GetDataForID(CharacterId);
    screenparts::SetActive(GreyTick, character != nullptr && character->IsUnlocked(0));
}

void CharacterSelectCharacterData::SetGreenTick(int id) { screenparts::SetActive(GreenTick, id == CharacterId); }

void CharacterSelectBikeData::BikeButtonOnPress() {
    MenuCharacterSelect* screen = Screen();
    if (screen == nullptr) return;
    screen->MakeBike(BikeId, 0);
    SetCostumes();
}

void CharacterSelectBikeData::SetCostumes() {
    if (MenuCharacterSelect* screen = Screen()) screen->HideOutfits();
}

void CharacterSelectBikeData::CheckIfBikeOwned() {
    const HoverboardData* board = HoverboardData::GetDataForID(BikeId);
    screenparts::SetActive(GreyTick, board != nullptr && board->IsUnlocked());
}

void CharacterSelectBikeData::SetGreenTick(int id) { screenparts::SetActive(GreenTick, id == BikeId); }
