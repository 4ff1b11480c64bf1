/*
 * Checks that a tap on a GUI window never reaches the scene object behind it, while a tap beside
 * the window does. A camera looks at a wide box that counts its presses, a panel draws a window
 * over the middle of the screen, and a script feeds two taps through the input system. Input is
 * started before the script is loaded, and frames must run for the taps to arrive.
 */
#include "engine/core/Component.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiFrame.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class Pickable : public Behaviour {
public:
    void OnMouseDown() override { ++presses; }
    int presses = 0;
};

// An editor panel over the middle of the screen.
class Panel : public Behaviour {
public:
    GuiRect rect{170, 380, 200, 200};
    void OnGUI() override {
        Gui::BeginWindow(1, "Inspector", rect);
        Gui::EndWindow();
    }
};

class GuiPickingTest : public physicstest::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // With this size the screen's middle is (270, 480), inside the panel, which spans x 170 to
        // 370 and y 380 to 580.
        Screen::SetSize(540, 960);
        Input::Init();
    }
    void TearDown() override {
        GuiFrame::Shutdown();
        Input::Shutdown();
        PhysicsTest::TearDown();
    }
};

TEST_F(GuiPickingTest, APressOnAGuiWindowDoesNotPickWhatLiesBehindIt) {
    GameObject* eye = GameObject::Create("eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    auto* target = Box({0, 0, 5}, glm::vec3(20, 20, 1))->gameObject()->AddComponent<Pickable>();
    Physics::InstallMousePicking();
    GameObject::Create("editor")->AddComponent<Panel>();
    // Lets the window be drawn before the first tap comes.
    Frames(2);
    // The second tap, at x = 60, falls left of the panel's edge at 170.
    ASSERT_TRUE(Input::LoadScript("0 tap 270 480\n0.2 tap 60 480\n"));
    Frames(6);
    EXPECT_EQ(target->presses, 0) << "the middle of the screen is the window's";
    Frames(10);
    EXPECT_EQ(target->presses, 1) << "beside the window the scene is picked";
}

}  // namespace
