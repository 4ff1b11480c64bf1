/*
 * Checks what the bot sees of the street and how it tallies its runs. The sight tests build a
 * small world of box colliders, call Look from a runner position and read lanes 0 to 2, each with
 * a threat and a distance along z. The report tests go through static functions whose tally
 * outlives a test, so they clear it at the start and again at the end.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/state/GameData.h"
#include "runner/Bot.h"
#include "runner/BotReport.h"
#include "runner/BotSight.h"
#include "runner/GamePlayer.h"
#include "support/EngineFixture.h"

namespace {

using Threat = BotSight::Threat;

// The near side is at z and the bottom is on the street; Place works out the box's centre from
// these.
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
    // Compared only when a threat is expected, so the 0 in the Threat::None cases is a filler.
    float distance;  // to the nearest side of what is seen
};

class StreetTest : public testsupport::EngineTest {
protected:
    // Street under all three lanes from z = -20 to `length`, its top at 0.
    engine::GameObject* Street(float length = 100.0f, float x = 0.0f, float width = 6.0f, const char* tag = "Untagged") {
        engine::GameObject* street = engine::GameObject::Create("Street");
        // The layer decides how sight treats a box: on this one it is ground to run on, even when
        // it stands 3 high.
        street->SetLayer(GamePlayer::WALKABLE_LAYER);
        street->SetTag(tag);
        // For a length of 100 the centre is at 40 and the box 120 long, which gives z from -20 to
        // 100. The street behind the runner keeps ground under a runner at z = 0.
        street->transform()->SetPosition(glm::vec3(x, -0.5f, (length - 20.0f) * 0.5f));
        street->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(width, 1.0f, length + 20.0f));
        return street;
    }
};

class BotSightTest : public StreetTest, public ::testing::WithParamInterface<SightCase> {
protected:
    // A box standing on the street (its bottom at 0), 1 deep, starting at z.
    void Place(const Obstacle& o) {
        engine::GameObject* object = engine::GameObject::Create("Obstacle");
        object->SetLayer(o.layer);
        object->SetTag(o.tag);
        // Half a height up and half a depth on: z 10 and height 0.6 give a box from y 0 to 0.6 and
        // z 10 to 11. With the runner at z = 0, the expected distance is then simply the
        // obstacle's z.
        object->transform()->SetPosition(glm::vec3(o.x, o.height * 0.5f, o.z + 0.5f));
        // 1.2 wide reaches 0.6 to either side, which keeps a box in the middle lane clear of the
        // side lane centres at -1.5 and 1.5.
        object->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(1.2f, o.height, 1.0f));
    }
};

constexpr int kDefault = 0;
constexpr int kRamp = GamePlayer::RAMP_LAYER;

TEST_P(BotSightTest, SeesWhatTheRunnerWouldRunInto) {
    Street();
    for (const Obstacle& o : GetParam().obstacles) Place(o);
    BotSight sight;
    sight.Look(glm::vec3(0.0f), 0.0f, 1);
    const BotSight::Lane& middle = sight.At(1);
    EXPECT_EQ(middle.threat, GetParam().threat) << GetParam().what;
    if (GetParam().threat != Threat::None) {
        EXPECT_NEAR(middle.distance, GetParam().distance, 1e-3f) << GetParam().what;
    }
    // Nothing stands in the side lanes.
    EXPECT_EQ(sight.At(0).threat, Threat::None);
    EXPECT_EQ(sight.At(2).threat, Threat::None);
}

// Two distances show which box is meant. The harmless box at 5 is skipped and the barrier behind
// it is still found at 12. The ramp begins at 6, but the answer is 8, the near side of the bus it
// leads onto.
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
                  {{0.0f, 6.0f, 1.0f, kRamp, "Ramp"}, {0.0f, 8.0f, 3.0f, kDefault, "Untagged"}}, Threat::Ramp, 8.0f},
        SightCase{"beyond its sight nothing counts", {{0.0f, 60.0f, 3.0f, kDefault, "Untagged"}}, Threat::None, 0.0f},
        SightCase{"behind the runner nothing counts", {{0.0f, -5.0f, 3.0f, kDefault, "Untagged"}}, Threat::None, 0.0f}));

TEST_F(StreetTest, WaterAndGapsAheadAreSeenAsDrops) {
    Street(10.0f);                                // the street ends 10 ahead ...
    engine::GameObject* water = Street(100.0f, -1.5f, 1.4f, "Water");  // ... and the left lane goes on as water
    // Puts the water's surface at -0.4. Over the stretch that both boxes share, the street at 0 is
    // on top and is what gets felt; past z = 10 only the water is left in that lane.
    water->transform()->SetPosition(water->transform()->Position() + glm::vec3(0.0f, -0.4f, 0.0f));
    BotSight sight;
    sight.Look(glm::vec3(0.0f), 0.0f, 1);
    EXPECT_EQ(sight.At(0).threat, BotSight::Threat::Drop);
    EXPECT_EQ(sight.At(1).threat, BotSight::Threat::Drop);
    // Drops are found by feeling the ground at separate places, so the distance can exceed the
    // true edge, here 12 for a street that ends at 10.
    EXPECT_FLOAT_EQ(sight.At(1).distance, 12.0f) << "the first place felt past the street's end";
    EXPECT_EQ(sight.At(2).threat, BotSight::Threat::Drop);
}

TEST_F(StreetTest, ObstacleHeightsCountFromTheStreetUnderTheRunner) {
    Street();
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    // The crate reaches from the street up to 1.5, and from z 6 to 7.
    crate->transform()->SetPosition(glm::vec3(0.0f, 0.75f, 6.5f));
    crate->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(1.2f, 1.5f, 1.0f));
    BotSight sight;
    sight.Look(glm::vec3(0.0f, 0.0f, 0.0f), 0.0f, 1);
    EXPECT_EQ(sight.At(1).threat, BotSight::Threat::Wall);
    // Mid-jump the crate's top is near the feet, but it is still too tall to jump from the street.
    sight.Look(glm::vec3(0.0f, 0.8f, 0.0f), 0.0f, 1);
    // Counted from feet at 0.8, the top would be only 0.7 up, close to the 0.6 barrier that is
    // jumped. Counted from the street it stays 1.5, so the answer must not change in mid-air.
    EXPECT_EQ(sight.At(1).threat, BotSight::Threat::Wall);
}

TEST_F(StreetTest, WhatStandsBesideTheRunnerBlocksThatLaneButNotItsOwn) {
    Street();
    // A bus alongside in the left lane, and a barrier just passed in the runner's own lane.
    struct Box {
        float x, z, height, depth;
    };
    // The bus covers z -4 to 1 and so still overlaps the runner at 0, while the barrier covers
    // -1.5 to -0.5 and is wholly behind.
    for (const Box& b : {Box{-1.5f, -1.5f, 3.0f, 5.0f}, Box{0.0f, -1.0f, 0.6f, 1.0f}}) {
        engine::GameObject* object = engine::GameObject::Create("Obstacle");
        object->transform()->SetPosition(glm::vec3(b.x, b.height * 0.5f, b.z));
        object->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(1.2f, b.height, b.depth));
    }
    BotSight sight;
    sight.Look(glm::vec3(0.0f), 0.0f, 1);
    EXPECT_EQ(sight.At(0).threat, BotSight::Threat::Wall);
    // The near side is already behind the runner, so the distance is negative; code that uses it
    // has to expect that.
    EXPECT_LT(sight.At(0).distance, 0.0f);
    EXPECT_EQ(sight.At(1).threat, BotSight::Threat::None);
}

TEST(BotSightLanes, LanesAreTheThreeTrackPositions) {
    EXPECT_EQ(BotSight::LaneOf(-1.5f), 0);
    // The nearest lane wins, with borders halfway at -0.75 and 0.75: -0.6 still counts as the
    // middle, 0.8 as the right.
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
    // A second Track before Finish replaces the figures of the run under way, so run 2 ends with a
    // score of 300, not 390.
    BotReport::Track({300, 7, 125});
    BotReport::Finish();
    BotReport::Track({10, 1, 5});
    // The total adds the two finished runs, 1200 + 300 = 1500, and leaves out the 10 of the
    // unfinished one, which still gets its own line.
    EXPECT_EQ(BotReport::Text(),
              "bot run 1: score 1200, coins 31, distance 400\n"
              "bot run 2: score 300, coins 7, distance 125\n"
              "bot run 3 (unfinished): score 10, coins 1, distance 5\n"
              "bot total: 2 runs, score 1500, coins 38, distance 525\n");
    BotReport::Clear();
    EXPECT_EQ(BotReport::Text(), "bot total: 0 runs, score 0, coins 0, distance 0\n");
}

// A quit can end the very frame a run started in, after the bot had looked: the run still counts.
TEST(BotReportTest, ARunStartedInTheLastFrameIsReportedUnderWay) {
    BotReport::Clear();
    // The game state is global, so it is put back at the end. The checks in between are EXPECTs,
    // which do not return early and skip that.
    const GameState before = GameData::GameState;
    GameData::GameState = GameState::MainMenu;
    // Outside a run the call must leave no trace in the report.
    Bot::NoteRunUnderWay();
    EXPECT_EQ(BotReport::Text().find("(unfinished)"), std::string::npos);
    GameData::GameState = GameState::Playing;
    Bot::NoteRunUnderWay();
    EXPECT_NE(BotReport::Text().find("bot run 1 (unfinished)"), std::string::npos);
    GameData::GameState = before;
    BotReport::Clear();
}

}  // namespace
