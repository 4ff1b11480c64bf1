// Achievements: the table, exact-amount and one-run achievements, completion and saving.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "progression/ProgressionFixture.h"

namespace progressiontest {
namespace {

using AchievementsTest = ProgressionTest;

// These are positions in the achievement table, and tests also pass them as indexes to
// AddProgressToSpecificAchievements. Reordering the table or inserting into it means updating
// them.
constexpr int kNeverGivesUp = 4;
constexpr int kAirTime = 5;
constexpr int kMakeItRain = 6;
constexpr int kBottomLine = 7;
constexpr int kDayOne = 8;
constexpr int kBooyaka = 9;
constexpr int kOver9000 = 10;
constexpr int kNewPower = 20;
constexpr int kMaxing = 21;
constexpr int kInconceivable = 22;

TEST_F(AchievementsTest, TheTableHoldsTwentyThreeAchievementsWithTheirGoalsAndSteps) {
    ASSERT_EQ(Achievements::AchievementList().size(), 23u);
    EXPECT_EQ(Achievement(0).Name(), "Point Horde");
    EXPECT_EQ(Achievement(kInconceivable).Name(), "Inconceivable");
    EXPECT_EQ(Achievement(kMakeItRain).Goal(), 100000);
    // A goal of 100,000 in 100 steps makes one step worth 1,000 coins. An achievement that is not
    // incremental has 0 steps, as checked below.
    EXPECT_EQ(Achievement(kMakeItRain).Steps(), 100);
    EXPECT_TRUE(Achievement(kMakeItRain).Incremental());
    EXPECT_FALSE(Achievement(kDayOne).Incremental());
    EXPECT_EQ(Achievement(kDayOne).Steps(), 0);
    EXPECT_EQ(Achievement(kMaxing).Steps(), 35);
    EXPECT_EQ(Achievement(kMaxing).PlayId(), Achievement(kMaxing).GameCenterId());
    EXPECT_NE(Achievement(kMaxing).PlayId(), Achievement(kInconceivable).PlayId());
}

TEST_F(AchievementsTest, ARunsExactCoinCountCompletesOnlyTheAchievementOfThatNumber) {
    struct Case {
        float coins;
        int completed;  // -1: none
    };
    // 435 is one past a goal and must complete nothing: the amount has to match exactly, where
    // ordinary progress would count anything at or above the goal.
    const Case cases[] = {{434, kDayOne}, {435, -1}, {316, kBottomLine}, {619, kBooyaka}, {0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // Completion lasts, so without this reset an achievement finished by one case would still
        // be complete in the next.
        Achievements::Reset();
        Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins, c.coins);
        for (int i : {kBottomLine, kDayOne, kBooyaka}) {
            EXPECT_EQ(Achievement(i).IsComplete(), i == c.completed) << Achievement(i).Name();
        }
    }
}

TEST_F(AchievementsTest, TwoRevivalsInOneRunCompleteNeverGivesUpButOneInEachOfTwoRunsDoesNot) {
    Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1.0f);
    // Ends the first run and takes the progress from 1 back to 0. The revival after it makes 1
    // again, and the one after that makes 2, the goal, within a single run.
    Achievements::ResetOneRunAchievements();
    Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1.0f);
    EXPECT_FALSE(Achievement(kNeverGivesUp).IsComplete());
    Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1.0f);
    EXPECT_TRUE(Achievement(kNeverGivesUp).IsComplete());
    Achievements::ResetOneRunAchievements();
    EXPECT_EQ(Achievement(kNeverGivesUp).Progress(), 2.0f) << "the reset skips a complete one";
}

TEST_F(AchievementsTest, AirTimeCountsWithinOneRun) {
    // 59 reports of 0.5 make 29.5, just short of the goal. After the reset the count begins at 0
    // again, and 60 reports make the full 30.
    for (int frame = 0; frame < 59; ++frame) Achievements::AddProgressToSpecificAchievements(kAirTime, 0.5f);
    EXPECT_FLOAT_EQ(Achievement(kAirTime).Progress(), 29.5f);
    Achievements::ResetOneRunAchievements();
    EXPECT_EQ(Achievement(kAirTime).Progress(), 0.0f);
    for (int frame = 0; frame < 60; ++frame) Achievements::AddProgressToSpecificAchievements(kAirTime, 0.5f);
    EXPECT_TRUE(Achievement(kAirTime).IsComplete());
}

TEST_F(AchievementsTest, AnIndexOutsideTheTableIsLoggedAndIgnored) {
    engine::Log::ClearRecent();
    // The table has 23 entries with indexes 0 to 22, so 23 is the first one past its end.
    Achievements::AddProgressToSpecificAchievements(23, 1.0f);
    Achievements::AddProgressToSpecificAchievements(-1, 1.0f);
    EXPECT_TRUE(engine::Log::Contains("no achievement at index 23"));
    for (const Achievements* a : Achievements::AchievementList()) EXPECT_EQ(a->Progress(), 0.0f);
}

