#pragma once

#include <array>

#include "progression/AchievementType.h"

// The achievements. So far only what the run state calls is here: until the achievement table
// exists, a report moves no achievement; it is tallied per kind so that the code sending
// reports can be checked.
class Achievements {
public:
    static void AddProgressToAchievements(AchievementType kind, float amount);

    // The tally of reports since the last ClearReports.
    static float ReportedAmount(AchievementType kind);
    static int ReportCount(AchievementType kind);
    static void ClearReports();

private:
    static constexpr int kKinds = static_cast<int>(AchievementType::BubblesTokenMaxed) + 1;
    static std::array<float, kKinds> reportedAmount_;
    static std::array<int, kKinds> reportCount_;
};
