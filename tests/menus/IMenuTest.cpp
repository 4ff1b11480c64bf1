/*
 * Checks the base menu screen and what the menu manager does to screens in its first frame. The
 * MenuTest cases use the shared fixture, whose manager already holds the intro on its stack. The
 * PaintSplatTest cases build a bare manager through Start, so the window size, the splat halves
 * and the panels have to be set up before that call: its single frame is when the widening and the
 * hiding are done.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIPanel.h"
#include "menus/MenuFixture.h"

namespace menutest {
namespace {

TEST_F(MenuTest, ScreenAtItsDefaultsPlaysMusicWithoutBackdropOrFilter) {
    IMenu* menu = engine::GameObject::Create("Plain")->AddComponent<IMenu>();
    EXPECT_TRUE(menu->ShouldPlayMusic);
    EXPECT_FALSE(menu->RequiresShadowBackground);
    EXPECT_FALSE(menu->RequiresPaintSplat);
    EXPECT_FALSE(menu->RequiresAudioFilter);
}

TEST_F(MenuTest, PanelShowsByItsOwnSwitchWhateverItsParents) {
    engine::GameObject* parent = engine::GameObject::Create("Holder");
    IMenu* menu = parent->AddComponent<IMenu>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", parent->transform());
    menu->Panel = panel;
    // Only the parent is switched off. The panel's own switch stays on, so the answer must come
    // from that switch and not from whether the panel is visible in the hierarchy.
    parent->SetActive(false);
    EXPECT_TRUE(menu->IsPanelShowing());
    menu->Hide();
    EXPECT_FALSE(menu->IsPanelShowing());
    // A screen with no Panel assigned counts as not showing.
    EXPECT_FALSE(engine::GameObject::Create("Bare")->AddComponent<IMenu>()->IsPanelShowing());
}

TEST_F(MenuTest, BaseBackActionPopsOneScreenAndWarnsOnce) {
    IMenu* plain = engine::GameObject::Create("Plain")->AddComponent<IMenu>();
    manager->PushMenu(shop);
    manager->PushMenu(plain);
    // Cleared after the pushes, so the warning count below covers the back press alone.
    engine::Log::ClearRecent();

    plain->OnBackButtonPressed();

    // The fixture's first frame left the intro at the bottom, so the stack was intro, shop, plain
    // and loses just its last entry.
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro, shop}));
    EXPECT_TRUE(shop->IsPanelShowing());
    int warnings = 0;
    for (const auto& e : engine::Log::Recent()) warnings += e.text == "IMenu: OnBackButtonPressed Not Implemented!!!";
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace menutest

namespace menutest {
namespace {

class PaintSplatTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // The screen size is static, so without the reset the next test would inherit this one's
        // window.
        engine::Screen::Reset();
        EngineTest::TearDown();
    }
    // A manager with the given halves; its first frame has run.
    void Start(engine::GameObject* top, engine::GameObject* bottom) {
        auto* manager = engine::GameObject::Create("MenuManager")->AddComponent<NMenuManager>();
        manager->PaintSplatTop = top;
        manager->PaintSplatBottom = bottom;
        Frames(1);
    }
};

TEST_F(PaintSplatTest, WidensBothHalvesToTheScreen) {
    engine::Screen::SetSize(640, 960);
    engine::GameObject* top = engine::GameObject::Create("Top");
    engine::GameObject* bottom = engine::GameObject::Create("Bottom");
    top->transform()->SetLocalScale({2.0f, 3.0f, 4.0f});
    Start(top, bottom);
    // The window's height over width is 960 / 640 = 1.5, and 1.6667 / 1.5 = 1.1111. The top half
    // goes from 2 to 2.2222 in x, while the bottom, which starts at 1, ends at 1.1111. Multiplying
    // the existing scale keeps a half's own proportions.
    EXPECT_NEAR(top->transform()->LocalScale().x, 2.0f * 1.6666666f / 1.5f, 1e-5f);
    EXPECT_EQ(top->transform()->LocalScale().y, 3.0f);
    EXPECT_EQ(top->transform()->LocalScale().z, 4.0f);
    EXPECT_NEAR(bottom->transform()->LocalScale().x, 1.1111111f, 1e-5f);
}

TEST_F(PaintSplatTest, EveryPanelStartsHidden) {
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    IMenu* menu = screen->AddComponent<IMenu>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", screen->transform());
    panel->AddComponent<engine::UIPanel>();
    engine::GameObject* button = engine::GameObject::Create("Button", panel->transform());
    menu->Panel = panel;
    Start(nullptr, nullptr);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(button->ActiveInHierarchy());
    // Only the panel is switched off. The object carrying the IMenu stays active.
    EXPECT_TRUE(screen->ActiveSelf());
    // Showing the screen brings its whole panel back.
    menu->Show();
    EXPECT_TRUE(menu->IsPanelShowing());
    EXPECT_TRUE(button->ActiveInHierarchy());
}

TEST_F(PaintSplatTest, LeavesALoneHalfAlone) {
    engine::GameObject* top = engine::GameObject::Create("Top");
    // The halves are handled as a pair, so with the bottom null the top keeps its scale of 1.
    Start(top, nullptr);
    EXPECT_EQ(top->transform()->LocalScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace menutest
