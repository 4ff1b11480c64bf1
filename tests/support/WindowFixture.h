#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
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
    // Writes the frame as VELLORA_SCREENSHOT_DIR/<name>-<width>x<height>.png, when that folder is
    // given, for a person to look at.
    static void SaveShot(const engine::Texture2D& frame, const std::string& name) {
        if (const char* dir = std::getenv("VELLORA_SCREENSHOT_DIR")) {
            frame.SavePng(std::string(dir) + "/" + name + "-" + std::to_string(frame.Width()) + "x" +
                          std::to_string(frame.Height()) + ".png");
        }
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
