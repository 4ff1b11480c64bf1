#pragma once

#include <array>

#include "progression/MissionType.h"

// The missions. So far only what the run state calls is here: until the mission table and its
// slots exist, a report moves no mission; it is tallied per kind so that the code sending
// reports can be checked.
class Mission {
public:
    // The rank multiplier the run state adds to its score multiplier.
    static inline int CurrentMultiplier = 0;

    static void AddProgressToMissions(MissionType kind, float amount);
    // Reads the missions and the rank state from the saved progress.
    static void LoadAll();
    // Fills the three mission slots and cashes in the ones that reached their goal.
    static void UpdateCurrentMissionSet();

    // The tally of reports since the last ClearReports.
    static float ReportedAmount(MissionType kind);
    static int ReportCount(MissionType kind);
    static void ClearReports();

private:
    static constexpr int kKinds = static_cast<int>(MissionType::NoMoreMissions) + 1;
    static std::array<float, kKinds> reportedAmount_;
    static std::array<int, kKinds> reportCount_;
};
