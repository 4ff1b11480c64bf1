/*
 * Equips or buys the item recorded by the preview code and keeps the wallet, the saved selection
 * and the list rows in agreement. EquipOnPress picks the board or character side from
 * bikesSelected, then equips what is owned or, on a plain press, asks CanAfford before unlocking
 * and charging. CanAfford and the charge must choose the currency by the same test, otherwise one
 * balance would be checked and the other reduced. Each press ends by redrawing the equip faces and
 * the totals, even when nothing was bought.
 */
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "foundation/persistence/CharacterData.h"
#include "foundation/persistence/HoverboardData.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "menus/screens/CurrencyBoxes.h"
#include "menus/screens/MenuCharacterSelect.h"
#include "progression/Achievements.h"
#include "services/ZKConsentForm.h"

// Returns -1 for a costume outside the price list, which cannot be mistaken for a price because
// real ones come back as magnitudes. With prices {0, -5000}, costume 1 costs 5000 and costume 2
// gives -1.
int MenuCharacterSelect::CoinPrice(const CharacterData& character, int costume) {
    if (costume < 0 || costume >= static_cast<int>(character.Price.size())) return -1;
    // The roster writes some costume prices as negative; the label shows the magnitude, and
    // that is what the player pays, never a payment to the player.
    return std::abs(character.Price[static_cast<std::size_t>(costume)]);
}

// Writes the board and its glider together, each with its costume, from the current selection
// fields, so those must already describe the item being equipped.
void MenuCharacterSelect::SaveBikeSelection() {
    PlayerData::SetBikeSelected(prevBikeSelected);
    GameData::CurrentBikeCostume = prevBikeCostumeSelected;
    PlayerData::SetGliderSelected(prevGliderSelected);
    GameData::CurrentGliderCostume = prevGliderCostumeSelected;
    DeactivateBikeTicks(prevBikeSelected);
}

// Takes the heroine and costume as arguments and passes the heroine to every row, so padlocks and
// ticks are refreshed for the same choice that was stored.
void MenuCharacterSelect::SaveCharacterSelection(int n, int k) {
    PlayerData::SetCharacterSelected(n);
    PlayerData::SetCharacterCostumeSelected(k);
    for (CharacterSelectCharacterData& row : CharacterDataArray) row.SetPadlock(n);
    DeactivateCharacterTicks(n);
}

// A double click may equip but never buys: fromDoubleClick blocks both purchase branches, so
// tapping a locked item twice spends nothing and opens no shortage prompt.
void MenuCharacterSelect::EquipOnPress(bool fromDoubleClick) {
    const bool gemsUsed = ZKConsentForm::isGermany();
    if (bikesSelected) {
        HoverboardData* board = HoverboardData::GetDataForID(prevBikeSelected);
        if (board == nullptr) {
            engine::Log::Warning("MenuCharacterSelect: board " + std::to_string(prevBikeSelected) +
                                 " is not in the roster");
        } else if (board->IsEquipped() || board->IsUnlocked()) {
            SaveBikeSelection();
        } else if (!fromDoubleClick && CanAfford(true, *board)) {
            Achievements::AddProgressToAchievements(AchievementType::BuyBike, 1.0f);
            board->UnlockAndSelect();
            if (gemsUsed && board->UsesGems) {
                GameData::GemsToSpend -= std::abs(board->GemPrice);
                PlayerData::SetGems(GameData::GemsToSpend);
            } else {
                // The stored coins are read back from localCoinsToSpend after SetCoinsToSpend, so
                // the saved figure follows the run's wallet. With 5000 coins and a board at 4500,
                // the new total passed in is 500.
                GameData::SetCoinsToSpend(GameData::localCoinsToSpend - std::abs(board->Price));
                PlayerData::SetCoins(GameData::localCoinsToSpend);
            }
            SaveBikeSelection();
            for (CharacterSelectBikeData& row : BikeDataArray) row.CheckIfBikeOwned();
            // The unlock was flushed by itself; the charge is flushed with it, so a game that
            // ends now keeps the board paid for.
            PlayerData::SaveAll();
        }
        SetEquipText(prevBikeSelected, prevBikeCostumeSelected, false);
    } else {
        // Copied once, so the purchase, the save and the final label refresh all work on the same
        // heroine and costume.
        const int n = prevCharSelected;
        const int k = prevCharacterCostumeSelected;
        CharacterData* character = CharacterData::GetDataForID(n);
        if (character == nullptr) {
            engine::Log::Warning("MenuCharacterSelect: heroine " + std::to_string(n) + " is not in the roster");
        } else if (character->IsEquipped(k) || character->IsUnlocked(k)) {
            SaveCharacterSelection(n, k);
        } else if (!fromDoubleClick && (character->IsUnlocked(0) || k == 0) && CanAfford(true, *character, k)) {
            // Only costumes above 0 count towards the skin achievement; buying the heroine herself
            // does not.
            if (k > 0) Achievements::AddProgressToAchievements(AchievementType::PurchaseASkin, 1.0f);
            character->UnlockAndSelect(k);
            if (gemsUsed && character->UsesGems) {
                GameData::GemsToSpend -= std::abs(character->GemPrice);
                PlayerData::SetGems(GameData::GemsToSpend);
            } else {
                GameData::SetCoinsToSpend(GameData::localCoinsToSpend - CoinPrice(*character, k));
                PlayerData::SetCoins(GameData::localCoinsToSpend);
            }
            SaveCharacterSelection(n, k);
            for (CharacterSelectCharacterData& row : CharacterDataArray) row.CheckIfCharacterOwned();
            // SaveCharacterSelection has already set the padlocks, but the ownership check has run
            // since, so they are set again to have the last word on each row.
            for (CharacterSelectCharacterData& row : CharacterDataArray) row.SetPadlock(n);
            PlayerData::SaveAll();
        }
        SetEquipText(n, k, true);
    }
    UpdateCoinsAndGems();
}

