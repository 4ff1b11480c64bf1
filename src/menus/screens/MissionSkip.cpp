/*
 * Sells skips for the missions in the three current slots and keeps their rows up to date. A slot
 * number is resolved to a mission through the current indices, Ask puts the price to the player,
 * and Pay takes the coins and completes the mission. Ask only runs a callback on a yes, so the
 * caller has to go on to Pay itself. UpdateRow then finds the mission at its goal and brings in
 * the next one.
 */
#include "menus/screens/MissionSkip.h"

#include <string>

#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "menus/MissionTabObject.h"
#include "menus/NMenuManager.h"
#include "progression/Mission.h"

namespace {
bool AtGoal(const Mission& mission) { return mission.Progress() >= static_cast<float>(mission.Goal()); }
}  // namespace

// The indices are read afresh on each call, so the same slot can give a different mission once the
// current set has moved on.
Mission* MissionSkip::SlotMission(int abc) {
    const int slots[] = {Mission::CurrentMissionA, Mission::CurrentMissionB, Mission::CurrentMissionC};
    if (abc < 0 || abc > 2) return nullptr;
    const int index = slots[abc];
    const auto& table = Mission::OneStarMissions();
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<std::size_t>(index)];
}

Mission* MissionSkip::SkippableSlot(const std::vector<MissionTabObject>& tabs, int abc) {
    if (abc < 0 || abc >= static_cast<int>(tabs.size()) || tabs[static_cast<std::size_t>(abc)].IsAnimating) return nullptr;
    return SlotMission(abc);
}

int MissionSkip::Price(const Mission& mission) { return mission.Stars() * GameConstants::PricePerMissionStar; }

void MissionSkip::Ask(Mission& mission, ZKIconType icon, const engine::Ref<engine::Component>& owner,
                      std::function<void()> onYes) {
    // The goal is tested first, so a finished mission is never offered for sale.
    if (AtGoal(mission) || ZKMsgBox::IsShowingDialog()) return;
    const int price = Price(mission);
    ZKMsgBox::Show("Are You Sure? ", "Are you sure you want to skip this mission for " + std::to_string(price) + " Coins?",
                   ZKMsgBoxType::YES_NO,
                   [owner, price, onYes = std::move(onYes)](ZKMsgBoxResponse response) {
                       // The answer comes later, so the owner is looked up again before onYes,
                       // which may use it, is run.
                       if (response != ZKMsgBoxResponse::YES || owner.Get() == nullptr) return;
                       if (GameData::localCoinsToSpend >= price && onYes) onYes();
                   },
                   icon);
}

bool MissionSkip::Pay(Mission& mission) {
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (menus == nullptr || AtGoal(mission)) return false;
    // This call spends the coins when they suffice, so it has to come after the other checks; a
    // refusal before it costs nothing.
    if (menus->CanSpendAmountAndPurchase(Price(mission)) != NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD) return false;
    mission.Skip = true;
    mission.SetProgress(static_cast<float>(mission.Goal()));
    return true;
}

void MissionSkip::UpdateRow(MissionTabObject& tab, int abc) {
    Mission* mission = SlotMission(abc);
    if (mission == nullptr) return;
    tab.UpdateWithMission(*mission, true);
    if (!AtGoal(*mission)) return;
    // The slot must be looked up again after this, because the pointer above still refers to the
    // finished mission.
    Mission::UpdateCurrentMissionSet();
    if (Mission* next = SlotMission(abc)) tab.AnimateComplete(*next);
}
