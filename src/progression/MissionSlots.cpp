// The three mission slots: cashing a completed mission in for stars, filled ranks and their
// rewards, a new mission for the slot and the next level of the old one.
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/SaturatingAdd.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"

namespace {

constexpr const char* kSlotA = "CurrentMissionA";
constexpr const char* kSlotB = "CurrentMissionB";
constexpr const char* kSlotC = "CurrentMissionC";

// Ranks 1 to 5 are offered one-star missions, ranks 6 to 10 up to two stars, then three.
int StarCap(int rankIndex) { return rankIndex < 5 ? 1 : rankIndex < 10 ? 2 : 3; }

}  // namespace

void Mission::UpdateCurrentMissionSet() {
    CurrentMissionA = PlayerData::GetIntSecure(kSlotA);
    CurrentMissionB = PlayerData::GetIntSecure(kSlotB);
    CurrentMissionC = PlayerData::GetIntSecure(kSlotC);
    // A fresh player starts with missions 0, 1 and 2.
    if (CurrentMissionA == 0 && CurrentMissionB == 0) {
        CurrentMissionB = 1;
        PlayerData::SetIntSecure(kSlotB, CurrentMissionB);
    }
    if (CurrentMissionA == 0 && CurrentMissionC == 0) {
        CurrentMissionC = 2;
        PlayerData::SetIntSecure(kSlotC, CurrentMissionC);
    }
    // One mission in two slots would take every report twice.
    ChooseAgainIfHeldTwice(CurrentMissionB, kSlotB, CurrentMissionA, -1);
    ChooseAgainIfHeldTwice(CurrentMissionC, kSlotC, CurrentMissionA, CurrentMissionB);
    CheckComplete(CurrentMissionA, kSlotA);
    CheckComplete(CurrentMissionB, kSlotB);
    CheckComplete(CurrentMissionC, kSlotC);
    M_IsRankDirty = true;
}

void Mission::ChooseAgainIfHeldTwice(int& slot, const char* key, int other1, int other2) {
    if (!InSlot(slot) || (slot != other1 && slot != other2)) return;
    if (const std::optional<int> next = ChooseNextMission()) {
        slot = *next;
        OneStarMissions()[static_cast<std::size_t>(slot)]->SetProgress(0.0f);
        PlayerData::SetIntSecure(key, slot);
        PlayerData::SetShowingNewMissionTag(true);
    }
}

void Mission::UpdateIndividualMission(int position) {
    if (position == 0) {
        CurrentMissionA = PlayerData::GetIntSecure(kSlotA);
        CheckComplete(CurrentMissionA, kSlotA);
    } else if (position == 1) {
        CurrentMissionB = PlayerData::GetIntSecure(kSlotB);
        if (CurrentMissionB == 0) CurrentMissionB = 1;
        CheckComplete(CurrentMissionB, kSlotB);
    } else {
        CurrentMissionC = PlayerData::GetIntSecure(kSlotC);
        if (CurrentMissionC == 0) CurrentMissionC = 2;
        CheckComplete(CurrentMissionC, kSlotC);
    }
}

void Mission::CheckComplete(int& slot, const char* key) {
    Mission* mission = InSlot(slot);
    const bool cashIn = mission && mission->isComplete;
    if (cashIn) {
        mission->ClearProgress();
        for (int star = 0; star < mission->Stars(); ++star) AddStarToRank();
        if (const std::optional<int> next = ChooseNextMission()) {
            slot = *next;
            OneStarMissions()[static_cast<std::size_t>(slot)]->SetProgress(0.0f);
        }
        PlayerData::SetIntSecure(key, slot);
        MoveOn(*mission);
    }
    SaveAll();
    Achievements::SaveAll();
    // The tag's setter flushes the store, so it comes last: a flush between the rank's coins and
    // the mission moving on would let a relaunch cash the same mission in twice.
    if (cashIn) PlayerData::SetShowingNewMissionTag(true);
}

void Mission::AddStarToRank() {
    ++StarsInRank;
    M_IsRankDirty = true;
    CurrentRank = std::clamp(CurrentRank, 0, kRankCount - 1);
    const Rank& rank = Ranks()[static_cast<std::size_t>(CurrentRank)];
    if (StarsInRank < rank.StarsInLevel) return;
    if (rank.Reward == RankRewards::Multiplier) ++CurrentMultiplier;
    PayRankCoins(rank.CoinReward);
    // The last rank pays again for every 30 stars but goes no higher.
    if (CurrentRank + 1 < kRankCount) {
        ++CurrentRank;
        Achievements::AddProgressToAchievements(AchievementType::RankUp, 1.0f);
    }
    StarsInRank = 0;
    // This may complete another slot's mission, which the same refresh cashes in after this one.
    AddProgressToMissions(MissionType::GainRank, 1.0f);
}

void Mission::PayRankCoins(int coins) {
    // Both wallets gain the reward, so neither is set from a copy that may be out of date.
    PlayerData::SetCoins(SaturatingAdd(PlayerData::Coins(), coins));
    GameData::SetCoinsToSpend(SaturatingAdd(GameData::CoinsToSpend(), coins));
}

void Mission::MoveOn(Mission& mission) {
    if (mission.timesCompleted < kLevels - 1) {
        mission.isComplete = false;
        mission.ClearProgress();
        ++mission.timesCompleted;
    } else if (mission.m_Loopable) {
        mission.isComplete = false;
        mission.ClearProgress();
    } else {
        return;
    }
    Achievements::AddProgressToAchievements(AchievementType::CompleteMission, 1.0f);
}

std::optional<int> Mission::ChooseNextMission() {
    const int cap = StarCap(CurrentRank);
    std::array<int, kMissionCount> first{};
    std::array<int, kMissionCount> leftover{};
    int firstCount = 0;
    int leftoverCount = 0;
    for (int i = 0; i < kMissionCount; ++i) {
        const Mission& m = *OneStarMissions()[static_cast<std::size_t>(i)];
        if (m.isComplete || i == CurrentMissionA || i == CurrentMissionB || i == CurrentMissionC) continue;
        const bool atTop = m.timesCompleted == kLevels - 1;
        if (m.Stars() > cap || atTop) {
            if (m.m_Loopable) leftover[static_cast<std::size_t>(leftoverCount++)] = i;
        } else {
            first[static_cast<std::size_t>(firstCount++)] = i;
        }
    }
    if (firstCount > 0) return first[static_cast<std::size_t>(engine::Random::Range(0, firstCount))];
    if (leftoverCount > 0) return leftover[static_cast<std::size_t>(engine::Random::Range(0, leftoverCount))];
    engine::Log::Warning("Mission: no mission is free to fill a slot; the slot keeps its mission");
    return std::nullopt;
}

void Mission::SaveRank() {
    if (!M_IsRankDirty) return;
    M_IsRankDirty = false;
    PlayerData::SetIntSecure("CurrentRank", CurrentRank);
    PlayerData::SetIntSecure("CurrentMultiplier", std::min(CurrentRank, kMultiplierRanks));
    PlayerData::SetIntSecure("StarsInRank", StarsInRank);
}

void Mission::LoadRank() {
    CurrentMultiplier = PlayerData::GetIntSecure("CurrentMultiplier");
    CurrentRank = std::clamp(PlayerData::GetIntSecure("CurrentRank"), 0, kRankCount - 1);
    StarsInRank = PlayerData::GetIntSecure("StarsInRank");
}
