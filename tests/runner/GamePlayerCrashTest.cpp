/*
 * Drives a runner into obstacles, walls, water and springs and checks what follows: a death, a
 * stumble, a last ride on the death rocket or a revival. Begin has to come first, because it
 * builds the scene and the track and leaves the runner moving in cell 1, and obstacles are placed
 * relative to where the runner is then. Tests advance by frames or seconds, or call the player
 * directly to freeze a single step. Outcomes are read from the player and from the static
 * GameData, Mission and Achievements, so report counts cover everything since the start of a test.
 */
#include <limits>

#include <gtest/gtest.h>

#include "menus/IMenu.h"
#include "runner/GamePlayerFixture.h"

namespace playertest {
namespace {

// A runner on the street with an obstacle a few units ahead in its lane.
class CrashTest : public PlayerTest {
protected:
    // PlaceAt comes after StartRun, so the runner starts half way through cell 1 with one cell
    // behind it and one ahead. The two frames then let the player settle on the ground before a
    // test adds anything.
    void Begin(bool tutorialDone = true) {
        BuildScene(tutorialDone);
        Ground();
        Track({enCellType::Run, enCellType::Run, enCellType::Run});
        StartRun();
        PlaceAt(0.5f, 1);
        Frames(2);
    }
    // The obstacle is placed from RunnerZ at the moment of the call, so call this after Begin and
    // before running further. The two tags are separate inputs: the walls here use the first,
    // harmless obstacles and springs the second.
    engine::BoxCollider* Ahead(const std::string& tag = "Untagged", const std::string& colliderTag = "Untagged") {
        return Obstacle(Cell(1), glm::vec3(0.0f, 0.0f, RunnerZ() + 2.0f), tag, colliderTag);
    }
    // Runs until the runner met what is ahead (about a second at most).
    void RunIntoIt() {
        // The loop stops on the frame that reports the crash, so callers see the state right after
        // the hit. A hit taken by the shield is reported too. If nothing is met, the loop just
        // runs out after 90 frames and the caller's expectations have to notice.
        for (int i = 0; i < 90 && Achievements::ReportCount(AchievementType::Crash) == 0; ++i) Frames(1);
    }
    // A revival offer on screen, so a crash waits for the player's answer.
    void OfferRevivals() {
        // Without this screen a crash ends the run after the death animation, so it has to be in
        // place before that animation is over.
        engine::GameObject* screen = engine::GameObject::Create("Resurrection");
        menus->m_MenuResurrection = screen->AddComponent<IMenu>();
    }
};

TEST_F(CrashTest, AnObstacleWithoutAShieldKillsAndCountsThePartCellRun) {
    Begin();
    Ahead();
    RunIntoIt();
    EXPECT_EQ(player->currentPlayerState, PlayerState::Dead);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::Crash), 1);
    // The cell the runner was placed past adds nothing, so the distance is just the part of the
    // current cell, 25 units to a full cell and cut to a whole number: a timer of 0.58 gives 14.5,
    // counted as 14.
    EXPECT_EQ(GameData::DistanceThisRun, static_cast<int>(GameData::PlayerTimer * 25.0f));
}

TEST_F(CrashTest, TheShieldTakesAnObstacleHitAndIsLost) {
    Begin();
    HelmetController* helmet = GiveShield(1);
    player->OnDoubleTap(nullptr, engine::Touch{});
    ASSERT_TRUE(helmet->isActive);
    Ahead();

    RunIntoIt();

    EXPECT_NE(player->currentPlayerState, PlayerState::Dead);
    EXPECT_FALSE(helmet->isActive);
    // A stumble starts at 1.0 and runs down, so the bound leaves room for a little decay in the
    // frame of the hit.
    EXPECT_GT(player->m_Stumble, 0.9f);  // a stumble of half a second, just begun
    EXPECT_EQ(player->BoardHolder()->transform()->LocalPosition(), glm::vec3(0.0f));
    // The track ahead is built again: only the runner's cell stays.
    EXPECT_EQ(korrin->m_cells.size(), 1u);
    EXPECT_EQ(korrin->m_cells.front().get(), GameData::PlayerCurrentCell);
}

TEST_F(CrashTest, AWallKillsThroughTheShield) {
    Begin();
    HelmetController* helmet = GiveShield(1);
    player->OnDoubleTap(nullptr, engine::Touch{});
    Ahead("Wall");
    RunIntoIt();
    // The shield is still active, so a wall goes past it instead of using it up.
    EXPECT_TRUE(helmet->isActive);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Dead);
}

