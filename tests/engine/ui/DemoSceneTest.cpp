#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/gui/GuiFrame.h"
#include "engine/gui/demo/GuiGallery.h"
#include "engine/input/Input.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/demo/DemoComponents.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The demo scene: a lit spinning box, a button counting clicks in a text mesh, a tweened panel
// and a GUI window.
class DemoSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderComponents();
        RegisterUiComponents();
        RegisterGuiComponents();
        RenderSettings::Reset();
        Tween::Clear();
    }
    void TearDown() override {
        Input::Shutdown();
        GuiFrame::Shutdown();
        RenderSystem::Shutdown();
        Application::SetHeadless(true);
        Screen::Reset();
        RenderSettings::Reset();
        Tween::Clear();
        EngineTest::TearDown();
    }
    void Start(bool windowed) {
        Application::SetHeadless(!windowed);
        RenderOptions options;
        options.width = 540;
        options.height = 960;
        ASSERT_TRUE(RenderSystem::Init(options));
        Input::Init();
        SceneManager::LoadSceneNow("demo");
    }
    // Taps the demo's button (300 UI units below the middle of the screen).
    void TapButton(int frames) {
        const UIRoot* root = FindObjectOfType<UIRoot>();
        ASSERT_NE(root, nullptr);
        const glm::vec2 at = root->LocalToScreen({0.0f, -300.0f});
        std::ostringstream s;
        s << "0 tap " << at.x << " " << at.y << "\n";
        ASSERT_TRUE(Input::LoadScript(s.str()));
        Frames(frames);
    }
    UIText* Label() const {
        GameObject* o = World::Get().Find("UI Root/Button/Label");
        return o ? o->GetComponent<UIText>() : nullptr;
    }
};

TEST_F(DemoSceneTest, TheButtonCountsTapsInItsLabel) {
    Start(false);
    Frames(2);
    ASSERT_NE(Label(), nullptr);
    EXPECT_EQ(Label()->Text(), "Clicks: 0");
    TapButton(3);
    TapButton(3);
    EXPECT_EQ(Label()->Text(), "Clicks: 2");
    EXPECT_EQ(FindObjectOfType<DemoClickCounter>()->Count(), 2);
}

TEST_F(DemoSceneTest, ThePanelSlidesBetweenItsEnds) {
    Start(false);
    GameObject* panel = World::Get().Find("UI Root/Panel");
    ASSERT_NE(panel, nullptr);
    Frames(45);  // half of a 1.5 s leg
    EXPECT_NEAR(panel->transform()->LocalPosition().y, 220.0f, 2.0f);
    Frames(45 + 90);  // out and back again
    EXPECT_NEAR(panel->transform()->LocalPosition().y, 200.0f, 1.0f);
}

glm::vec4 At(const Texture2D& frame, int x, int yFromTop) { return frame.GetPixel(x, frame.Height() - 1 - yFromTop); }

void ExpectNear(const glm::vec4& got, const glm::vec4& want, float tolerance, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << what << ", channel " << i;
}

TEST_F(DemoSceneTest, RendersTheSkyTheLitBoxTheButtonItsTextAndTheGuiWindow) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    Start(true);
    ASSERT_TRUE(RenderSystem::IsWindowed());
    Frames(10);
    TapButton(10);
    const auto path = std::filesystem::temp_directory_path() / ("vellora-demo-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(RenderSystem::RequestScreenshot(path.string()));
    Frames(1);
    auto frame = Texture2D::LoadFromFile(path.string());
    std::filesystem::remove(path);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->Width(), 540);
    ASSERT_EQ(frame->Height(), 960);

    // The sky: a gradient, bluer towards the top (clear of the GUI window on the left).
    const glm::vec4 top = At(*frame, 500, 5);
    const glm::vec4 lower = At(*frame, 500, 300);
    EXPECT_GT(top.b, top.r + 0.2f);
    EXPECT_GT(top.b - top.r, lower.b - lower.r + 0.05f);

    // The lit box fills the middle in its orange, brighter or darker by the light.
    const glm::vec4 box = At(*frame, 270, 480);
    EXPECT_GT(box.r, 0.3f);
    EXPECT_GT(box.r, box.b + 0.25f);
    EXPECT_GT(box.g, box.b);

    // The button: its unlit blue where the label leaves it bare, 300 units below the middle.
    const int buttonY = 480 + 300;
    ExpectNear(At(*frame, 270 - 125, buttonY), {0.15f, 0.45f, 0.95f, 1.0f}, 3.0f / 255.0f, "button");
    ExpectNear(At(*frame, 270, buttonY + 45), {0.15f, 0.45f, 0.95f, 1.0f}, 3.0f / 255.0f, "button below the text");
    // Its label: white glyphs reading "Clicks: 1" across its middle, none outside it.
    EXPECT_EQ(Label()->Text(), "Clicks: 1");
    int white = 0;
    int whiteBeside = 0;
    for (int y = buttonY - 22; y <= buttonY + 22; ++y) {
        for (int x = 150; x < 390; ++x) white += At(*frame, x, y).r > 0.9f && At(*frame, x, y).b > 0.9f;
        for (int x = 0; x < 100; ++x) whiteBeside += At(*frame, x, y).r > 0.9f;
    }
    EXPECT_GT(white, 300);
    EXPECT_EQ(whiteBeside, 0);

    // The tweened panel's green above the box and the GUI window's dark body at the top left.
    const glm::vec4 panel = At(*frame, 270 - 180, 480 - 220);
    EXPECT_GT(panel.g, panel.r + 0.2f);
    EXPECT_GT(panel.g, panel.b);
    const glm::vec4 window = At(*frame, 200, 125);
    EXPECT_LT(window.r + window.g + window.b, 0.6f);
}

}  // namespace
