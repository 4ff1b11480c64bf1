#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "menus/screens/MenuMissionsComplete.h"
#include "progression/Mission.h"
#include "support/WindowFixture.h"

namespace {

// The game scene in a real window with the missions-complete screen cashing in a mission. The
// frame is written to VELLORA_SCREENSHOT_DIR when that is set, for a person to look at.
class MissionsCompleteScreenshotTest : public testsupport::WindowTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        OpenWindow(GetParam().x, GetParam().y);
    }
};

TEST_P(MissionsCompleteScreenshotTest, TheScreenShowsItsPanelOverTheStreet) {
    engine::SceneManager::LoadSceneNow("main");
    Frames(2);
    NMenuManager* menus = NMenuManager::Manager.Get();
    ASSERT_NE(menus, nullptr);
    ASSERT_NE(menus->m_MissionComplete.Get(), nullptr) << "the scene holds the screen";
    GameData::GameState = GameState::Death;
    Mission* a = MissionRankPanel::SlotMission(0);
    ASSERT_NE(a, nullptr);
    a->SetProgress(static_cast<float>(a->Goal()));
    menus->DisplayMissionCompleteMenu(false);
    Frames(150);
    ASSERT_TRUE(menus->m_MissionComplete->IsPanelShowing());
    auto frame = engine::RenderSystem::CaptureFrame();
    ASSERT_NE(frame, nullptr);
    if (const char* dir = std::getenv("VELLORA_SCREENSHOT_DIR")) {
        frame->SavePng(std::string(dir) + "/missions-complete-" + std::to_string(GetParam().x) + "x" +
                       std::to_string(GetParam().y) + ".png");
    }
    // The light panel fills the middle of the window.
    const glm::vec4 middle = frame->GetPixel(frame->Width() / 2, frame->Height() / 2);
    EXPECT_GT(middle.r + middle.g + middle.b, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, MissionsCompleteScreenshotTest,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1920, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
