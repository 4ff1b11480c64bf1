/*
 * Checks how animation clips follow the state of the game: still while paused or counting down,
 * slowed by the time multiplier or the tutorial, and back at their speeds afterwards. A bus with
 * two looping clips carries an AnimationSpeed, and an AnimationSpeedController on another object
 * drives what is in its pause list. The tests change the shared game state, run at least one frame
 * so that the change reaches the clips, and then read clip speeds and times.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "runner/AnimationSpeed.h"
#include "runner/AnimationSpeedController.h"
#include "support/EngineFixture.h"

namespace {

class AnimationSpeedTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
        // With the tutorial done, TutorialSpeed does not scale the clips, so tests that do not
        // concern it start from plain speeds.
        PlayerData::SetCompletedTutorial(true);
        GameData::GameState = GameState::Playing;
        engine::Animation::Install();
        engine::GameObject* bus = engine::GameObject::Create("Bus");
        clips = bus->AddComponent<engine::Animation>();
        clips->SetPlayAutomatically(false);
        clips->AddClip(std::make_shared<engine::AnimationClip>("Drive", 10.0f, engine::WrapMode::Loop));
        clips->AddClip(std::make_shared<engine::AnimationClip>("Door", 10.0f, engine::WrapMode::Loop));
        // Different from Drive's 1.0, so giving every clip the same speed on resume would be
        // noticed. It is set before AnimationSpeed is added, which makes it the clip's own speed.
        clips->GetState("Door")->SetSpeed(0.5f);
        clips->Play("Drive");
        speed = bus->AddComponent<AnimationSpeed>();
        engine::GameObject::Create("Controller")->AddComponent<AnimationSpeedController>();
        // Lets the start-ups run, after which the bus is in the pause list and its two clip states
        // are collected.
        Frames(1);
    }
    void TearDown() override {
        PlayerData::ResetCaches();
        EngineTest::TearDown();
    }
    float Speed(const char* clip) { return clips->GetState(clip)->Speed(); }

    engine::Animation* clips = nullptr;
    AnimationSpeed* speed = nullptr;
};

TEST_F(AnimationSpeedTest, PausedClipsStandStillAndGetTheirSpeedsBackOnResume) {
    ASSERT_EQ(AnimationSpeedController::AnimationPauseList().size(), 1u);
    ASSERT_EQ(speed->animationStates.size(), 2u);
    GameData::GameState = GameState::Pause;
    Frames(1);
    // Read after the first paused frame, once the stop has taken effect; from here 30 more frames
    // must not move it.
    const float time = clips->GetState("Drive")->Time();
    Frames(30);
    EXPECT_FLOAT_EQ(clips->GetState("Drive")->Time(), time);
    EXPECT_FLOAT_EQ(Speed("Drive"), 0.0f);
    EXPECT_FLOAT_EQ(Speed("Door"), 0.0f);
    GameData::GameState = GameState::Playing;
    Frames(1);
    EXPECT_FLOAT_EQ(Speed("Drive"), 1.0f);
    EXPECT_FLOAT_EQ(Speed("Door"), 0.5f);
    EXPECT_GT(clips->GetState("Drive")->Time(), time);
}

TEST_F(AnimationSpeedTest, ClipsStayStillThroughTheCountdownBackIntoTheRun) {
    GameData::GameState = GameState::Pause;
    Frames(1);
    const float time = clips->GetState("Drive")->Time();
    GameData::GameState = GameState::Resuming;
    // Resuming counts as still paused: the clips wait for Playing, not merely for the end of
    // Pause.
    Frames(30);
    EXPECT_FLOAT_EQ(clips->GetState("Drive")->Time(), time);
    GameData::GameState = GameState::Playing;
    Frames(1);
    EXPECT_FLOAT_EQ(Speed("Drive"), 1.0f);
}

TEST_F(AnimationSpeedTest, ClipsFollowTheRunsTimeMultiplier) {
    GameData::UpdateTimeMultiplier = 0.25f;
    Frames(1);
    EXPECT_FLOAT_EQ(Speed("Drive"), 0.25f);
    // The multiplier sets the speed instead of scaling it: Door goes to 0.25 as Drive does, not to
    // 0.5 x 0.25 = 0.125.
    EXPECT_FLOAT_EQ(Speed("Door"), 0.25f);
    GameData::GameState = GameState::Pause;
    // More than one paused frame, so that the speed kept for the resume is shown to survive a
    // frame in which the clip already stands at 0.
    Frames(2);
    GameData::GameState = GameState::Playing;
    Frames(1);
    EXPECT_FLOAT_EQ(Speed("Drive"), 0.25f) << "a pause gives back the slowed speed";
}

TEST_F(AnimationSpeedTest, TheTutorialSlowsClipsUntilItIsDone) {
    PlayerData::SetCompletedTutorial(false);
    GameData::TutorialSpeed = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(Speed("Drive"), 0.5f) << "slowed from the first frame, never frozen";
    // Here the clip's own speed is scaled, 0.5 x 0.5 = 0.25. Going back to 1.0 gives 0.5 again, so
    // the factor is applied to the original speed and does not build up over frames.
    EXPECT_FLOAT_EQ(Speed("Door"), 0.25f);
    GameData::TutorialSpeed = 1.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(Speed("Drive"), 1.0f);
    EXPECT_FLOAT_EQ(Speed("Door"), 0.5f);
}

TEST_F(AnimationSpeedTest, ADestroyedObjectLeavesTheList) {
    engine::Destroy(clips->gameObject());
    Frames(1);
    EXPECT_TRUE(AnimationSpeedController::AnimationPauseList().empty());
    // A pause after the object is gone must find nothing left to stop; the frame only has to run
    // through.
    GameData::GameState = GameState::Pause;
    Frames(1);
}

}  // namespace
