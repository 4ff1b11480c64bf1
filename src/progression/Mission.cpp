// One mission's progress, completion and saved keys; the reports that reach the slot missions,
// tunnel and bridge counting and the one-run reset.
#include "progression/Mission.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "progression/Achievements.h"
#include "world/stCell.h"

// Both tallies are indexed by the kind's enum value and grow with each report, whether or not a
// slot mission takes it.
std::array<float, Mission::kKinds> Mission::reportedAmount_{};
std::array<int, Mission::kKinds> Mission::reportCount_{};

namespace {

int IndexOf(MissionType kind) { return static_cast<int>(kind); }

bool IsScoreKind(MissionType kind) {
    return kind == MissionType::GainPoints || kind == MissionType::GainPointsWithMultiplier;
}

// Progress is kept in whole units: the fraction is dropped toward zero.
int WholeProgress(float progress) {
    // Written as a negated test so that NaN also ends up as 0; 2.9 becomes 2.
    if (!(progress > 0.0f)) return 0;
    // As a float the int maximum rounds up to 2147483648, so this test stops values whose cast
    // would be undefined.
    if (progress >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(progress);
}

}  // namespace

// Each level's pair holds the stars first and the goal second. The index is not checked here or in
// Goal, so timesCompleted must stay within 0 to 3; Load clamps it, and callers of
// SetTimesCompleted must keep to that range.
int Mission::Stars() const { return goalsAndStars[static_cast<std::size_t>(timesCompleted)][0]; }

// A score goal is worked out anew on each call: a table goal of 1000 reads 3000 at multiplier 3
// and 4000 once the multiplier is 4.
int Mission::Goal() const {
    const int goal = goalsAndStars[static_cast<std::size_t>(timesCompleted)][1];
    return IsScoreKind(m_MissionType) ? goal * GameData::ScoreMultipluerNoDouble() : goal;
}

float Mission::GoalValue() const { return static_cast<float>(Goal()); }

void Mission::SetProgress(float value) {
    // A complete mission waits for its cash-in; a score goal that grew with a new multiplier
    // must not complete it a second time.
    if (isComplete) return;
    const float goal = GoalValue();
    // Progress that already stands at the goal can only go back to 0. Below the goal, 90 of 100
    // plus 25 arrives as 115, is cut back to 100 further down and completes the mission.
    if (value != 0.0f && m_Progress >= goal) return;
    m_IsDirty = true;
    m_Progress = value;
    if (value < goal) return;
    Skip = false;
    m_Progress = goal;
    // Set before OnCompleted, so the announcement is built from the finished state and a report
    // arriving during it is ignored.
    isComplete = true;
    OnCompleted();
}

// Without a menu manager only the notification is left out; the sound still plays and the flag for
// the missions screen is still set.
void Mission::OnCompleted() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->SendNotification("Mission Complete", GenerateDescriptionFromMission(*this));
    }
    GameAudioController::PlayUIUnlock();
    CompletedAMission = true;
}

// Writes the field directly because SetProgress ignores a complete mission. The completion flag
// and the level stay as they are.
void Mission::ClearProgress() {
    m_Progress = 0.0f;
    m_IsDirty = true;
}

// Takes a table index as held by slots A, B and C, not a slot number; an index outside the table
// gives null, which makes reports skip that slot.
Mission* Mission::InSlot(int index) {
    if (index < 0 || index >= kMissionCount) return nullptr;
    return OneStarMissions()[static_cast<std::size_t>(index)];
}

void Mission::AddProgressToMissions(MissionType kind, float amount) {
    const int i = IndexOf(kind);
    if (i >= 0 && i < kKinds) {
        reportedAmount_[static_cast<std::size_t>(i)] += amount;
        ++reportCount_[static_cast<std::size_t>(i)];
    }
    // The slots are tested one by one, so two missions of the same kind both gain the full amount.
    AddMissionProgressInner(kind, amount, CurrentMissionA);
    AddMissionProgressInner(kind, amount, CurrentMissionB);
    AddMissionProgressInner(kind, amount, CurrentMissionC);
}

void Mission::AddMissionProgressInner(MissionType kind, float amount, int index) {
    Mission* mission = InSlot(index);
    if (mission && mission->m_MissionType == kind) mission->SetProgress(mission->m_Progress + amount);
}

void Mission::UpdateCurrentTile() {
    stCell* cell = GameData::PlayerCurrentCell;
    // The mark on the cell lets this run repeatedly while the runner stays there without counting
    // twice. For tunnels just the start cell counts, so a tunnel of many cells adds 1.
    if (!cell || cell->CheckedForMission) return;
    switch (cell->CellType) {
        case enCellType::Tunnel_Start:
        case enCellType::Underpass_Start:
            AddProgressToMissions(MissionType::GoThroughTunnel, 1.0f);
            cell->CheckedForMission = true;
            break;
        case enCellType::Broken_Bridge:
        case enCellType::Broken_Bridge_Left:
        case enCellType::Broken_Bridge_Right:
            AddProgressToMissions(MissionType::CrossBrokenBridge, 1.0f);
            cell->CheckedForMission = true;
            break;
        default: break;
    }
}

void Mission::ResetOneRunMissions() {
    // Goes through the whole table, not just the three slots. Each mission cleared is also marked
    // as changed, so the next SaveAll writes its 0.
    for (Mission* mission : MissionList()) {
        // A complete one-run mission keeps its progress until it is cashed in.
        if (!mission->m_OneRun || mission->isComplete || mission->m_Progress >= mission->GoalValue()) continue;
        mission->ClearProgress();
    }
}

void Mission::Save() {
    // SetTimesCompleted and SetIsComplete do not raise this flag, so a new level or completion
    // state is written only when something else, such as a progress change, has marked the
    // mission.
    if (!m_IsDirty) return;
    m_IsDirty = false;
    // The keys are built from the mission's name, so renaming a mission cuts it off from its saved
    // values. A fraction is lost on saving: 12.7 comes back as 12.
    PlayerData::SetIntSecure("M" + m_Name, WholeProgress(m_Progress));
    PlayerData::SetIntSecure("TimesCompletedM" + m_Name, timesCompleted);
    PlayerData::SetBoolSecure("CompletedM" + m_Name, isComplete);
}

void Mission::Load() {
    // Assigned directly rather than through SetProgress, so loading a finished mission does not
    // announce it again.
    m_Progress = static_cast<float>(PlayerData::GetIntSecure("M" + m_Name));
    // A level outside the four the mission has would index past its goals.
    timesCompleted = std::clamp(PlayerData::GetIntSecure("TimesCompletedM" + m_Name), 0, kLevels - 1);
    isComplete = PlayerData::GetBoolSecure("CompletedM" + m_Name);
}

void Mission::SaveAll() {
    for (Mission* mission : MissionList()) mission->Save();
    SaveRank();
}

void Mission::LoadAll() {
    for (Mission* mission : MissionList()) mission->Load();
    LoadRank();
    Achievements::LoadAll();
}

float Mission::ReportedAmount(MissionType kind) {
    const int i = IndexOf(kind);
    return i >= 0 && i < kKinds ? reportedAmount_[static_cast<std::size_t>(i)] : 0.0f;
}

int Mission::ReportCount(MissionType kind) {
    const int i = IndexOf(kind);
    return i >= 0 && i < kKinds ? reportCount_[static_cast<std::size_t>(i)] : 0;
}

// Empties the tallies alone; the missions' own progress is untouched.
void Mission::ClearReports() {
    reportedAmount_.fill(0.0f);
    reportCount_.fill(0);
}