TEST_F(CrashTest, WaterDrownsThroughTheShieldOnce) {
    Begin();
    HelmetController* helmet = GiveShield(1);
    player->OnDoubleTap(nullptr, engine::Touch{});
    // The runner is already standing on this object, so changing its tag turns the ground to water
    // under its feet. The runner stays on it for the three frames, which is what shows that a
    // drowning is reported a single time.
    engine::World::Get().Find("Ground")->SetTag("Water");
    Frames(3);
    EXPECT_TRUE(helmet->isActive);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Dead);
    EXPECT_EQ(player->deathAnim, GamePlayer::AnimationType::SWIM);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::Crash), 1);
}

TEST_F(CrashTest, HarmlessObstaclesNeverHarm) {
    Begin();
    Ahead("Untagged", "HarmlessObstacle");
    Run(1.0f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::Crash), 0);
}

TEST_F(CrashTest, ASpringLaunchesOnceInHalfASecondAndNeverHarms) {
    Begin();
    Ahead("Untagged", "Spring");
    // A spring reports no crash, so the wait is on the mission count instead of RunIntoIt.
    for (int i = 0; i < 60 && Mission::ReportCount(MissionType::Spring) == 0; ++i) Frames(1);
    EXPECT_EQ(Mission::ReportCount(MissionType::Spring), 1);
    EXPECT_FALSE(player->canSpring);
    // This second launch comes while canSpring is still false and must be ignored, so the count
    // stays at 1. Half a second later, within the 0.55 run below, canSpring is true again.
    player->SpringLaunch();
    EXPECT_EQ(Mission::ReportCount(MissionType::Spring), 1);
    Run(0.55f);
    EXPECT_TRUE(player->canSpring);
    EXPECT_NE(player->currentPlayerState, PlayerState::Dead);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::Crash), 0);
}

TEST_F(CrashTest, AFrontalHitDuringALaneChangeWithNothingAtTheSideStumbles) {
    Begin();
    // A target tilt of 1.5 against a current tilt of 0 puts the runner at the start of a lane
    // change, and m_MovingLeft set to false makes it a change to the right.
    Movement().m_TargetTilt = 1.5f;
    Movement().m_tilt = 0.0f;
    player->m_MovingLeft = false;
    player->CheckFrontRayTran(Ahead()->transform(), true, false);
    EXPECT_NE(player->currentPlayerState, PlayerState::Dead);
    // No frame passes after the direct call, so the stumble still has its exact starting value.
    EXPECT_EQ(player->m_Stumble, 1.0f);
}

// A frontal hit in the middle of a lane change to the right: what the side probe (a little to
// that side and ahead) finds decides between a crash and a glancing stumble.
class GamePlayerSideProbe : public CrashTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GamePlayerSideProbe, ALaneChangeIntoObstaclesOnBothSidesCrashesAndIntoOneStumbles) {
    const bool sideBlocked = GetParam();
    Begin();
    Movement().m_TargetTilt = 1.5f;
    Movement().m_tilt = 0.6f;
    player->m_MovingLeft = false;
    const glm::vec3 p(0.6f, 0.0f, RunnerZ());
    // No frame has carried the runner to p, so the previous position is set by hand, a quarter of
    // a unit back. That gives the check a short forward step to work on.
    player->previousPlayerPos = p - glm::vec3(0.0f, 0.0f, 0.25f);
    // In front of the runner where it is now, and to the right a little further on.
    Obstacle(Cell(1), p + glm::vec3(0.0f, 0.0f, -0.45f));
    // The side obstacle stands at x 0.85, a quarter of a unit to the right of the runner's 0.6,
    // and 0.45 further on.
    if (sideBlocked) Obstacle(Cell(1), p + glm::vec3(0.25f, 0.0f, 0.45f));
    player->CalculateForwardCollisionForPosition(p);
    if (sideBlocked) {
        EXPECT_EQ(player->currentPlayerState, PlayerState::Dead);
        EXPECT_EQ(Achievements::ReportCount(AchievementType::Crash), 1);
    } else {
        EXPECT_NE(player->currentPlayerState, PlayerState::Dead);
        EXPECT_EQ(player->m_Stumble, 1.0f);
        EXPECT_EQ(Achievements::ReportCount(AchievementType::Crash), 0);
    }
    // Both outcomes must move the previous position on to p, or the next check would start from an
    // old place.
    EXPECT_EQ(player->previousPlayerPos, p);
}

// Bool() yields false and true, so the test body runs once with a clear side and once with a
// blocked one.
INSTANTIATE_TEST_SUITE_P(SideBlockedOrClear, GamePlayerSideProbe, ::testing::Bool());

TEST_F(CrashTest, ASecondCrashOfADeadRunnerCountsNothing) {
    Begin();
    player->KillPlayer(false, nullptr, false);
    const int distance = GameData::DistanceThisRun;
    // Once the runner is dead, further kills must change neither the crash count nor the distance,
    // whichever value the last argument has.
    player->KillPlayer(false, nullptr, false);
    player->KillPlayer(false, nullptr, true);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::Crash), 1);
    EXPECT_EQ(GameData::DistanceThisRun, distance);
}

