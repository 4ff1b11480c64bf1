/*
 * Opens the main scene in a real window at two sizes and checks the results screen by sampling one
 * pixel of the captured frame, once with the finished count and once with the pre-advert cover on
 * top. Both tests fill the static game state first, then call OnDeathMenuShow and let frames pass
 * before capturing. They sample the same point, so a light value means the panel is visible and a
 * dark one means the cover hides it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "menus/screens/MenuDeath.h"
#include "services/ZKConsentForm.h"
#include "support/WindowFixture.h"

namespace {

// The game scene in a real window with the results screen after a run, its count finished.
// The frame is written to VELLORA_SCREENSHOT_DIR when that is set, for a person to look at.
class ResultsScreenshotTest : public testsupport::WindowTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        OpenWindow(GetParam().x, GetParam().y);
    }
};

TEST_P(ResultsScreenshotTest, TheScreenShowsTheRunAndItsRunner) {
    engine::SceneManager::LoadSceneNow("main");
    Frames(2);
    NMenuManager* menus = NMenuManager::Manager.Get();
    ASSERT_NE(menus, nullptr);
    auto* results = dynamic_cast<MenuDeath*>(menus->m_MenuDeath.Get());
    ASSERT_NE(results, nullptr) << "the scene holds the screen";
    GameData::GameState = GameState::Death;
    GameData::ScoreThisRun = 12345.0f;
    GameData::DistanceThisRun = 850;
    GameData::CoinsCollectedOnRun = 120;
    GameData::HasSeenDeathScreenThisRun = false;
    // With JustRun off the results come up directly; the pre-advert test turns it on to get the
    // cover.
    GameData::JustRun = false;
    menus->OnDeathMenuShow(false);
    Frames(200);
    ASSERT_TRUE(results->IsPanelShowing());
    // Guards the text check and the capture: while the count is still running the label would show
    // a smaller number than 12,345.
    ASSERT_FALSE(results->IsTallying());
    EXPECT_EQ(results->ScoreValue->Text(), "12,345");
    ASSERT_NE(results->m_PlayerObject.Get(), nullptr) << "the run's character stands on the screen";
    auto frame = engine::RenderSystem::CaptureFrame();
    ASSERT_NE(frame, nullptr);
    if (const char* dir = std::getenv("VELLORA_SCREENSHOT_DIR")) {
        frame->SavePng(std::string(dir) + "/results-" + std::to_string(GetParam().x) + "x" +
                       std::to_string(GetParam().y) + ".png");
    }
    // The light results panel fills the upper middle of the window.
    const glm::vec4 panel = frame->GetPixel(frame->Width() / 2 + 60, frame->Height() * 3 / 4);
    // The channels run from 0 to 1, so a sum above 2.0 of at most 3.0 means a light colour. In the
    // 540x960 window the sampled point is (330, 720), with rows counted from the bottom.
    EXPECT_GT(panel.r + panel.g + panel.b, 2.0f);
}

TEST_P(ResultsScreenshotTest, ThePreAdvertCoversTheResults) {
    engine::SceneManager::LoadSceneNow("main");
    Frames(2);
    NMenuManager* menus = NMenuManager::Manager.Get();
    ASSERT_NE(menus, nullptr);
    auto* results = dynamic_cast<MenuDeath*>(menus->m_MenuDeath.Get());
    ASSERT_NE(results, nullptr);
    // The location counts as known and outside the EEA, so the pre-advert does not depend on a
    // consent state left by an earlier test.
    ZKConsentForm::downloadedEEALocation = true;
    ZKConsentForm::isInEEAOrUnknown = false;
    GameData::GameState = GameState::Death;
    GameData::JustRun = true;
    menus->OnDeathMenuShow(false);
    Frames(60);
    // The cover has to be still up after the 60 frames, or the capture would show the results
    // instead.
    ASSERT_TRUE(results->IsShowingPreAd());
    auto frame = engine::RenderSystem::CaptureFrame();
    ASSERT_NE(frame, nullptr);
    if (const char* dir = std::getenv("VELLORA_SCREENSHOT_DIR")) {
        frame->SavePng(std::string(dir) + "/results-pre-advert-" + std::to_string(GetParam().x) + "x" +
                       std::to_string(GetParam().y) + ".png");
    }
    // The dark cover hides the light panel.
    const glm::vec4 panel = frame->GetPixel(frame->Width() / 2 + 60, frame->Height() * 3 / 4);
    EXPECT_LT(panel.r + panel.g + panel.b, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, ResultsScreenshotTest, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1920, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
