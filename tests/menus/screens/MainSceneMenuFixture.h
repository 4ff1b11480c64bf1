#pragma once

#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "foundation/audio/AudioManager.h"
#include "menus/MenuMain.h"
#include "menus/NMenuManager.h"
#include "menus/screens/MenuMain2.h"
#include "services/ZKConsentForm.h"
#include "world/RunFixture.h"

namespace menutest {

// The game scene as shipped, opened by a player who has played before, so it shows the main
// menu and its buttons lead to the other screens.
class MainSceneMenuTest : public worldtest::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        app::RegisterAllComponents();
        engine::Screen::SetSize(540, 960);
        engine::Input::Init();
        PlayerData::SetCompletedTutorial(true);
        PlayerData::SetPlayedBefore(true);
        AudioManager::MusicMuted = AudioManager::SFXMuted = false;
        ZKConsentForm::isInEEAOrUnknown = false;
    }
    void TearDown() override {
        MenuMain::ShownMenuBefore = false;
        AudioManager::MusicMuted = AudioManager::SFXMuted = false;
        ZKConsentForm::isInEEAOrUnknown = false;
        engine::Input::Shutdown();
        engine::Screen::Reset();
        RunTest::TearDown();
    }
    void Load() {
        engine::SceneManager::LoadSceneNow("main");
        Frames(2);
        menus = NMenuManager::Manager.Get();
        ASSERT_NE(menus, nullptr);
        hub = dynamic_cast<MenuMain2*>(menus->m_MenuMain2.Get());
        ASSERT_NE(hub, nullptr);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }
    // Once the main menu's fake loading is over, its button leads to the screen.
    void OpenWith(engine::UIButton& button, IMenu* screen) {
        Seconds(MenuMain::FAKE_LOADING_TIME + 0.6f);
        ASSERT_EQ(menus->TopMenu(), hub);
        button.Click();
        Seconds(0.9f);
        ASSERT_EQ(menus->TopMenu(), screen);
    }

    NMenuManager* menus = nullptr;
    MenuMain2* hub = nullptr;
};

}  // namespace menutest
