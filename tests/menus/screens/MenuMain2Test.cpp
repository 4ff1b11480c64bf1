#include <gtest/gtest.h>

#include <memory>

#include "app/Game.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIRoot.h"
#include "menus/MenuFixture.h"
#include "menus/MenuMain.h"
#include "menus/MenuPlay.h"
#include "menus/screens/MenuMain2.h"
#include "world/csKorrin.h"

namespace menutest {
namespace {

// The shipped main menu in place of the recording one, shown to a player who has played before.
class MainMenuTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        app::RegisterAllComponents();
        engine::Screen::SetSize(540, 960);
        // Both flags are set before the menu is shown, so that the first showing already sees a
        // returning player.
        MenuMain::ShownMenuBefore = true;
        PlayerData::SetPlayedBefore(true);
        engine::GameObject* rootObject = engine::GameObject::Create("UI Root");
        rootObject->SetLayer(engine::UIRoot::kDefaultLayer);
        auto* root = rootObject->AddComponent<engine::UIRoot>();
        root->SetManualHeight(1133);
        root->SetLayoutSize({640, 960});
        engine::GameObject::Create("Korrin")->AddComponent<csKorrin>();
        hud = engine::GameObject::Create("Hud")->AddComponent<MenuPlay>();
        hud->Panel = engine::GameObject::Create("HudPanel", hud->transform());
        manager->m_MenuPlay = hud;
        art = engine::Resources::LoadTemplate("Menus/MenuMain2");
        hub = engine::Instantiate(art.get(), rootObject->transform())->GetComponent<MenuMain2>();
        hub->Hide();
        manager->m_MenuMain2 = hub;
        // The menu is created hidden and the base fixture's top menu is popped before the push, so
        // the hub is shown through the manager. The half second lets its entrance finish, and
        // clearing the calls drops what setup recorded.
        manager->PopMenu(false);
        Frames(1);
        manager->PushMenu(hub);
        Seconds(0.5f);
        Calls().clear();
    }
    void TearDown() override {
        MenuMain::ShownMenuBefore = false;
        engine::Screen::Reset();
        MenuTest::TearDown();
    }
    // The cast drops any fraction and one frame is added, so the wait is not cut short: 0.5 s
    // gives 30 + 1 = 31 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }
    glm::vec3 SettingsAt() const { return hub->SettingsObject->transform()->LocalPosition(); }

    std::shared_ptr<engine::GameObject> art;
    MenuMain2* hub = nullptr;
    MenuPlay* hud = nullptr;
};

TEST_F(MainMenuTest, ButtonsSlideOutBeforeTheirScreenComes) {
    const glm::vec3 rest = SettingsAt();
    hub->Characters->Click();
    Seconds(0.2f);
    EXPECT_EQ(manager->TopMenu(), hub) << "still sliding";
    EXPECT_TRUE(hub->IsAnimating());
    Seconds(0.3f);
    EXPECT_EQ(manager->TopMenu(), characters);
    EXPECT_FALSE(hub->IsAnimating());
    EXPECT_GT(SettingsAt().y, rest.y + 100.0f) << "the settings group went up and out";
}

// Parameters are built before any fixture object exists, so button and screen are pointers to
// members, applied to the live hub and fixture inside the test.
struct NavCase {
    const char* name;
    engine::Ref<engine::UIButton> MenuMain2::*button;
    RecordingMenu* MenuTest::*screen;
};
void PrintTo(const NavCase& c, std::ostream* os) { *os << c.name; }
class MainMenuNav : public MainMenuTest, public ::testing::WithParamInterface<NavCase> {};

TEST_P(MainMenuNav, OpensItsScreenAndIgnoresTapsDuringTheSlide) {
    (hub->*GetParam().button)->Click();
    hub->Settings->Click();
    Seconds(0.5f);
    EXPECT_EQ(manager->TopMenu(), this->*GetParam().screen);
    EXPECT_EQ(manager->StackSize(), 2u) << "the second tap asked for nothing";
}

INSTANTIATE_TEST_SUITE_P(Buttons, MainMenuNav,
                         ::testing::Values(NavCase{"Characters", &MenuMain2::Characters, &MenuTest::characters},
                                           NavCase{"Shop", &MenuMain2::Shop, &MenuTest::shop}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MainMenuTest, PlayDuringASlideOutStartsOneRunAndNothingCoversTheHud) {
    hub->Shop->Click();
    hub->TapToPlay->Click();
    hub->TapToPlay->Click();
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    // Longer than a slide-out takes, so a shop still pending from the first tap would have
    // appeared by now. The two play taps must add up to one run.
    Seconds(0.6f);
    EXPECT_EQ(PlayerData::RunsDone(), 1);
    EXPECT_EQ(manager->TopMenu(), hud);
    EXPECT_FALSE(shop->IsPanelShowing());
}

TEST_F(MainMenuTest, FriendsBringsTheButtonsBack) {
    const glm::vec3 rest = SettingsAt();
    hub->FriendsButtonOnClick();
    Seconds(1.0f);
    EXPECT_EQ(manager->TopMenu(), hub);
    EXPECT_NEAR(SettingsAt().y, rest.y, 1.0f);
}

TEST_F(MainMenuTest, ASignedInPlayerNeverSeesTheRobot) {
    PlayerData::SetSignedInToFacebook(1);
    // SetUp showed the menu before the sign-in, so it is shown again to take the new state into
    // account.
    hub->Hide();
    hub->Show();
    EXPECT_FALSE(hub->RobotButton->gameObject()->ActiveSelf());
}

// PaintSplatScale is static, so this needs neither scene nor fixture.
TEST(MainMenuSplat, NarrowsOnTallScreens) {
    EXPECT_NEAR(MenuMain2::PaintSplatScale(16.0f / 9.0f), 0.9375f, 1e-4f);
}

}  // namespace
}  // namespace menutest
