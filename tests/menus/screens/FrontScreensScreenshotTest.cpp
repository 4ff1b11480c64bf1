/*
 * Opens front-end screens in the loaded game scene at two window sizes, checks that the requested
 * panel shows and captures the frame. A row of kScreens supplies the call that opens a screen, the
 * manager field that holds it and the frames to wait. The test parameter pairs a window size with
 * an index into that table. The scene has to load before the manager is looked up, and the capture
 * comes last, after a card pick where the row asks for one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "menus/NMenuManager.h"
#include "menus/screens/MenuMysteryCard.h"
#include "progression/DailyTaskManager.h"
#include "support/WindowFixture.h"

namespace {

// One screen of the front end opened in the game scene, and what the frame is named.
struct Opened {
    const char* name;
    std::function<void(NMenuManager&)> open;
    // A pointer to member lets the table name the field before a manager exists; the test applies
    // it to the live one with ->*.
    engine::Ref<IMenu> NMenuManager::*screen;
    // Frames from the request to the picture.
    int frames;
    // A card is picked first, and the picture taken after the prize shows.
    bool pick = false;
};

// A failed ASSERT returns from this function only, so the test body carries on to its own checks.
void PickMiddleCard(NMenuManager& menus) {
    auto* cards = dynamic_cast<MenuMysteryCard*>(menus.m_MenuMysteryCard.Get());
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(cards->canClick);
    cards->CardButton2OnClick();
}

// The game scene in a real window with one of the screens open. Each frame is written to
// VELLORA_SCREENSHOT_DIR when that is set, for a person to look at.
class FrontScreensScreenshotTest : public testsupport::WindowTest,
                                   public ::testing::WithParamInterface<std::tuple<glm::ivec2, int>> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        OpenWindow(std::get<0>(GetParam()).x, std::get<0>(GetParam()).y);
    }
    void Save(const engine::Texture2D& frame, const char* name) {
        const glm::ivec2 size = std::get<0>(GetParam());
        // With the variable unset nothing is written and the test still passes or fails on its
        // checks. A set one gives names such as missions-540x960.png.
        if (const char* dir = std::getenv("VELLORA_SCREENSHOT_DIR")) {
            frame.SavePng(std::string(dir) + "/" + name + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png");
        }
    }
};

const Opened kScreens[] = {
    {"missions", [](NMenuManager& m) { m.DisplayMissionsMenu(); }, &NMenuManager::m_MenuMissions, 60},
    {"daily-task", [](NMenuManager& m) { m.DisplayDailyTaskMenu(); }, &NMenuManager::m_MenuDailyTask, 60},
    {"mystery-card", [](NMenuManager& m) { m.DisplayMenuMysteryCard(); }, &NMenuManager::m_MenuMysteryCard, 90},
    {"mystery-card-prize", [](NMenuManager& m) { m.DisplayMenuMysteryCard(); }, &NMenuManager::m_MenuMysteryCard, 90, true},
    {"mystery-card-popup", [](NMenuManager& m) { m.DisplayMenuMysteryCardPopup(true); }, &NMenuManager::m_MenuMysteryCardPopup,
     40},
};

TEST_P(FrontScreensScreenshotTest, TheScreenShowsItsPanelOverTheStreet) {
    const Opened& screen = kScreens[std::get<1>(GetParam())];
    engine::SceneManager::LoadSceneNow("main");
    Frames(2);
    NMenuManager* menus = NMenuManager::Manager.Get();
    ASSERT_NE(menus, nullptr);
    ASSERT_NE((menus->*screen.screen).Get(), nullptr) << "the scene holds the screen";
    screen.open(*menus);
    Frames(screen.frames);
    if (screen.pick) {
        PickMiddleCard(*menus);
        // The picked card gets its own wait, on top of the row's 90 frames.
        Frames(90);
    }
    ASSERT_TRUE((menus->*screen.screen)->IsPanelShowing());
    EXPECT_EQ(menus->UnshownRequest(), "");
    auto frame = engine::RenderSystem::CaptureFrame();
    ASSERT_NE(frame, nullptr);
    Save(*frame, screen.name);
}

// Two sizes times five rows give ten tests. The range follows the table's size, so a new row joins
// without a change here.
INSTANTIATE_TEST_SUITE_P(Windows, FrontScreensScreenshotTest,
                         ::testing::Combine(::testing::Values(glm::ivec2(540, 960), glm::ivec2(1920, 1080)),
                                            ::testing::Range(0, static_cast<int>(std::size(kScreens)))),
                         [](const auto& info) {
                             const glm::ivec2 size = std::get<0>(info.param);
                             std::string name = kScreens[std::get<1>(info.param)].name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so mystery-card at 540 by 960 becomes mysterycard_540x960.
                             std::erase(name, '-');
                             return name + "_" + std::to_string(size.x) + "x" + std::to_string(size.y);
                         });

}  // namespace
