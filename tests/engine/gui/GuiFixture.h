#pragma once

#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiFrame.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

namespace guitest {

// Runs the test's GUI code in the GUI pass every frame, as an editor window's behaviour would.
class GuiBody : public engine::Behaviour {
public:
    std::function<void()> body;
    void OnGUI() override {
        if (body) body();
    }
};

// A 540x960 headless screen with scripted input and one behaviour drawing the test's GUI.
class GuiTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        engine::Input::Init();
        body = engine::GameObject::Create("editor")->AddComponent<GuiBody>();
    }
    void TearDown() override {
        engine::GuiFrame::Shutdown();
        engine::Input::Shutdown();
        engine::Screen::Reset();
        EngineTest::TearDown();
    }
    // GUI pixels (y down) to a touch position (y up).
    static glm::vec2 TouchAt(const glm::vec2& gui) {
        return {gui.x, static_cast<float>(engine::Screen::Height()) - gui.y};
    }
    void Play(const std::string& script, int frames) {
        std::string error;
        ASSERT_TRUE(engine::Input::LoadScript(script, &error)) << error;
        Frames(frames);
    }
    void Tap(const glm::vec2& gui, int frames = 4) {
        const glm::vec2 p = TouchAt(gui);
        std::ostringstream script;
        script << "0 tap " << p.x << " " << p.y << "\n";
        Play(script.str(), frames);
    }
    void Swipe(const glm::vec2& fromGui, const glm::vec2& toGui, int frames = 30) {
        const glm::vec2 a = TouchAt(fromGui);
        const glm::vec2 b = TouchAt(toGui);
        std::ostringstream script;
        script << "0 swipe " << a.x << " " << a.y << " " << b.x << " " << b.y << " 0.2\n";
        Play(script.str(), frames);
    }
    void Type(const std::string& text, int frames = 2) { Play("0 type " + text + "\n", frames); }
    void Press(const std::string& key, int frames = 2) { Play("0 key press " + key + "\n", frames); }

    GuiBody* body = nullptr;
    engine::GuiRect window{20, 20, 320, 240};
};

}  // namespace guitest