// The flag is ignored here: the currency comes from the region test and the board's UsesGems. A
// balance equal to the price is enough.
bool MenuCharacterSelect::CanAfford(bool /*coinNotGem*/, const HoverboardData& character) {
    if (ZKConsentForm::isGermany() && character.UsesGems) {
        if (GameData::GemsToSpend >= std::abs(character.GemPrice)) return true;
        NoGemsOnClick();
        return false;
    }
    if (GameData::localCoinsToSpend >= std::abs(character.Price)) return true;
    NoCoinsOnClick();
    return false;
}

// prevChar is the costume index handed to CoinPrice, not a character id. It has no effect on a gem
// purchase, which uses the character's single gem price.
bool MenuCharacterSelect::CanAfford(bool /*coinNotGem*/, const CharacterData& character, int prevChar) {
    if (ZKConsentForm::isGermany() && character.UsesGems) {
        if (GameData::GemsToSpend >= std::abs(character.GemPrice)) return true;
        NoGemsOnClick();
        return false;
    }
    const int price = CoinPrice(character, prevChar);
    // Must precede the balance test, since any balance of zero or more would pass against -1.
    if (price < 0) {
        // A costume the roster gives no price for is not for sale.
        engine::Log::Warning("MenuCharacterSelect: " + character.Name + " has no price for costume " +
                             std::to_string(prevChar));
        return false;
    }
    if (GameData::localCoinsToSpend >= price) return true;
    NoCoinsOnClick();
    return false;
}

// For a bare price, a false coinNotGem selects gems outright. A true one selects coins, unless the
// region test holds and gemPurchasePrice is above the price.
bool MenuCharacterSelect::CanAfford(bool coinNotGem, float price) {
    const bool gemTest = (ZKConsentForm::isGermany() && static_cast<float>(gemPurchasePrice) > price) || !coinNotGem;
    if (gemTest) {
        if (static_cast<float>(GameData::GemsToSpend) >= price) return true;
        NoGemsOnClick();
        return false;
    }
    if (static_cast<float>(GameData::localCoinsToSpend) >= price) return true;
    NoCoinsOnClick();
    return false;
}

void MenuCharacterSelect::NoCoinsOnClick() { currencyboxes::NoCoins(noCoinsAnswer); }

void MenuCharacterSelect::NoGemsOnClick() { currencyboxes::NoGems(noGemsAnswer); }
