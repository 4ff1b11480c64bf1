/*
 * Sends swipes and double taps to a running player and checks what it does with them: lane
 * changes, jumps, slides, stumbles and raising the board. Begin stands the runner on the ground
 * halfway through the first cell, and the gestures go straight to the player's handlers without
 * any touch input. A swipe changes targets and velocities at once while the body follows over
 * later frames, so tests read m_TargetTilt right after a swipe and m_tilt after running for a
 * while. Until the tutorial is done, the name of the current cell's tile decides which move is let
 * through.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "runner/GamePlayerFixture.h"
#include "runner/PlayerPowerups.h"

namespace playertest {
namespace {

using Dir = Swipe::SwipeDirection;

// A runner standing on the street of a two-cell track, a few frames into its run.
class SteeringTest : public PlayerTest {
protected:
    // Ground comes before the run so that the runner has a street to stand on. The two frames at
    // the end let the player settle; they also move it slightly past 0.5, so a test that needs
    // exact progress calls PlaceAt again.
    void Begin(bool tutorialDone = true) {
        BuildScene(tutorialDone);
        Ground();
        Track({enCellType::Run, enCellType::Run});
        StartRun();
        PlaceAt(0.5f);
        Frames(2);
    }
    void Swipe(Dir s) { player->OnSwipeReceived(nullptr, s); }
};

TEST_F(SteeringTest, ALeftSwipeInTheLeftLaneStumblesAndStaysInTheLane) {
    Begin();
    Swipe(Dir::Left);
    Run(0.5f);
    // Lanes lie at -1.5, 0 and 1.5. The run starts in the middle one, so a single left swipe ends
    // at -1.5.
    ASSERT_NEAR(Movement().m_tilt, -1.5f, 1e-4f);
    EXPECT_EQ(player->m_Stumble, 0.0f);

    Swipe(Dir::Left);
    // The target goes one lane beyond the edge, to -3, and is brought back during the following
    // frames.
    EXPECT_FLOAT_EQ(Movement().m_TargetTilt, -3.0f);
    EXPECT_EQ(player->m_Stumble, 1.0f);
    Run(0.5f);
    EXPECT_NEAR(Movement().m_tilt, -1.5f, 1e-4f);
    // The swipe that stumbled counts as a lane change too.
    EXPECT_EQ(Mission::ReportCount(MissionType::ChangeLanes), 2);
}

TEST_F(SteeringTest, TwoQuickLeftSwipesFromTheRightLaneReachTheLeftLaneAndAThirdStumbles) {
    Begin();
    Swipe(Dir::Right);
    Run(0.5f);
    ASSERT_NEAR(Movement().m_tilt, 1.5f, 1e-4f);

    // No frame runs between the swipes, so the second must build on the target and not on the
    // body's place: 1.5 to 0 to -1.5. Counted from the body, both would aim at 0.
    Swipe(Dir::Left);
    Swipe(Dir::Left);
    EXPECT_EQ(player->m_Stumble, 0.0f);
    Run(0.75f);
    EXPECT_NEAR(Movement().m_tilt, -1.5f, 1e-4f);
    Swipe(Dir::Left);
    EXPECT_EQ(player->m_Stumble, 1.0f);
}

TEST_F(SteeringTest, SwipesAreDroppedWhenNotPlayingPausedDeadOrInTheAir) {
    Begin();
    // Each block undoes its condition before the next one, so a swipe is refused for one reason at
    // a time. No frame runs in between, so a left swipe taken anywhere would still show in
    // m_TargetTilt at the end.
    GameData::IsPaused = true;
    Swipe(Dir::Left);
    GameData::IsPaused = false;
    GameData::GameState = GameState::Pause;
    Swipe(Dir::Left);
    GameData::GameState = GameState::Playing;
    player->currentPlayerState = PlayerState::Dead;
    Swipe(Dir::Left);
    for (PlayerState state : {PlayerState::OnHill, PlayerState::Flying, PlayerState::DeathRocket}) {
        player->currentPlayerState = state;
        Swipe(Dir::Left);
    }
    // The half pipe takes slides and jumps but no lane changes.
    player->currentPlayerState = PlayerState::Halfpipe;
    Swipe(Dir::Left);
    EXPECT_EQ(Movement().m_TargetTilt, 0.0f);
    Swipe(Dir::Up);
    EXPECT_GT(Movement().m_PlayerJumpVelocity, 0.0f);
}

TEST_F(SteeringTest, AJumpOnTheGroundCountsAndASwipeUpWhileRisingDoesNothing) {
    Begin();
    Swipe(Dir::Up);
    EXPECT_FLOAT_EQ(Movement().m_PlayerJumpVelocity, 3.84f);
    EXPECT_EQ(Mission::ReportCount(MissionType::Jumps), 1);
    Frames(5);
    ASSERT_GT(Movement().m_PlayerJumpVelocity, 0.0f);

    const float rising = Movement().m_PlayerJumpVelocity;
    Swipe(Dir::Up);
    EXPECT_FLOAT_EQ(Movement().m_PlayerJumpVelocity, rising);
    EXPECT_TRUE(player->ActionQueue().empty());
    EXPECT_EQ(Mission::ReportCount(MissionType::Jumps), 1);
}

TEST_F(SteeringTest, AJumpSwipedWhileFallingFiresOnALandingWithinFourTenths) {
    Begin();
    Swipe(Dir::Up);
    // Up and over the top of the arc, then falling.
    while (Movement().m_PlayerJumpVelocity >= 0.0f) Frames(1);
    // Ten more frames take the runner clearly into the fall but not yet to the ground, where a
    // swipe is kept instead of acted on.
    Frames(10);
    ASSERT_FALSE(player->IsOnGround());
    Swipe(Dir::Up);
    ASSERT_EQ(player->ActionQueue().size(), 1u);

    // Stops on the frame the action leaves the queue, so the velocity below is that of the new
    // jump. An action dropped for its age would empty the queue too; the upward velocity and the
    // second report tell the two apart.
    for (int i = 0; i < 30 && player->ActionQueue().size() == 1u; ++i) Frames(1);

    EXPECT_TRUE(player->ActionQueue().empty());
    EXPECT_GT(Movement().m_PlayerJumpVelocity, 0.0f);
    EXPECT_EQ(Mission::ReportCount(MissionType::Jumps), 2);
}

TEST_F(SteeringTest, ABufferedJumpOlderThanFourTenthsIsDropped) {
    Begin();
    // Falling from a height of 5, the runner has no landing near that could use up the jump before
    // its age is checked.
    Movement().m_PlayerJumpVelocity = -1.0f;
    player->PlayerTransform->SetPosition(glm::vec3(0.0f, 5.0f, RunnerZ()));
    player->m_ActionQueue.emplace_back(QueueableAction::QueueableActionType::JUMP,
                                       static_cast<float>(engine::Time::CurrentTime()) - 0.41f);
    // Called directly: this step alone throws out the old action, without the rest of a frame.
    player->UpdateRunSpeed(1.0f / 60.0f);
    EXPECT_TRUE(player->ActionQueue().empty());
}

TEST_F(SteeringTest, ABufferedJumpGoesBeforeTheWaterItLandsIn) {
    Begin();
    // The street under the runner becomes water, so the next frame has both a deadly landing and a
    // fresh jump to deal with. The jump has to be handled first for the runner to live.
    engine::GameObject* street = engine::World::Get().Find("Ground");
    street->SetTag("Water");
    player->m_ActionQueue.emplace_back(QueueableAction::QueueableActionType::JUMP,
                                       static_cast<float>(engine::Time::CurrentTime()));
    Frames(1);
    EXPECT_NE(player->currentPlayerState, PlayerState::Dead);
    EXPECT_GT(Movement().m_PlayerJumpVelocity, 0.0f);
}

TEST_F(SteeringTest, ADoubleJumpNeedsItsPowerUpAndIsUsedUpUntilTheNextLanding) {
    Begin();
    Swipe(Dir::Up);
    // The runner has to be in the air by now, or the next swipe would be an ordinary jump.
    Frames(10);
    player->playerPowerups->CanDoubleJump = true;
    Swipe(Dir::Up);
    // The velocity is set anew to the take-off value, not added to what was left of the first
    // jump.
    EXPECT_FLOAT_EQ(Movement().m_PlayerJumpVelocity, 3.84f);
    EXPECT_EQ(Mission::ReportCount(MissionType::DoubleJump), 1);
    EXPECT_FALSE(player->canDoubleJump);
    Frames(2);
    // The power-up is still on, so it is the cleared canDoubleJump that refuses this swipe.
    Swipe(Dir::Up);
    EXPECT_EQ(Mission::ReportCount(MissionType::DoubleJump), 1);
}

TEST_F(SteeringTest, ASideObstacleBouncesALaneChangeBack) {
    Begin();
    // A wall right beside the runner on its left.
    engine::GameObject* wall = engine::GameObject::Create("SideWall");
    // The wall spans x from -0.8 to -0.6, between the middle lane at 0 and the left lane at -1.5.
    // Its length of 40 keeps it beside the runner for the whole half second.
    wall->transform()->SetPosition(glm::vec3(-0.7f, 0.5f, RunnerZ() + 1.0f));
    wall->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.2f, 2.0f, 40.0f));
    Swipe(Dir::Left);
    Run(0.5f);
    // The target is the lane the runner came from, and the body may still be settling there, hence
    // the wide tolerance on m_tilt.
    EXPECT_EQ(Movement().m_TargetTilt, 0.0f);
    EXPECT_FALSE(player->checkSides);
    EXPECT_NEAR(Movement().m_tilt, 0.0f, 0.5f);
}

struct LessonCase {
    const char* tile;
    float timer;
    Dir swipe;
    bool taken;
};
// Names the tile, progress and swipe of a failing case, since the cases differ in little else.
void PrintTo(const LessonCase& c, std::ostream* os) {
    *os << "'" << c.tile << "' at " << c.timer << " swipe " << static_cast<int>(c.swipe);
}

class GamePlayerLesson : public SteeringTest, public ::testing::WithParamInterface<LessonCase> {};

// What a swipe did: a lane change, a slide or a jump.
bool Moved(GamePlayer& player) {
    const PlayerMovement& m = *player.playerMovement;
    // A falling runner has a negative jump velocity, so only a positive one counts as a jump.
    return m.m_TargetTilt != 0.0f || m.m_PlayerSlide > 0.0f || m.m_PlayerJumpVelocity > 0.0f;
}

TEST_P(GamePlayerLesson, BeforeTheTutorialIsDoneOnlyTheTaughtMoveIsTaken) {
    Begin(false);
    NameTile(Cell(0), GetParam().tile);
    // Placed after Begin, whose frames move the runner on: the slide and jump cases depend on the
    // exact progress within the cell.
    PlaceAt(GetParam().timer);

    // No frame follows the swipe, so Moved sees what the handler itself set.
    Swipe(GetParam().swipe);

    EXPECT_EQ(Moved(*player), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, GamePlayerLesson,
    ::testing::Values(LessonCase{"Tutorial Swipe Left", 0.5f, Dir::Left, true},
                      LessonCase{"Tutorial Swipe Left", 0.5f, Dir::Right, false},
                      LessonCase{"Tut Swipe Left 2", 0.5f, Dir::Left, true},
                      LessonCase{"Tutorial Swipe Right", 0.5f, Dir::Right, true},
                      LessonCase{"Tutorial Swipe Right", 0.5f, Dir::Up, false},
                      LessonCase{"Tutorial Sliding", 0.3f, Dir::Down, false},
                      LessonCase{"Tutorial Sliding", 0.4f, Dir::Down, true},
                      LessonCase{"Tutorial Jumping 2", 0.3f, Dir::Up, false},
                      LessonCase{"Tutorial Jumping", 0.36f, Dir::Up, true},
                      LessonCase{"Tutorial Jumping", 0.36f, Dir::Down, false},
                      LessonCase{"Tutorial DoubleTap", 0.5f, Dir::Left, false},
                      LessonCase{"Tutorial FreeMove", 0.5f, Dir::Down, true},
                      LessonCase{"Tutorial Something", 0.5f, Dir::Left, false},
                      LessonCase{"Straight", 0.5f, Dir::Up, false}));

TEST_F(SteeringTest, WithTheTutorialDoneEveryMoveIsTakenOnAnyTile) {
    Begin(true);
    NameTile(Cell(0), "Tutorial Swipe Left");
    // The tile teaches the left swipe, so a right one gets through only because the tutorial is
    // done.
    Swipe(Dir::Right);
    EXPECT_FLOAT_EQ(Movement().m_TargetTilt, 1.5f);
}

TEST_F(SteeringTest, TheTaughtMoveEndsTheLessonOfThatCellOnly) {
    Begin(false);
    NameTile(Cell(0), "Tutorial Swipe Left");
    // Both cells share one definition, so the lesson's end has to be remembered per cell and not
    // in the tile.
    Cell(1)->TileDefinition = Cell(0)->TileDefinition;
    Swipe(Dir::Left);
    Swipe(Dir::Left);
    // Once learnt, the cell teaches nothing more; the next cell with the same tile still does.
    EXPECT_FLOAT_EQ(Movement().m_TargetTilt, -1.5f);
    PlaceAt(0.5f, 1);
    Swipe(Dir::Left);
    // The target was still -1.5, so a further swipe that is taken moves it to -3.
    EXPECT_FLOAT_EQ(Movement().m_TargetTilt, -3.0f);
}

TEST_F(SteeringTest, ADoubleTapRaisesTheBoardFromTheStock) {
    Begin();
    HelmetController* helmet = GiveShield(2);
    player->OnDoubleTap(nullptr, engine::Touch{});
    EXPECT_TRUE(helmet->isActive);
    // Raising the board takes one shield from the two in stock.
    EXPECT_EQ(GameData::HelmetQuantity(), 1);
    ASSERT_NE(player->BoardHolder(), nullptr);
    EXPECT_TRUE(player->HoverboardObject()->ActiveSelf());
    // A second tap while the shield is up takes nothing.
    player->OnDoubleTap(nullptr, engine::Touch{});
    EXPECT_EQ(GameData::HelmetQuantity(), 1);
}

struct TapCase {
    enCellType cell;
    PlayerState state;
};
class GamePlayerRefusedTap : public SteeringTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(GamePlayerRefusedTap, ADoubleTapOnARampOrInTheAirDoesNothing) {
    Begin();
    // The track is laid again after Begin, which always uses plain cells.
    Track({GetParam().cell, enCellType::Run});
    PlaceAt(0.5f);
    HelmetController* helmet = GiveShield(2);
    // Set last and followed by no frame, so nothing can change the state before the tap.
    player->currentPlayerState = GetParam().state;
    player->OnDoubleTap(nullptr, engine::Touch{});
    EXPECT_FALSE(helmet->isActive);
    EXPECT_EQ(GameData::HelmetQuantity(), 2);
}

// The first three cases pair a hill or ramp cell with a matching state. The rest use a plain cell,
// so there the state alone refuses the tap.
INSTANTIATE_TEST_SUITE_P(Places, GamePlayerRefusedTap,
                         ::testing::Values(TapCase{enCellType::Hill_Down, PlayerState::OnHill},
                                           TapCase{enCellType::Mega_Ramp, PlayerState::MegaRamp},
                                           TapCase{enCellType::Mega_Ramp_Start, PlayerState::OnHill},
                                           TapCase{enCellType::Run, PlayerState::Flying},
                                           TapCase{enCellType::Run, PlayerState::DeathRocket},
                                           TapCase{enCellType::Run, PlayerState::BoostHelicopter},
                                           TapCase{enCellType::Run, PlayerState::Dead}));

TEST_F(SteeringTest, TheDoubleTapLessonGivesAShieldWhenThereIsNone) {
    Begin(false);
    NameTile(Cell(0), "Tutorial DoubleTap");
    HelmetController* helmet = GiveShield(0);
    player->OnDoubleTap(nullptr, engine::Touch{});
    EXPECT_TRUE(helmet->isActive);
    // The lesson's shield is free: the stock stays at 0 and does not drop below it.
    EXPECT_EQ(GameData::HelmetQuantity(), 0);
    EXPECT_NE(player->BoardHolder(), nullptr);
    // Outside a lesson tile the tutorial takes no double tap.
    NameTile(Cell(1), "Tutorial Swipe Left");
    PlaceAt(0.5f, 1);
    // The shield from the lesson has to come down first, or isActive would be true whatever the
    // tap did. The stock of 3 rules out an empty stock as the reason for the refusal.
    helmet->HideHelmet();
    GameData::SetHelmetQuantity(3);
    player->OnDoubleTap(nullptr, engine::Touch{});
    EXPECT_FALSE(helmet->isActive);
}

}  // namespace
}  // namespace playertest
