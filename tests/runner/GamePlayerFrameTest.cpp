/*
 * Checks what one frame does to the runner: how it is cut into sub-steps and collision samples,
 * which state the cell underfoot gives, and where runner, camera and shadow end up. The scenes are
 * laid with the fixture's track and ground, and the runner is put at a chosen fraction of a cell.
 * Most tests then run whole frames, while a few call CheckState or UpdateLeanCamera directly to
 * see one step alone. Where a count cannot be read from the player, it is inferred from a side
 * effect, such as mission reports or the distance a coin is pulled.
 */
#include <gtest/gtest.h>
#include <string>

#include "foundation/state/GameConstants.h"
#include "runner/GameCamera.h"
#include "runner/GamePlayerFixture.h"
#include "world/Coin.h"

namespace playertest {
namespace {

struct StepCase {
    double frame;
    int steps;
    float amount;  // the seconds the sub-steps cover
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type; without it a failure would show the parameter as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << "frame " << c.frame; }

class GamePlayerSubSteps : public PlayerTest, public ::testing::WithParamInterface<StepCase> {};

// Each sub-step of a grinding runner reports its time to the grind missions (and the frame's
// state check once more with 0), so the reports count the sub-steps.
TEST_P(GamePlayerSubSteps, AFrameRunsInStepsOfAtMostOneSixtieth) {
    BuildScene();
    // The street itself carries the grind tag, so the runner has something to grind on wherever it
    // is during the measured frame.
    Ground("Grind");
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    Frames(2);
    player->currentPlayerState = PlayerState::Grinding;
    // Drops what the set-up frames reported, so that the counts below belong to the one measured
    // frame.
    Mission::ClearReports();

    Frames(1, GetParam().frame);

    // Guards the count: a runner that left the grind part way through the frame would have
    // reported fewer steps.
    EXPECT_EQ(player->currentPlayerState, PlayerState::Grinding);
    EXPECT_EQ(Mission::ReportCount(MissionType::GrindForSeconds), GetParam().steps + 1);
    EXPECT_NEAR(Mission::ReportedAmount(MissionType::GrindForSeconds), GetParam().amount, 1e-5f);
}

// 0.04 seconds is 2.4 sixtieths and so takes three steps. A frame of no length takes none, which
// leaves the state check's single report of 0.
INSTANTIATE_TEST_SUITE_P(Frames, GamePlayerSubSteps,
                         ::testing::Values(StepCase{1.0 / 60.0, 1, 1.0f / 60.0f}, StepCase{1.0 / 30.0, 2, 1.0f / 30.0f},
                                           StepCase{0.04, 3, 0.04f}, StepCase{0.0, 0, 0.0f}));

// The count is the frame's length times 62.5, rounded: 0.05 gives 3.125 and so 3. At exactly one
// half it rounds down, so 0.024 (1.5) gives 1 and 0.008 (0.5) gives 0.
TEST(GamePlayerSamples, SampleCountIsTheNearestWholeNumberWithHalvesGoingDown) {
    EXPECT_EQ(GamePlayer::SampleCount(0.05f), 3);   // 3.125
    EXPECT_EQ(GamePlayer::SampleCount(0.023f), 1);  // 1.4375
    EXPECT_EQ(GamePlayer::SampleCount(0.025f), 2);  // 1.5625
    EXPECT_EQ(GamePlayer::SampleCount(0.024f), 1);  // one half goes down
    EXPECT_EQ(GamePlayer::SampleCount(0.008f), 0);  // still sampled once
}

// The magnet pulls a coin once per sample point, so the pull of one frame shows how many
// points the collision pass sampled.
struct PullCase {
    double frame;
    int samples;
};
class GamePlayerSamplePull : public PlayerTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(GamePlayerSamplePull, TheMagnetPullsOncePerSamplePoint) {
    BuildScene();
    Ground();
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    Frames(2);
    // Eight ahead is within the magnet's range yet too far to be collected in the frame: the
    // longest case pulls it three units while the runner advances less than one.
    Coin* coin = PutCoin(Cell(0), glm::vec3(0.0f, 0.5f, RunnerZ() + 8.0f));
    GameData::MagnetTimeRemaining = 5.0f;
    const float before = coin->Position.z;

