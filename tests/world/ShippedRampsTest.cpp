/*
 * Runs a live game for up to twenty simulated seconds on a street made of one repeated shipped
 * segment, once at the start speed and once at the top speed for each of two segments. The fixture
 * loads the real scene, the test narrows the chooser before starting the run, then samples the
 * runner's cell and height after each frame. The per-cell maxima are judged only once the run is
 * over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/Game.h"
#include "engine/scene/SceneManager.h"
#include "leveldata/ZKTile.h"
#include "world/RunFixture.h"

namespace worldtest {
namespace {

struct RampCase {
    const char* segment;
    float timeRunning;  // 0: the start speed; 200: the top speed
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RampCase.
void PrintTo(const RampCase& c, std::ostream* os) { *os << c.segment << " at " << c.timeRunning << " s"; }

// The game scene with the shipped level data, the chooser left with one street segment, and a
// runner left alone in the middle lane, where the segment's ramps stand.
class ShippedRampsTest : public RunTest, public ::testing::WithParamInterface<RampCase> {
protected:
    void SetUp() override {
        RunTest::SetUp();
        app::RegisterAllComponents();
        PlayerData::SetCompletedTutorial(true);
        engine::SceneManager::LoadSceneNow("main");
        Frames(2);
    }
    // Needs the lists the loaded scene filled, and has to come before RunAgain so the new run
    // draws from the narrowed ones.
    static void OnlySegment(const std::string& name) {
        std::erase_if(KXSegmentManager::CitySegments, [&](const auto& s) { return s->Name != name; });
        ASSERT_EQ(KXSegmentManager::CitySegments.size(), 1u) << name;
        auto& segment = *KXSegmentManager::CitySegments.front();
        segment.MinSpawnDistance = 0.0f;
        segment.MaxSpawnDistance = 0.0f;
        segment.TimeUntilNextAllowed = 0.0f;
        KXSegmentManager::ParkSegments.clear();
        KXSegmentManager::FromCityTransitionSegments.clear();
        KXSegmentManager::MegaRampSegments.clear();
        KXSegmentManager::SortSegments();
        KXSegmentManager::TimeBetweenGlides = 1e9f;
    }
};

// A null cell, or one without a tile definition, counts as having no ramp.
bool HasRamp(const stCell* cell) {
    if (!cell || !cell->TileDefinition) return false;
    const auto& obstacles = cell->TileDefinition->Obstacles;
    return std::any_of(obstacles.begin(), obstacles.end(),
                       [](const KXObstacleDefinition& o) { return o.Type == KXObstacleType::RAMP; });
}

TEST_P(ShippedRampsTest, ARunnerRidesEachRampOntoTheBusRoofBehindIt) {
    OnlySegment(GetParam().segment);
    csKorrin::Instance->RunAgain();
    GamePlayer* runner = csKorrin::Instance->m_GamePlayer.Get();
    ASSERT_NE(runner, nullptr);
    runner->timeRunning = GetParam().timeRunning;

    std::map<int, float> highest;  // by ramp cell: the runner's greatest height on it
    std::map<int, std::string> names;
    int diedOn = -1;
    // 60 * 20 is 1200 frames, twenty seconds at 60 frames a second; a death ends the loop early.
    for (int frame = 0; frame < 60 * 20 && diedOn < 0; ++frame) {
        Frames(1);
        const stCell* cell = GameData::PlayerCurrentCell;
        if (HasRamp(cell)) {
            highest[cell->id] = std::max(highest[cell->id], GameData::PlayerPosition.y);
            names[cell->id] = cell->TileDefinition->Name;
        }
        // A death with no current cell is stored as 0, which still ends the loop.
        if (runner->currentPlayerState == PlayerState::Dead) diedOn = cell ? cell->id : 0;
    }
    // Without this, a run that met no ramp would pass, as the loop below would have nothing to
    // check.
    ASSERT_GE(highest.size(), 2u) << "the runner met fewer than two ramps";
    for (const auto& [id, height] : highest) {
        EXPECT_NE(diedOn, id) << "the runner died on " << names[id];
        EXPECT_GT(height, 2.2f) << names[id] << ": the runner never got onto the roof";
    }
}

INSTANTIATE_TEST_SUITE_P(Segments, ShippedRampsTest,
                         ::testing::Values(RampCase{"City Ramp Ride", 0.0f}, RampCase{"City Ramp Ride", 200.0f},
                                           RampCase{"City Roof Run", 0.0f}, RampCase{"City Roof Run", 200.0f}));

}  // namespace
}  // namespace worldtest
