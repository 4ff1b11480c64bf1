#include <gtest/gtest.h>

#include "engine/log/Log.h"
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
    parent->SetActive(false);
    EXPECT_TRUE(menu->IsPanelShowing());
    menu->Hide();
    EXPECT_FALSE(menu->IsPanelShowing());
    EXPECT_FALSE(engine::GameObject::Create("Bare")->AddComponent<IMenu>()->IsPanelShowing());
}

TEST_F(MenuTest, BaseBackActionPopsOneScreenAndWarnsOnce) {
    IMenu* plain = engine::GameObject::Create("Plain")->AddComponent<IMenu>();
    manager->PushMenu(shop);
    manager->PushMenu(plain);
    engine::Log::ClearRecent();

    plain->OnBackButtonPressed();

    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro, shop}));
    EXPECT_TRUE(shop->IsPanelShowing());
    int warnings = 0;
    for (const auto& e : engine::Log::Recent()) warnings += e.text == "IMenu: OnBackButtonPressed Not Implemented!!!";
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace menutest
