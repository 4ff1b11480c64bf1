// The mission table and the rank table.
#include <memory>

#include "progression/Mission.h"

// Holds the missions and two views of them. `owned` alone decides their lifetime; `list` and
// `oneStar` are plain pointers to the same objects, so nothing may delete through them and both
// lose their meaning when the table goes.
struct Mission::Table {
    Table();
    std::vector<std::unique_ptr<Mission>> owned;
    std::vector<Mission*> list;
    std::array<Mission*, kMissionCount> oneStar{};
};

namespace {

// One mission as constant data, turned into a Mission object by the table's constructor. `goals`
// has one entry for each level, easiest first.
struct Row {
    const char* name;
    MissionType kind;
    bool oneRun;
    std::array<int, Mission::kLevels> goals;
};

// In table order; the names are the suffixes of the saved keys, so they never change.
constexpr Row kRows[Mission::kMissionCount] = {
    {"Mission 1", MissionType::SecondsInClouds, true, {5, 10, 15, 30}},
    {"Mission 6", MissionType::CollectCoins, true, {250, 500, 800, 1000}},
    {"Mission 27", MissionType::Jumps, true, {25, 50, 75, 100}},
    {"Mission 2", MissionType::SecondsInClouds, false, {60, 120, 180, 360}},
    {"Mission 3", MissionType::GrindForSeconds, false, {30, 60, 90, 120}},
    {"Mission 4", MissionType::GrindForSeconds, true, {10, 15, 20, 30}},
    {"Mission 5", MissionType::CollectCoins, false, {2500, 5000, 8000, 10000}},
    {"Mission 7", MissionType::UseHelmet, false, {5, 10, 15, 20}},
    {"Mission 8", MissionType::UseHelmet, true, {2, 4, 6, 8}},
    {"Mission 11", MissionType::PickupWithMagnet, true, {100, 200, 300, 400}},
    {"Mission 12", MissionType::PickupWithMagnet, false, {1000, 2000, 3000, 5000}},
    {"Mission 14", MissionType::GainPoints, true, {5000, 10000, 40000, 120000}},
    {"Mission 15", MissionType::GainPoints, false, {25000, 50000, 200000, 500000}},
    {"Mission 16", MissionType::GainPointsWithMultiplier, false, {5000, 10000, 50000, 100000}},
    {"Mission 17", MissionType::GainPointsWithMultiplier, true, {1000, 2000, 10000, 15000}},
    {"Mission 18", MissionType::GoThroughTunnel, true, {2, 4, 6, 8}},
    {"Mission 19", MissionType::GoThroughTunnel, false, {5, 10, 20, 25}},
    {"Mission 21", MissionType::PurchaseAndUseSuperBoost, false, {1, 5, 10, 15}},
    {"Mission 22", MissionType::PurchaseAndUseDeathRocket, false, {1, 5, 10, 15}},
    {"Mission 23", MissionType::PurchaseAnItem, false, {1, 10, 15, 20}},
    {"Mission 24", MissionType::CrossBrokenBridge, false, {2, 5, 10, 15}},
    {"Mission 25", MissionType::CrossBrokenBridge, true, {1, 2, 3, 4}},
    {"Mission 26", MissionType::Jumps, false, {50, 100, 200, 300}},
    {"Mission 28", MissionType::Slide, false, {50, 100, 200, 300}},
    {"Mission 29", MissionType::Slide, true, {25, 50, 75, 100}},
    {"Mission 30", MissionType::HitMegaRamp, false, {1, 3, 5, 10}},
    {"Mission 31", MissionType::PlayGame, false, {5, 10, 15, 20}},
    {"Mission 35", MissionType::Revive, false, {1, 5, 7, 10}},
    {"Mission 37", MissionType::DoubleJump, true, {10, 20, 30, 40}},
    {"Mission 38", MissionType::DoubleJump, false, {25, 50, 100, 200}},
    {"Mission 39", MissionType::PickUpPowerup, false, {10, 25, 50, 100}},
    {"Mission 40", MissionType::PickUpPowerup, true, {5, 10, 20, 30}},
    {"Mission 41", MissionType::CollectCoinsWithGlider, true, {35, 50, 70, 100}},
    {"Mission 42", MissionType::CollectCoinsWithGlider, false, {200, 500, 1000, 2500}},
    {"Mission 43", MissionType::Spring, true, {5, 10, 15, 20}},
    {"Mission 44", MissionType::Spring, false, {20, 40, 60, 80}},
    {"Mission 45", MissionType::ChangeLanes, true, {20, 50, 75, 200}},
    {"Mission 46", MissionType::ChangeLanes, false, {100, 250, 500, 1000}},
};

// Ranks "first" to "last" (numbered from 1) need `stars` stars and pay `coins`.
struct RankRun {
    // Both ends are included, so a run with the same `first` and `last` covers a single rank.
    int first;
    int last;
    int stars;
    int coins;
};

// The runs must follow one another without gaps or overlaps: a rank left out would keep a
// default-made entry with no name, and a rank listed twice would take the values of the later run.
// Numbers must stay within 1 to kRankCount, because BuildRanks uses them as indexes without
// checking.
constexpr RankRun kRankRuns[] = {
    {1, 2, 3, 200},     {3, 4, 4, 200},     {5, 5, 4, 400},     {6, 8, 5, 400},     {9, 9, 6, 400},
    {10, 11, 6, 600},   {12, 14, 7, 600},   {15, 17, 8, 800},   {18, 19, 9, 800},   {20, 20, 9, 1000},
    {21, 23, 10, 1000}, {24, 24, 11, 1000}, {25, 26, 11, 1200}, {27, 29, 12, 1200}, {30, 32, 13, 1400},
    {33, 34, 14, 1400}, {35, 35, 15, 1500}, {36, 95, 15, 1500}, {96, 96, 20, 1500}, {97, 97, 25, 1500},
    {98, 98, 30, 1500}, {99, 99, 30, 9999},
};

// Expands the runs into one entry for each rank. The run {6, 8, 5, 400}, for example, fills
// indexes 5, 6 and 7 as "RANK 6" to "RANK 8", each needing 5 stars and paying 400 coins.
std::array<Mission::Rank, Mission::kRankCount> BuildRanks() {
    std::array<Mission::Rank, Mission::kRankCount> ranks;
    for (const RankRun& run : kRankRuns) {
        for (int number = run.first; number <= run.last; ++number) {
            // Rank numbers start at 1 but the array at 0. AddStarToRank indexes this array with
            // CurrentRank, so a CurrentRank of 0 means "RANK 1".
            Mission::Rank& rank = ranks[static_cast<std::size_t>(number - 1)];
            rank.Name = "RANK " + std::to_string(number);
            rank.StarsInLevel = run.stars;
            rank.CoinReward = run.coins;
            // Filling one of the first kMultiplierRanks ranks raises the multiplier by one.
            // SaveRank relies on the same limit when it stores the multiplier as the smaller of
            // CurrentRank and kMultiplierRanks, so the two rules have to change together.
            rank.Reward = number <= Mission::kMultiplierRanks ? Mission::RankRewards::Multiplier
                                                              : Mission::RankRewards::MysteryBox;
        }
    }
    return ranks;
}

}  // namespace

