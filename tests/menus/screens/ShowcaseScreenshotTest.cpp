/*
 * Shows the high-score screen and the character unlock card in the main scene at two window sizes
 * and checks that their panels are up and a frame can be captured. SetUp loads the scene and
 * stores the menu manager, each test opens its screen, and Capture does the waiting, checking and
 * optional saving. No pixels are compared, so the look of the screens is left to a person viewing
 * the saved images.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "foundation/state/GameData.h"
#include "menus/MenuCardCharacterUnlock.h"
#include "menus/NMenuManager.h"
#include "support/WindowFixture.h"

namespace {

// The game scene in a real window with the high-score screen or the unlock card up. Frames are
// written to VELLORA_SCREENSHOT_DIR when that is set, for a person to look at.
class ShowcaseScreenshotTest : public testsupport::WindowTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        OpenWindow(GetParam().x, GetParam().y);
        engine::SceneManager::LoadSceneNow("main");
        Frames(2);
        menus = NMenuManager::Manager.Get();
        GameData::GameState = GameState::Death;
    }
    // Takes the screen after it was asked to open and gives it 160 frames to settle. The name
    // starts the file name, as in high-score-540x960.png, so two tests sharing a name would
    // overwrite each other's image.
    void Capture(const std::string& name, IMenu* screen) {
        ASSERT_NE(screen, nullptr) << "the scene holds the screen";
        Frames(160);
        ASSERT_TRUE(screen->IsPanelShowing());
        auto frame = engine::RenderSystem::CaptureFrame();
        ASSERT_NE(frame, nullptr);
        if (const char* dir = std::getenv("VELLORA_SCREENSHOT_DIR")) {
            frame->SavePng(std::string(dir) + "/" + name + "-" + std::to_string(GetParam().x) + "x" +
                           std::to_string(GetParam().y) + ".png");
        }
    }
    NMenuManager* menus = nullptr;
};

TEST_P(ShowcaseScreenshotTest, TheHighScoreScreenShowsTheBestScore) {
    ASSERT_NE(menus, nullptr);
    // Set before the screen opens, so that it has this score to show.
    GameData::BestScore = 48210;
    menus->DisplayMenuHighScore(false);
    Capture("high-score", menus->m_MenuHighScore.Get());
}

TEST_P(ShowcaseScreenshotTest, TheUnlockCardShowsItsBoard) {
    ASSERT_NE(menus, nullptr);
    menus->DisplayMenuCardCharacterUnlock(Tokens::TokenType::BUBBLES_BIKE);
    Capture("unlock-card", menus->m_MenuCardCharacterUnlock.Get());
}

INSTANTIATE_TEST_SUITE_P(Windows, ShowcaseScreenshotTest, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1920, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