TEST_F(CrashTest, TheDeathRocketTurnsACrashIntoALastRide) {
    Begin();
    OfferRevivals();
    GameData::ShouldDeathRocket = true;
    Ahead();
    RunIntoIt();
    ASSERT_EQ(player->currentPlayerState, PlayerState::DeathRocket);
    // The armed rocket is used up by the crash, so a later crash cannot start another ride.
    EXPECT_FALSE(GameData::ShouldDeathRocket);

    Run(1.3f);
    EXPECT_GT(Movement().m_PlayerJumpVelocity, 0.0f);  // lift-off
    // Obstacles do not stop the ride.
    Obstacle(static_cast<ObstacleCell*>(GameData::PlayerCurrentCell), glm::vec3(0.0f, 0.0f, RunnerZ() + 3.0f));
    Run(10.0f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::DeathRocket);
    // The landing adds a tenth of the score.
    float score = GameData::ScoreThisRun;
    // The score is taken before each frame, so when the loop ends it holds the value from just
    // before the landing. With 1000 points then, about 1100 are expected; the tolerance of 3
    // covers points earned during the landing frame itself.
    for (int i = 0; i < 200 && player->currentPlayerState != PlayerState::Dead; ++i) {
        score = GameData::ScoreThisRun;
        Frames(1);
    }
    ASSERT_EQ(player->currentPlayerState, PlayerState::Dead);
    EXPECT_NEAR(GameData::ScoreThisRun, score * 1.1f, 3.0f);
    const float landed = GameData::ScoreThisRun;
    // The bonus is added once and a dead runner earns nothing more. The wait for the revival offer
    // also counts from the landing, not from the crash: it is still closed after 1.0 second and
    // open after 1.7.
    Run(1.0f);
    EXPECT_EQ(GameData::ScoreThisRun, landed);
    EXPECT_FALSE(player->IsInResurrectionMenu());
    Run(0.7f);
    EXPECT_TRUE(player->IsInResurrectionMenu());
}

TEST_F(CrashTest, AWallGivesAnArmedRocketBack) {
    Begin();
    // The stock of 2 does not include the armed rocket. A wall allows no ride, so the rocket goes
    // back and makes 3, both in the run's own count and in the saved one.
    GameData::SetDeathRocketQuantity(2);
    GameData::ShouldDeathRocket = true;
    Ahead("Wall");
    RunIntoIt();
    EXPECT_EQ(player->currentPlayerState, PlayerState::Dead);
    EXPECT_FALSE(GameData::ShouldDeathRocket);
    EXPECT_EQ(GameData::DeathRocketQuantity(), 3);
    EXPECT_EQ(PlayerData::DeathRocket(), 3);
}

TEST_F(CrashTest, ARocketGivenBackToAFullStockKeepsItFull) {
    Begin();
    // With the count already at the largest int, adding the returned rocket would overflow, so the
    // count has to stay where it is.
    GameData::SetDeathRocketQuantity(std::numeric_limits<int>::max());
    GameData::ShouldDeathRocket = true;
    Ahead("Wall");
    RunIntoIt();
    EXPECT_EQ(GameData::DeathRocketQuantity(), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerData::DeathRocket(), std::numeric_limits<int>::max());
}

TEST_F(CrashTest, TheOfferOpensAfterTheDeathAnimationOfUnpausedTime) {
    Begin();
    OfferRevivals();
    player->KillPlayer(false, nullptr, false);
    Run(1.0f);
    // Three paused seconds must not count towards the wait. Only 1.0 second of play has passed at
    // the first check, so the offer is closed; 0.65 more makes 1.65 and it is open.
    GameData::GameState = GameState::Pause;
    Run(3.0f);
    GameData::GameState = GameState::Playing;
    EXPECT_FALSE(player->IsInResurrectionMenu());
    Run(0.65f);
    EXPECT_TRUE(player->IsInResurrectionMenu());
    EXPECT_EQ(menus->TopMenu(), menus->m_MenuResurrection.Get());
}

TEST_F(CrashTest, LeavingTheRunDuringTheDeathAnimationDropsTheOffer) {
    Begin();
    OfferRevivals();
    player->KillPlayer(false, nullptr, false);
    Run(1.0f);
    GameData::GameState = GameState::MainMenu;
    // Three seconds have passed since the crash by now, well beyond the usual wait, so a closed
    // offer means it was dropped and not just late.
    Run(2.0f);
    EXPECT_FALSE(player->IsInResurrectionMenu());
}