TEST_F(AchievementsTest, RankUpsCompleteTheRankAchievementsAndTheLastRanksPayoutsAddNothing) {
    Mission::CurrentRank = 0;
    Mission::StarsInRank = 0;
    // Fill every rank by setting the stars one short and cashing in a one-star mission.
    PutInSlots(0, 1, 2);
    // Each pass gains one rank, so 98 passes lead from rank 0 to rank 98.
    for (int rank = 0; rank < 98; ++rank) {
        // One star short of what the current rank needs, so a single one-star payout is enough to
        // rank up.
        Mission::StarsInRank = Mission::Ranks()[static_cast<std::size_t>(Mission::CurrentRank)].StarsInLevel - 1;
        Mission& a = InSlot(0);
        // The completion count goes back to zero and the progress up to the goal, so that the
        // mission can be cashed in again on each pass.
        a.SetTimesCompleted(0);
        a.SetProgress(static_cast<float>(a.Goal()));
        Mission::UpdateCurrentMissionSet();
        if (rank == 0) {
            EXPECT_TRUE(Achievement(kNewPower).IsComplete());
            EXPECT_FALSE(Achievement(kMaxing).IsComplete());
        }
        // This pass is the 97th rank-up, one short of the 98 that the achievement needs.
        if (rank == 96) {
            EXPECT_FALSE(Achievement(kInconceivable).IsComplete());
        }
    }
    EXPECT_EQ(Mission::CurrentRank, 98);
    EXPECT_TRUE(Achievement(kMaxing).IsComplete());
    EXPECT_TRUE(Achievement(kInconceivable).IsComplete());
    EXPECT_EQ(Achievement(kInconceivable).Progress(), 98.0f);
    // Taken after the last rank is reached. The further payout below must leave this count of
    // rank-up reports unchanged.
    const int rankUps = Achievements::ReportCount(AchievementType::RankUp);
    Mission::StarsInRank = 29;
    InSlot(0).SetTimesCompleted(0);
    InSlot(0).SetProgress(static_cast<float>(InSlot(0).Goal()));
    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(Achievements::ReportCount(AchievementType::RankUp), rankUps);
}

TEST_F(AchievementsTest, AKindNoAchievementHasChangesNothing) {
    Achievements::AddProgressToAchievements(AchievementType::RudodTokenMaxed, 1.0f);
    for (const Achievements* a : Achievements::AchievementList()) {
        EXPECT_EQ(a->Progress(), 0.0f);
        // A dirty flag here would mean that a report matching no achievement still left something
        // marked for saving.
        EXPECT_FALSE(a->IsDirty());
    }
}

TEST_F(AchievementsTest, TheWalletFeedsSpendingAndALargeBalance) {
    GameData::SetCoinsToSpend(5000);
    // The drop from 5000 to 3000 counts as 2000 coins spent. Setting the wallet to 5000
    // beforehand, like the later rise to 9500, adds no spending.
    GameData::SetCoinsToSpend(3000);
    EXPECT_EQ(Achievement(kMakeItRain).Progress(), 2000.0f);
    GameData::SetCoinsToSpend(9500);
    EXPECT_TRUE(Achievement(kOver9000).IsComplete());
    // Progress stops at 9001 although the balance is 9500.
    EXPECT_EQ(Achievement(kOver9000).Progress(), 9001.0f);
}

TEST_F(AchievementsTest, ACompletedAchievementIsWrittenAtOnceAndSurvivesARelaunch) {
    UseFileStore();
    // Partial progress with a fraction, which is dropped when saved: 1234.7 comes back as 1234
    // after the relaunch.
    Achievements::AddProgressToAchievements(AchievementType::SpendCoins, 1234.7f);
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins, 434.0f);
    // Written at once (without SaveAll), flushed with the next flush of the store.
    EXPECT_TRUE(PlayerData::GetBoolSecure("CompletedAchieveBest Since Day One"));
    // The key is a fixed prefix followed by the achievement's name, so renaming an achievement
    // would lose its saved completion. This one is unfinished and has no completion set.
    EXPECT_FALSE(PlayerData::GetBoolSecure("CompletedAchieveMake It Rain"));
    // Stores the progress of unfinished achievements too. The store is then flushed, and both must
    // happen before the relaunch for the values to be read back from the file.
    Achievements::SaveAll();
    engine::Prefs::Save();
    Relaunch();
    Achievements::LoadAll();
    EXPECT_TRUE(Achievement(kDayOne).IsComplete());
    EXPECT_EQ(Achievement(kDayOne).Progress(), 434.0f);
    EXPECT_EQ(Achievement(kMakeItRain).Progress(), 1234.0f);
    EXPECT_FALSE(Achievement(kMakeItRain).IsComplete());
    // Complete for good: more reports change nothing.
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins, 434.0f);
    // The repeated report is neither added, which would give 868, nor otherwise applied.
    EXPECT_EQ(Achievement(kDayOne).Progress(), 434.0f);
}

TEST_F(AchievementsTest, TheGameServiceStepsOnlyLog) {
    Achievements::AddProgressToAchievements(AchievementType::Crash, 100.0f);
    // Clears what the progress report may have logged, so the messages checked below come from the
    // two service calls.
    engine::Log::ClearRecent();
    Achievements::MakeSureCompleteOnServer();
    EXPECT_TRUE(engine::Log::Contains("STEP UP 1"));
    Achievements::AddProgressForGooglePlayAndGameCenter();
    EXPECT_TRUE(engine::Log::Contains("STEP UP 3"));
    // Neither service call sets the sent flag; it changes when SetSentToPlay is called.
    EXPECT_FALSE(Achievements::SentToPlay());
    Achievements::SetSentToPlay(true);
    EXPECT_TRUE(Achievements::SentToPlay());
}

}  // namespace
}  // namespace progressiontest
