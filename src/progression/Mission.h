#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progression/MissionType.h"

// The missions: one fixed table of 38 missions of four levels each, three of them active in the
// slots A, B and C. Reports of a mission kind move the slot missions of that kind; a mission
// that reaches its goal is complete until the next slot refresh cashes it in for stars, ranks
// and a new mission. Progress, levels, slots and ranks live in the check-guarded saved values.
//
// Index: the record (Mission.cpp), the table and the ranks (MissionTable.cpp), the texts
// (MissionText.cpp), the slots and the cash-in (MissionSlots.cpp).
class Mission {
public:
    static constexpr int kMissionCount = 38;
    static constexpr int kRankCount = 99;
    static constexpr int kLevels = 4;
    // Ranks past this one pay coins but raise the multiplier no more.
    static constexpr int kMultiplierRanks = 35;

    enum class RankRewards : int { Multiplier = 0, MysteryBox = 1 };

    // One rank: the stars that fill it and what filling it pays.
    struct Rank {
        std::string Name = "INVALID NAME";
        int StarsInLevel = 1;
        int CoinReward = 200;
        RankRewards Reward = RankRewards::Multiplier;
    };

    // Slot and rank state, as the last load or cash-in left it.
    static inline int CurrentMissionA = 0;
    static inline int CurrentMissionB = 0;
    static inline int CurrentMissionC = 0;
    static inline int CurrentRank = 0;
    // The rank multiplier the run state adds to its score multiplier.
    static inline int CurrentMultiplier = 0;
    static inline int StarsInRank = 0;
    static inline bool M_IsRankDirty = false;
    // A mission was completed; the end of a run reads and clears it to show the missions screen.
    static inline bool CompletedAMission = false;
    static inline int MissionsCompleted = 0;
    static inline std::vector<int> MissionSetsCompletedThisRun;

    // The table, built on first use and kept for the process.
    static const std::array<Mission*, kMissionCount>& OneStarMissions();
    // Every mission built, in creation order (the table order).
    static const std::vector<Mission*>& MissionList();
    static const std::array<Rank, kRankCount>& Ranks();

    // Reports: each slot mission of the kind, A then B then C, gains the amount.
    static void AddProgressToMissions(MissionType kind, float amount);
    static void AddMissionProgressInner(MissionType kind, float amount, int index);
    // Counts the runner's cell once for tunnels and broken bridges.
    static void UpdateCurrentTile();
    // Unfinished one-run missions start again from 0.
    static void ResetOneRunMissions();
    static std::string GenerateDescriptionFromMission(const Mission& mission);

    // Saving: only changed missions are written, then the rank state if it changed.
    static void SaveAll();
    // Missions, then the rank state, then the achievements.
    static void LoadAll();

    // The slots: reloads them, cashes in each slot's completed mission (A, B, C) and saves.
    static void UpdateCurrentMissionSet();
    static void CheckComplete(int& slot, const char* key);
    static void UpdateIndividualMission(int position);
    static void SaveRank();
    static void LoadRank();

    // The table, slots and rank state as a new launch has them, before anything is loaded.
    static void Reset();

    // Every report is also tallied by kind, so the code sending reports can be checked without
    // arranging slot missions for it.
    static float ReportedAmount(MissionType kind);
    static int ReportCount(MissionType kind);
    static void ClearReports();

    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    float Progress() const { return m_Progress; }
    // A reached goal completes the mission, once: a complete mission takes no more progress.
    void SetProgress(float value);
    // The goal of the current level; score goals follow the live score multiplier.
    int Goal() const;
    int Stars() const;
    const std::string& Name() const { return m_Name; }
    MissionType Type() const { return m_MissionType; }
    const std::string& Description() const { return m_Description; }
    bool Loopable() const { return m_Loopable; }
    int Cost() const { return m_Cost; }
    bool OneRun() const { return m_OneRun; }
    bool IsDirty() const { return m_IsDirty; }
    int TimesCompleted() const { return timesCompleted; }
    void SetTimesCompleted(int value) { timesCompleted = value; }
    bool IsComplete() const { return isComplete; }
    void SetIsComplete(bool value) { isComplete = value; }

    void Save();
    void Load();

    // Set by a paid skip just before it sets the progress to the goal.
    bool Skip = false;

private:
    // Lets tests stand a table mission in for a kind the table has no mission of.
    friend struct MissionTestAccess;
    struct Table;
    using GoalsAndStars = std::array<std::array<int, 2>, kLevels>;

    Mission(std::string name, MissionType kind, bool oneRun, const std::array<int, kLevels>& goals);

    static std::unique_ptr<Table>& TableHolder();
    static Table& TheTable();
    static Mission* InSlot(int index);
    float GoalValue() const;
    // Cash-in: the progress goes back to 0 whatever state the mission is in.
    void ClearProgress();
    void OnCompleted();
    static void AddStarToRank();
    static void PayRankCoins(int coins);
    static std::optional<int> ChooseNextMission();
    static void ChooseAgainIfHeldTwice(int& slot, const char* key, int other1, int other2);
    static void MoveOn(Mission& mission);

    std::string m_Name = "INVALID NAME";
    GoalsAndStars goalsAndStars{};
    std::string m_Description = "INVALID DESC";
    bool m_Loopable = true;
    float m_Progress = 0.0f;
    int timesCompleted = 0;
    bool isComplete = false;
    int m_Loop_Stars = 4;
    int m_Cost = 500;
    MissionType m_MissionType = MissionType::CollectCoins;
    bool m_OneRun = false;
    bool m_IsDirty = false;

    static constexpr int kKinds = static_cast<int>(MissionType::NoMoreMissions) + 1;
    static std::array<float, kKinds> reportedAmount_;
    static std::array<int, kKinds> reportCount_;
};
