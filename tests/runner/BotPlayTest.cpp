#include <gtest/gtest.h>

#include "runner/Bot.h"
#include "runner/GamePlayerFixture.h"
#include "runner/InputManager.h"

namespace playertest {
namespace {

constexpr float kLeft = -1.5f;
constexpr float kMiddle = 0.0f;
constexpr float kRight = 1.5f;

// A runner on a straight street, the bot at its controls once the run is under way; what
// stands on the street is up to each test.
class BotPlayTest : public PlayerTest {
protected:
    void Begin(bool withBot = true, bool tutorialDone = true) {
        engine::GameObject::Create("Input")->AddComponent<InputManager>();
        BuildScene(tutorialDone);
        Ground();
        Track({enCellType::Run, enCellType::Run, enCellType::Run});
        StartRun();
        PlaceAt(0.5f);
        if (withBot) engine::GameObject::Create("Bot")->AddComponent<Bot>();
        Frames(1);
    }
    // Something 25 ahead of the runner's start in this lane.
    engine::BoxCollider* Ahead(float lane, float height, int layer = 0) {
        engine::BoxCollider* box = Obstacle(Cell(0), glm::vec3(lane, 0.0f, 25.0f), "Untagged", "Untagged", height);
        box->gameObject()->SetLayer(layer);
        // The track's point test knows only obstacles on the default layer, as the game's does.
        if (layer != 0) Cell(0)->boxes.pop_back();
        return box;
    }
    // Runs until the runner is well past the obstacles, or dead.
    void RunPast() {
        for (int i = 0; i < 4 * 60 && player->currentPlayerState != PlayerState::Dead; ++i) Frames(1);
    }
    bool Alive() const { return player->currentPlayerState != PlayerState::Dead; }
};

// The obstacles of these tests stop a runner left alone: a wall, and a bar to slide under.
class LeftAloneTest : public BotPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(LeftAloneTest, RunsIntoWhatIsAhead) {
    Begin(false);
    Ahead(kMiddle, 2.5f, GetParam());
    RunPast();
    EXPECT_FALSE(Alive());
}

INSTANTIATE_TEST_SUITE_P(Obstacles, LeftAloneTest, ::testing::Values(0, GamePlayer::SLIDABLE_LAYER));

TEST_F(BotPlayTest, GoesRoundAWallIntoAClearLane) {
    Begin();
    Ahead(kMiddle, 2.5f);
    Ahead(kLeft, 2.5f);
    RunPast();
    ASSERT_TRUE(Alive());
    EXPECT_GT(RunnerZ(), 30.0f);
    EXPECT_NEAR(Movement().m_tilt, kRight, 1e-3f);
    EXPECT_EQ(Mission::ReportCount(MissionType::ChangeLanes), 1) << "one swipe, no dithering";
}

TEST_F(BotPlayTest, JumpsALowBarrierWhenEveryLaneHasOne) {
    Begin();
    for (float lane : {kLeft, kMiddle, kRight}) Ahead(lane, 0.6f);
    RunPast();
    ASSERT_TRUE(Alive());
    EXPECT_GT(RunnerZ(), 30.0f);
    EXPECT_EQ(Mission::ReportCount(MissionType::Jumps), 1);
    EXPECT_EQ(Movement().m_TargetTilt, kMiddle);
}

TEST_F(BotPlayTest, SlidesUnderABarWithWallsBesideIt) {
    Begin();
    Ahead(kMiddle, 2.5f, GamePlayer::SLIDABLE_LAYER);
    Ahead(kLeft, 2.5f);
    Ahead(kRight, 2.5f);
    RunPast();
    ASSERT_TRUE(Alive());
    EXPECT_GT(RunnerZ(), 30.0f);
    EXPECT_GE(Mission::ReportCount(MissionType::Slide), 1);
}

struct Lesson {
    const char* tile;
    MissionType move;
};

class LessonTest : public BotPlayTest, public ::testing::WithParamInterface<Lesson> {};

TEST_P(LessonTest, DoesWhatTheTutorialTileTeachesAndRunsOn) {
    Begin(true, false);
    NameTile(Cell(0), GetParam().tile);
    PlaceAt(0.1f);
    Run(3.0f);
    EXPECT_EQ(Mission::ReportCount(GetParam().move), 1) << GetParam().tile;
    EXPECT_GT(GameData::PlayerTimer + (GameData::PlayerCurrentCell == Cell(0) ? 0.0f : 1.0f), 0.6f)
        << "the lesson no longer holds the runner";
}

INSTANTIATE_TEST_SUITE_P(Tutorial, LessonTest,
                         ::testing::Values(Lesson{"Tutorial Slow Jumping", MissionType::Jumps},
                                           Lesson{"Tutorial Slow Sliding 2", MissionType::Slide},
                                           Lesson{"Tutorial Slow Swipe Left", MissionType::ChangeLanes},
                                           Lesson{"Tutorial Slow Swipe Right", MissionType::ChangeLanes}));

}  // namespace
}  // namespace playertest
