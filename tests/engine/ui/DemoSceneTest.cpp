#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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
#include "engine/ui/Font.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/demo/DemoComponents.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The demo scene: a gallery of every kind of widget over a lit spinning box, with a GUI window.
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
    void Start(bool windowed, int width = 540, int height = 960) {
        Application::SetHeadless(!windowed);
        RenderOptions options;
        options.width = width;
        options.height = height;
        ASSERT_TRUE(RenderSystem::Init(options));
        Input::Init();
        SceneManager::LoadSceneNow("demo");
    }
    const UIRoot* Root() const { return FindObjectOfType<UIRoot>(); }
    // Taps a point given in the root's UI units.
    void Tap(glm::vec2 ui, int frames = 3) {
        const glm::vec2 at = Root()->LocalToScreen(ui);
        std::ostringstream s;
        s << "0 tap " << at.x << " " << at.y << "\n";
        ASSERT_TRUE(Input::LoadScript(s.str()));
        Frames(frames);
    }
    // The big green button of the buttons row.
    void TapButton(int frames) { Tap({-235.0f, -85.0f}, frames); }
    UIText* Label() const {
        GameObject* o = World::Get().Find("UI Root/Buttons/Play/Label");
        return o ? o->GetComponent<UIText>() : nullptr;
    }
    GameObject* Popup() const { return World::Get().Find("UI Root/Popup"); }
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

TEST_F(DemoSceneTest, ThePopupScalesInItsNoButtonClosesItAndThePopupButtonBringsItBack) {
    Start(false);
    ASSERT_NE(Popup(), nullptr);
    Frames(2);
    EXPECT_EQ(Popup()->transform()->LocalScale(), glm::vec3(0, 0, 1));
    Frames(60);
    EXPECT_EQ(Popup()->transform()->LocalScale(), glm::vec3(1, 1, 1));
    // A tap on its body, over a row of the list, stays with the popup.
    auto* row = World::Get().Find("UI Root/List/Rows/Row 1")->GetComponent<UIButton>();
    int rowClicks = 0;
    row->Clicked().Add([&] { ++rowClicks; });
    Tap({150.0f, -240.0f});
    EXPECT_EQ(rowClicks, 0);
    Tap({-250.0f, -240.0f});
    EXPECT_EQ(rowClicks, 1);
    Tap({185.0f + 72.0f, -335.0f - 92.0f}, 60);  // NO: after its delay it scales out
    EXPECT_EQ(Popup()->transform()->LocalScale(), glm::vec3(0, 0, 1));
    Tap({-10.0f, -85.0f}, 60);  // POPUP: after its delay it scales in again
    EXPECT_EQ(Popup()->transform()->LocalScale(), glm::vec3(1, 1, 1));
}

TEST_F(DemoSceneTest, TheSettingsButtonOpensAndClosesTheGuiGallery) {
    Start(false);
    Frames(2);
    const glm::vec2 half = Root()->VirtualSize() * 0.5f;
    const glm::vec2 button(half.x - 50.0f, -half.y + 52.0f);  // the bottom-right corner
    EXPECT_EQ(World::Get().Find("GUI Gallery"), nullptr);  // closed: on a phone it would cover the widgets
    Tap(button);
    ASSERT_NE(World::Get().Find("GUI Gallery"), nullptr);
    EXPECT_NE(World::Get().Find("GUI Gallery")->GetComponent<GuiGallery>(), nullptr);
    Tap(button);
    EXPECT_EQ(World::Get().Find("GUI Gallery"), nullptr);
}

// Nothing of the gallery lies outside the window, in a phone's shape or a wide full screen; what
// a scroll area clips counts only where it shows.
TEST_F(DemoSceneTest, EveryWidgetIsWhollyOnScreenAtBothSizes) {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        Screen::SetSize(size.x, size.y);
        Start(false, size.x, size.y);
        Frames(60);
        int checked = 0;
        for (UIWidget* w : World::Get().FindObjectsOfType<UIWidget>()) {
            if (w->FullScreen() || w->Size() == glm::vec2(0.0f) || !w->IsActiveAndEnabled()) continue;
            const Rect r = w->LocalRect();
            glm::vec2 lo(1e9f), hi(-1e9f);
            for (glm::vec2 c : {glm::vec2(r.x, r.y), glm::vec2(r.XMax(), r.YMax())}) {
                glm::vec3 world = w->transform()->TransformPoint(glm::vec3(c, 0.0f));
                if (auto clip = w->WorldClip()) {
                    world.x = std::clamp(world.x, clip->x, clip->x + clip->z);
                    world.y = std::clamp(world.y, clip->y, clip->y + clip->w);
                }
                const glm::vec2 p = Root()->WorldToScreen(world);
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            EXPECT_GE(lo.x, -0.5f) << w->gameObject()->Path();
            EXPECT_GE(lo.y, -0.5f) << w->gameObject()->Path();
            EXPECT_LE(hi.x, size.x + 0.5f) << w->gameObject()->Path();
            EXPECT_LE(hi.y, size.y + 0.5f) << w->gameObject()->Path();
            ++checked;
        }
        EXPECT_GT(checked, 60);
        // Text is set in the game's own fonts, at sizes that read on a phone (at least 16 pixels).
        for (UIText* t : World::Get().FindObjectsOfType<UIText>()) {
            ASSERT_NE(t->GetFont(), nullptr) << t->gameObject()->Path();
            EXPECT_TRUE(t->GetFont()->Name() == "Display-Bold" || t->GetFont()->Name() == "Text-Regular") << t->gameObject()->Path();
            EXPECT_GE(t->FontSize() / Root()->PixelSizeAdjustment(), 16.0f) << t->gameObject()->Path();
        }
        World::Get().Clear();
        RenderSystem::Shutdown();
        Input::Shutdown();
    }
}

glm::vec4 At(const Texture2D& frame, int x, int yFromTop) { return frame.GetPixel(x, frame.Height() - 1 - yFromTop); }

TEST_F(DemoSceneTest, RendersTheGalleryOverTheLitBoxWithTheGuiWindow) {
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
    const auto pixel = [&](glm::vec2 ui) {
        const glm::vec2 p = Root()->LocalToScreen(ui);
        return frame->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };

    // The backdrop's blue tint over the sky, in an empty stretch at the window's bottom left.
    const glm::vec4 backdrop = At(*frame, 20, 940);
    EXPECT_GT(backdrop.b, backdrop.r + 0.2f);
    // The lit box shows through the backdrop in the middle: warmer than the backdrop beside it.
    const glm::vec4 box = pixel({0.0f, -15.0f});
    EXPECT_GT(box.r - box.b, backdrop.r - backdrop.b + 0.1f);

    // The green button, and its label "Clicks: 1" in white glyphs across its middle.
    EXPECT_EQ(Label()->Text(), "Clicks: 1");
    const glm::vec4 green = pixel({-235.0f - 100.0f, -85.0f - 20.0f});
    EXPECT_GT(green.g, green.r + 0.2f);
    EXPECT_GT(green.g, green.b + 0.2f);
    int white = 0;
    for (float y = -100.0f; y <= -70.0f; y += 2.0f) {
        for (float x = -320.0f; x <= -150.0f; x += 2.0f) white += pixel({x, y}).r > 0.9f && pixel({x, y}).b > 0.9f;
    }
    EXPECT_GT(white, 60);

    // The GUI window's dark body at the top left.
    const glm::vec4 window = At(*frame, 120, 80);
    EXPECT_LT(window.r + window.g + window.b, 0.6f);
}

}  // namespace
