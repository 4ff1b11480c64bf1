/*
 * Checks that the timed parts of a run stand still in Pause and Resuming and go on from where they
 * stopped once the state is Playing again. The fixture lays a track and starts a run, and
 * PauseAndResume steps GameData::GameState through a whole pause while frames keep passing. A test
 * sets a wait or a clock going, pauses, and compares what is left with what was left before.
 */
#include <gtest/gtest.h>

#include "runner/GamePlayerFixture.h"
#include "runner/RunWait.h"

namespace playertest {
namespace {

// Runs a run wait of one second and notes how it ended.
class Waiter : public engine::Behaviour {
public:
    void Begin() { StartRoutine(Wait()); }
    engine::Routine Wait() {
        co_await RunWait(1.0f, abandoned);
        // A wait that gives up leaves done false, so the two flags tell apart ended, abandoned and
        // still waiting.
        done = !abandoned;
    }
    bool done = false;
    bool abandoned = false;
};

class RunPauseTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        BuildScene();
        Track({enCellType::Run, enCellType::Run, enCellType::Run, enCellType::Run});
        StartRun();
        PlaceAt(0.5f);
        Frames(1);
    }
    // The pause screen holds the run in Pause; resuming counts 3-2-1 in Resuming before Playing.
    void PauseAndResume(float pausedSeconds) {
        GameData::GameState = GameState::Pause;
        Run(pausedSeconds);
        GameData::GameState = GameState::Resuming;
        Run(2.1f);
        GameData::GameState = GameState::Playing;
    }
};

TEST_F(RunPauseTest, TheRunsWaitsStandThroughThePauseAndTheCountdownBack) {
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->Begin();
    Run(0.5f);
    PauseAndResume(5.0f);
    EXPECT_FALSE(waiter->abandoned) << "the countdown back is still the run";
    EXPECT_FALSE(waiter->done) << "neither the pause nor the countdown counts";
    // Half a second ran before the pause, so 0.55 more makes 1.05 and just passes the one-second
    // wait.
    Run(0.55f);
    EXPECT_TRUE(waiter->done);
}

TEST_F(RunPauseTest, AGlideGoesOnAfterThePauseForWhatWasLeftOfIt) {
    GameData::BaseGlider = 5.0f;
    GameData::GliderLevel = 0;
    GameData::GliderPower = 0.0f;
    player->currentPlayerState = PlayerState::Flying;
    // StopFlying does not land the runner at once; the glide keeps him in Flying until its time is
    // up.
    player->StopFlying();
    Run(2.0f);
    PauseAndResume(10.0f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Flying);
    // Of the 5-second glide 2 were flown before the pause, which leaves 3; the next 3.1 seconds
    // then use them up.
    EXPECT_NEAR(player->gliderTimeRemaining, 3.0f, 0.05f);
    Run(3.1f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
}

TEST_F(RunPauseTest, TheRunnersPowerUpAndRevivalClocksStandWhilePaused) {
    GameData::MagnetTimeRemaining = 5.0f;
    GameData::IsResurrectionActive = true;
    GameData::ResurrectionTimeLeft = 4.0f;
    // The pause and countdown take 5.1 seconds together, longer than either clock has left, so a
    // clock that ran would be empty.
    PauseAndResume(3.0f);
    EXPECT_FLOAT_EQ(GameData::MagnetTimeRemaining, 5.0f);
    EXPECT_FLOAT_EQ(GameData::ResurrectionTimeLeft, 4.0f);
}

}  // namespace
}  // namespace playertest
