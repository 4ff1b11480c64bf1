/*
 * Takes a run through start-up, start, reset, restart and end on the track controller that
 * BuildScene makes, and checks the static state those steps leave in GameData, PlayerData and
 * KXSegmentManager. Cells and helpers made for the tests write to a shared log, Calls(), so the
 * order of releases, streaming and model building can be compared as text. A streaming request is
 * only logged here, so a rebuilt track stays at its start cell and a queued tile stays queued. The
 * flows that choose a sub-theme run twice, with the tutorial done and still open.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "leveldata/ZKTile.h"
#include "menus/MenuPlay.h"
#include "world/RunFixture.h"
#include "world/ZIZEnvironmentManager.h"

namespace worldtest {
namespace {

// The sub-themes expected of one tutorial state. Starting and resetting need separate fields
// because they differ once the tutorial is done: a start gives Default, a reset gives City. While
// the tutorial is open both give Tutorial.
struct SubThemeCase {
    bool tutorialDone;
    enCellSubTheme afterStart;  // StartNewGame
    enCellSubTheme afterReset;  // ResetData, EndGame
};
// GoogleTest finds this by argument-dependent lookup and prints the text in failure messages;
// without it the parameter would show as raw bytes.
void PrintTo(const SubThemeCase& c, std::ostream* os) { *os << (c.tutorialDone ? "tutorial done" : "in tutorial"); }


class csKorrinSubTheme : public RunTest, public ::testing::WithParamInterface<SubThemeCase> {};

TEST_P(csKorrinSubTheme, StartNewGameStartsARunOnTheLiveTrack) {
    BuildScene(GetParam().tutorialDone);
    // Taken before the start so that the checks below can prove the run uses this very cell and
    // not a rebuilt one.
    const stCell* track = korrin->m_cells.front().get();
    // Leftovers of an earlier run. They have to be non-zero, or the zero checks after the start
    // would pass without any clearing.
    GameData::ScoreThisRun = 550.0f;
    GameData::CoinsCollectedOnRun = 12;
    PlayerData::SetRunsDone(4);
    // Emptied so that the "1/..." text checked at the end can only have been written by
    // StartNewGame, from the one star set here.
    missionsComplete->ProgressToNext->SetText("");
    Mission::StarsInRank = 1;

    korrin->StartNewGame();

    EXPECT_TRUE(GameData::JustRun);
    EXPECT_EQ(GameData::CurrentSubTheme, GetParam().afterStart);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_EQ(PlayerData::RunsDone(), 5);
    // The runner's set-up clears the previous run's totals and puts it on the first cell.
    EXPECT_EQ(GameData::ScoreThisRun, 0.0f);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
    EXPECT_EQ(GameData::PlayerCurrentCell, track);
    EXPECT_EQ(korrin->m_cells.size(), 1u);
    EXPECT_EQ(korrin->m_cells.front().get(), track);
    EXPECT_EQ(missionsComplete->ProgressToNext->Text(), "1/" + std::to_string(Mission::Ranks()[0].StarsInLevel))
        << "the rank bar is set for the run";
}

TEST_P(csKorrinSubTheme, ResetDataPutsTheChooserAndDistanceBack) {
    BuildScene(GetParam().tutorialDone);
    GameData::DistanceThisRun = 725;
    GameData::CanUpdateGlider = false;
    KXSegmentManager::timeSinceGlider = 40.0f;
    KXSegmentManager::timeSinceTransition = 12.0f;

    korrin->ResetData();

    EXPECT_EQ(GameData::CurrentSubTheme, GetParam().afterReset);
    EXPECT_EQ(GameData::DistanceThisRun, 0);
    EXPECT_EQ(KXSegmentManager::timeSinceGlider, 0.0f);
    EXPECT_EQ(KXSegmentManager::timeSinceTransition, 0.0f);
    EXPECT_TRUE(GameData::CanUpdateGlider);
    // Only the bounds are fixed, 1 and 120 included; the test makes no promise about the exact
    // gap.
    EXPECT_GE(KXSegmentManager::TimeBetweenGlides, 1.0f);
    EXPECT_LE(KXSegmentManager::TimeBetweenGlides, 120.0f);
}

TEST_P(csKorrinSubTheme, RunAgainRebuildsTheTrackAndStartsARun) {
    BuildScene(GetParam().tutorialDone);
    // The recording cell stands for the previous run's track: its release leaves "release old" in
    // the log.
    AddCells({"old"});
    GameData::GotMysteryBoxThisRun = true;
    GameData::MysteryBoxChance = 18.0f;
    GameData::SpawnBoostTiles = GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = true;
    GameData::DistanceThisRun = 900;
    // Points into the track that RunAgain frees. If the rebuild did not move it, it would dangle,
    // which is why the last check compares it with the new front cell.
    GameData::PlayerCurrentCell = korrin->m_cells.back().get();
    KXSegmentManager::timeSinceTransition = 25.0f;

    korrin->RunAgain();

    EXPECT_FALSE(GameData::GotMysteryBoxThisRun);
    EXPECT_EQ(GameData::MysteryBoxChance, 0.0f);
    EXPECT_FALSE(GameData::SpawnBoostTiles);
    EXPECT_FALSE(GameData::SpawnFlightTiles);
    EXPECT_FALSE(GameData::SpawnFlightTiles2);
    EXPECT_EQ(GameData::DistanceThisRun, 0);
    EXPECT_EQ(KXSegmentManager::timeSinceTransition, 0.0f);
    // The reset's sub-theme gives way to the run's.
    EXPECT_EQ(GameData::CurrentSubTheme, GetParam().afterStart);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    // Looks only for the presence of the release, so other entries may stand before or after it in
    // the log.
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "release old"), Calls().end());
    ASSERT_EQ(korrin->m_cells.size(), 1u);
    EXPECT_EQ(korrin->m_cells.front()->CellType, enCellType::StartTile);
    EXPECT_EQ(GameData::PlayerCurrentCell, korrin->m_cells.front().get());
}

TEST_P(csKorrinSubTheme, EndGameRebuildsTheMenuBackdrop) {
    BuildScene(GetParam().tutorialDone);
    korrin->StartNewGame();
    AddCells({"run"});
    GameData::GotMysteryBoxThisRun = true;
    GameData::DistanceThisRun = 300;
    // Drops what the start logged, so the exact comparison below covers EndGame alone.
    Calls().clear();

    korrin->EndGame();

    // The old track has to be gone before the new one is streamed. The start cell is no recording
    // cell, so its own release leaves no entry.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"release run", "stream forced"}));
    ASSERT_EQ(korrin->m_cells.size(), 1u);
    EXPECT_EQ(korrin->m_cells.front()->CellType, enCellType::StartTile);
    EXPECT_TRUE(ZIZEnvironmentManager::Instance().HasLoadedTheme());
    EXPECT_EQ(GameData::CurrentSubTheme, GetParam().afterReset);
    EXPECT_EQ(GameData::DistanceThisRun, 0);
    // Ending the run leaves the mystery box and the game state to the runner and the menus.
    EXPECT_TRUE(GameData::GotMysteryBoxThisRun);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, csKorrinSubTheme,
                         ::testing::Values(SubThemeCase{true, enCellSubTheme::Default, enCellSubTheme::City},
                                           SubThemeCase{false, enCellSubTheme::Tutorial, enCellSubTheme::Tutorial}),
                         [](const ::testing::TestParamInfo<SubThemeCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // spaced text of PrintTo can't serve here.
                             return info.param.tutorialDone ? "TutorialDone" : "InTutorial";
                         });

TEST_F(RunTest, RebuiltTrackQueuesTheEmptyStraightOutsideTheTutorial) {
    BuildScene(true);
    korrin->EndGame();
    // The tile would be consumed by real streaming; with streaming only logged it can be inspected
    // in the queue.
    ASSERT_EQ(GameData::TileSpawnList.size(), 1u);
    EXPECT_EQ(GameData::TileSpawnList.front(), &ZKTile::StraightEmpty());

    // The flag changes between two rebuilds, so RunAgain must both drop the tile queued by EndGame
    // and refrain from queuing another.
    PlayerData::SetCompletedTutorial(false);
    korrin->RunAgain();
    EXPECT_TRUE(GameData::TileSpawnList.empty());
}

TEST_F(RunTest, ReleasingTheTrackLeavesNoCurrentCellBehind) {
    BuildScene();
    AddCells({"current"});
    GameData::PlayerCurrentCell = korrin->m_cells.back().get();
    // The cells are owned by m_cells, so clearing the list frees the current one too; the pointer
    // has to become null with it.
    korrin->DestroyAllCells();
    EXPECT_TRUE(korrin->m_cells.empty());
    EXPECT_EQ(GameData::PlayerCurrentCell, nullptr);
    EXPECT_TRUE(GameData::TileSpawnList.empty());
}

TEST_F(RunTest, StartUpPreparesTheLaunch) {
    // Start-up runs inside BuildScene, so the saved values must be in place first. The gems are
    // copied as they are, while the play count goes from 6 to 7.
    PlayerData::SetGems(42);
    PlayerData::SetNumTimesPlayed(6);
    GameData::SpawnFlightTiles = true;
    BuildScene(false);

    EXPECT_TRUE(korrin->StartedUp());
    EXPECT_EQ(csKorrin::Instance.Get(), korrin);
    EXPECT_EQ(engine::Screen::GetSleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(GameData::GemsToSpend, 42);
    EXPECT_EQ(PlayerData::NumTimesPlayed(), 7);
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::Tutorial);
    EXPECT_FALSE(GameData::SpawnFlightTiles);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(missionsComplete->ProgressToNext->Text(), "0/" + std::to_string(Mission::Ranks()[0].StarsInLevel));
    ASSERT_EQ(korrin->m_cells.size(), 1u);
    EXPECT_EQ(korrin->m_cells.front()->CellType, enCellType::StartTile);
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
}

TEST_F(RunTest, LaunchAndRunCountersAtTheTopOfTheRangeStayThere) {
    // One more than this would be signed overflow, which C++ leaves undefined, so both counters
    // must stop here. The launch counter is stepped in BuildScene, the run counter in
    // StartNewGame.
    constexpr int kTop = std::numeric_limits<int>::max();
    PlayerData::SetNumTimesPlayed(kTop);
    PlayerData::SetRunsDone(kTop);
    BuildScene(true);
    korrin->StartNewGame();
    EXPECT_EQ(PlayerData::NumTimesPlayed(), kTop);
    EXPECT_EQ(PlayerData::RunsDone(), kTop);
}

TEST_F(RunTest, CollisionAsksCellsInOrderUntilOneAnswers) {
    BuildScene();
    korrin->m_cells.clear();
    engine::GameObject* bus = engine::GameObject::Create("Bus");
    // Gives the origin a collider to touch; cells are asked only when the point touches one.
    bus->AddComponent<engine::BoxCollider>();
    korrin->m_cells.push_back(std::make_unique<RecordingCell>("a"));
    // The second argument is the transform this cell answers with. It stands in the middle so that
    // "c" staying unasked shows the search stops at the first answer.
    korrin->m_cells.push_back(std::make_unique<RecordingCell>("b", bus->transform()));
    korrin->m_cells.push_back(std::make_unique<RecordingCell>("c"));

    EXPECT_EQ(korrin->CheckIfCollides(glm::vec3(0.0f)), bus->transform());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"asked a", "asked b"}));

    // Removes the answering cell but leaves the bus in the scene, so the point still touches a
    // collider and the search runs through to the end without a result.
    korrin->m_cells.erase(korrin->m_cells.begin() + 1);
    Calls().clear();
    EXPECT_EQ(korrin->CheckIfCollides(glm::vec3(0.0f)), nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"asked a", "asked c"}));

    // A point that touches no collider at all asks no cell.
    Calls().clear();
    EXPECT_EQ(korrin->CheckIfCollides(glm::vec3(0.0f, 50.0f, 0.0f)), nullptr);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(RunTest, ObstacleAudioRelaysReachEveryCellAndTheRocket) {
    BuildScene();
    korrin->m_cells.clear();
    AddCells({"a", "b"});
    korrin->MuteObstacles(true);
    korrin->PauseObstacleAudio(false);
    // Cells are told in track order. Muting also reaches the rocket, after the cells, while the
    // pause relay logs nothing for it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"mute a", "mute b", "rocket muted", "resume a", "resume b"}));
}

TEST_F(RunTest, DeferredCharacterWaitsForTheEndOfTheFrame) {
    BuildScene();
    GameData::GameState = GameState::Playing;
    korrin->CreateCharacter(true, true);
    EXPECT_TRUE(Calls().empty()) << "nothing is built before the frame ends";
    // The frame logs coins, runner and stream first and the model last, which shows the build
    // waits until the updates are over.
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"coins", "runner", "stream", "model for the menus"}))
        << "built after the frame's updates, for the menus";
    EXPECT_TRUE(player->createdMenuPlayer);

    Calls().clear();
    korrin->CreateCharacter(false, false);
    EXPECT_EQ(Calls(), std::vector<std::string>{"model for a run"}) << "at once, for a run";
    EXPECT_FALSE(player->createdMenuPlayer);
    // A further frame would log the model a second time if the immediate build had also left a
    // deferred one waiting.
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"model for a run", "coins", "runner", "stream"})) << "and only once";
}

TEST_F(RunTest, RunFlowWithoutARunnerInTheSceneDoesNotFail) {
    BuildScene();
    // Both references are emptied, so each step below, and the three frames between them, must
    // cope with a missing runner and coin manager.
    korrin->m_GamePlayer.Reset();
    korrin->m_CoinManager.Reset();
    korrin->StartNewGame();
    Frames(3);
    korrin->RunAgain();
    korrin->EndGame();
    EXPECT_EQ(GameData::GameState, GameState::Playing);
}

}  // namespace
}  // namespace worldtest
