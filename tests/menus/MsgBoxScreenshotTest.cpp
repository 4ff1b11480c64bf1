#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "menus/ZKMsgBox.h"
#include "support/WindowFixture.h"

namespace {

// The game scene in a real window, a run under way and a message box over it. The frame is
// written to VELLORA_SCREENSHOT_DIR when that is set, for a person to look at.
class MsgBoxScreenshotTest : public testsupport::WindowTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        OpenWindow(GetParam().x, GetParam().y);
    }
};

glm::vec4 At(const engine::Texture2D& frame, int x, int yFromTop) { return frame.GetPixel(x, frame.Height() - 1 - yFromTop); }

TEST_P(MsgBoxScreenshotTest, AMessageBoxOverARunDimsTheStreetAndShowsItsWhiteBody) {
    // Other tests' windows open on the same display and take the focus, which pauses a run as
    // it should; the run is started again until one keeps the focus long enough.
    for (int attempt = 0; attempt < 5; ++attempt) {
        engine::SceneManager::LoadSceneNow("main");
        Frames(2);
        NMenuManager* menus = NMenuManager::Manager.Get();
        ASSERT_NE(menus, nullptr);
        menus->PlayGame();
        Frames(90);
        if (GameData::GameState == GameState::Playing) break;
    }
    ASSERT_EQ(GameData::GameState, GameState::Playing);
    ZKMsgBox::Show("Are You Sure? ", "Do you want to watch a video for a free gem", ZKMsgBoxType::YES_NO_ADVERT,
                   nullptr, ZKIconType::GEM);
    Frames(30);
    ASSERT_TRUE(ZKMsgBox::IsShowingDialog());
    auto frame = engine::RenderSystem::CaptureFrame();
    ASSERT_NE(frame, nullptr);
    if (const char* dir = std::getenv("VELLORA_SCREENSHOT_DIR")) {
        frame->SavePng(std::string(dir) + "/msgbox-" + std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y) +
                       ".png");
    }
    const int midX = frame->Width() / 2;
    const int midY = frame->Height() / 2;
    // The message's body under the middle is white; the street at the top corner is dimmed.
    // The layout (755 by 1133 UI units) fits the window: pixels per unit.
    const float ppu = std::min(frame->Height() / 1133.0f, frame->Width() / 755.0f);
    const glm::vec4 body = At(*frame, midX + static_cast<int>(200 * ppu), midY - static_cast<int>(20 * ppu));
    EXPECT_GT(body.r + body.g + body.b, 2.6f);
    const glm::vec4 corner = At(*frame, 4, 4);
    EXPECT_LT(corner.r + corner.g + corner.b, 1.6f);
}

INSTANTIATE_TEST_SUITE_P(Windows, MsgBoxScreenshotTest, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1920, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