TEST_F(CrashTest, AcceptingTheOfferRevivesOnAFreshTrackFromTheOrigin) {
    Begin();
    OfferRevivals();
    player->KillPlayer(false, nullptr, false);
    Run(1.7f);
    ASSERT_TRUE(player->IsInResurrectionMenu());

    player->OnMenuResurrect();
    // The revival is not immediate: the runner is still dead 0.4 seconds after the answer and
    // running by 0.6.
    Run(0.4f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Dead);
    Run(0.2f);

    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
    EXPECT_FALSE(player->IsInResurrectionMenu());
    EXPECT_EQ(Mission::ReportCount(MissionType::Revive), 1);
    ASSERT_NE(GameData::PlayerCurrentCell, nullptr);
    EXPECT_EQ(GameData::PlayerCurrentCell->CellType, enCellType::Run);
    EXPECT_EQ(GameData::PlayerCurrentCell->CellPosition, glm::vec3(0.0f));
    EXPECT_EQ(korrin->m_cells.front().get(), GameData::PlayerCurrentCell);
}

TEST_F(CrashTest, ARevivalEarlyInACellEndsAtOnce) {
    Begin();
    OfferRevivals();
    // This replaces the place chosen by Begin and puts the crash near the start of the cell, which
    // decides how long the revival stays in force.
    PlaceAt(0.1f, 1);
    player->KillPlayer(false, nullptr, false);
    Run(1.7f);
    player->OnMenuResurrect();
    Run(0.6f);
    ASSERT_EQ(player->currentPlayerState, PlayerState::Running);
    ASSERT_LT(GameData::PlayerTimer, 0.3f);
    Frames(1);
    EXPECT_FALSE(GameData::IsResurrectionActive);
    // A crash later in that cell opens the offer again.
    player->KillPlayer(false, nullptr, false);
    Run(1.7f);
    EXPECT_TRUE(player->IsInResurrectionMenu());
}

TEST_F(CrashTest, ARevivalInForceRevivesAgainWithoutTheOfferUntilTheCellIsLeft) {
    Begin();
    OfferRevivals();
    player->KillPlayer(false, nullptr, false);
    Run(1.7f);
    player->OnMenuResurrect();
    Run(0.6f);
    ASSERT_EQ(player->currentPlayerState, PlayerState::Running);
    ASSERT_TRUE(GameData::IsResurrectionActive);
    // The revival happened late in its cell.
    GameData::PlayerTimer = 0.6f;
    Frames(1);
    ASSERT_TRUE(GameData::IsResurrectionActive);
    stCell* revivedIn = GameData::PlayerCurrentCell;
    // The cell itself is marked as well, and it is by this mark that leaving it can end the
    // revival.
    EXPECT_TRUE(revivedIn->RezUsedOnCell);

    menus->PopMenu(false);
    player->KillPlayer(false, nullptr, false);
    Run(1.7f);
    EXPECT_FALSE(player->IsInResurrectionMenu());
    // Nobody calls OnMenuResurrect this time, yet the runner is up again and the mission counts a
    // second revival.
    Run(0.6f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
    EXPECT_EQ(Mission::ReportCount(MissionType::Revive), 2);
}

TEST_F(CrashTest, LeavingTheRevivalCellCountsTheRevivalAndEndsIt) {
    Begin();
    GameData::IsResurrectionActive = true;
    Cell(1)->RezUsedOnCell = true;
    // A timer of 1.0 is the end of a cell, so the direct call below steps into cell 2 without
    // running a frame.
    GameData::PlayerTimer = 1.0f;
    player->UpdateDistance();
    EXPECT_EQ(GameData::ResurrectionsThisRun, 1);
    EXPECT_FALSE(GameData::IsResurrectionActive);
    EXPECT_EQ(GameData::PlayerCurrentCell, Cell(2));
}

TEST_F(CrashTest, AfterARevivalTheCoinSweepStartsWhereTheRunnerStands) {
    Begin();
    OfferRevivals();
    Run(1.0f);
    player->KillPlayer(false, nullptr, false);
    Run(1.7f);
    player->OnMenuResurrect();
    // The loop stops on the first frame with the runner back on its feet, so the stored coin
    // position read below is still the one from the crash.
    for (int i = 0; i < 60 && player->currentPlayerState != PlayerState::Running; ++i) Frames(1);
    ASSERT_EQ(player->currentPlayerState, PlayerState::Running);
    // A coin on the line from the crash back to the restart is not taken, even by a long
    // frame whose samples would cover that line.
    const glm::vec3 crashedAt = player->m_PreviousPositionForCoinCalc;
    ASSERT_GT(crashedAt.z, 20.0f);
    // The coin lies half way back along that line, for example at z 15 for a crash at z 30.
    PutCoin(GameData::PlayerCurrentCell, glm::vec3(0.0f, 0.2f, crashedAt.z * 0.5f));
    Frames(1, 0.3);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
}

}  // namespace
}  // namespace playertest
