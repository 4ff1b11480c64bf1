#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

namespace testsupport {

// The game's components and a real window with drawing and input, for tests that look at the
// drawn frame; skipped where there is no display.
class WindowTest : public EngineTest {
protected:
    // Call from SetUp.
    void OpenWindow(int width, int height) {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        app::RegisterAllComponents();
        engine::Application::SetHeadless(false);
        engine::RenderOptions options;
        options.width = width;
        options.height = height;
        ASSERT_TRUE(engine::RenderSystem::Init(options));
        engine::Input::Init();
    }
    void TearDown() override {
        engine::Input::Shutdown();
        engine::RenderSystem::Shutdown();
        engine::Application::SetHeadless(true);
        engine::Screen::Reset();
        EngineTest::TearDown();
    }
};

}  // namespace testsupport
