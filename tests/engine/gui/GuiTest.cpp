/*
 * Runs the basic controls, layout groups, windows, focus, scrolling and texture drawing through
 * whole frames with scripted touches. Each test gives the fixture a body whose captured locals
 * carry values in and rectangles out. Places to tap come from rectangles recorded in earlier
 * passes, so frames must run before the first tap. A control reports a press or a change through
 * its return value during a pass, so the tests count these and a repeat would show as a wrong
 * total.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <imgui.h>

#include "GuiFixture.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

using guitest::GuiTest;

TEST_F(GuiTest, AButtonReturnsTrueOnceWhenTappedAndNotWhenTheTapMisses) {
    int clicks = 0;
    GuiRect button;
    body->body = [&] {
        Gui::BeginWindow("Tools", window);
        // Tap runs four frames, so a button that stayed true for more than one pass would push the
        // count past 1.
        if (Gui::Button("Press")) ++clicks;
        button = Gui::LastScreenRect();
        Gui::EndWindow();
    };
    Frames(2);
    // A tap at a rectangle that was never filled would prove nothing, so the test stops here.
    ASSERT_GT(button.width, 0.0f);
    EXPECT_EQ(clicks, 0);
    Tap(button.Center());
    EXPECT_EQ(clicks, 1);
    Tap({button.x + button.width + 60.0f, button.y});
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, ToggleFlipsItsValueAndSetsTheChangedFlag) {
    bool on = false;
    GuiRect box;
    body->body = [&] {
        Gui::BeginWindow("Options", window);
        Gui::Toggle("Sound", on);
        box = Gui::LastScreenRect();
        Gui::EndWindow();
    };
    Frames(2);
    EXPECT_FALSE(Gui::Changed());
    Tap({box.x + 8.0f, box.Center().y});
    EXPECT_TRUE(on);
    EXPECT_TRUE(Gui::Changed());
    // Lowers the flag by hand; three more passes without a tap must not raise it again.
    Gui::SetChanged(false);
    Frames(3);
    EXPECT_FALSE(Gui::Changed());
}

TEST_F(GuiTest, SliderTakesTheValueUnderTheTap) {
    float volume = 0.0f;
    GuiRect slider;
    body->body = [&] {
        Gui::BeginWindow("Mixer", window);
        Gui::Slider("Volume", volume, 0.0f, 10.0f);
        slider = Gui::LastScreenRect();
        Gui::EndWindow();
    };
    Frames(2);
    // The slider's bar is the left part of the control; its label sits to the right.
    Tap({slider.x + 2.0f, slider.Center().y});
    // The tap falls two pixels in from the end, so half a unit of tolerance is left.
    EXPECT_NEAR(volume, 0.0f, 0.5f);
    Tap({slider.x + slider.width * 0.3f, slider.Center().y});
    // The label takes part of the width, so 30 % of the control is a larger, unknown share of the
    // bar; a wide range is enough to show that the value follows the tap.
    EXPECT_GT(volume, 2.0f);
    EXPECT_LT(volume, 8.0f);
}

TEST_F(GuiTest, SelectionGridSelectsTheTappedCell) {
    int selected = 0;
    int changes = 0;
    GuiRect grid;
    const std::vector<std::string> names = {"Coins", "Magnet", "Jetpack", "Shoes"};
    body->body = [&] {
        Gui::BeginWindow("Pick", window);
        if (Gui::SelectionGrid(selected, names, 2)) ++changes;
        grid = Gui::LastScreenRect();
        Gui::EndWindow();
    };
    Frames(2);
    // Two columns, two rows: the bottom-right cell is the fourth.
    Tap({grid.x + grid.width * 0.75f, grid.y + grid.height * 0.75f});
    // Cells count from 0 along the rows: row 1, column 1 of two columns is 1 * 2 + 1 = 3, "Shoes".
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(changes, 1);
}

TEST_F(GuiTest, HorizontalGroupsPlaceControlsSideBySideAndVerticalOnesStacked) {
    GuiRect a, b, c, d, row;
    body->body = [&] {
        Gui::BeginWindow("Layout", window);
        Gui::BeginHorizontal();
        Gui::Button("A");
        a = Gui::LastRect();
        Gui::Button("B");
        b = Gui::LastRect();
        Gui::BeginVertical();
        Gui::Button("C");
        c = Gui::LastRect();
        Gui::Button("D");
        d = Gui::LastRect();
        Gui::EndVertical();
        Gui::EndHorizontal();
        // Ending the group makes the group itself the last control, so this spans A to D and not D
        // alone.
        row = Gui::LastRect();
        Gui::EndWindow();
    };
    Frames(2);
    // C and D may differ in width, and the row reaches to the wider of them.
    const float right = std::max(c.x + c.width, d.x + d.width);
    EXPECT_EQ(row, (GuiRect{a.x, a.y, right - a.x, d.y + d.height - a.y})) << "the row is the last control after its end";
    EXPECT_FLOAT_EQ(a.y, b.y);
    // At least, not exactly: the gap between neighbours is left open here and in the checks below.
    EXPECT_GE(b.x, a.x + a.width);
    EXPECT_GE(c.x, b.x + b.width);
    EXPECT_FLOAT_EQ(c.y, b.y);
    EXPECT_FLOAT_EQ(c.x, d.x);
    EXPECT_GE(d.y, c.y + c.height);
}

TEST_F(GuiTest, DraggingTheTitleBarMovesTheWindowRectangle) {
    body->body = [&] {
        Gui::BeginWindow("Inspector", window);
        // Makes the window follow a drag; without this call it stays where it is, as the next test
        // shows.
        Gui::DragWindow();
        Gui::Label("position");
        Gui::EndWindow();
    };
    Frames(2);
    // The drag goes 80 right and 40 down from a point 8 pixels below the window's top. The move is
    // written back to `window`, whose corner goes from (20, 20) to (100, 60).
    Swipe({window.x + 100.0f, window.y + 8.0f}, {window.x + 180.0f, window.y + 48.0f});
    EXPECT_NEAR(window.x, 100.0f, 1.0f);
    EXPECT_NEAR(window.y, 60.0f, 1.0f);
}

TEST_F(GuiTest, WindowsWithoutAHandleStayPut) {
    body->body = [&] {
        Gui::BeginWindow("Fixed", window);
        Gui::Label("stays");
        Gui::EndWindow();
    };
    Frames(2);
    // The same swipe as in the dragging test, so the missing DragWindow call is what keeps the
    // window in place.
    Swipe({window.x + 100.0f, window.y + 8.0f}, {window.x + 180.0f, window.y + 48.0f});
    EXPECT_EQ(window, (GuiRect{20, 20, 320, 240}));
}

TEST_F(GuiTest, FocusGoesToTheNamedControl) {
    std::string first = "one";
    std::string second = "two";
    body->body = [&] {
        // Named before anything else of the frame: the name must still reach the field.
        Gui::SetNextControlName("first");
        Gui::BeginWindow("Names", window);
        Gui::TextField(first);
        Gui::SetNextControlName("second");
        Gui::TextField(second);
        Gui::EndWindow();
    };
    Frames(2);
    EXPECT_EQ(Gui::FocusedControl(), "");
    // Asked for between frames, so the field can take the focus only when it is drawn again.
    Gui::FocusControl("second");
    Frames(3);
    EXPECT_EQ(Gui::FocusedControl(), "second");
    EXPECT_TRUE(Gui::WantsKeyboard());
    // Goes straight from one field to the other, without releasing the focus in between.
    Gui::FocusControl("first");
    Frames(3);
    EXPECT_EQ(Gui::FocusedControl(), "first");
}

TEST_F(GuiTest, ScrollViewKeepsAnOffsetTheCallerSets) {
    glm::vec2 scroll{0.0f, 0.0f};
    GuiRect firstRow;
    body->body = [&] {
        Gui::BeginWindow("List", window);
        Gui::BeginScrollView(scroll, {200, 100});
        // Forty rows are far taller than the 100 pixel view, so an offset of 50 lies within the
        // range and is not cut back.
        for (int i = 0; i < 40; ++i) {
            Gui::Label("row " + std::to_string(i));
            if (i == 0) firstRow = Gui::LastScreenRect();
        }
        Gui::EndScrollView();
        Gui::EndWindow();
    };
    Frames(2);
    // Kept apart because firstRow is overwritten in every pass.
    const float top = firstRow.y;
    scroll.y = 50.0f;
    Frames(3);
    EXPECT_FLOAT_EQ(scroll.y, 50.0f);
    // Scrolling on by 50 moves the content up the screen by as much.
    EXPECT_NEAR(firstRow.y, top - 50.0f, 0.5f);
    // Inside the view, controls keep the content's coordinates whatever the scroll.
    body->body = [&] {
        Gui::BeginWindow("List", window);
        Gui::BeginScrollView(scroll, {200, 100});
        Gui::Label("row 0");
        // LastRect here, where the first body read LastScreenRect: it leaves out both the window's
        // place and the scroll offset.
        firstRow = Gui::LastRect();
        Gui::EndScrollView();
        Gui::EndWindow();
    };
    Frames(1);
    EXPECT_NEAR(firstRow.y, 4.0f, 0.5f) << "the view's padding";
}

TEST_F(GuiTest, UnbalancedCallsAreClosedOrIgnoredAndTheGuiKeepsWorking) {
    int clicks = 0;
    GuiRect button;
    body->body = [&] {
        Gui::EndWindow();  // nothing open: ignored
        Gui::BeginWindow("Leaky", window);
        Gui::BeginHorizontal();
        if (Gui::Button("Still works")) ++clicks;
        button = Gui::LastScreenRect();
        // Neither EndHorizontal nor EndWindow: the frame's end closes them.
    };
    Frames(2);
    // Misuse is logged under this prefix, the same one the gallery's test requires to be absent.
    EXPECT_TRUE(Log::Contains("gui:"));
    // The same unbalanced body runs again in each of the tap's frames, so the clean-up has to work
    // every time and the button has to stay in place.
    Tap(button.Center());
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, TexturesAreDrawnOverTheirRectangleTintedByTheGuiColourUprightAndOnlyThatFrame) {
    Texture2D picture(4, 4);
    bool tinted = true;
    body->body = [&] {
        if (tinted) Gui::SetColor({1, 0, 0, 0.5f});
        Gui::DrawTexture(GuiRect{100, 200, 64, 32}, picture);
    };
    Frames(1);
    const ImDrawData* data = ImGui::GetDrawData();
    ASSERT_NE(data, nullptr);
    // Points into the draw data of this frame, so it must be used before the next one runs.
    const ImDrawVert* corner = nullptr;
    for (int l = 0; l < data->CmdListsCount; ++l) {
        for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
            // Whole pixel positions are exact in a float, so plain equality finds the corner.
            if (v.pos.x == 100.0f && v.pos.y == 200.0f) corner = &v;
        }
    }
    ASSERT_NE(corner, nullptr);
    // Rows run from the bottom, so the rectangle's top-left corner shows the texture's top row.
    EXPECT_EQ(corner->uv.x, 0.0f);
    EXPECT_EQ(corner->uv.y, 1.0f);
    EXPECT_EQ(corner->col, ImGui::ColorConvertFloat4ToU32(ImVec4(1, 0, 0, 0.5f)));
    // The colour lasts one frame.
    tinted = false;
    Frames(1);
    // White with full alpha, the tint that leaves colours as they are.
    EXPECT_EQ(Gui::Color(), glm::vec4(1.0f));
}

}  // namespace
