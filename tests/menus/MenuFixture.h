/*
 * Gives the menu tests a manager wired to recording screens and a clean game state. SetUp first
 * resets the static state that outlives a test, then creates and assigns the screens, and only
 * then runs a frame, because that frame makes the manager show its intro. Each screen adds its
 * shows and hides to one shared list, which is emptied afterwards so a test reads only what it
 * caused.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "support/EngineFixture.h"

namespace menutest {

// Being an inline function with a local static, this gives every source file that includes the
// header the same list. It lives as long as the program, so SetUp has to clear it.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A screen that notes when it is shown and hidden, with a panel of its own.
class RecordingMenu : public IMenu {
public:
    void Show() override {
        // Noted before the base call, so the list keeps the order in which screens were asked to
        // change.
        Calls().push_back("show " + Name());
        IMenu::Show();
    }
    void Hide() override {
        Calls().push_back("hide " + Name());
        IMenu::Hide();
    }
};

// A menu manager whose screens note what happens to them; its first frame has shown the intro.
class MenuTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Done here and again in TearDown, so cached player values pass neither into a test nor
        // out of it.
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
        Mission::Reset();
        Achievements::Reset();
        Mission::ClearReports();
        Achievements::ClearReports();
        engine::Application::ClearQuit();
        GameAudioController::ResumeMusic();
        Calls().clear();

        shadow = engine::GameObject::Create("Shadow");
        splat = engine::GameObject::Create("PaintSplat");
        whiteBack = engine::GameObject::Create("WhiteBack");
        // The white cover starts down. Tests that need it up switch it on themselves.
        whiteBack->SetActive(false);
        manager = engine::GameObject::Create("MenuManager")->AddComponent<NMenuManager>();
        manager->ShadowBackgroundObject = shadow;
        manager->PaintSplat = splat;
        manager->ResurrectionWhiteBack = whiteBack;
        manager->m_MenuMain = intro = Screen("Intro");
        manager->m_MenuMain2 = mainMenu = Screen("Main");
        manager->m_MenuShop = shop = Screen("Shop");
        manager->m_MenuCharacterSelect = characters = Screen("Characters");
        manager->m_MenuPause = pause = Screen("Pause");
        manager->m_MenuResurrection = revive = Screen("Revive");
        manager->m_MenuNotEnoughGems = notEnoughGems = Screen("NotEnoughGems");
        manager->m_MenuMysteryCard = card = Screen("Card");
        manager->m_MenuDeath = results = Screen("Results");
        Frames(1);
        // Drops the note of the intro being shown by the frame above.
        Calls().clear();
    }
    void TearDown() override {
        PlayerData::ResetCaches();
        EngineTest::TearDown();
    }

    RecordingMenu* Screen(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* menu = object->AddComponent<RecordingMenu>();
        engine::GameObject* panel = engine::GameObject::Create(name + "Panel", object->transform());
        // The panel is switched off directly, so a new screen starts hidden without a "hide" note
        // in the list.
        panel->SetActive(false);
        menu->Panel = panel;
        return menu;
    }

    // Bottom of the stack first, as plain pointers, so a test can compare it with a literal list
    // such as intro, shop.
    std::vector<IMenu*> Stack() const {
        std::vector<IMenu*> out;
        for (const auto& m : manager->MenuStack) out.push_back(m.Get());
        return out;
    }

public:
    // Public because parameter tables outside the class name these fields through member pointers
    // such as &MenuTest::revive.
    engine::GameObject* shadow = nullptr;
    engine::GameObject* splat = nullptr;
    engine::GameObject* whiteBack = nullptr;
    NMenuManager* manager = nullptr;
    RecordingMenu* intro = nullptr;
    RecordingMenu* mainMenu = nullptr;
    RecordingMenu* shop = nullptr;
    RecordingMenu* characters = nullptr;
    RecordingMenu* pause = nullptr;
    RecordingMenu* revive = nullptr;
    RecordingMenu* notEnoughGems = nullptr;
    RecordingMenu* card = nullptr;
    RecordingMenu* results = nullptr;
};

}  // namespace menutest
