/*
 * Gives UI tests a ready UI root, a fixed screen size and touches played from text scripts. Set-up
 * starts the engine fixture before the input, tween and UI parts that rest on it, and tear-down
 * undoes them in reverse. Tests add objects with Child, turn UI positions into pixels with Screen,
 * and pass those to Tap or Swipe, which build a script line and hand it to Play.
 */
#pragma once

#include <sstream>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiComponents.h"
#include "support/EngineFixture.h"

namespace uitest {

// A UI root on a 540x960 screen (the default headless size) with scripted touches.
class UiTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The engine:: prefix is needed here, since inside this class the plain name Screen means
        // the member function below.
        engine::Screen::SetSize(540, 960);
        engine::Input::Init();
        engine::Tween::Clear();
        engine::RegisterUiComponents();
        GameObject* holder = engine::GameObject::Create("UI Root");
        holder->SetLayer(engine::UIRoot::kDefaultLayer);
        root = holder->AddComponent<engine::UIRoot>();
    }
    void TearDown() override {
        engine::Tween::Clear();
        engine::Input::Shutdown();
        engine::Screen::Reset();
        EngineTest::TearDown();
    }

    using GameObject = engine::GameObject;

    GameObject* Child(const std::string& name, engine::Transform* parent = nullptr) {
        return GameObject::Create(name, parent ? parent : root->transform());
    }
    // A screen point (pixels, y up) for a point in the root's UI units.
    glm::vec2 Screen(const glm::vec2& ui) const { return root->LocalToScreen(ui); }

    void Play(const std::string& script, int frames) {
        std::string error;
        // A script that fails to load ends this helper before any frame runs, but the calling test
        // carries on after the recorded failure.
        ASSERT_TRUE(engine::Input::LoadScript(script, &error)) << error;
        Frames(frames);
    }
    // Takes screen pixels, not UI units, and advances three frames, which tests that count frames
    // rely on.
    void Tap(const glm::vec2& pixels) {
        std::ostringstream s;
        s << "0 tap " << pixels.x << " " << pixels.y << "\n";
        Play(s.str(), 3);
    }
    void Swipe(const glm::vec2& from, const glm::vec2& to, float seconds, int frames = 40) {
        std::ostringstream s;
        s << "0 swipe " << from.x << " " << from.y << " " << to.x << " " << to.y << " " << seconds << "\n";
        Play(s.str(), frames);
    }

    engine::UIRoot* root = nullptr;
};

}  // namespace uitest
