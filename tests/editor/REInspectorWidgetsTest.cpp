/*
 * Drives the inspector's text, vector and popup widgets through the GUI with taps and key presses,
 * and checks when an edit becomes a value. The drawing function a test hands to `Show` runs again
 * in later frames, where it refreshes the results and the rectangles the test aims its next tap
 * at. Typing and committing are kept apart: text changes at once, but the float field and the
 * vector row pass on a number only when Return releases the keyboard.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/GUIPopup.h"
#include "editor/REGUIFloatWidget.h"
#include "editor/REGUIVector3Widget.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiFixture.h"

namespace {

using engine::Gui;
using engine::GuiRect;

// A drawing function clears `rects` first and calls `Note` after each control, so the indexes
// follow the drawing order and hold the positions of the latest pass.
class REInspectorWidgetsTest : public guitest::GuiTest {
protected:
    // The test's controls in an inspector window; `rects` holds each one's screen rectangle.
    void Show(const std::function<void()>& draw) {
        // `draw` is copied into the stored function because that function runs long after `Show`
        // has returned. What `draw` itself refers to are the test's locals, which must live as
        // long as frames are run.
        body->body = [this, draw] {
            Gui::BeginWindow(1, "Inspector", window);
            draw();
            Gui::EndWindow();
        };
        // Frames pass before returning, so `rects` is filled when the test reads it.
        Frames(2);
    }
    // Must come straight after the control it is meant for, since it asks for the rectangle drawn
    // last.
    void Note() { rects.push_back(Gui::LastScreenRect()); }
    // The text area at the right end of a labelled field's row.
    static glm::vec2 FieldPoint(const GuiRect& row) { return {row.x + row.width - 20.0f, row.y + row.height / 2.0f}; }
    std::vector<GuiRect> rects;
};

TEST_F(REInspectorWidgetsTest, AFloatFieldCommitsWhenReturnReleasesItAndKeepsItsValueForAnEmptyText) {
    REGUIFloatWidget field("Speed", 1.5f);
    float shown = 0.0f;
    Show([&] {
        rects.clear();
        shown = field.OnDraw();
        Note();
    });
    EXPECT_EQ(field.Text(), "1.5");
    Tap(FieldPoint(rects[0]));
    Press("End");
    // End puts the caret behind "1.5" wherever the tap had left it, and three Backspaces remove
    // its three characters, so what is typed next stands alone.
    Play("0 key press Backspace\n0.1 key press Backspace\n0.2 key press Backspace\n", 20);
    Type("2.5");
    EXPECT_FLOAT_EQ(shown, 1.5f) << "typing alone commits nothing";
    Press("Return", 1);
    EXPECT_FLOAT_EQ(shown, 2.5f) << "committed in the pass that released the keyboard";
    EXPECT_EQ(field.Text(), "2.5") << "the line break Return typed is not kept";
    EXPECT_EQ(Gui::FocusedControl(), "");

    Tap(FieldPoint(rects[0]));
    Play("0 key press End\n0.1 key press Backspace\n0.2 key press Backspace\n0.3 key press Backspace\n", 30);
    Press("Return", 2);
    EXPECT_EQ(field.Text(), "");
    EXPECT_FLOAT_EQ(field.GetValue(), 2.5f) << "an empty field keeps the last number";
    // Setting a value from code rewrites the text, even an empty one, and a whole number is shown
    // without a decimal point.
    field.SetValue(4.0f);
    EXPECT_EQ(field.Text(), "4");
}

TEST_F(REInspectorWidgetsTest, EditingOneComponentOfAVectorRowTellsTheWholeVectorOnce) {
    REGUIVector3Widget row;
    row.SetPosition({1.0f, 2.0f, 3.0f});
    std::vector<glm::vec3> told;
    row.OnPositionChanged.Add([&](const glm::vec3& v) { told.push_back(v); });
    Show([&] {
        rects.clear();
        row.OnDraw();
        Note();
    });
    // The Y field ends two thirds along the row.
    const GuiRect rowRect = rects[0];
    // The point lies 15 units inside the right end of the Y field: in a row 300 wide that is 300 *
    // 2 / 3 - 15 = 185.
    Tap({rowRect.x + rowRect.width * 2.0f / 3.0f - 15.0f, rowRect.y + rowRect.height / 2.0f});
    Press("End");
    // With the caret at the end, the 5 joins the present 2 and makes 25.
    Type("5");
    EXPECT_TRUE(told.empty());
    Press("Return", 2);
    // One call with all three components, and none for the untouched X and Z.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], glm::vec3(1.0f, 25.0f, 3.0f));

    // A write within the vector tolerance leaves the texts alone.
    row.SetPosition({1.0f, 25.0f + 1e-6f, 3.0f});
    // The added 1e-6 is enough to reach the next float above 25, so finding exactly 25 shows that
    // the write was passed over.
    EXPECT_EQ(row.Position(), glm::vec3(1.0f, 25.0f, 3.0f));
}

TEST_F(REInspectorWidgetsTest, APopupOpensInPlaceAndAChoiceClosesIt) {
    GUIPopup popup;
    popup.selectedItemIndex = 1;
    const std::vector<std::string> items{"Anywhere", "City", "Park"};
    int returned = -1;
    Show([&] {
        rects.clear();
        returned = popup.List({0, 0, 100, 16}, items, Gui::Skin().box, Gui::Skin().button);
        Note();
        Gui::Button("After");
        Note();
    });
    EXPECT_EQ(returned, 1);
    const float afterClosed = rects[1].y;
    Tap(rects[0].Center());
    EXPECT_TRUE(popup.isVisible);
    EXPECT_GT(rects[1].y, afterClosed) << "the open list pushes what follows down";
    // The list's third item: the grid is as tall as its items.
    const GuiRect grid = rects[0];
    // Three items share the grid's height, so the middle of the third is at (2 + 0.5) / 3 = 5/6 of
    // it.
    Tap({grid.x + grid.width / 2.0f, grid.y + grid.height * 5.0f / 6.0f});
    EXPECT_EQ(returned, 2);
    EXPECT_FALSE(popup.isVisible);
    // The list has folded back to one row, and the button below returns to where it was.
    EXPECT_EQ(rects[1].y, afterClosed);
}

TEST_F(REInspectorWidgetsTest, AFloatAreaGivesItsDefaultUnlessItsTextChangesToANumber) {
    std::string text = "3";
    float result = 0.0f;
    Show([&] {
        rects.clear();
        // The text lives with the caller and is edited in place. "3" is a number, yet the default
        // 8 comes back, because the text has not changed in this pass.
        result = EditorGUIWidget::FloatArea("Length", text, 8.0f);
        Note();
    });
    EXPECT_FLOAT_EQ(result, 8.0f);
    Tap(FieldPoint(rects[0]));
    Press("End");
    // A change that leaves no number, "3x", keeps the default as well.
    Type("x");
    EXPECT_EQ(text, "3x");
    Frames(1);
    EXPECT_FLOAT_EQ(result, 8.0f);
}

}  // namespace
