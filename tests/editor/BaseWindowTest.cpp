/*
 * Exercises what editor windows have in common: being pulled back onto the screen when opened,
 * being drawn only while open, closing by the "X", being dragged, and existing once per kind. A
 * small subclass with a known rectangle stands in for a real window, and most tests drive it with
 * scripted taps and swipes over whole frames. GetWindow hands out one shared object for each
 * window type, which lives until DestroyAllWindows.
 */
#include <memory>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/EditorWindows.h"

namespace editortest {
namespace {

using RunEdit::BaseWindow;

// A window of its own kind, placed where the test wants it; it counts its draws.
class PlacedWindow : public BaseWindow {
public:
    PlacedWindow() {
        m_WindowName = "Placed";
        m_WindowRect = {100.0f, 100.0f, 270.0f, 400.0f};
        m_DragAreaRect = {0.0f, 0.0f, 245.0f, 28.0f};
        UpdateCloseButtonRect();
    }
    // The base method still does the drawing; the count goes up once for each call, which the
    // tests compare with the number of frames run.
    void _DrawWindow(int index) override {
        BaseWindow::_DrawWindow(index);
        ++draws;
    }
    void Place(float x, float y) {
        m_WindowRect.x = x;
        m_WindowRect.y = y;
    }
    int draws = 0;
};

using BaseWindowTest = EditorTest;

TEST_F(BaseWindowTest, OpeningPullsAWindowBackOntoTheScreen) {
    // The screen is 540 by 960; the window 270 by 400.
    struct Case {
        float x, y;
        float openX, openY;
    };
    // Negative y always becomes 0, while x is corrected only when too little would show: at -300
    // the right edge is at -30, at -200 it is at 70. On the far sides the last ten pixels count as
    // off the screen, so x 530 becomes 540 - 270 = 270 and y 955 becomes 960 - 400 = 560, while
    // 529 and 949 stay.
    const Case cases[] = {
        {-300.0f, 100.0f, 0.0f, 100.0f},   // wholly off the left edge
        {-200.0f, 100.0f, -200.0f, 100.0f},  // partly on the screen: stays
        {100.0f, -1.0f, 100.0f, 0.0f},
        {100.0f, 955.0f, 100.0f, 560.0f},  // below the last ten pixels
        {100.0f, 949.0f, 100.0f, 949.0f},
        {530.0f, 100.0f, 270.0f, 100.0f},
        {529.0f, 100.0f, 529.0f, 100.0f},
    };
    const auto window = BaseWindow::GetWindow<PlacedWindow>();
    for (const Case& c : cases) {
        window->Place(c.x, c.y);
        // The window is never closed between cases, so the correction has to happen on every Open,
        // not just on the first.
        window->Open();
        EXPECT_EQ(window->WindowRect().x, c.openX) << c.x << ", " << c.y;
        EXPECT_EQ(window->WindowRect().y, c.openY) << c.x << ", " << c.y;
    }
}

TEST_F(BaseWindowTest, OnlyOpenWindowsAreDrawnAndTheCloseButtonClosesOnTheNextFrame) {
    StartEditor();
    const auto window = BaseWindow::GetWindow<PlacedWindow>();
    Frames(2);
    EXPECT_EQ(window->draws, 0);
    window->Open();
    Frames(2);
    EXPECT_EQ(window->draws, 2);

    // "X" at the window's top right corner.
    Tap({100.0f + 270.0f - 15.0f, 115.0f}, 2);
    EXPECT_TRUE(window->IsOpen()) << "closed at the start of the next frame";
    Frames(1);
    EXPECT_FALSE(window->IsOpen());
    const int drawn = window->draws;
    Frames(2);
    EXPECT_EQ(window->draws, drawn);
}

TEST_F(BaseWindowTest, DraggingTheHandleMovesTheWindow) {
    StartEditor();
    const auto window = BaseWindow::GetWindow<PlacedWindow>();
    window->Open();
    Frames(1);
    // The press lands inside the drag area, which covers x 100 to 345 and y 100 to 128 on the
    // screen. The swipe travels (100, 200), taking the corner from (100, 100) to (200, 300).
    Swipe({150.0f, 110.0f}, {250.0f, 310.0f});
    EXPECT_NEAR(window->WindowRect().x, 200.0f, 1.0f);
    EXPECT_NEAR(window->WindowRect().y, 300.0f, 1.0f);
}

TEST_F(BaseWindowTest, EachKindExistsOnceAndKeepsItsStateUntilAllAreDropped) {
    StartEditor();
    ASSERT_NE(editor->CreateNewSegment("Park"), nullptr);
    const auto explorer = BaseWindow::GetWindow<RunEdit::SegmentExplorerWindow>();
    explorer->Open();
    Frames(1);
    Tap({250.0f, 612.0f}, 2);  // the search field
    Type("Park");
    Frames(2);
    explorer->_Close();
    Frames(1);
    ASSERT_FALSE(explorer->IsOpen());

    const auto again = BaseWindow::GetWindow<RunEdit::SegmentExplorerWindow>();
    EXPECT_EQ(again, explorer);
    again->Open();
    EXPECT_EQ(again->SearchTerm(), "Park");
    EXPECT_NE(std::static_pointer_cast<BaseWindow>(BaseWindow::GetWindow<RunEdit::TileExplorerWindow>()),
              std::static_pointer_cast<BaseWindow>(explorer));

    // The test still holds the old explorer, so its address can't be reused and a different
    // pointer really means a new object.
    BaseWindow::DestroyAllWindows();
    EXPECT_NE(BaseWindow::GetWindow<RunEdit::SegmentExplorerWindow>(), explorer);
}

}  // namespace
}  // namespace editortest