    Frames(1, GetParam().frame);

    const float pulled = before - coin->Position.z;
    // One sample pulls by 20 units a second times the whole frame, not a share of it. At 0.05 that
    // is 1 unit a sample, so three samples give 3; a sample more or less would miss by far more
    // than the five percent allowed.
    const float perSample = 20.0f * static_cast<float>(GetParam().frame);
    EXPECT_NEAR(pulled, perSample * static_cast<float>(GetParam().samples), perSample * 0.05f);
    EXPECT_TRUE(coin->Magnetised);
}

// 0.005 seconds rounds to a count of 0, yet one pull is expected, because the collision pass
// samples at least once.
INSTANTIATE_TEST_SUITE_P(Frames, GamePlayerSamplePull,
                         ::testing::Values(PullCase{0.05, 3}, PullCase{1.0 / 60.0, 1}, PullCase{0.025, 2},
                                           PullCase{0.005, 1}));

struct StateCase {
    enCellType type;
    PlayerState state;
};
void PrintTo(const StateCase& c, std::ostream* os) { *os << "cell type " << static_cast<int>(c.type); }

class GamePlayerCellState : public PlayerTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(GamePlayerCellState, TheStateFollowsTheCellUnderTheRunner) {
    BuildScene();
    Ground();
    Track({GetParam().type, enCellType::Run});
    StartRun();
    PlaceAt(0.5f);

    Frames(1);

