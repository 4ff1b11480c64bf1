// The achievement table, its reports, the one-run reset and the saved keys.
#include "progression/Achievements.h"

#include <limits>

#include "engine/log/Log.h"
#include "foundation/persistence/PlayerData.h"

// Tallies live outside the table, so Reset leaves them alone; ClearReports empties them.
std::array<float, Achievements::kKinds> Achievements::reportedAmount_{};
std::array<int, Achievements::kKinds> Achievements::reportCount_{};

// owned holds the objects; list and array point at the same objects in the same order and must not
// outlive it.
struct Achievements::Table {
    Table();
    std::vector<std::unique_ptr<Achievements>> owned;
    std::vector<Achievements*> list;
    std::array<Achievements*, kCount> array{};
};

namespace {

// The game-service ids: this project's prefix and two characters per achievement.
constexpr const char* kServiceIdPrefix = "vellora_achievement_";

struct Row {
    const char* name;
    AchievementType kind;
    int goal;
    bool oneRun;
    int steps;
};

// A row's position is both its index for AddProgressToSpecificAchievements and the source of its
// service id, so inserting or reordering rows changes both. The saved keys use the name instead,
// so renaming a row loses its stored progress. The row count must match kCount, since a missing
// row would have a null name.
constexpr Row kRows[Achievements::kCount] = {
    {"Point Horde", AchievementType::ScorePoints, 100000, true, 0},
    {"The Best There Is", AchievementType::ScorePoints, 500000, true, 0},
    {"The Best There Was", AchievementType::ScorePoints, 1000000, true, 0},
    {"The Best There Ever Will Be", AchievementType::ScorePoints, 2500000, true, 0},
    {"Never Gives Up", AchievementType::Resurrect, 2, true, 0},
    {"Board That Gravity Forgot", AchievementType::AirTime, 30, true, 0},
    {"Make It Rain", AchievementType::SpendCoins, 100000, false, 100},
    {"And That's The Bottom Line", AchievementType::CollectExactCoins, 316, true, 0},
    {"Best Since Day One", AchievementType::CollectExactCoins, 434, true, 0},
    {"Booyaka Booyaka", AchievementType::CollectExactCoins, 619, true, 0},
    {"It's Over 9000", AchievementType::HaveCoins, 9001, true, 0},
    {"Crash Test Dummy", AchievementType::Crash, 100, false, 100},
    {"I Have the Power", AchievementType::UseAllPowerups, 1, true, 0},
    {"Feed Me More", AchievementType::UseAllConsumables, 1, true, 0},
    {"This Gonna Be Good", AchievementType::BuyConsumable, 1, true, 0},
    {"Mission Possible", AchievementType::CompleteMission, 10, false, 10},
    {"Mission Improbable", AchievementType::CompleteMission, 25, false, 25},
    {"Mission Impossible", AchievementType::CompleteMission, 50, false, 50},
    {"And You Can't Teach That", AchievementType::CompleteMission, 100, false, 100},
    {"Maxed Out", AchievementType::UpgradePowerup, 1, true, 0},
    {"A New Power Is Rising", AchievementType::RankUp, 1, true, 0},
    {"Maxing and Relaxing", AchievementType::RankUp, 35, false, 35},
    {"Inconceivable", AchievementType::RankUp, 98, false, 98},
};

int IndexOf(AchievementType kind) { return static_cast<int>(kind); }

std::string ServiceId(int index) {
    // A letter for the tens and a digit for the units: index 0 gives A0, 9 gives A9 and 22 gives
    // C2.
    const char letters[] = {static_cast<char>('A' + index / 10), static_cast<char>('0' + index % 10), '\0'};
    return std::string(kServiceIdPrefix) + letters;
}

int WholeProgress(float progress) {
    // Written as a negated comparison so that NaN also gives 0, along with zero and negatives.
    if (!(progress > 0.0f)) return 0;
    // The largest int rounds up when converted to float, so values from there on are capped before
    // the cast, which would otherwise overflow.
    if (progress >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(progress);
}

}  // namespace

// serviceId is copied into m_PlayId before it is moved into m_GameCenterId. Members are
// initialised in declaration order, so those two must stay declared in that order.
Achievements::Achievements(std::string name, std::string serviceId, AchievementType kind, int goal, bool oneRun,
                           int steps)
    : m_Name(std::move(name)),
      m_PlayId(serviceId),
      m_GameCenterId(std::move(serviceId)),
      m_Goal(goal),
      m_OneRun(oneRun),
      m_Type(kind),
      m_Incremental(!oneRun),
      m_Steps(steps) {}

Achievements::Table::Table() {
    owned.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        const Row& row = kRows[i];
        // Plain new, because the constructor is private and std::make_unique could not reach it.
        owned.push_back(std::unique_ptr<Achievements>(
            new Achievements(row.name, ServiceId(i), row.kind, row.goal, row.oneRun, row.steps)));
        list.push_back(owned.back().get());
        array[static_cast<std::size_t>(i)] = owned.back().get();
    }
}

std::unique_ptr<Achievements::Table>& Achievements::TableHolder() {
    static std::unique_ptr<Table> table;
    return table;
}