Mission::Mission(std::string name, MissionType kind, bool oneRun, const std::array<int, kLevels>& goals)
    : m_Name(std::move(name)), m_MissionType(kind), m_OneRun(oneRun) {
    // Level L is worth L + 1 stars. Score goals are kept as listed and scaled when read, so a
    // table built after the multiplier was loaded cannot scale them twice.
    for (int level = 0; level < kLevels; ++level) {
        // Pairs the stars with the goal, in that order. The row goals {5, 10, 15, 30} become {1,
        // 5}, {2, 10}, {3, 15} and {4, 30}.
        goalsAndStars[static_cast<std::size_t>(level)] = {level + 1, goals[static_cast<std::size_t>(level)]};
    }
}

Mission::Table::Table() {
    // Spares the vector from growing step by step. The pointers taken below would survive growth
    // anyway, since they point at the missions on the heap and not at the vector's elements.
    owned.reserve(kMissionCount);
    // All three containers are filled in row order, so one index means the same mission in each.
    // The slots save that index, not the name, so moving a row or inserting one before others
    // would make saved slots point at different missions.
    for (int i = 0; i < kMissionCount; ++i) {
        const Row& row = kRows[i];
        owned.push_back(std::unique_ptr<Mission>(new Mission(row.name, row.kind, row.oneRun, row.goals)));
        list.push_back(owned.back().get());
        oneStar[static_cast<std::size_t>(i)] = owned.back().get();
    }
}

// Returns a reference to the owning pointer itself, so that TheTable can fill it and Reset can
// empty it. As a static inside a function it is ready at the first call, whatever the order in
// which other globals are set up.
std::unique_ptr<Mission::Table>& Mission::TableHolder() {
    static std::unique_ptr<Table> table;
    return table;
}

Mission::Table& Mission::TheTable() {
    std::unique_ptr<Table>& table = TableHolder();
    // Builds the table at first use and again at the first use after Reset, so callers need no
    // separate setup step.
    if (!table) table = std::make_unique<Table>();
    return *table;
}

// The reference and the pointers in it last only until Reset frees the table; fetch them again
// afterwards instead of keeping them.
const std::array<Mission*, Mission::kMissionCount>& Mission::OneStarMissions() { return TheTable().oneStar; }

const std::vector<Mission*>& Mission::MissionList() { return TheTable().list; }

// Built once and kept through Reset, because the ranks are constants and hold no player progress.
const std::array<Mission::Rank, Mission::kRankCount>& Mission::Ranks() {
    static const std::array<Rank, kRankCount> ranks = BuildRanks();
    return ranks;
}

// Puts the progress held in memory back to its starting state. The saved values in PlayerData are
// not touched here, so LoadRank and UpdateCurrentMissionSet read from the store again afterwards.
void Mission::Reset() {
    // Destroys the missions along with their progress; the next access through TheTable makes new
    // ones from the rows.
    TableHolder().reset();
    // Zero is also the index of the first mission, so these values do not mean "empty slot".
    // UpdateCurrentMissionSet replaces them with the stored ones.
    CurrentMissionA = CurrentMissionB = CurrentMissionC = 0;
    CurrentRank = 0;
    CurrentMultiplier = 0;
    StarsInRank = 0;
    // With the flag cleared, a SaveRank that follows returns early and does not write these zeros
    // over the saved rank.
    M_IsRankDirty = false;
    CompletedAMission = false;
    MissionsCompleted = 0;
    MissionSetsCompletedThisRun.clear();
}
