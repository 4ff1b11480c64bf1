// What a run does to the missions, achievements and daily word: the per-frame tunnel count,
// the resets and saves at its end and on leaving it, and the screen a completed mission asks for.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "progression/DailyTaskManager.h"
#include "progression/SlotsFixture.h"
#include "runner/GamePlayerFixture.h"
#include "support/TempFolder.h"

namespace playertest {
namespace {

using progressiontest::At;
using progressiontest::PutInSlots;

// These are the positions handed to PutInSlots and At, not the numbers in the missions' names: 1
// picks "Mission 6".
constexpr int kCoinsOneRun = 1;  // "Mission 6": 250 coins in one run
constexpr int kJumpsTotal = 22;  // "Mission 26": 50 jumps in all
constexpr int kTunnelsTotal = 16;  // "Mission 19": 5 tunnels in all

class RunProgressTest : public PlayerTest {
protected:
    // The store is opened in this test's own folder and the caches dropped before the scene is
    // built, so nothing kept from another store is read. The missions go into their slots last.
    void SetUp() override {
        PlayerTest::SetUp();
        ASSERT_TRUE(engine::Prefs::Open(folder.Path() / "prefs.sqlite"));
        PlayerData::ResetCaches();
        BuildScene();
        words = engine::GameObject::Create("DailyTask")->AddComponent<DailyTaskManager>();
        Ground();
        PutInSlots(kCoinsOneRun, kJumpsTotal, kTunnelsTotal);
    }
    void TearDown() override {
        engine::Prefs::Close();
        PlayerTest::TearDown();
    }
    // Acts out closing and starting the game on the same file. The held player data, missions and
    // achievements are dropped before LoadAll, so a value seen afterwards must have reached the
    // disk.
    void Relaunch() {
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(folder.Path() / "prefs.sqlite"));
        PlayerData::ResetCaches();
        Mission::Reset();
        Achievements::Reset();
        Mission::LoadAll();
    }

    // A member, so the file outlives Relaunch; TearDown closes the store before the folder goes.
    testsupport::TempFolder folder{"vellora-run-progress"};
    DailyTaskManager* words = nullptr;
};

TEST_F(RunProgressTest, EachFrameOfARunCountsTheTunnelUnderTheRunnerOnce) {
    Track({enCellType::Tunnel_Start, enCellType::Run, enCellType::Run});
    StartRun();
    PlaceAt(0.2f);
    // Many frames pass here, so a count made per frame rather than per tunnel would be far above
    // 1.
    Run(0.5f);
    EXPECT_EQ(Mission::ReportCount(MissionType::GoThroughTunnel), 1);
    EXPECT_EQ(At(kTunnelsTotal).Progress(), 1.0f);
}

TEST_F(RunProgressTest, TheEndOfARunResetsOneRunProgressCountsExactCoinsAndSavesEverything) {
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    PlaceAt(0.5f);
    Frames(2);
    // 240 is ten short of the 250 needed, so the mission is unfinished and falls back to 0 at the
    // end of the run, while 12 of 50 jumps carry over.
    At(kCoinsOneRun).SetProgress(240.0f);
    At(kJumpsTotal).SetProgress(12.0f);
    Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1.0f);
    // Set directly, without AddCoinsToRun; the achievement at index 8 is judged from this total
    // when the run ends.
    GameData::CoinsCollectedOnRun = 434;
    Mission::CompletedAMission = false;
    player->SendToDeathMenu();

    EXPECT_EQ(At(kCoinsOneRun).Progress(), 0.0f);
    EXPECT_EQ(Achievements::AchievementsArray()[4]->Progress(), 0.0f) << "one revival is not two in one run";
    EXPECT_TRUE(Achievements::AchievementsArray()[8]->IsComplete());
    Relaunch();
    EXPECT_EQ(At(kJumpsTotal).Progress(), 12.0f);
    EXPECT_EQ(At(kCoinsOneRun).Progress(), 0.0f);
    EXPECT_TRUE(Achievements::AchievementsArray()[8]->IsComplete());
    // Relaunch does not remake the word manager, so the live word is compared with the one on
    // disk.
    EXPECT_EQ(engine::Prefs::GetString("CurrentWord", ""), words->GetCurrentWord());
}

TEST_F(RunProgressTest, AMissionCompletedInTheRunAsksForTheMissionsScreen) {
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    PlaceAt(0.5f);
    Frames(2);
    // Exactly the target: the mission completes during the run and raises CompletedAMission, which
    // SendToDeathMenu later lowers.
    GameData::AddCoinsToRun(250);
    ASSERT_TRUE(At(kCoinsOneRun).IsComplete());
    ASSERT_TRUE(Mission::CompletedAMission);
    // Emptied so that the menu's name found below can only have been logged by SendToDeathMenu.
    engine::Log::ClearRecent();
    player->SendToDeathMenu();
    EXPECT_FALSE(Mission::CompletedAMission);
    EXPECT_TRUE(engine::Log::Contains("DisplayMissionCompleteMenu"));
    // Complete, it is kept for the cash-in at the start of the next run.
    EXPECT_EQ(At(kCoinsOneRun).Progress(), 250.0f);
    Relaunch();
    EXPECT_TRUE(At(kCoinsOneRun).IsComplete());
}

TEST_F(RunProgressTest, LeavingARunResetsOneRunProgressButKeepsTheLongMissions) {
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    PlaceAt(0.5f);
    Frames(2);
    At(kCoinsOneRun).SetProgress(100.0f);
    At(kJumpsTotal).SetProgress(7.0f);
    words->AwardLetter();
    player->KillPlayer(true, nullptr, false);
    EXPECT_EQ(At(kCoinsOneRun).Progress(), 0.0f);
    // Leaving has already reset the one-run mission, so it is the 0 that gets saved here. The test
    // saves by hand, where the end of a run saves by itself.
    PlayerData::SaveAll();
    Relaunch();
    EXPECT_EQ(At(kJumpsTotal).Progress(), 7.0f);
    EXPECT_EQ(At(kCoinsOneRun).Progress(), 0.0f);
    EXPECT_EQ(engine::Prefs::GetInt("NumLetters", 0), 1);
}

}  // namespace
}  // namespace playertest