Achievements::Table& Achievements::TheTable() {
    std::unique_ptr<Table>& table = TableHolder();
    // Builds the table on first use, and again on the first use after Reset.
    if (!table) table = std::make_unique<Table>();
    return *table;
}

const std::array<Achievements*, Achievements::kCount>& Achievements::AchievementsArray() { return TheTable().array; }

const std::vector<Achievements*>& Achievements::AchievementList() { return TheTable().list; }

// Destroys the achievements, so pointers and references obtained from the table earlier become
// invalid. The saved keys are untouched.
void Achievements::Reset() { TableHolder().reset(); }

void Achievements::SetProgress(float value) {
    if (isComplete) return;
    // Must precede Save, which skips an achievement that is not dirty. Progress short of the goal
    // stays dirty in memory until a later save.
    m_IsDirty = true;
    m_Progress = value;
    if (value < static_cast<float>(m_Goal)) return;
    // Excess is cut off: 90 plus 25 towards a goal of 100 is stored as 100.
    m_Progress = static_cast<float>(m_Goal);
    isComplete = true;
    Save();
}

void Achievements::AddProgressToAchievements(AchievementType kind, float amount) {
    const int i = IndexOf(kind);
    if (i >= 0 && i < kKinds) {
        // Tallied before the achievements are looked at, so a report counts even when those of its
        // kind are already complete.
        reportedAmount_[static_cast<std::size_t>(i)] += amount;
        ++reportCount_[static_cast<std::size_t>(i)];
    }
    for (Achievements* a : AchievementList()) {
        // One report can advance several achievements: a completed mission counts towards the
        // goals of 10, 25, 50 and 100 together.
        if (a->m_Type == kind) a->SetProgress(a->m_Progress + amount);
    }
}

void Achievements::AddExactProgressToAchievements(AchievementType kind, float amount) {
    for (Achievements* a : AchievementList()) {
        // Reporting 434 coins touches only the achievement with goal 434, not the one with 316.
        // These reports do not enter the tallies.
        if (a->m_Type == kind && static_cast<float>(a->m_Goal) == amount) a->SetProgress(a->m_Progress + amount);
    }
}

void Achievements::AddProgressToSpecificAchievements(int index, float amount) {
    if (index < 0 || index >= kCount) {
        engine::Log::Warning("Achievements: no achievement at index " + std::to_string(index));
        return;
    }
    Achievements* a = AchievementsArray()[static_cast<std::size_t>(index)];
    a->SetProgress(a->m_Progress + amount);
}

void Achievements::ResetOneRunAchievements() {
    for (Achievements* a : AchievementList()) {
        // Going through SetProgress marks the achievement dirty, so the next save writes the zero
        // over any stored progress.
        if (a->m_OneRun && a->m_Progress < static_cast<float>(a->m_Goal)) a->SetProgress(0.0f);
    }
}

void Achievements::Save() {
    if (!m_IsDirty) return;
    m_IsDirty = false;
    // Stored as a whole number, so a fraction is lost on reload: 12.7 comes back as 12.
    PlayerData::SetIntSecure("Achiev" + m_Name, WholeProgress(m_Progress));
    PlayerData::SetBoolSecure("CompletedAchieve" + m_Name, isComplete);
}

void Achievements::Load() {
    // Assigns the fields directly instead of using SetProgress, so loading neither marks the
    // achievement dirty nor writes it back. Completion comes from its own key, not from comparing
    // progress with the goal.
    m_Progress = static_cast<float>(PlayerData::GetIntSecure("Achiev" + m_Name));
    isComplete = PlayerData::GetBoolSecure("CompletedAchieve" + m_Name);
}

void Achievements::SaveAll() {
    for (Achievements* a : AchievementList()) a->Save();
}

void Achievements::LoadAll() {
    for (Achievements* a : AchievementList()) a->Load();
}

void Achievements::AddProgressForGooglePlayAndGameCenter() {
    for (const Achievements* a : AchievementList()) {
        if (a->m_Incremental && (a->m_Progress >= static_cast<float>(a->m_Goal) || !a->m_OneRun)) {
            engine::Log::Info("STEP UP 3");
        }
    }
}

void Achievements::MakeSureCompleteOnServer() {
    for (const Achievements* a : AchievementList()) {
        if (a->m_Incremental && a->isComplete) engine::Log::Info("STEP UP 1");
    }
}

bool Achievements::SentToPlay() { return PlayerData::GetBoolSecure("SentToPlay", false); }

void Achievements::SetSentToPlay(bool value) { PlayerData::SetBoolSecure("SentToPlay", value); }

float Achievements::ReportedAmount(AchievementType kind) {
    const int i = IndexOf(kind);
    // A kind outside the tallied range reads as 0 rather than indexing past the array.
    return i >= 0 && i < kKinds ? reportedAmount_[static_cast<std::size_t>(i)] : 0.0f;
}

int Achievements::ReportCount(AchievementType kind) {
    const int i = IndexOf(kind);
    return i >= 0 && i < kKinds ? reportCount_[static_cast<std::size_t>(i)] : 0;
}

void Achievements::ClearReports() {
    reportedAmount_.fill(0.0f);
    reportCount_.fill(0);
}
