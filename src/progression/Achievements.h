#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "progression/AchievementType.h"

// The achievements: 23 long-term or one-run goals kept on the device, fed by reports of an
// achievement kind. One that reaches its goal is complete for good and is written at once;
// one-run achievements lose unfinished progress at the end of every run. Each carries the id of
// a game-service achievement, which nothing sends anywhere yet.
class Achievements {
public:
    static constexpr int kCount = 23;

    // The table, built on first use and kept for the process.
    static const std::array<Achievements*, kCount>& AchievementsArray();
    // Every achievement built, in creation order (the table order).
    static const std::vector<Achievements*>& AchievementList();

    // Every achievement of the kind gains the amount.
    static void AddProgressToAchievements(AchievementType kind, float amount);
    // Only achievements of the kind whose goal is exactly the amount gain it.
    static void AddExactProgressToAchievements(AchievementType kind, float amount);
    // One achievement by its place in the table; a place outside it is logged and ignored.
    static void AddProgressToSpecificAchievements(int index, float amount);
    static void ResetOneRunAchievements();
    static void SaveAll();
    static void LoadAll();
    // The game-service steps: log lines only, until a game service is there to take them.
    static void AddProgressForGooglePlayAndGameCenter();
    static void MakeSureCompleteOnServer();
    static bool SentToPlay();
    static void SetSentToPlay(bool value);

    // The table as a new launch has it, before anything is loaded.
    static void Reset();

    // Every report is also tallied by kind, so the code sending reports can be checked.
    static float ReportedAmount(AchievementType kind);
    static int ReportCount(AchievementType kind);
    static void ClearReports();

    Achievements(const Achievements&) = delete;
    Achievements& operator=(const Achievements&) = delete;

    float Progress() const { return m_Progress; }
    // Reaching the goal completes the achievement and writes it at once; a complete one never
    // changes again.
    void SetProgress(float value);
    const std::string& Name() const { return m_Name; }
    const std::string& PlayId() const { return m_PlayId; }
    const std::string& GameCenterId() const { return m_GameCenterId; }
    int Goal() const { return m_Goal; }
    bool OneRun() const { return m_OneRun; }
    AchievementType Type() const { return m_Type; }
    bool IsDirty() const { return m_IsDirty; }
    bool IsComplete() const { return isComplete; }
    bool Incremental() const { return m_Incremental; }
    int Steps() const { return m_Steps; }

    void Save();
    void Load();

private:
    struct Table;

    Achievements(std::string name, std::string serviceId, AchievementType kind, int goal, bool oneRun, int steps);

    static std::unique_ptr<Table>& TableHolder();
    static Table& TheTable();

    std::string m_Name;
    std::string m_PlayId;
    std::string m_GameCenterId;
    int m_Goal = 0;
    bool m_OneRun = false;
    float m_Progress = 0.0f;
    AchievementType m_Type = AchievementType::ScorePoints;
    bool m_IsDirty = false;
    bool isComplete = false;
    bool m_Incremental = false;
    int m_Steps = 0;

    static constexpr int kKinds = static_cast<int>(AchievementType::BubblesTokenMaxed) + 1;
    static std::array<float, kKinds> reportedAmount_;
    static std::array<int, kKinds> reportCount_;
};
