// A mission's progress, completion, texts, one-run reset, tunnel and bridge counting, and saving.
#include <gtest/gtest.h>

#include "progression/ProgressionFixture.h"
#include "world/stCell.h"

namespace progressiontest {
namespace {

using MissionTest = ProgressionTest;

// Table indices used below.
constexpr int kCoinsOneRun = 1;      // "Mission 6": 250, 500, 800, 1000 coins in one run
// Its first level asks for 25 jumps: setting the progress to 25 completes it, and the stored value
// stays 25.
constexpr int kJumpsOneRun = 2;      // "Mission 27"
constexpr int kGlideTotal = 3;       // "Mission 2": 60 s of gliding in all
// Counts the same kind of report as kCoinsOneRun but keeps its progress from run to run, so the
// pair shows what a reset touches.
constexpr int kCoinsTotal = 6;       // "Mission 5"
constexpr int kScoreOneRun = 11;     // "Mission 14": 5000 points in one run
// Counts score made while the score doubler is running, as the 40 of 140 points below show.
constexpr int kScoreWithDoubler = 13;  // "Mission 16"
// Two tunnels at the first level, so a single count leaves it unfinished and its progress can
// still be set back to 0.
constexpr int kTunnelOneRun = 15;    // "Mission 18"
constexpr int kBridgeTotal = 20;     // "Mission 24"
constexpr int kJumpsTotal = 22;      // "Mission 26"

// Stars follow the number of times completed, 0 to 3, plus one. A reset mission therefore shows
// one star, and the fourth level is the top.
TEST_F(MissionTest, TheTableHoldsThirtyEightLoopableMissionsOfOneToFourStars) {
    ASSERT_EQ(Mission::MissionList().size(), 38u);
    for (int i = 0; i < Mission::kMissionCount; ++i) {
        const Mission& m = At(i);
        // Compares addresses, not values: the list and the table At() reads must hand out the same
        // object, or progress set through one would be missed by the other.
        EXPECT_EQ(Mission::MissionList()[static_cast<std::size_t>(i)], &m);
        EXPECT_TRUE(m.Loopable());
        EXPECT_EQ(m.Cost(), 500);
        EXPECT_EQ(m.Stars(), 1) << m.Name();
        EXPECT_EQ(m.Progress(), 0.0f);
    }
    EXPECT_EQ(At(0).Name(), "Mission 1");
    EXPECT_EQ(At(37).Name(), "Mission 46");
    Mission& coins = At(kCoinsOneRun);
    const int goals[] = {250, 500, 800, 1000};
    for (int level = 0; level < 4; ++level) {
        // The level alone selects the goal: 0 gives 250 coins and one star, 3 gives 1000 coins and
        // four stars.
        coins.SetTimesCompleted(level);
        EXPECT_EQ(coins.Goal(), goals[level]);
        EXPECT_EQ(coins.Stars(), level + 1);
    }
}

TEST_F(MissionTest, EachReportingPathReachesOnlyTheSlotMissionsOfItsKind) {
    // Two slot missions count jumps, the third coins.
    PutInSlots(kJumpsOneRun, kJumpsTotal, kCoinsTotal);
    // One report goes to the slots, not to a single mission, so both jump missions gain 1 from
    // each call and stand at 2 after the second.
    Mission::AddProgressToMissions(MissionType::Jumps, 1.0f);
    Mission::AddProgressToMissions(MissionType::Jumps, 1.0f);
    EXPECT_EQ(At(kJumpsOneRun).Progress(), 2.0f);
    EXPECT_EQ(At(kJumpsTotal).Progress(), 2.0f);
    EXPECT_EQ(At(kCoinsTotal).Progress(), 0.0f);

    // The run state's coin adder: the coins credited after the doubler and the multiplier.
    GameData::HasDoubleCoinsUpgrade = true;
    GameData::CoinMultiplier = 2;
    // 3 coins, times 2 for the upgrade, times 2 for the multiplier, make the 12 expected below.
    GameData::AddCoinsToRun(3);
    EXPECT_EQ(At(kCoinsTotal).Progress(), 12.0f);

    // A mission out of the slots hears nothing.
    Mission::AddProgressToMissions(MissionType::CollectCoins, 100.0f);
    // This mission collects coins too, so its kind matches the report; being out of the slots is
    // what keeps it at 0.
    EXPECT_EQ(At(kCoinsOneRun).Progress(), 0.0f);
    // A slot index past the table is ignored.
    Mission::AddMissionProgressInner(MissionType::Jumps, 1.0f, 38);
    // Valid indices run from 0 to 37, so 38 and -1 are the nearest wrong ones on either side. The
    // jump mission keeps the 2 it had.
    Mission::AddMissionProgressInner(MissionType::Jumps, 1.0f, -1);
    EXPECT_EQ(At(kJumpsTotal).Progress(), 2.0f);
}

// The first 100 points come without the doubler and the next 40 with it. The plain mission takes
// both, 140, and the doubler mission takes 40. Missions receive the amount passed in, not a
// doubled one.
TEST_F(MissionTest, ScoreReportsFromTheRunStateFollowTheDoublerAndTheRankMultiplier) {
    PutInSlots(kScoreOneRun, kScoreWithDoubler, kCoinsTotal);
    GameData::AddScoreToRun(100.0f);
    GameData::ScoreMultiplierTimeRemaining = 5.0f;
    GameData::AddScoreToRun(40.0f);
    EXPECT_EQ(At(kScoreOneRun).Progress(), 140.0f);
    EXPECT_EQ(At(kScoreWithDoubler).Progress(), 40.0f);

    // At rank multiplier 3 the score multiplier without the doubler is 4: goals are four times
    // the table's, in the text too.
    Mission::CurrentMultiplier = 3;
    // The factor is the rank multiplier plus one, and the doubler, still running here, stays out
    // of it. The goal is thus 5000 x 4 = 20000 and does not move when a doubler starts or ends.
    EXPECT_EQ(GameData::ScoreMultipluerNoDouble(), 4);
    EXPECT_EQ(At(kScoreOneRun).Goal(), 20000);
    EXPECT_EQ(Mission::GenerateDescriptionFromMission(At(kScoreOneRun)), "Score 20,000 points in one run.");
    // One point short of the scaled goal. The table's own 5000 would already count as reached
    // here.
    At(kScoreOneRun).SetProgress(19999.0f);
    EXPECT_FALSE(At(kScoreOneRun).IsComplete());
    At(kScoreOneRun).SetProgress(20000.0f);
    EXPECT_TRUE(At(kScoreOneRun).IsComplete());
}

// Completion is a one-way step: the report that crosses the goal stores the goal, clears Skip,
// raises CompletedAMission and sends the notification. Later reports must do none of this again.
TEST_F(MissionTest, ReachingTheGoalCompletesOnceWithOneNotificationAndKeepsTheGoalAsProgress) {
    PutInSlots(kCoinsOneRun, kJumpsOneRun, kCoinsTotal);
    Mission& coins = At(kCoinsOneRun);
    Mission::AddProgressToMissions(MissionType::CollectCoins, 249.0f);
    EXPECT_FALSE(coins.IsComplete());
    // Asking also replaces the menu manager's pending request, so the later check can only see a
    // notification sent after this point.
    EXPECT_FALSE(NotifiedSinceLastAsked());
    // Set beforehand so that the completion has something to clear.
    coins.Skip = true;
    // 249 + 30 = 279, which passes the goal of 250 by 29.
    Mission::AddProgressToMissions(MissionType::CollectCoins, 30.0f);
    EXPECT_TRUE(coins.IsComplete());
    EXPECT_EQ(coins.Progress(), 250.0f) << "overshoot is stored as the goal";
    EXPECT_FALSE(coins.Skip);
    EXPECT_TRUE(Mission::CompletedAMission);
    EXPECT_TRUE(NotifiedSinceLastAsked());

    // Further reports, a reset to 0 and a goal raised by the multiplier leave it as it is.
    Mission::CompletedAMission = false;
    // The flag was lowered and the notification already asked for, so a second completion would
    // show in either one.
    Mission::AddProgressToMissions(MissionType::CollectCoins, 500.0f);
    coins.SetProgress(0.0f);
    EXPECT_EQ(coins.Progress(), 250.0f);
    EXPECT_TRUE(coins.IsComplete());
    EXPECT_FALSE(Mission::CompletedAMission);
    EXPECT_FALSE(NotifiedSinceLastAsked());
}

// The goal of a score mission moves with the multiplier, so comparing progress with the current
// goal is not enough to tell whether it was completed before.
TEST_F(MissionTest, AScoreMissionCompleteAtOneMultiplierDoesNotCompleteAgainAtAHigherOne) {
    PutInSlots(kScoreOneRun, kJumpsOneRun, kCoinsTotal);
    GameData::AddScoreToRun(5000.0f);
    ASSERT_TRUE(At(kScoreOneRun).IsComplete());
    // Also consumes the notification, leaving the check at the end to judge the second report
    // alone.
    EXPECT_TRUE(NotifiedSinceLastAsked());
    Mission::CompletedAMission = false;
    Mission::CurrentMultiplier = 1;  // the goal is now 10000, above the stored progress
    // 5000 + 6000 = 11000 would pass the new goal of 10000, so a mission that forgot its
    // completion would complete again here.
    GameData::AddScoreToRun(6000.0f);
    EXPECT_EQ(At(kScoreOneRun).Progress(), 5000.0f);
    EXPECT_FALSE(Mission::CompletedAMission);
    EXPECT_FALSE(NotifiedSinceLastAsked());
    Mission::ResetOneRunMissions();
    EXPECT_EQ(At(kScoreOneRun).Progress(), 5000.0f) << "a complete one-run mission keeps its progress";
}

TEST_F(MissionTest, AReportOfZeroOnlyMarksTheMissionChanged) {
    PutInSlots(kJumpsTotal, kJumpsOneRun, kCoinsTotal);
    At(kJumpsTotal).SetProgress(3.0f);
    // Saving clears the changed mark that SetProgress left, so the mark seen afterwards comes from
    // the zero report.
    Mission::SaveAll();
    ASSERT_FALSE(At(kJumpsTotal).IsDirty());
    Mission::AddProgressToMissions(MissionType::Jumps, 0.0f);
    EXPECT_TRUE(At(kJumpsTotal).IsDirty());
    EXPECT_EQ(At(kJumpsTotal).Progress(), 3.0f);
}

// The three missions cover the cases of the reset: one-run and unfinished (240 of 250), one-run
// and complete (25 of 25), and a total that is not bound to a run.
TEST_F(MissionTest, TheEndOfARunClearsOnlyUnfinishedOneRunMissions) {
    PutInSlots(kCoinsOneRun, kJumpsOneRun, kCoinsTotal);
    At(kCoinsOneRun).SetProgress(240.0f);
    At(kJumpsOneRun).SetProgress(25.0f);  // completes
    At(kCoinsTotal).SetProgress(240.0f);
    Mission::ResetOneRunMissions();
    EXPECT_EQ(At(kCoinsOneRun).Progress(), 0.0f);
    // The mark makes the next save write the 0; without it a value saved during the run would stay
    // in the store.
    EXPECT_TRUE(At(kCoinsOneRun).IsDirty());
    EXPECT_EQ(At(kJumpsOneRun).Progress(), 25.0f);
    EXPECT_EQ(At(kCoinsTotal).Progress(), 240.0f);
}

TEST_F(MissionTest, ATunnelOrBridgeCellCountsOnceHoweverLongTheRunnerStaysOnIt) {
    PutInSlots(kTunnelOneRun, kBridgeTotal, kCoinsTotal);
    struct Case {
        enCellType type;
        float tunnels;
        float bridges;
    };
    // Tunnels count at their start cells, not at the cells inside, and a broken bridge counts for
    // its plain, left and right forms but not for its center.
    const Case cases[] = {{enCellType::Tunnel_Start, 1, 0},        {enCellType::Underpass_Start, 1, 0},
                          {enCellType::Broken_Bridge, 0, 1},       {enCellType::Broken_Bridge_Left, 0, 1},
                          {enCellType::Broken_Bridge_Right, 0, 1}, {enCellType::Broken_Bridge_Center, 0, 0},
                          {enCellType::Tunnel, 0, 0},              {enCellType::Run, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Setting 0 works because one count completes neither mission; a complete one would ignore
        // it and carry its progress into the next case.
        At(kTunnelOneRun).SetProgress(0.0f);
        At(kBridgeTotal).SetProgress(0.0f);
        stCell cell(glm::vec3(0.0f), enCellDir::North, c.type, nullptr);
        GameData::PlayerCurrentCell = &cell;
        // Thirty updates on one cell stand for a runner crossing it over many frames. Counting per
        // frame would finish the tunnel mission instead of leaving it at 1.
        for (int frame = 0; frame < 30; ++frame) Mission::UpdateCurrentTile();
        EXPECT_EQ(At(kTunnelOneRun).Progress(), c.tunnels);
        EXPECT_EQ(At(kBridgeTotal).Progress(), c.bridges);
        // The cell lives for one pass of the loop, so the run state must let go of it before it is
        // destroyed.
        GameData::PlayerCurrentCell = nullptr;
    }
    Mission::UpdateCurrentTile();  // no cell: nothing happens
}

TEST_F(MissionTest, TextsGroupThousandsWithCommasAndEndByTheirKindOfGoal) {
    struct Case {
        int index;
        int level;
        const char* text;
    };
    const Case cases[] = {
        {kCoinsOneRun, 1, "Collect 500 coins in one run."},
        {12, 3, "Score 500,000 points."},
        {kGlideTotal, 0, "Spend 60 seconds Gliding."},
        {kCoinsTotal, 3, "Collect 10,000 coins."},
        {kTunnelOneRun, 0, "Go over/through 2 tunnels in one run."},
        {18, 0, "Use 1 Bonus Blast(s)."},
        {23, 0, "Slide (swipe down) 50 Time(s)."},
        {36, 3, "Change Lanes 200 Time(s) in one run."},
    };
    for (const Case& c : cases) {
        // The text reads its number from the current level's goal, so the level has to be set
        // before the text is made.
        At(c.index).SetTimesCompleted(c.level);
        EXPECT_EQ(Mission::GenerateDescriptionFromMission(At(c.index)), c.text);
    }
}

// Needs a real file, because the in-memory store could not show what a closed and reopened one
// gives back.
TEST_F(MissionTest, ProgressLevelsAndCompletionSurviveARelaunchInWholeUnits) {
    UseFileStore();
    PutInSlots(kGlideTotal, kJumpsTotal, kCoinsTotal);
    // A fraction on purpose: 7.9 seconds is saved as 7, dropping the rest rather than rounding up
    // to 8.
    At(kGlideTotal).SetProgress(7.9f);
    // The level comes before the progress, since SetProgress compares with the goal of the level
    // in force. Two completions select the third goal, 200.
    At(kJumpsTotal).SetTimesCompleted(2);
    At(kJumpsTotal).SetProgress(200.0f);  // level 3's goal: complete
    Mission::SaveAll();
    EXPECT_FALSE(At(kGlideTotal).IsDirty());
    // Relaunch closes the store without a flush, so SaveAll alone would not bring the values to
    // the file.
    engine::Prefs::Save();
    Relaunch();

    Mission::LoadAll();
    EXPECT_EQ(At(kGlideTotal).Progress(), 7.0f);
    EXPECT_EQ(At(kJumpsTotal).TimesCompleted(), 2);
    EXPECT_EQ(At(kJumpsTotal).Progress(), 200.0f);
    EXPECT_TRUE(At(kJumpsTotal).IsComplete());
    EXPECT_FALSE(At(kGlideTotal).IsDirty()) << "loading marks nothing changed";
    // Unchanged missions are not written again: a value changed behind the mission's back stays.
    PlayerData::SetIntSecure("MMission 2", 3);
    // Memory still holds 7 for this mission. If unchanged missions were written, the 3 would be
    // overwritten with it.
    Mission::SaveAll();
    EXPECT_EQ(PlayerData::GetIntSecure("MMission 2"), 3);
}

TEST_F(MissionTest, ASavedLevelOutsideTheFourIsReadAsTheNearestOne) {
    // The key is a prefix followed by the mission's name. Levels run from 0 to 3, so 9 is read as
    // 3, with the goal of 1000, and -4 as 0.
    PlayerData::SetIntSecure("TimesCompletedMMission 6", 9);
    PlayerData::SetIntSecure("TimesCompletedMMission 27", -4);
    Mission::LoadAll();
    EXPECT_EQ(At(kCoinsOneRun).TimesCompleted(), 3);
    EXPECT_EQ(At(kCoinsOneRun).Goal(), 1000);
    EXPECT_EQ(At(kJumpsOneRun).TimesCompleted(), 0);
}

TEST_F(MissionTest, AnUnfinishedOneRunMissionStartsTheNextLaunchFromZero) {
    UseFileStore();
    PutInSlots(kCoinsOneRun, kJumpsOneRun, kCoinsTotal);
    // Both coin missions in the slots receive the 240, one below its goal of 250 and the other a
    // lasting total.
    Mission::AddProgressToMissions(MissionType::CollectCoins, 240.0f);
    Mission::SaveAll();  // saved in the middle of the run
    // The first save put 240 in the store for both. The reset changes the one-run mission in
    // memory, and the second save must carry that 0 over the earlier value.
    Mission::ResetOneRunMissions();
    Mission::SaveAll();
    engine::Prefs::Save();
    Relaunch();
    Mission::LoadAll();
    EXPECT_EQ(At(kCoinsOneRun).Progress(), 0.0f);
    EXPECT_EQ(At(kCoinsTotal).Progress(), 240.0f);
}

}  // namespace
}  // namespace progressiontest