    EXPECT_EQ(player->currentPlayerState, GetParam().state);
}

// The start of the mega ramp counts as a hill and the ramp itself has its own state; a broken
// bridge is run on like plain street.
INSTANTIATE_TEST_SUITE_P(Cells, GamePlayerCellState,
                         ::testing::Values(StateCase{enCellType::Run, PlayerState::Running},
                                           StateCase{enCellType::Hill_Down, PlayerState::OnHill},
                                           StateCase{enCellType::Mega_Ramp_Start, PlayerState::OnHill},
                                           StateCase{enCellType::Mega_Ramp, PlayerState::MegaRamp},
                                           StateCase{enCellType::Half_Pipe, PlayerState::Halfpipe},
                                           StateCase{enCellType::Half_Pipe_End, PlayerState::Halfpipe},
                                           StateCase{enCellType::Broken_Bridge, PlayerState::Running}));

TEST_F(PlayerTest, AHillBringsTheRunnerBackToTheMiddleLaneAndHoldsItThere) {
    BuildScene();
    Ground();
    Track({enCellType::Run, enCellType::Hill_Down, enCellType::Run});
    StartRun();
    PlaceAt(0.5f);
    Movement().m_TargetTilt = 1.5f;
    // At 0.375 cells a second, half a second covers about 0.19 of a cell, so the runner stays on
    // the plain cell here and on the hill cell in the second run.
    Run(0.5f);
    // A precondition: without having reached the side lane, the return to the middle below would
    // prove nothing.
    ASSERT_NEAR(Movement().m_tilt, 1.5f, 1e-4f);

    PlaceAt(0.1f, 1);
    Run(0.5f);

    EXPECT_EQ(player->currentPlayerState, PlayerState::OnHill);
    EXPECT_TRUE(GameData::CanUpdateGlider);
    EXPECT_EQ(Movement().m_TargetTilt, 0.0f);
    EXPECT_NEAR(Movement().m_tilt, 0.0f, 1e-4f);
}

TEST_F(PlayerTest, TheMegaRampStartPutsTheRunnerOnTheBoardOnce) {
    BuildScene();
    Ground();
    Track({enCellType::Mega_Ramp_Start, enCellType::Run});
    StartRun();
    PlaceAt(0.5f);

    // Several frames on the start cell, so that a holder made anew in each would show up in the
    // child count.
    Frames(3);

    engine::GameObject* holder = player->BoardHolder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform()->Parent(), player->PlayerTransform.Get());
    EXPECT_NEAR(holder->transform()->LocalPosition().y, 0.1f, 1e-6f);
    // Every frame on the cell keeps the one holder: the character's parts stay under it.
    EXPECT_EQ(player->PlayerTransform->ChildCount(), 1);
}

TEST_F(PlayerTest, GrindingAndFlightAreKeptWhileTheGroundStatesFollowTheCell) {
    BuildScene();
    Track({enCellType::Half_Pipe, enCellType::Run});
    StartRun();
    PlaceAt(0.5f);
    // CheckState is called directly, so no movement comes between setting a state and reading it.
    // Both flight states must survive on a half pipe, while the three ground states below all give
    // way to it.
    for (PlayerState kept : {PlayerState::Flying, PlayerState::DeathRocket}) {
        player->currentPlayerState = kept;
        player->CheckState();
        EXPECT_EQ(player->currentPlayerState, kept);
    }
    for (PlayerState derived : {PlayerState::Running, PlayerState::OnHill, PlayerState::MegaRamp}) {
        player->currentPlayerState = derived;
        player->CheckState();
        EXPECT_EQ(player->currentPlayerState, PlayerState::Halfpipe);
    }
}

TEST_F(PlayerTest, TheRunnerStartsAtTheStartLineAndAdvancesAtRunSpeed) {
    BuildScene();
    Ground();
    Track({enCellType::StartTile, enCellType::Run, enCellType::Run});
    StartRun();
    EXPECT_FLOAT_EQ(GameData::PlayerTimer, 0.348f);

    Frames(1);
    // 0.348 of the start cell lies behind the start line, where the runner is held.
    EXPECT_FLOAT_EQ(RunnerZ(), GameConstants::StartPosZ);

    PlaceAt(0.75f);
    Frames(1);
    // The first cell is centred on the origin, so its fraction t lies at t * 39.99 - 19.995. One
    // frame adds 0.375 / 60 = 0.00625 of a cell, about 0.25 units, which takes the runner from
    // 9.9975 to about 10.247.
    const float expected = (0.75f + 0.375f / 60.0f) * 39.99f - 19.995f;
    EXPECT_NEAR(RunnerZ(), expected, 1e-3f);
}

TEST_F(PlayerTest, TheDeadRunnerSettlesOntoTheGroundBelow) {
    BuildScene();
    Ground();
    Track({enCellType::Run, enCellType::Run});
    StartRun();
    PlaceAt(0.5f);
    Frames(1);
    player->currentPlayerState = PlayerState::Dead;
    player->PlayerTransform->SetPosition(glm::vec3(0.0f, 1.5f, RunnerZ()));

    // A quarter second at 3 units a second takes 0.75 off the 1.5; the tolerance is a little over
    // one frame's fall of 0.05. The next half second would carry it 1.5 further, so the last check
    // also shows that the fall stops at the ground.
    Run(0.25f);
    EXPECT_NEAR(player->PlayerTransform->Position().y, 0.75f, 0.06f);  // 3 units a second
    Run(0.5f);
    EXPECT_NEAR(player->PlayerTransform->Position().y, 0.0f, 1e-5f);
}


TEST_F(PlayerTest, TheCameraLeansAfterTheRunnerIntoItsLane) {
    StartOnStreet(0.3f);
    ASSERT_FLOAT_EQ(player->lerpCameraX, 0.0f);
    Movement().m_TargetTilt = 1.5f;
    Run(2.0f);
    EXPECT_NEAR(player->lerpCameraX, 1.35f, 1e-3f) << "nine tenths of the lane's offset";
    // The rig is placed on the track's centre line; only the lean takes it sideways.
    EXPECT_FLOAT_EQ(player->PlayerTransform->Position().x, 1.5f);
    // The camera takes nine tenths of the lean again: 1.35 * 0.9 = 1.215.
    EXPECT_NEAR(player->gameCamera->cameraTran()->Position().x, 1.35f * 0.9f, 1e-3f);

    // One step eases by eight times its length.
    player->lerpCameraX = 0.0f;
    // 8 * 0.05 = 0.4 of the way from 0 to 1.35, which is 0.54. With a whole second the factor
    // would be 8, so it has to be capped at 1 to land on the goal.
    player->UpdateLeanCamera(0.05f);
    EXPECT_NEAR(player->lerpCameraX, 1.35f * 0.4f, 1e-5f);
    player->UpdateLeanCamera(1.0f);
    EXPECT_FLOAT_EQ(player->lerpCameraX, 1.35f) << "never past its goal";
}

// Where the shadow lies for the ground under the runner: on it, scaled up with the height above
// it, turned to its slope; without ground, at street level under the runner.
struct ShadowCase {
    // Names the case in failure messages; the value "none" also tells the test to lay no ground.
    const char* ground;
    float runnerHeight;
    // Degrees about the x axis. Any slope but 0 skips the exact height and scale checks.
    float slope;
    glm::vec3 at;
    // A factor on the shadow's own scale, not compared for the sloping case or the one without
    // ground.
    float scale;
};

class GamePlayerShadow : public PlayerTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(GamePlayerShadow, TheShadowLiesOnTheGroundBelowTheRunner) {
    const ShadowCase& c = GetParam();
    BuildScene();
    if (std::string(c.ground) != "none") {
        engine::GameObject* ground = Ground();
        ground->transform()->SetPosition(glm::vec3(0.0f, -0.5f, 10.0f));
        ground->transform()->SetEulerAngles(glm::vec3(c.slope, 0.0f, 0.0f));
        // Smaller than the usual street and centred under the runner, so that tilting it barely
        // changes the surface height there: at 20 degrees it rises by about 0.03, well inside the
        // 0.2 allowed below.
        ground->GetComponent<engine::BoxCollider>()->SetSize(glm::vec3(20.0f, 1.0f, 20.0f));
    }
    Track({enCellType::Run});
    StartRun();
    engine::GameObject* shadow = engine::GameObject::Create("Shadow");
    player->PlayerShadowTransform = shadow->transform();
    player->shadowScale = glm::vec3(0.8f, 1.0f, 0.8f);
    // Placed by hand with no frame run afterwards, since a frame would move the runner back onto
    // the track.
    player->PlayerTransform->SetPosition(glm::vec3(1.5f, c.runnerHeight, 10.0f));
    // The same call places the shadow; a step of no length keeps the camera's lean where it is.
    player->UpdateLeanCamera(0.0f);
    const glm::vec3 p = shadow->transform()->Position();
    EXPECT_NEAR(p.x, c.at.x, 1e-3f) << c.ground;
    EXPECT_NEAR(p.z, c.at.z, 1e-3f) << c.ground;
    if (c.slope == 0.0f) {
        EXPECT_NEAR(p.y, c.at.y, 1e-3f) << c.ground;
    }
    if (std::string(c.ground) == "none") return;
    if (c.slope == 0.0f) {
        EXPECT_NEAR(shadow->transform()->LocalScale().x, 0.8f * c.scale, 1e-3f) << c.ground;
    }
    EXPECT_NEAR(p.y, 0.0f, 0.2f) << c.ground << ": on the ground";
    const glm::vec3 up = shadow->transform()->Up();
    const glm::vec3 normal = engine::Transform::Euler(glm::vec3(c.slope, 0.0f, 0.0f)) * glm::vec3(0.0f, 1.0f, 0.0f);
    // A dot product above 0.9999 means the two directions are less than one degree apart.
    EXPECT_GT(glm::dot(up, normal), 0.9999f) << c.ground << ": turned to the ground's slope";
}

// The factor is 1 plus the height above the ground: two units up gives 3, so 0.8 becomes 2.4. On
// flat ground the shadow floats 0.01 above the surface.
INSTANTIATE_TEST_SUITE_P(
    Grounds, GamePlayerShadow,
    ::testing::Values(ShadowCase{"flat, standing on it", 0.0f, 0.0f, {1.5f, 0.01f, 10.0f}, 1.0f},
                      ShadowCase{"flat, two above it", 2.0f, 0.0f, {1.5f, 0.01f, 10.0f}, 3.0f},
                      ShadowCase{"sloping", 1.0f, -20.0f, {1.5f, 0.0f, 10.0f}, 0.0f},
                      ShadowCase{"none", 2.0f, 0.0f, {1.5f, 0.0f, 10.0f}, 1.0f}));

}  // namespace
}  // namespace playertest
