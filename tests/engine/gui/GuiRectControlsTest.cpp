/*
 * Checks where controls placed at given rectangles end up and how they mix with automatic layout.
 * Each test installs a GUI body that writes rectangles and values into locals, runs some frames to
 * fill them, then compares them or taps at them. A control's rectangle counts from whatever holds
 * it, be it the screen, a window, an area or a scroll view's content; LastRect answers in those
 * coordinates and LastScreenRect in screen pixels. The bodies hold the locals by reference, so
 * these must outlive the frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "GuiFixture.h"

using namespace engine;

namespace {

using guitest::GuiTest;

TEST_F(GuiTest, ControlsAtRectanglesUseTheCoordinatesOfWhatHoldsThem) {
    GuiRect inWindow, onScreenOfWindow, onScreen, label;
    // The window's button adds ten and the screen's one, so the sum tells which was pressed: 10
    // after the first tap, 11 after the second.
    int presses = 0;
    body->body = [&] {
        if (Gui::Button(GuiRect{300, 600, 120, 40}, "Play")) ++presses;
        onScreen = Gui::LastRect();
        Gui::BeginWindow(1, "Tools", window);
        if (Gui::Button(GuiRect{10, 40, 100, 30}, "Save")) presses += 10;
        inWindow = Gui::LastRect();
        onScreenOfWindow = Gui::LastScreenRect();
        Gui::Label(GuiRect{10, 80, 200, 20}, "####### Poly counts high #######");
        label = Gui::LastRect();
        Gui::EndWindow();
    };
    Frames(2);
    EXPECT_EQ(onScreen, (GuiRect{300, 600, 120, 40}));
    EXPECT_EQ(inWindow, (GuiRect{10, 40, 100, 30}));
    // The window's corner (20, 20) plus (10, 40) gives (30, 60).
    EXPECT_EQ(onScreenOfWindow, (GuiRect{30, 60, 100, 30}));
    EXPECT_EQ(label, (GuiRect{10, 80, 200, 20}));
    Tap({80, 75});
    EXPECT_EQ(presses, 10);
    Tap({360, 620});
    EXPECT_EQ(presses, 11);
    // Below the Play button, whose bottom edge is at 600 + 40 = 640.
    Tap({360, 700});
    EXPECT_EQ(presses, 11);
}

TEST_F(GuiTest, LayoutAfterAControlAtARectangleGoesOnWhereItWas) {
    GuiRect first, second;
    body->body = [&] {
        Gui::BeginWindow(1, "Explorer", window);
        Gui::Button("One");
        first = Gui::LastRect();
        // A control with its own rectangle must leave the layout position alone, or "Two" would no
        // longer line up under "One".
        Gui::Button(GuiRect{245, 5, 20, 20}, "X");
        Gui::Button("Two");
        second = Gui::LastRect();
        Gui::EndWindow();
    };
    Frames(2);
    EXPECT_FLOAT_EQ(second.x, first.x);
    EXPECT_GT(second.y, first.y);
    // The 12 pixels allow for the gap between two stacked buttons.
    EXPECT_LT(second.y, first.y + first.height + 12.0f) << "the X button did not push the layout down";
}

TEST_F(GuiTest, SizedButtonsAndFixedWidthFieldsHaveTheSizeAsked) {
    std::string value = "1.5";
    GuiRect underscore, minus, field, area;
    body->body = [&] {
        Gui::BeginWindow(1, "Inspector", window);
        Gui::BeginHorizontal();
        Gui::Button("_", {24});
        underscore = Gui::LastRect();
        Gui::Button("-", {20, 20});
        minus = Gui::LastRect();
        Gui::TextField(value, 200);
        field = Gui::LastRect();
        Gui::EndHorizontal();
        Gui::TextArea(value, 46);
        area = Gui::LastRect();
        Gui::EndWindow();
    };
    Frames(2);
    EXPECT_FLOAT_EQ(underscore.width, 24.0f);
    EXPECT_FLOAT_EQ(minus.width, 20.0f);
    EXPECT_FLOAT_EQ(minus.height, 20.0f);
    EXPECT_FLOAT_EQ(field.width, 200.0f);
    EXPECT_FLOAT_EQ(area.width, 46.0f);
    // Controls in a row share its top edge, even when just one of them asks for a height.
    EXPECT_FLOAT_EQ(underscore.y, minus.y);
}

TEST_F(GuiTest, AWindowsCloseButtonClosesItAndAWindowWithoutTitleBarStartsAtItsCorner) {
    bool open = true;
    GuiRect corner;
    GuiRect bare{100, 400, 200, 100};
    body->body = [&] {
        if (open) {
            // The close button clears `open` through this pointer. The window does not stop by
            // itself: the caller tests the flag and leaves out both Begin and End.
            Gui::BeginWindow(1, "Logs", window, {.open = &open});
            Gui::EndWindow();
        }
        Gui::BeginWindow(2, "Bare", bare, {.titleBar = false});
        Gui::Button(GuiRect{0, 0, 50, 20}, "Corner");
        corner = Gui::LastScreenRect();
        Gui::EndWindow();
    };
    Frames(2);
    // With no title bar the content starts at the window's own corner, so (0, 0) lands on (100,
    // 400).
    EXPECT_EQ(corner, (GuiRect{100, 400, 50, 20}));
    // The close button sits 15 pixels in from the top right corner, at (325, 35).
    Tap({window.x + window.width - 15.0f, window.y + 15.0f});
    EXPECT_FALSE(open);
}

TEST_F(GuiTest, AScrollViewAtARectangleScrollsItsContentRectangle) {
    glm::vec2 scroll{0.0f};
    GuiRect row;
    body->body = [&] {
        Gui::BeginWindow(1, "Log", window);
        // The view shows 100 of the content's 400 pixels, so the position can run from 0 to 300.
        // The returned value has the limits applied and replaces the caller's.
        scroll = Gui::BeginScrollView(GuiRect{10, 40, 200, 100}, scroll, GuiRect{0, 0, 180, 400});
        Gui::Label(GuiRect{0, 200, 180, 20}, "line 10");
        row = Gui::LastScreenRect();
        Gui::EndScrollView();
        Gui::EndWindow();
    };
    Frames(2);
    EXPECT_EQ(scroll, glm::vec2(0.0f));
    // 20 + 40 + 200 = 260, below the view's bottom edge at 160: a row out of sight still reports
    // where it lies.
    EXPECT_FLOAT_EQ(row.y, window.y + 40.0f + 200.0f);
    scroll.y = 150.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(scroll.y, 150.0f) << "a position the caller sets is taken at once";
    // 260 - 150 = 110, which brings the row into the view's 60 to 160.
    EXPECT_FLOAT_EQ(row.y, window.y + 40.0f + 200.0f - 150.0f);
    scroll.y = 1000.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(scroll.y, 300.0f) << "no further than the content's end";
    scroll.y = -40.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(scroll.y, 0.0f);
    // The wheel over the view scrolls it, and the position follows.
    Play("0 hold 100 " + std::to_string(960 - 100) + " 0.2\n0.05 scroll -2\n", 6);
    // The hold keeps the pointer at GUI point (100, 100), inside the view. A negative wheel step
    // moves towards the content's end, so the position grows from 0.
    EXPECT_GT(scroll.y, 0.0f);
}

TEST_F(GuiTest, AScrollbarRunsFromItsStartToTheEndLessTheHandle) {
    float speed = 0.375f;
    const GuiRect bar{108, 192, 324, 60};
    body->body = [&] { Gui::HorizontalScrollbar(bar, speed, 0.1f, 0.375f, 0.65f); };
    Frames(2);
    // Both drags end 50 pixels beyond the bar, so the value has to stop at its limit.
    Swipe({bar.x + 40.0f, bar.Center().y}, {bar.x + bar.width + 50.0f, bar.Center().y});
    // The end of the range less the handle's size: 0.65 - 0.1 = 0.55.
    EXPECT_NEAR(speed, 0.55f, 1e-4f);
    Swipe({bar.x + bar.width - 20.0f, bar.Center().y}, {bar.x - 50.0f, bar.Center().y});
    EXPECT_NEAR(speed, 0.375f, 1e-4f);
}

TEST_F(GuiTest, AnAreaLaysItsControlsOutFromItsCornerAndAStyledOneDrawsItsBox) {
    GuiRect first, second;
    int saves = 0;
    body->body = [&] {
        Gui::BeginArea(GuiRect{0, 0, 75, 960}, &Gui::Skin().box);
        Gui::Button("New Seg.");
        first = Gui::LastRect();
        Gui::Space(24);
        if (Gui::Button("Save")) ++saves;
        second = Gui::LastRect();
        Gui::EndArea();
    };
    Frames(2);
    const glm::vec2 padding = Gui::Skin().box.padding;
    EXPECT_FLOAT_EQ(first.x, padding.x);
    EXPECT_FLOAT_EQ(first.y, padding.y);
    // The 24 pixels of Space come on top of whatever gap the layout leaves itself, hence at least
    // and not exactly.
    EXPECT_GE(second.y, first.y + first.height + 24.0f);
    Tap({second.x + 5.0f, second.Center().y});
    EXPECT_EQ(saves, 1);
}

TEST_F(GuiTest, TheGuiWorksInTheSamePixelsAsTheScreenAtAnySize) {
    // Replaces the fixture's 540x960 before the first frame. Tap asks the screen for its height
    // each time, so GUI y 1850 becomes touch y 1920 - 1850 = 70.
    Screen::SetSize(1080, 1920);
    int presses = 0;
    body->body = [&] {
        if (Gui::Button(GuiRect{900, 1800, 150, 100}, "Far corner")) ++presses;
    };
    Frames(2);
    Tap({975, 1850});
    EXPECT_EQ(presses, 1);
}

}  // namespace
