/*
 * Defines the fixed roster of boards and answers lookups over it. Constructing a record adds its
 * address to one shared list, and the id and name lookups scan that list from the front, so the
 * first match wins. A record does not hold its own unlock or selection state: the unlock goes
 * through RosterUnlocks under the record's key, and the selection is an id kept by PlayerData.
 * Selecting a board requires its unlock to be stored first.
 */
#include "foundation/persistence/HoverboardData.h"

#include <algorithm>

#include "engine/ui/UISprite.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/persistence/RosterLookupError.h"
#include "foundation/persistence/RosterUnlocks.h"

// The list is a local static, so it is built on first call and already exists when the first
// static record's constructor registers itself.
std::vector<HoverboardData*>& HoverboardData::BikeDataList() {
    static std::vector<HoverboardData*> list;
    return list;
}

HoverboardData::HoverboardData(int characterId, std::string name, std::string templateName, std::string description,
                               int posOnBar, int price, int gemPrice, std::string unlockKey)
    : PosOnBar(posOnBar),
      GemPrice(gemPrice),
      Price(price),
      Name(std::move(name)),
      TemplateName(std::move(templateName)),
      Description(std::move(description)),
      UnlockKey(std::move(unlockKey)),
      CharacterId(characterId) {
    auto& list = BikeDataList();
    // The list holds plain pointers and does not own the records. The search keeps an address from
    // being entered twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

// Roster order is the order of these definitions.
HoverboardData HoverboardData::BasketballHoverboard{
    1, "Rainbow", "Leon's Bike", "Its a Leon bike!", 3, 75000, 0, "BikeEricUnlocked"};
HoverboardData HoverboardData::BomberGirlHoverboard{
    4, "Royal", "sams's Bike", "Its a sams bike!", 4, 100000, 50, "BikeSamUnlock"};
HoverboardData HoverboardData::TobinFlairHoverboard{
    0, "Heart", "Max's Bike", "Its a boys bike!", 0, 10000, 0, "BikeBoyUnlocked"};
HoverboardData HoverboardData::SkaterGirlHoverboard{
    2, "Sugar", "Amy's Bike", "Its a girls bike!", 1, 10000, 0, "BikeGirlUnlocked"};
HoverboardData HoverboardData::SurferHoverboard{
    3, "Sweet", "Josh's Bike", "Its a Josh bike!", 2, 30000, 0, "BikeTrendyUnlocked"};

HoverboardData* HoverboardData::GetDataForID(int id) {
    for (HoverboardData* b : BikeDataList()) {
        if (b->CharacterId == id) return b;
    }
    return nullptr;
}

// For callers that need a reference: the null of GetDataForID becomes an exception here.
HoverboardData& HoverboardData::GetDataForType(int id) {
    if (HoverboardData* b = GetDataForID(id)) return *b;
    throw RosterLookupError(id);
}

HoverboardData* HoverboardData::GetDataForName(std::string_view name) {
    for (HoverboardData* b : BikeDataList()) {
        if (b->Name == name) return b;
    }
    return nullptr;
}

// Returns Price, not GemPrice: id 4 gives 100000, while an id outside the roster gives -1.
int HoverboardData::GetPriceForType(int id) {
    const HoverboardData* b = GetDataForID(id);
    return b ? b->Price : -1;
}

bool HoverboardData::GetIsSpecialCostume(int id) {
    const HoverboardData* b = GetDataForID(id);
    return b && b->IsSpecial;
}

std::vector<HoverboardData*> HoverboardData::GetOrderedCharacters() {
    // The order is written by hand and does not follow PosOnBar, whose values here run 0, 1, 3, 2.
    // BomberGirlHoverboard is left out.
    return {&TobinFlairHoverboard, &SkaterGirlHoverboard, &BasketballHoverboard, &SurferHoverboard};
}

bool HoverboardData::IsUnlocked() const {
    // A free board counts as unlocked without the store being asked.
    return IsFree || RosterUnlocks::IsSet(m_SaveType == SaveType::BasicScramble, UnlockKey);
}

// With no saved selection BikeSelected gives 0, so the board with CharacterId 0 counts as
// equipped.
bool HoverboardData::IsEquipped() const { return PlayerData::BikeSelected() == CharacterId; }

void HoverboardData::Unlock() { RosterUnlocks::Set(m_SaveType == SaveType::BasicScramble, UnlockKey); }

void HoverboardData::SetAsSelected() {
    // A locked board leaves the old selection in place, and the caller gets no signal.
    if (!IsUnlocked()) return;
    PlayerData::SetBikeSelected(CharacterId);
    PlayerData::SaveAll();
}

void HoverboardData::UnlockAndSelect() {
    // The unlock must come first, because SetAsSelected returns early on a locked board. Its
    // SaveAll then flushes both writes together.
    Unlock();
    SetAsSelected();
}

void HoverboardData::ShowSceneObject() {
    // Without a scene object the call does nothing.
    if (engine::GameObject* o = SceneObjectData.Get()) o->SetActive(true);
}

void HoverboardData::HideSceneObject() {
    if (engine::GameObject* o = SceneObjectData.Get()) o->SetActive(false);
}
