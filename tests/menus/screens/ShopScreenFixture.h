#pragma once

#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIRoot.h"
#include "menus/MenuFixture.h"
#include "menus/WiredMsgBox.h"

namespace menutest {

// A shipped screen that sells for coins, made from its template under a phone-sized UI root,
// over a manager of recording screens, with a message box; on top of the stack after a frame.
template <class T>
class ShopScreenTest : public MenuTest {
protected:
    void SetUpScreen(const std::string& templatePath, engine::Ref<IMenu> NMenuManager::*field) {
        MenuTest::SetUp();
        app::RegisterAllComponents();
        engine::Screen::SetSize(540, 960);
        engine::GameObject* rootObject = engine::GameObject::Create("UI Root");
        rootObject->SetLayer(engine::UIRoot::kDefaultLayer);
        auto* root = rootObject->AddComponent<engine::UIRoot>();
        root->SetManualHeight(1133);
        root->SetLayoutSize({640, 960});
        box = testsupport::WiredMsgBox();
        BeforeScreen();
        art = engine::Resources::LoadTemplate(templatePath);
        screen = engine::Instantiate(art.get(), rootObject->transform())->template GetComponent<T>();
        screen->Hide();
        manager->*field = screen;
        Frames(1);
        manager->PushMenu(screen);
        Frames(1);
        Mission::ClearReports();
        Achievements::ClearReports();
    }
    // What the scene holds before the screen is made.
    virtual void BeforeScreen() {}
    void TearDown() override {
        engine::Screen::Reset();
        MenuTest::TearDown();
    }

    static void Wallet(int coins) {
        GameData::SetCoinsToSpend(coins);
        PlayerData::SetCoins(coins);
    }
    // The message on screen once the box has had its frame to open.
    std::string BoxTitle() {
        Frames(1);
        return ZKMsgBox::IsShowingDialog() && box->CurrentMessage() ? box->CurrentMessage()->Title : "";
    }

    std::shared_ptr<engine::GameObject> art;
    T* screen = nullptr;
    ZKMsgBox* box = nullptr;
};

}  // namespace menutest
