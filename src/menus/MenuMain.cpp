#include "menus/MenuMain.h"

#include "foundation/persistence/CharacterData.h"
#include "foundation/persistence/HoverboardData.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"

void MenuMain::TapToPlayOnClick(bool isGirl) {
    SaveFirstPlay(isGirl);
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PlayGame();
}

void MenuMain::SaveFirstPlay(bool isGirl) {
    if (PlayerData::PlayedBefore()) return;
    const int character = isGirl ? 3 : 0;
    const int board = isGirl ? 2 : 0;
    PlayerData::SetCharacterSelected(character);
    PlayerData::SetCharacterCostumeSelected(0);
    PlayerData::SetBikeSelected(board);
    if (isGirl) PlayerData::SetGliderSelected(2);
    GameData::CurrentBikeCostume = 0;
    if (CharacterData* heroine = CharacterData::GetDataForID(character)) heroine->UnlockAndSelect(0);
    if (HoverboardData* hoverboard = HoverboardData::GetDataForID(board)) hoverboard->UnlockAndSelect();
    // Stored at once (and flushed): the first-time start tile is for the very first run only.
    PlayerData::SetPlayedBefore(true);
}
