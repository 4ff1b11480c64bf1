#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/EditorWindows.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"

namespace editortest {
namespace {

// The editor scene in a real window, as a designer sees it: the panels over the street.
class EditorWindowTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        engine::Application::SetHeadless(false);
        engine::RenderOptions options;
        options.width = 540;
        options.height = 960;
        ASSERT_TRUE(engine::RenderSystem::Init(options));
    }
    void TearDown() override {
        engine::RenderSystem::Shutdown();
        engine::Application::SetHeadless(true);
        EditorTest::TearDown();
    }
    static std::shared_ptr<engine::Texture2D> Capture() {
        auto frame = engine::RenderSystem::CaptureFrame();
        EXPECT_NE(frame, nullptr);
        return frame;
    }
};

// A pixel by its distance from the top of the frame, as the picture is seen.
glm::vec4 At(const engine::Texture2D& frame, int x, int yFromTop) {
    return frame.GetPixel(x, frame.Height() - 1 - yFromTop);
}

// The panels' captions are near white; nothing of the panels or the street behind them is.
bool IsText(const glm::vec4& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }

bool IsSelectedText(const glm::vec4& c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.5f; }

// Pixels of a rectangle of the frame (x, y from the top left) that pass `test`.
int Count(const engine::Texture2D& frame, int x0, int y0, int width, int height, bool (*test)(const glm::vec4&)) {
    int n = 0;
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) n += test(At(frame, x, y)) ? 1 : 0;
    }
    return n;
}
int TextPixels(const engine::Texture2D& frame, int x0, int y0, int width, int height) {
    return Count(frame, x0, y0, width, height, IsText);
}

// Pixels of a rectangle that differ between two frames.
int Changed(const engine::Texture2D& a, const engine::Texture2D& b, int x0, int y0, int width, int height) {
    int n = 0;
    for (int y = y0; y < y0 + height; y += 2) {
        for (int x = x0; x < x0 + width; x += 2) {
            const glm::vec4 d = glm::abs(At(a, x, y) - At(b, x, y));
            n += d.r + d.g + d.b > 0.1f ? 1 : 0;
        }
    }
    return n;
}

TEST_F(EditorWindowTest, TheToolboxHierarchyAndASelectedTilesInspectorStandOverTheStreet) {
    ASSERT_TRUE(engine::RenderSystem::IsWindowed());
    engine::SceneManager::LoadSceneNow("Editor");
    REMain* main = REMain::Instance();
    ASSERT_NE(main, nullptr);
    Frames(3);
    const auto before = Capture();
    ASSERT_NE(before, nullptr);
    ASSERT_EQ(before->Width(), 540);

    // Toolbox buttons at the left, the segments' rows at the top right, the street between.
    EXPECT_GT(TextPixels(*before, 0, 0, 75, 120), 40) << "the toolbox's button captions";
    EXPECT_GT(TextPixels(*before, 345, 40, 180, 24), 40) << "the first segment's row";
    const glm::vec4 street = At(*before, 170, 500);
    EXPECT_FALSE(IsText(street));
    EXPECT_GT(street.r + street.g + street.b, 0.3f) << "the scene is drawn behind the panels";

    const std::shared_ptr<RESegmentInstance> segment = main->WorkspaceSegments().at(0);
    segment->_Expanded = true;
    main->SetSelectedHeirarchyObject(segment->Tiles().at(0));
    Frames(60);
    const auto after = Capture();
    ASSERT_NE(after, nullptr);
    // The inspector fills the column under the hierarchy: its title, name and buttons.
    EXPECT_GT(TextPixels(*after, 280, 300, 250, 200), 150) << "the tile inspector's lines";
    EXPECT_GT(Changed(*before, *after, 280, 300, 250, 400), 2000);
    // The opened segment lists its tiles, the selected one in the title's colour.
    EXPECT_GT(Count(*after, 345, 68, 180, 24, IsSelectedText), 30) << "the selected tile's row";
    EXPECT_GT(TextPixels(*after, 345, 96, 180, 24), 30) << "the next tile's row";
}

bool IsRed(const glm::vec4& c) { return c.r > 0.8f && c.g < 0.3f && c.b < 0.3f; }
bool IsYellow(const glm::vec4& c) { return c.r > 0.8f && c.g > 0.7f && c.b < 0.3f; }

TEST_F(EditorWindowTest, TheLogWindowShowsErrorsRedWarningsYellowAndTheRestWhite) {
    engine::SceneManager::LoadSceneNow("Editor");
    ASSERT_NE(REMain::Instance(), nullptr);
    REMain::DebugLogs = {{RELog::Type::Log, "An ordinary line of the log"},
                         {RELog::Type::Warning, "A warning line of the log"},
                         {RELog::Type::Exception, "An exception line of the log"},
                         {RELog::Type::Assert, "An assert line of the log"}};
    RunEdit::BaseWindow::GetWindow<RunEdit::DebugLogWindow>()->Open();
    Frames(3);
    const auto frame = Capture();
    ASSERT_NE(frame, nullptr);
    // The window stands at (75, 560), 400 by 400; its lines begin under the title and the "X".
    int top = -1;
    for (int y = 600; y < 700 && top < 0; ++y) {
        if (Count(*frame, 80, y, 300, 1, IsText) > 5) top = y;
    }
    ASSERT_GE(top, 0) << "the first line is drawn";
    EXPECT_GT(Count(*frame, 80, top, 300, 16, IsText), 40) << "the ordinary line is white";
    EXPECT_GT(Count(*frame, 80, 560, 390, 400, IsYellow), 40) << "the warning";
    EXPECT_GT(Count(*frame, 80, 560, 390, 400, IsRed), 40) << "the exception";
    EXPECT_EQ(Count(*frame, 80, top, 300, 16, IsRed) + Count(*frame, 80, top, 300, 16, IsYellow), 0);
}

}  // namespace
}  // namespace editortest
