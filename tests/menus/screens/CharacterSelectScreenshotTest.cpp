#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "foundation/persistence/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/screens/MenuCharacterSelect.h"
#include "support/WindowFixture.h"

namespace {

// The game scene in a real window with the character select screen open over the street, once
// on the heroine bar and once on the board bar. The frames are written to VELLORA_SCREENSHOT_DIR
// when that is set, for a person to look at.
class CharacterSelectScreenshotTest : public testsupport::WindowTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        OpenWindow(GetParam().x, GetParam().y);
    }
    // Layer 9's pixels differ from the same frame drawn without the preview.
    static int Differing(const engine::Texture2D& a, const engine::Texture2D& b) {
        int count = 0;
        for (int y = 0; y < a.Height(); y += 4) {
            for (int x = 0; x < a.Width(); x += 4) {
                const glm::vec4 d = a.GetPixel(x, y) - b.GetPixel(x, y);
                if (std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 0.2f) ++count;
            }
        }
        return count;
    }
};

TEST_P(CharacterSelectScreenshotTest, ThePreviewDrawsOverTheStreetOnBothBars) {
    engine::SceneManager::LoadSceneNow("main");
    Frames(2);
    NMenuManager* menus = NMenuManager::Manager.Get();
    ASSERT_NE(menus, nullptr);
    menus->DisplayCharacterSelect();
    Frames(40);
    auto* screen = MenuCharacterSelect::Instance.Get();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsPanelShowing());
    ASSERT_NE(screen->Preview(), nullptr);
    auto heroine = engine::RenderSystem::CaptureFrame();
    ASSERT_NE(heroine, nullptr);
    SaveShot(*heroine, "character-select");
    screen->Preview()->SetActive(false);
    Frames(1);
    auto without = engine::RenderSystem::CaptureFrame();
    EXPECT_GT(Differing(*heroine, *without), 20) << "the heroine shows on layer 9";

    // The starter's second look, for sale.
    screen->Preview()->SetActive(true);
    screen->Outfits[1]->Click();
    Frames(30);
    SaveShot(*engine::RenderSystem::CaptureFrame(), "character-look2");

    screen->BikesOnClick();
    Frames(30);
    auto board = engine::RenderSystem::CaptureFrame();
    SaveShot(*board, "board-select");
    screen->Preview()->SetActive(false);
    Frames(1);
    without = engine::RenderSystem::CaptureFrame();
    EXPECT_GT(Differing(*board, *without), 20) << "the board shows on layer 9";
}

INSTANTIATE_TEST_SUITE_P(Windows, CharacterSelectScreenshotTest,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1920, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
