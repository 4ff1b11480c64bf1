/*
 * Checks how the runner's speed is worked out and how that speed turns into progress along the
 * cells, distance and score. UpdateRunSpeed adds to PlayerTimer, the progress within the current
 * cell, and UpdateDistance then moves the runner to later cells once that progress passes 1. Most
 * tests call one of the two directly, with a chosen step or progress, so that the numbers can be
 * worked out by hand. The tutorial tests run whole frames instead, since halting and finishing
 * depend on the cell the runner is on.
 */
#include <gtest/gtest.h>

#include "runner/GamePlayerFixture.h"

namespace playertest {
namespace {

struct SpeedCase {
    float timeRunning;
    bool tutorialDone;
    float speed;
};
// GoogleTest finds this by argument type and prints the running time in place of the raw bytes of
// the struct.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.timeRunning << " s"; }

class GamePlayerRunSpeed : public PlayerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(GamePlayerRunSpeed, TheBaseSpeedRisesFromMinimumToMaximumOverTwoMinutes) {
    BuildScene(GetParam().tutorialDone);
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    player->timeRunning = GetParam().timeRunning;

    // A step of zero leaves timeRunning as set, so the speed belongs to exactly that time.
    player->UpdateRunSpeed(0.0f);

    EXPECT_NEAR(GameData::PlayerRunSpeed, GetParam().speed, 1e-5f);
    EXPECT_NEAR(GameData::PlayerSpawnSpeed, GetParam().speed, 1e-5f);
}

// The rise is linear: at 60 s, 0.375 + 0.175 * 60 / 120 = 0.4625. The 600 s case shows that the
// speed stays at 0.55 after the two minutes.
INSTANTIATE_TEST_SUITE_P(Times, GamePlayerRunSpeed,
                         ::testing::Values(SpeedCase{0.0f, true, 0.375f}, SpeedCase{60.0f, true, 0.4625f},
                                           SpeedCase{120.0f, true, 0.55f}, SpeedCase{600.0f, true, 0.55f}));

TEST_F(PlayerTest, TwoMinutesOfPlayingReachFullSpeed) {
    BuildScene();
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    for (int i = 0; i < 120 * 60; ++i) player->UpdateRunSpeed(1.0f / 60.0f);
    // The tolerance allows for the rounding of 7200 added float steps.
    EXPECT_NEAR(player->timeRunning, 120.0f, 0.05f);
    EXPECT_NEAR(GameData::PlayerRunSpeed, 0.55f, 1e-4f);
    // Score grows with the speed run: the integral of the speed times 100.
    EXPECT_NEAR(GameData::ScoreThisRun, 100.0f * 120.0f * (0.375f + 0.55f) / 2.0f, 10.0f);
}

TEST_F(PlayerTest, DuringTheTutorialTheRunnerStaysAtTheMinimumSpeed) {
    BuildScene(false);
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    // 200 s is well past the 120 s of the rise, so a clock that ran during the tutorial would show
    // at full speed.
    for (int i = 0; i < 200 * 60; ++i) player->UpdateRunSpeed(1.0f / 60.0f);
    EXPECT_EQ(player->timeRunning, 0.0f);
    EXPECT_FLOAT_EQ(GameData::PlayerRunSpeed, 0.375f);
}

TEST_F(PlayerTest, HillsTendToOneCellASecondButNotOnTheRampStart) {
    BuildScene();
    Track({enCellType::Hill_Down, enCellType::Mega_Ramp_Start});
    StartRun();
    PlaceAt(0.5f);
    // Set by hand, as UpdateRunSpeed is called alone here and no frame works out the state.
    player->currentPlayerState = PlayerState::OnHill;
    for (int i = 0; i < 60 * 60; ++i) player->UpdateRunSpeed(1.0f / 60.0f);
    EXPECT_NEAR(GameData::PlayerRunSpeed, 1.0f, 1e-3f);

    PlaceAt(0.5f, 1);
    player->UpdateRunSpeed(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(player->hillMult, 1.0f);
    // The bound lies just above the highest base speed of 0.55, so nothing of the hill's speed of
    // 1 may remain after a single step on the ramp start.
    EXPECT_LT(GameData::PlayerRunSpeed, 0.56f);
}

TEST_F(PlayerTest, AStumbleSlowsTheAdvanceButNotTheScore) {
    BuildScene();
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    PlaceAt(0.5f);
    player->m_Stumble = 1.0f;
    const float score = GameData::ScoreThisRun;

    player->UpdateRunSpeed(0.1f);

    // The step counts before the speed is taken: 0.1 s of running gives 0.375 + 0.1 * 0.175 / 120,
    // about 0.375146. The stumble divides the advance by 1.3, about 0.02886 of a cell, while the
    // score grows by the full 3.75.
    const float speed = 0.375f + 0.1f * (0.55f - 0.375f) / 120.0f;
    EXPECT_NEAR(GameData::PlayerTimer, 0.5f + 0.1f * speed / 1.3f, 1e-6f);
    EXPECT_NEAR(GameData::ScoreThisRun - score, 0.1f * 100.0f * speed, 1e-4f);
}

TEST_F(PlayerTest, TheProgressPastACellsEndCarriesIntoTheNextCell) {
    BuildScene();
    Track({enCellType::Run, enCellType::Run, enCellType::Run, enCellType::Run});
    StartRun();
    PlaceAt(1.02f);

    player->UpdateDistance();

    EXPECT_EQ(GameData::PlayerCurrentCell, Cell(1));
    EXPECT_NEAR(GameData::PlayerTimer, 0.02f, 1e-5f);
    EXPECT_EQ(GameData::DistanceThisRun, 25);
    EXPECT_TRUE(Cell(1)->Visited);

    // A long frame crosses several cells, counting each.
    GameData::PlayerTimer = 2.5f;
    player->UpdateDistance();
    EXPECT_EQ(GameData::PlayerCurrentCell, Cell(3));
    EXPECT_NEAR(GameData::PlayerTimer, 0.5f, 1e-5f);
    EXPECT_EQ(GameData::DistanceThisRun, 75);
}

TEST_F(PlayerTest, AtTheEndOfTheBuiltTrackTheRunnerKeepsItsProgress) {
    BuildScene();
    Track({enCellType::Run});
    StartRun();
    PlaceAt(1.2f);

    player->UpdateDistance();
    EXPECT_EQ(GameData::PlayerCurrentCell, Cell(0));
    EXPECT_FLOAT_EQ(GameData::PlayerTimer, 1.2f);
    EXPECT_EQ(GameData::DistanceThisRun, 0);

    // The same progress on a longer track now has a next cell to go to, so the crossing held back
    // above takes place.
    Track({enCellType::Run, enCellType::Run});
    PlaceAt(1.2f);
    player->UpdateDistance();
    EXPECT_EQ(GameData::PlayerCurrentCell, Cell(1));
    EXPECT_EQ(GameData::DistanceThisRun, 25);
}

TEST_F(PlayerTest, ATutorialTileHaltsTheRunnerUntilItsMoveIsMade) {
    BuildScene(false);
    Ground();
    Track({enCellType::Run, enCellType::Run});
    NameTile(Cell(0), "Tutorial Slow Jumping");
    StartRun();
    PlaceAt(0.3f);

    Run(6.0f);
    // It slows to a stop just before 0.42 of the cell.
    EXPECT_NEAR(GameData::PlayerTimer, 0.42f, 0.005f);
    EXPECT_LT(player->tutorialMult, 0.01f);
    EXPECT_EQ(GameData::TutorialSpeed, player->tutorialMult);
    const float halted = GameData::PlayerTimer;
    Run(2.0f);
    EXPECT_NEAR(GameData::PlayerTimer, halted, 1e-4f);

    // Up is the move this tile teaches; it lifts the halt at once instead of easing the speed
    // back.
    player->OnSwipeReceived(nullptr, Swipe::SwipeDirection::Up);
    Frames(1);
    EXPECT_EQ(player->tutorialMult, 1.0f);
    Run(0.5f);
    EXPECT_GT(GameData::PlayerTimer, 0.5f);
    // The tile's definition is shared: its name stays for the next run through the tutorial.
    EXPECT_EQ(Cell(0)->TileDefinition->Name, "Tutorial Slow Jumping");
}

TEST_F(PlayerTest, TheTutorialEndCellCompletesTheTutorial) {
    BuildScene(false);
    Track({enCellType::TutorialEnd, enCellType::Run});
    StartRun();
    PlaceAt(0.5f);
    Frames(1);
    EXPECT_TRUE(PlayerData::CompletedTutorial());
}

}  // namespace
}  // namespace playertest
