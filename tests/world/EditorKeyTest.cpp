#include <gtest/gtest.h>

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
    ASSERT_TRUE(engine::Input::LoadScript("0 key down LeftShift\n0 key press P\n"));
    engine::Input::Poll(engine::Time::RealtimeSinceStartup());
    korrin->Update();
    EXPECT_TRUE(engine::SceneManager::SwitchPending());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"coins", "runner", "stream"}));
}

TEST_F(EditorKeyTest, PAloneDoesNotOpenTheEditor) {
    ASSERT_TRUE(engine::Input::LoadScript("0 key press P\n"));
    engine::Input::Poll(engine::Time::RealtimeSinceStartup());
    korrin->Update();
    EXPECT_FALSE(engine::SceneManager::SwitchPending());
}

}  // namespace
}  // namespace worldtest
