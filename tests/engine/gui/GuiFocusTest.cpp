/*
 * Plays taps and keys at a number field that commits its text on losing focus. The field takes a
 * new control name on each draw, so the tests also show that focus stays with the control and not
 * with the name. Show installs the window as the GUI body, scripted input drives it over some
 * frames, and the tests then compare the edited text with the committed value.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <string>

#include "GuiFixture.h"

using namespace engine;

namespace {

using guitest::GuiTest;

// A number field that commits its text when it loses keyboard focus, named afresh on every
// draw, as the editor's inspector fields are.
struct NumberField {
    std::string text = "1.5";
    // The text at the last commit. A difference from `text` marks an edit still waiting, so an
    // untouched field is not parsed on every draw.
    std::string committedText = "1.5";
    float value = 1.5f;
    int draws = 0;
    std::string name;
    bool releasedOnReturn = false;

    void Draw() {
        // The counter grows with each draw, giving NumberField0, NumberField1 and so on; a name
        // read by a test is that of the latest draw.
        name = "NumberField" + std::to_string(draws++);
        Gui::SetNextControlName(name);
        Gui::TextArea(text, 46);
        if (Gui::FocusedControl() == name) {
            const bool typedBreak = text.find('\n') != std::string::npos;
            // The break goes before the parse below, which would stop at it and refuse "2.5\n" as
            // a whole.
            std::erase(text, '\n');
            if (typedBreak) {
                // The release must show in FocusedControl at once, since the commit test below
                // runs in this same draw.
                Gui::FocusControl("");
                releasedOnReturn = true;
            }
        }
        if (Gui::FocusedControl() != name && text != committedText) {
            float parsed = 0.0f;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
            // The whole text must be a number: "2.5" is taken, while "2.5x" stops early and ""
            // gives an error, and both leave the value as it was.
            if (error == std::errc() && end == text.data() + text.size()) value = parsed;
            // Set after a failed parse too, so bad text is tried once and not again on each draw.
            committedText = text;
        }
    }
};

class GuiFocusTest : public GuiTest {
protected:
    // The field in an inspector window, with `more` drawn after it.
    void Show(const std::function<void()>& more = {}) {
        // Copies `more`, since the body runs in later frames when the argument is gone. What
        // `more` itself holds by reference must live as long as those frames.
        body->body = [this, more] {
            Gui::BeginWindow(1, "Inspector", window);
            field.Draw();
            rect = Gui::LastScreenRect();
            if (more) more();
            Gui::EndWindow();
        };
    }
    NumberField field;
    GuiRect rect;
};

TEST_F(GuiFocusTest, ANamedTextFieldHoldsFocusWhileTypedInAndReturnReleasesItInThatSamePass) {
    Show();
    Frames(2);
    EXPECT_EQ(Gui::FocusedControl(), "");
    Tap(rect.Center());
    EXPECT_EQ(Gui::FocusedControl(), field.name) << "focus follows the field through its fresh names";
    EXPECT_TRUE(Gui::WantTextInput());
    Press("End");
    // With the caret at the end, three presses empty "1.5". They come 0.1 s apart, and 20 frames,
    // a third of a second, reach past the last one.
    Play("0 key press Backspace\n0.1 key press Backspace\n0.2 key press Backspace\n", 20);
    Type("2.5");
    EXPECT_EQ(field.text, "2.5");
    EXPECT_FLOAT_EQ(field.value, 1.5f) << "typing alone commits nothing";
    Press("Return", 1);
    EXPECT_TRUE(field.releasedOnReturn);
    EXPECT_EQ(field.text, "2.5") << "the line break Return typed is not kept";
    EXPECT_FLOAT_EQ(field.value, 2.5f) << "committed in the pass that released the focus";
    EXPECT_EQ(Gui::FocusedControl(), "");
    Frames(3);
    EXPECT_FALSE(Gui::WantTextInput());
}

TEST_F(GuiFocusTest, APressOnAnotherControlTakesTheFocusAndCommits) {
    GuiRect other;
    Show([&] {
        Gui::Button("Apply");
        other = Gui::LastScreenRect();
    });
    Frames(2);
    Tap(rect.Center());
    Press("End");
    Type("7");
    EXPECT_EQ(field.text, "1.57");
    EXPECT_FLOAT_EQ(field.value, 1.5f);
    Tap(other.Center());
    EXPECT_EQ(Gui::FocusedControl(), "");
    EXPECT_FLOAT_EQ(field.value, 1.57f);
}

TEST_F(GuiFocusTest, ReleasingFocusWithNothingFocusedChangesNothingAndAnEmptiedFieldKeepsTheValue) {
    Show();
    Gui::FocusControl("");
    Frames(2);
    EXPECT_EQ(Gui::FocusedControl(), "");
    Tap(rect.Center());
    // Shift held from Home to End selects the whole text, so a single Delete empties it. The steps
    // are three frames apart and the last falls at 0.2 s, within the 20 frames.
    Play("0 key press Home\n0.05 key down LeftShift\n0.1 key press End\n0.15 key up LeftShift\n0.2 key press Delete\n", 20);
    EXPECT_EQ(field.text, "");
    Press("Return", 1);
    EXPECT_EQ(field.text, "");
    EXPECT_FLOAT_EQ(field.value, 1.5f) << "an empty field keeps the last number";
}

}  // namespace
