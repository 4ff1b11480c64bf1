#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "runner/BotReport.h"
#include "runner/BotSight.h"
#include "runner/GamePlayer.h"
#include "support/EngineFixture.h"

namespace {

using Threat = BotSight::Threat;

struct Obstacle {
    float x;
    float z;
    float height;
    int layer;
    const char* tag;
};

struct SightCase {
    const char* what;
    std::vector<Obstacle> obstacles;
    Threat threat;   // seen in the middle lane
    float distance;  // to the nearest side of what is seen
};

class BotSightTest : public testsupport::EngineTest, public ::testing::WithParamInterface<SightCase> {
protected:
    // A box standing on the street (its bottom at 0), 1 deep, starting at z.
    void Place(const Obstacle& o) {
        engine::GameObject* object = engine::GameObject::Create("Obstacle");
        object->SetLayer(o.layer);
        object->SetTag(o.tag);
        object->transform()->SetPosition(glm::vec3(o.x, o.height * 0.5f, o.z + 0.5f));
        object->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(1.2f, o.height, 1.0f));
    }
};

constexpr int kDefault = 0;
constexpr int kRamp = GamePlayer::RAMP_LAYER;

TEST_P(BotSightTest, SeesWhatTheRunnerWouldRunInto) {
    for (const Obstacle& o : GetParam().obstacles) Place(o);
    BotSight sight;
    sight.Look(glm::vec3(0.0f));
    const BotSight::Lane& middle = sight.At(1);
    EXPECT_EQ(middle.threat, GetParam().threat) << GetParam().what;
    if (GetParam().threat != Threat::None) {
        EXPECT_NEAR(middle.distance, GetParam().distance, 1e-3f) << GetParam().what;
    }
    // Nothing stands in the side lanes.
    EXPECT_EQ(sight.At(0).threat, Threat::None);
    EXPECT_EQ(sight.At(2).threat, Threat::None);
}

INSTANTIATE_TEST_SUITE_P(
    Track, BotSightTest,
    ::testing::Values(
        SightCase{"a low barrier is jumped", {{0.0f, 10.0f, 0.6f, kDefault, "Untagged"}}, Threat::Jump, 10.0f},
        SightCase{"a bus is gone round", {{0.0f, 10.0f, 3.0f, kDefault, "Untagged"}}, Threat::Wall, 10.0f},
        SightCase{"a bar to duck under is slid", {{0.0f, 8.0f, 2.0f, GamePlayer::SLIDABLE_LAYER, "Untagged"}},
                  Threat::Slide, 8.0f},
        SightCase{"what cannot harm is looked past",
                  {{0.0f, 5.0f, 3.0f, kDefault, "HarmlessObstacle"}, {0.0f, 12.0f, 0.5f, kDefault, "Untagged"}},
                  Threat::Jump, 12.0f},
        SightCase{"a spring is run onto", {{0.0f, 5.0f, 0.3f, kDefault, "Spring"}}, Threat::None, 0.0f},
        SightCase{"street to walk on is no obstacle", {{0.0f, 5.0f, 3.0f, GamePlayer::WALKABLE_LAYER, "Untagged"}},
                  Threat::None, 0.0f},
        SightCase{"a ramp carries the runner onto a bus",
                  {{0.0f, 6.0f, 1.0f, kRamp, "Ramp"}, {0.0f, 8.0f, 3.0f, kDefault, "Untagged"}}, Threat::None, 0.0f},
        SightCase{"beyond its sight nothing counts", {{0.0f, 60.0f, 3.0f, kDefault, "Untagged"}}, Threat::None, 0.0f},
        SightCase{"behind the runner nothing counts", {{0.0f, -5.0f, 3.0f, kDefault, "Untagged"}}, Threat::None, 0.0f}));

TEST(BotSightLanes, LanesAreTheThreeTrackPositions) {
    EXPECT_EQ(BotSight::LaneOf(-1.5f), 0);
    EXPECT_EQ(BotSight::LaneOf(-0.6f), 1);
    EXPECT_EQ(BotSight::LaneOf(0.8f), 2);
    EXPECT_EQ(BotSight::LaneOf(7.0f), 2) << "a runner pushed off the road is in the outer lane";
    EXPECT_FLOAT_EQ(BotSight::LaneX(0), -1.5f);
    EXPECT_FLOAT_EQ(BotSight::LaneX(2), 1.5f);
}

TEST(BotReportTest, OneLinePerRunAndATotalOverTheFinishedOnes) {
    BotReport::Clear();
    BotReport::Track({1200, 31, 400});
    BotReport::Finish();
    BotReport::Finish();  // nothing under way: no empty run
    BotReport::Track({90, 4, 50});
    BotReport::Track({300, 7, 125});
    BotReport::Finish();
    BotReport::Track({10, 1, 5});
    EXPECT_EQ(BotReport::Text(),
              "bot run 1: score 1200, coins 31, distance 400\n"
              "bot run 2: score 300, coins 7, distance 125\n"
              "bot run 3 (unfinished): score 10, coins 1, distance 5\n"
              "bot total: 2 runs, score 1500, coins 38, distance 525\n");
    BotReport::Clear();
    EXPECT_EQ(BotReport::Text(), "bot total: 0 runs, score 0, coins 0, distance 0\n");
}

}  // namespace
