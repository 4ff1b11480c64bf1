/*
 * Types into the global coin settings window and checks what reaches RESettings and how often the
 * change event is raised. An entered number is cut to a whole one, held within its limits and
 * stored, with one event for each real change. The fixture opens the window over a running editor
 * and counts events through a subscription.
 */
#include <string>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/EditorWindows.h"

namespace editortest {
namespace {

using RunEdit::BaseWindow;
using RunEdit::GlobalCoinSettingsWindow;

// The window stands at (170, 405), 200 by 150: one field a row.
const glm::vec2 kCurveHeight{315.0f, 457.0f};
const glm::vec2 kCoinsPerSet{313.0f, 513.0f};

class GlobalCoinSettingsWindowTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        StartEditor();
        window = BaseWindow::GetWindow<GlobalCoinSettingsWindow>();
        window->Open();
        Frames(1);
    }
    // Replaces the field's text and leaves it with Return.
    void Enter(const glm::vec2& field, const std::string& text) {
        // The tap gives the field the keyboard and End puts the caret behind the text, so that
        // Backspace can clear it. Eight presses clear at most eight characters; a longer value
        // would leave a rest in front of the new text.
        Tap(field, 2);
        Play("0 key press End\n", 2);
        for (int i = 0; i < 8; ++i) Press("Backspace", 2);
        Type(text);
        Press("Return", 3);
    }

    std::shared_ptr<GlobalCoinSettingsWindow> window;
    int changes = 0;
    // Declared after `changes`, so it is destroyed first and its callback can't touch a counter
    // that is gone.
    RECoinSettings::Subscription counting{[this] { ++changes; }};
};

TEST_F(GlobalCoinSettingsWindowTest, CoinsPerSetIsWholeAndWithinTwoToAHundred) {
    struct Case {
        float typed;
        int stored;
    };
    // Fractions are cut, not rounded: 3.9 gives 3. The limit must be applied before the
    // conversion, as turning 1e30 into an int is undefined.
    const Case cases[] = {{3.9f, 3}, {2.0f, 2}, {1.0f, 2}, {0.5f, 2}, {-5.0f, 2}, {100.0f, 100}, {100.7f, 100}, {250.0f, 100}, {1e30f, 100}};
    for (const Case& c : cases) EXPECT_EQ(GlobalCoinSettingsWindow::CoinsPerSetOf(c.typed), c.stored) << c.typed;
}

TEST_F(GlobalCoinSettingsWindowTest, AnEnteredNumberIsStoredAndRaisesTheEventOnce) {
    Enter(kCoinsPerSet, "3.9");
    EXPECT_EQ(RESettings::CoinNumberPerSpawn, 3);
    EXPECT_EQ(changes, 1);
    Frames(3);
    EXPECT_EQ(changes, 1) << "nothing more while nothing changes";

    Enter(kCoinsPerSet, "500");
    EXPECT_EQ(RESettings::CoinNumberPerSpawn, 100);
    EXPECT_EQ(changes, 2);

    Enter(kCoinsPerSet, "many");
    EXPECT_EQ(RESettings::CoinNumberPerSpawn, 100) << "text that is no number keeps the setting";
    EXPECT_EQ(changes, 2);

    Enter(kCurveHeight, "1.5");
    EXPECT_FLOAT_EQ(RESettings::CoinHeightCurve, 1.5f);
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace editortest
