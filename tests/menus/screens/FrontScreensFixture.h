/*
 * Sets up the missions and daily task screens for the tests that include this header. SetUp builds
 * on ScreensTest, hands both screens to the menu manager, and gives one frame to start before it
 * fixes the state the tests begin from.
 */
#pragma once

#include <string>

#include "engine/clock/Clock.h"
#include "menus/MissionBadges.h"
#include "menus/screens/MenuDailyTask.h"
#include "menus/screens/MenuMissions.h"
#include "menus/screens/ScreenFixture.h"
#include "progression/DailyTaskManager.h"
#include "services/ZKConsentForm.h"

namespace screentest {

// A missing label gives a text no real label is expected to show, so a comparison fails without a
// null access.
inline std::string Text(const engine::Ref<engine::UIText>& text) { return text ? text->Text() : "<none>"; }
inline bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }
inline glm::vec3 At(const engine::Ref<engine::GameObject>& object) { return object->transform()->LocalPosition(); }

// The shipped missions and daily task screens in the menus, with the daily word and the rank
// badges, over a screen standing for the main menu.
class FrontScreensTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        templates.push_back(engine::Resources::LoadTemplate("Menus/MissionBadges"));
        engine::Instantiate(templates.back().get(), root->transform());
        words = engine::GameObject::Create("DailyTask")->AddComponent<DailyTaskManager>();
        missions = Screen<MenuMissions>("Menus/MenuMissions");
        daily = Screen<MenuDailyTask>("Menus/MenuDailyTask");
        menus->m_MenuMissions = missions;
        menus->m_MenuDailyTask = daily;
        Frames(1);
        // Set after the first frame, so nothing that starts up during it can overwrite these
        // values.
        GameData::GameState = GameState::MainMenu;
        // Fixed, distinct missions make the texts and badges predictable.
        Mission::CurrentMissionA = 0;
        Mission::CurrentMissionB = 1;
        Mission::CurrentMissionC = 2;
    }
    void TearDown() override {
        // The consent flag and the fake clock are static and would carry over into the next test.
        ZKConsentForm::showing = false;
        engine::Clock::ClearFake();
        ScreensTest::TearDown();
    }

    DailyTaskManager* words = nullptr;
    MenuMissions* missions = nullptr;
    MenuDailyTask* daily = nullptr;
};

}  // namespace screentest
