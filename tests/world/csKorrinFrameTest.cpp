#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "world/KXObstacle.h"
#include "world/RunFixture.h"

namespace worldtest {
namespace {

using Strings = std::vector<std::string>;

struct FrameCase {
    const char* name;
    GameState state;
    bool paused;
    Strings calls;
    bool runTimersMove;
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }


class csKorrinFrameOrder : public RunTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(csKorrinFrameOrder, DrivesTheRunInOrderAndHoldsItStillWhilePaused) {
    const FrameCase& c = GetParam();
    BuildScene();
    AddCells({"a", "b"});
    GameData::GameState = c.state;
    GameData::IsPaused = c.paused;
    const float spin = coins->rot;

    Frames(1);

    EXPECT_EQ(Calls(), c.calls);
    const float frame = 1.0f / 60.0f;
    EXPECT_FLOAT_EQ(korrin->timeSincePowerupSpawned, c.runTimersMove ? frame : 0.0f);
    EXPECT_FLOAT_EQ(KXSegmentManager::timeSinceTransition, c.runTimersMove ? frame : 0.0f);
    // Coins spin whenever a run is live, paused or not.
    const bool live = c.state == GameState::Playing;
    EXPECT_FLOAT_EQ(coins->rot, live ? spin + GameCoinManager::RotationSpeed * frame : spin);
}

INSTANTIATE_TEST_SUITE_P(
    States, csKorrinFrameOrder,
    ::testing::Values(FrameCase{"Playing", GameState::Playing, false, {"coins", "runner", "cell a", "cell b", "stream"}, true},
                      FrameCase{"PlayingPaused", GameState::Playing, true, {"coins", "stream"}, false},
                      FrameCase{"MainMenu", GameState::MainMenu, false, {}, false},
                      FrameCase{"Death", GameState::Death, false, {}, false}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

// A cell whose update lengthens the track: the cells it adds still step in the same frame.
class GrowingCell : public RecordingCell {
public:
    GrowingCell(csKorrin* korrin) : RecordingCell("grower"), korrin_(korrin) {}
    void OnUpdate() override {
        RecordingCell::OnUpdate();
        for (int i = 0; i < 8; ++i) korrin_->m_cells.push_back(std::make_unique<RecordingCell>(std::to_string(i)));
    }

private:
    csKorrin* korrin_;
};

TEST_F(RunTest, CellsAddedDuringTheCellUpdatesStepInTheSameFrame) {
    BuildScene();
    korrin->m_cells.clear();
    korrin->m_cells.push_back(std::make_unique<GrowingCell>(korrin));
    GameData::GameState = GameState::Playing;

    Frames(1);

    // The grower runs once; each of the eight cells it added also steps (and none twice).
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "cell grower"), 1);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "cell " + std::to_string(i)), 1);
}

TEST_F(RunTest, ChooserTimersStandStillWhileTheRunnerGlides) {
    BuildScene();
    GameData::GameState = GameState::Playing;
    player->currentPlayerState = PlayerState::Flying;
    Frames(6);
    EXPECT_FLOAT_EQ(KXSegmentManager::timeSinceGlider, 0.0f);
    EXPECT_NEAR(KXSegmentManager::timeSinceTransition, 0.1f, 1e-5f);

    player->currentPlayerState = PlayerState::Running;
    Frames(6);
    EXPECT_NEAR(KXSegmentManager::timeSinceGlider, 0.1f, 1e-5f);
}

TEST_F(RunTest, CoinSpinAngleStaysWithinOneTurnOverALongRun) {
    BuildScene();
    GameData::GameState = GameState::Playing;
    GameData::IsPaused = true;
    Frames(60 * 60);  // a minute: 10800 degrees of spin
    EXPECT_GE(coins->rot, 0.0f);
    EXPECT_LT(coins->rot, 360.0f);
}

int LinesWith(std::string_view fragment) {
    int n = 0;
    for (const auto& line : engine::Log::Recent()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

// Level data whose obstacles cannot move as written: one with a wrap mode that does not exist,
// one that loops through rotation nodes (they only turn once through), one without a model.
TEST_F(RunTest, ObstaclesWithAuthoringFaultsAreReportedOnceAndTheFrameGoesOn) {
    BuildScene();
    korrin->m_cells.clear();
    auto cell = std::make_unique<stCell>(glm::vec3(0.0f, 0.0f, 20.0f), enCellDir::North, enCellType::Run, nullptr);
    KXObstacleDefinition badWrap;
    badWrap.PositionNodes = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}};
    badWrap.NodeWrapMode = 3;
    badWrap.MovementActivationDistance = 1000.0f;
    badWrap.MovementSpeed = 6.0f;
    KXObstacleDefinition loopedTurns = badWrap;
    loopedTurns.NodeWrapMode = KXObstacleDefinition::WrapLoop;
    loopedTurns.RotationNodes = {{0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}};
    loopedTurns.RotationActivationDistance = 1000.0f;
    KXObstacleDefinition fine = loopedTurns;
    fine.RotationNodes.clear();
    for (const char* name : {"Fine", "Looped", "Broken"}) {
        const KXObstacleDefinition* def = name[0] == 'F' ? &fine : name[0] == 'L' ? &loopedTurns : &badWrap;
        ZKManagedSceneObject mesh(engine::GameObject::Create(name));
        cell->m_ObstacleList.push_back(std::make_unique<KXObstacle>(mesh, def, cell.get()));
    }
    cell->m_ObstacleList.push_back(std::make_unique<KXObstacle>(ZKManagedSceneObject(), &fine, cell.get()));
    korrin->m_cells.push_back(std::move(cell));
    AddCells({"after"});
    GameData::GameState = GameState::Playing;

    Frames(30);

    // Every frame runs to its end: the cell after the faulty one steps and the track streams.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "cell after"), 30);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "stream"), 30);
    EXPECT_EQ(LinesWith("Wrap mode not set correctly for obstacle (Broken)"), 1);
    EXPECT_EQ(LinesWith("Wrap mode not set correctly for obstacle (Looped)"), 1);
    EXPECT_EQ(LinesWith("Obstacle was created without any mesh data!"), 1);
    // The sound obstacle of the same cell, stepped after the faulty ones, still moves.
    const KXObstacle& sound = *korrin->m_cells.front()->m_ObstacleList.front();
    EXPECT_GT(sound.m_AnimationPosition.z, 0.0f);
}

}  // namespace
}  // namespace worldtest
