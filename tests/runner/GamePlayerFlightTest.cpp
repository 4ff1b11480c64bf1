/*
 * Checks how long a glide lasts, what ends it and what it leaves behind, plus one test of a rail
 * that curves away. The glide tests share a fixture that puts the runner in the air with a glide
 * of exactly five seconds. StopFlying starts the glide's clock, and the tests then run frames and
 * change the game or player state on the way to see whether the clock holds, is dropped or starts
 * over.
 */
#include <gtest/gtest.h>

#include "runner/GamePlayerFixture.h"

namespace playertest {
namespace {

struct GlideCase {
    int level;
    float power;
    float seconds;
};
class GamePlayerGlideLength : public ::testing::TestWithParam<GlideCase> {};

// GliderLength is static and reads nothing but GameData here, so no scene is built. With power 0
// the base of 5 is left alone; at level 0 full power adds 3, at level 7 it adds 20.5, and level 3
// at half power adds 3.75.
TEST_P(GamePlayerGlideLength, TheGlideLastsTheBasePlusThePowerOfTheUpgrade) {
    GameData::BaseGlider = 5.0f;
    GameData::GliderLevel = GetParam().level;
    GameData::GliderPower = GetParam().power;
    EXPECT_FLOAT_EQ(GamePlayer::GliderLength(), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Levels, GamePlayerGlideLength,
                         ::testing::Values(GlideCase{0, 0.0f, 5.0f}, GlideCase{0, 1.0f, 8.0f}, GlideCase{7, 1.0f, 25.5f},
                                           GlideCase{3, 0.5f, 8.75f}));

// A runner high in the air over a long track, as at the top of the mega ramp's jump.
class FlightTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        BuildScene();
        Track({enCellType::Run, enCellType::Run, enCellType::Run, enCellType::Run});
        StartRun();
        PlaceAt(0.5f);
        Frames(1);
        GameData::BaseGlider = 5.0f;
        GameData::GliderLevel = 0;
        GameData::GliderPower = 0.0f;
        // Set after the frame has run. The cells are plain street, so a glide that ends falls back
        // to Running.
        player->currentPlayerState = PlayerState::Flying;
    }
};

// The two runs bracket the five seconds: 4.9 leaves about 0.1 on the clock and 0.2 more goes past
// it. The tolerance of 0.03 is just under two frames.
TEST_F(FlightTest, AGlideEndsAfterItsLengthWithTheRunnerBackOnFootAndTheFlightTilesFollow) {
    player->StopFlying();
    Run(4.9f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Flying);
    EXPECT_NEAR(player->gliderTimeRemaining, 0.1f, 0.03f);
    Run(0.2f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
    EXPECT_NEAR(Mission::ReportedAmount(MissionType::SecondsInClouds), 5.0f, 0.03f);
    EXPECT_TRUE(PlayerData::Glided());
    EXPECT_TRUE(PlayerData::BeenOnHill());

    // Raised by hand to watch the chain: the first flag must fall and hand over to the second
    // within 3.1 seconds, and the second must fall within 15.1 more.
    GameData::SpawnFlightTiles = true;
    Run(3.1f);
    EXPECT_FALSE(GameData::SpawnFlightTiles);
    EXPECT_TRUE(GameData::SpawnFlightTiles2);
    Run(15.1f);
    EXPECT_FALSE(GameData::SpawnFlightTiles2);
}

// Two seconds before the pause and 3.1 after make 5.1, just past the length. Had the ten paused
// seconds counted, the runner would already be on foot at the first check.
TEST_F(FlightTest, PausingStopsTheGlidersClock) {
    player->StopFlying();
    Run(2.0f);
    GameData::GameState = GameState::Pause;
    Run(10.0f);
    GameData::GameState = GameState::Playing;
    EXPECT_EQ(player->currentPlayerState, PlayerState::Flying);
    Run(3.1f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
}

TEST_F(FlightTest, AGlideGoesOnOverABrokenBridge) {
    Cell(1)->CellType = enCellType::Broken_Bridge;
    Cell(2)->CellType = enCellType::Broken_Bridge;
    player->StopFlying();
    Run(6.0f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Flying);
    // The clock runs on below zero over the bridge; the glide closes once the runner is over a
    // plain cell again.
    EXPECT_LT(player->gliderTimeRemaining, 0.0f);
    PlaceAt(0.5f, 3);
    Frames(2);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
}

TEST_F(FlightTest, TheCloudsCountOnlyTheTimeGlidedAlive) {
    player->StopFlying();
    Run(2.0f);
    player->currentPlayerState = PlayerState::Dead;
    // 2 + 3.5 seconds pass the glide's length, so its closing report has been made by now.
    Run(3.5f);
    // The runner stays dead; only the two seconds alive count.
    EXPECT_EQ(player->currentPlayerState, PlayerState::Dead);
    EXPECT_EQ(Mission::ReportCount(MissionType::SecondsInClouds), 1);
    EXPECT_NEAR(Mission::ReportedAmount(MissionType::SecondsInClouds), 2.0f, 0.05f);
}

TEST_F(FlightTest, StartingTheGlideAgainRestartsItRatherThanRunningTwo) {
    player->StopFlying();
    Run(2.0f);
    player->StopFlying();
    // Six seconds after the first start but four after the second: a first glide still running
    // would have ended and reported by now.
    Run(4.0f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Flying);
    EXPECT_EQ(Mission::ReportCount(MissionType::SecondsInClouds), 0);
    Run(1.2f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
    Run(1.0f);
    EXPECT_EQ(Mission::ReportCount(MissionType::SecondsInClouds), 1);
}

TEST_F(FlightTest, LeavingTheRunEndsTheGlideWithoutItsClosingStep) {
    player->StopFlying();
    Run(1.0f);
    GameData::GameState = GameState::MainMenu;
    // Unlike a pause, leaving for the menu drops the glide for good: back in play, well past its
    // five seconds, nothing is reported.
    Run(6.0f);
    GameData::GameState = GameState::Playing;
    Run(0.5f);
    EXPECT_EQ(Mission::ReportCount(MissionType::SecondsInClouds), 0);
    EXPECT_FALSE(PlayerData::Glided());
}

TEST_F(FlightTest, TheOpeningSetsTheRemainingTimeForTheMeter) {
    GameData::GliderPower = 1.0f;
    player->OpenGlider();
    EXPECT_FLOAT_EQ(player->gliderTimeRemaining, 8.0f);
}

TEST_F(PlayerTest, ARailCurvingAwayMovesTheLaneOverAndTheRunnerOntoIt) {
    BuildScene();
    Ground();
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    PlaceAt(0.5f);
    Frames(2);
    engine::GameObject* rail = engine::GameObject::Create("Rail");
    rail->SetLayer(GamePlayer::GRIND_LAYER);
    rail->transform()->SetPosition(glm::vec3(1.0f, -0.2f, RunnerZ()));
    // The rail spans x 0.99 to 1.01 with its top at street level, so it lies nearest the lane at
    // 1.5. The expected grindMod is then 1.0 - 1.5 = -0.5, the shift from the lane's middle back
    // to the rail.
    rail->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.02f, 0.4f, 4.0f));

    player->CheckGrindCurve(0.01f);

    EXPECT_FLOAT_EQ(Movement().m_TargetTilt, 1.5f);
    EXPECT_NEAR(Movement().grindMod, 0.99f + 0.01f - 1.5f, 0.02f);
    EXPECT_FLOAT_EQ(Mission::ReportedAmount(MissionType::GrindForSeconds), 0.01f);
}

}  // namespace
}  // namespace playertest
