/*
 * Defines the fixed character roster and answers questions about price, unlock and selection. Each
 * record adds itself to a shared list when it is constructed, and the lookups by id or name walk
 * that list. Unlocks are read and written through RosterUnlocks under a key built per costume,
 * while the current selection lives in PlayerData. A costume has to be unlocked before it can be
 * selected.
 */
#include "foundation/persistence/CharacterData.h"

#include <algorithm>

#include "engine/ui/UISprite.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/persistence/RosterLookupError.h"
#include "foundation/persistence/RosterUnlocks.h"

std::vector<CharacterData*>& CharacterData::CharacterDataList() {
    // A function-local static is built on first use, so the list already exists when the first
    // record's constructor runs during static initialisation.
    static std::vector<CharacterData*> list;
    return list;
}

CharacterData::CharacterData(int characterId, std::string name, std::string templateName, std::string description,
                             int posOnBar, std::vector<int> price, int gemPrice, std::string unlockKey)
    : PosOnBar(posOnBar),
      GemPrice(gemPrice),
      Price(std::move(price)),
      Name(std::move(name)),
      TemplateName(std::move(templateName)),
      Description(std::move(description)),
      UnlockKey(std::move(unlockKey)),
      CharacterId(characterId) {
    auto& list = CharacterDataList();
    // The list stores plain addresses and owns nothing; it relies on the records being static
    // objects that are not copied.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

// Roster order is the order of these definitions.
CharacterData CharacterData::Basketball_Boy{1, "Lily", "Lily", "Lily!", 2, {25000}, 0, "SkinEricUnlocked"};
CharacterData CharacterData::Lumesse_7{
    6, "Snow Lumesse\n Isabella", "Snow Lumesse Isabella", "Snow Lumesse Isabella!", 6, {125000}, 50,
    "SkinLum7Unlocked"};
CharacterData CharacterData::Lumesse_8{
    7, "Fairy Queen\n Anna", "Fairy Queen Anna", "Fairy Queen Anna!", 7, {125000}, 50, "SkinLum8Unlocked"};
CharacterData CharacterData::Bomber_Girl{
    4, "Rose Lumesse\n Camilla", "Rose Lumesse Camilla", "Rose Lumesse Camilla!", 3, {40000}, 0, "SkinSamUnlocked"};
// Price is indexed by costume: 10000 belongs to the base look and -25 to costume 1.
CharacterData CharacterData::Tobin_Flair{0, "Violet", "Violet", "Violet!", 0, {10000, -25}, 0, "SkinBoyUnlocked"};
CharacterData CharacterData::Skater_Girl{3, "Rosetta", "Rosetta", "Rosetta!", 1, {10000, -25}, 0, "SkinGirlUnlocked"};
CharacterData CharacterData::Skater_Girl2{
    5, "Forest Fairy\n Tanya", "Forest Fairy Tanya", "Its Forest Fairy Tanya!", 5, {120000, -25}, 0,
    "SkinGirl2Unlocked"};
CharacterData CharacterData::Surfer_Boy{
    2, "Flower Lumesse\n Ariel", "Flower Lumesse Ariel", "Flower Lumesse Ariel!", 4, {60000}, 0, "SkinTrendyUnlocked"};

CharacterData* CharacterData::GetDataForID(int id) {
    for (CharacterData* c : CharacterDataList()) {
        if (c->CharacterId == id) return c;
    }
    return nullptr;
}

CharacterData& CharacterData::GetDataForType(int id) {
    if (CharacterData* c = GetDataForID(id)) return *c;
    // For callers that cannot go on without a record; those that can handle a missing one use
    // GetDataForID.
    throw RosterLookupError(id);
}

CharacterData* CharacterData::GetDataForName(std::string_view name) {
    for (CharacterData* c : CharacterDataList()) {
        // Compares the whole display name, including the line break and space some names contain,
        // so a TemplateName will not find those records.
        if (c->Name == name) return c;
    }
    return nullptr;
}

int CharacterData::GetPriceForType(int id) {
    const CharacterData* c = GetDataForID(id);
    // An existing record with an empty price list also gives -1, so callers must treat -1 as no
    // price, not as an amount. Id 0 gives 10000.
    return c && !c->Price.empty() ? c->Price.front() : -1;
}

bool CharacterData::GetIsSpecialCostume(int id) {
    const CharacterData* c = GetDataForID(id);
    return c && c->IsSpecial;
}

std::vector<CharacterData*> CharacterData::GetOrderedCharacters() {
    // This order is written out by hand and follows neither creation order nor PosOnBar, so a new
    // record must be added here as well.
    return {&Tobin_Flair, &Skater_Girl, &Basketball_Boy, &Surfer_Boy,
            &Bomber_Girl, &Skater_Girl2, &Lumesse_7,     &Lumesse_8};
}

std::string CharacterData::UnlockKeyFor(int costume) const {
    // Costume 2 of a record with the key SkinSamUnlocked is stored as SkinSamUnlocked2. Changing
    // this format would orphan unlocks that are already saved.
    return costume == 0 ? UnlockKey : UnlockKey + std::to_string(costume);
}

bool CharacterData::IsUnlocked(int costume) const {
    // IsFree opens the base look alone; other costumes still need a stored unlock.
    if (costume == 0 && IsFree) return true;
    return RosterUnlocks::IsSet(m_SaveType == SaveType::BasicScramble, UnlockKeyFor(costume));
}

bool CharacterData::IsEquipped(int costume) const {
    return PlayerData::CharacterSelected() == CharacterId && PlayerData::CharacterCostumeSelected() == costume;
}

void CharacterData::Unlock(int costume) {
    // Flag and key must match those in IsUnlocked, or a stored unlock would not be found again.
    RosterUnlocks::Set(m_SaveType == SaveType::BasicScramble, UnlockKeyFor(costume));
}

void CharacterData::SetAsSelected(int costume) {
    // A locked costume leaves the selection untouched and saves nothing; the caller gets no
    // signal.
    if (!IsUnlocked(costume)) return;
    PlayerData::SetCharacterSelected(CharacterId);
    PlayerData::SetCharacterCostumeSelected(costume);
    PlayerData::SaveAll();
}

void CharacterData::UnlockAndSelect(int costume) {
    // Has to come first, because SetAsSelected ignores a costume that is still locked.
    Unlock(costume);
    SetAsSelected(costume);
}

void CharacterData::ShowSceneObject() {
    if (engine::GameObject* o = SceneObjectData.Get()) o->SetActive(true);
}

void CharacterData::HideSceneObject() {
    if (engine::GameObject* o = SceneObjectData.Get()) o->SetActive(false);
}
