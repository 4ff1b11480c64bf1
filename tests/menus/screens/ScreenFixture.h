#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIRoot.h"
#include "menus/MenuPlay.h"
#include "menus/WiredMsgBox.h"
#include "menus/screens/MenuNotEnoughGems.h"
#include "menus/screens/MenuPause.h"
#include "menus/screens/MenuResurrection.h"
#include "runner/GamePlayerFixture.h"

namespace screentest {

// A run on a plain street with the HUD on the stack, the shipped pause screen, revival offer
// and not-enough-gems popup made from their templates, and a message box with all its parts.
class ScreensTest : public playertest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        app::RegisterAllComponents();
        PlayerData::SetRevived(true);
        StartOnStreet(0.5f);
        engine::Screen::SetSize(540, 960);
        engine::Input::Init();
        engine::GameObject* rootObject = engine::GameObject::Create("UI Root");
        rootObject->SetLayer(engine::UIRoot::kDefaultLayer);
        root = rootObject->AddComponent<engine::UIRoot>();
        root->SetManualHeight(1133);
        root->SetLayoutSize({640, 960});
        box = testsupport::WiredMsgBox();
        hud = engine::GameObject::Create("Hud")->AddComponent<MenuPlay>();
        engine::GameObject* hudPanel = engine::GameObject::Create("HudPanel", hud->transform());
        hud->Panel = hudPanel;
        menus->m_MenuPlay = hud;
        pause = Screen<MenuPause>("Menus/MenuPause");
        offer = Screen<MenuResurrection>("Menus/MenuResurrection");
        popup = Screen<MenuNotEnoughGems>("Menus/MenuNotEnoughGems");
        menus->m_MenuPause = pause;
        menus->m_MenuResurrection = offer;
        menus->m_MenuNotEnoughGems = popup;
        Frames(1);
        menus->PushMenu(hud);
        MenuResurrection::resurrectionCost = 1;
    }

    void TearDown() override {
        engine::Input::Shutdown();
        engine::Screen::Reset();
        PlayerTest::TearDown();
    }

    template <class T>
    T* Screen(const std::string& path) {
        templates.push_back(engine::Resources::LoadTemplate(path));
        engine::GameObject* copy = engine::Instantiate(templates.back().get(), root->transform());
        T* screen = copy->GetComponent<T>();
        screen->Hide();
        return screen;
    }

    // A crash the runner has no revival for: the offer opens after the death animation.
    void Crash() {
        player->KillPlayer(false, nullptr, true);
        Run(1.7f);
    }
    // Gems saved and in the run's wallet, as a run starts with them.
    void Wallet(int gems) {
        PlayerData::SetGems(gems);
        GameData::GemsToSpend = gems;
    }
    // The run has been ended and counted.
    static bool RunEnded() { return Mission::ReportCount(MissionType::PlayGame) > 0; }
    // The offer has popped in and its clock runs.
    void OfferReady() { Run(0.35f); }

    std::vector<std::shared_ptr<engine::GameObject>> templates;
    engine::UIRoot* root = nullptr;
    ZKMsgBox* box = nullptr;
    MenuPlay* hud = nullptr;
    MenuPause* pause = nullptr;
    MenuResurrection* offer = nullptr;
    MenuNotEnoughGems* popup = nullptr;
};

}  // namespace screentest
