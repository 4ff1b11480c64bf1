/*
 * Checks that Shift and P together open the editor and that the comma and period keys change the
 * test speed within its limits. The two shortcut tests load a key script, poll the input by hand
 * and then run a single update, so the keys are in place when the update looks for them. The speed
 * test runs whole frames instead.
 */
#include <gtest/gtest.h>

#include "editor/REMain.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "world/RunFixture.h"

namespace worldtest {
namespace {

class EditorKeyTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        engine::Input::Init();
        BuildScene();
    }
    void TearDown() override {
        engine::Input::Shutdown();
        RunTest::TearDown();
    }
};

TEST_F(EditorKeyTest, ShiftPOpensTheEditorAfterTheFrameRuns) {
    GameData::GameState = GameState::Playing;
    REMain::IsInTestingMode = true;
    ASSERT_TRUE(engine::Input::LoadScript("0 key down LeftShift\n0 key press P\n"));
    engine::Input::Poll(engine::Time::RealtimeSinceStartup());
    korrin->Update();
    EXPECT_TRUE(engine::SceneManager::SwitchPending());
    EXPECT_FALSE(REMain::IsInTestingMode);
    // The switch is still pending here, so the frame that asked for it does its usual work in
    // full.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"coins", "runner", "stream"}));
}

TEST_F(EditorKeyTest, PAloneDoesNotOpenTheEditor) {
    ASSERT_TRUE(engine::Input::LoadScript("0 key press P\n"));
    engine::Input::Poll(engine::Time::RealtimeSinceStartup());
    korrin->Update();
    EXPECT_FALSE(engine::SceneManager::SwitchPending());
}

TEST_F(EditorKeyTest, TestSpeedKeysStayWithinTheRunSpeeds) {
    REMain::TestingSpeed = 0.375f;
    ASSERT_TRUE(engine::Input::LoadScript("0 key down Period\n10 key up Period\n10 key down Comma\n"));
    Frames(600);  // ten seconds of full stop: 2 units of speed asked, 0.175 allowed
    EXPECT_FLOAT_EQ(REMain::TestingSpeed, 0.55f);
    // Half a second at 0.2 a second takes off about 0.1, which lands between the two limits.
    Frames(30);
    EXPECT_LT(REMain::TestingSpeed, 0.55f);
    EXPECT_GT(REMain::TestingSpeed, 0.375f);
    Frames(600);
    EXPECT_FLOAT_EQ(REMain::TestingSpeed, 0.375f);
}

}  // namespace
}  // namespace worldtest
