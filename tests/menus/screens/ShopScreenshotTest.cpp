#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "menus/screens/MenuShop.h"
#include "support/WindowFixture.h"

namespace {

// The game scene in a real window with the shop open over the street, the player holding some
// coins. The frame is written to VELLORA_SCREENSHOT_DIR when that is set, for a person to look at.
class ShopScreenshotTest : public testsupport::WindowTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        OpenWindow(GetParam().x, GetParam().y);
    }
};

TEST_P(ShopScreenshotTest, TheShopShowsItsRowsOverTheDimmedStreet) {
    engine::SceneManager::LoadSceneNow("main");
    Frames(2);
    NMenuManager* menus = NMenuManager::Manager.Get();
    ASSERT_NE(menus, nullptr);
    GameData::SetCoinsToSpend(12500);
    menus->DisplayShopMenu(NMenuManager::neither, "MainMenu", nullptr);
    Frames(20);
    ASSERT_NE(menus->m_MenuShop.Get(), nullptr);
    ASSERT_TRUE(menus->m_MenuShop->IsPanelShowing());
    auto frame = engine::RenderSystem::CaptureFrame();
    ASSERT_NE(frame, nullptr);
    SaveShot(*frame, "shop");
    // The list's white frame fills the middle of the window.
    const glm::vec4 middle = frame->GetPixel(frame->Width() / 2 - 20, frame->Height() / 2 - 40);
    EXPECT_GT(middle.r + middle.g + middle.b, 2.2f);
    // The items at the end of the list.
    auto* shop = static_cast<MenuShop*>(menus->m_MenuShop.Get());
    shop->ShopArea->SetValue(1.0f);
    Frames(2);
    SaveShot(*engine::RenderSystem::CaptureFrame(), "shop-items");
}

INSTANTIATE_TEST_SUITE_P(Windows, ShopScreenshotTest, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1920, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
