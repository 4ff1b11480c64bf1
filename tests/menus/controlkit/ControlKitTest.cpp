/*
 * Exercises a tree of GUI controls that works in two passes: OnUpdate lays children out inside
 * their parent's rectangle and fixes how many of them take part, then OnDraw visits just those.
 * The tests fix the arithmetic of scaling and anchoring, the button animations that advance with
 * frame time, and a scroll view that listens to the InputManager's touch events. Screen size and
 * game state are global, so the fixture sets them before each test. A control has to be updated
 * before drawing it shows anything of its children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "foundation/state/GameData.h"
#include "menus/controlkit/GUIButtonControl.h"
#include "menus/controlkit/GUILabelControl.h"
#include "menus/controlkit/GUIScrollViewControl.h"
#include "runner/InputManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::GuiRect;

void ExpectRect(const GuiRect& actual, const GuiRect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// A child that counts the passes that reach it.
class CountingControl : public GUIControl {
public:
    // Does not pass the call on to the base class, so this control works as a leaf.
    void OnUpdate(const GuiRect& drawRect) override {
        ++updates;
        lastParent = drawRect;
    }
    void OnDraw(const GuiRect&) override { ++draws; }
    int updates = 0;
    int draws = 0;
    GuiRect lastParent;
};

class ControlKitTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // At 640 by 960 the scale factors are 1, which lets the other tests write plain pixel
        // values.
        Screen(640, 960);
        // Scroll views follow touches in this state and ignore them in the main menu, so the
        // scroll tests depend on it.
        GameData::GameState = GameState::MenuStatistics;
    }
    void TearDown() override {
        // The reset has to come first: DetectDimensions works from the current screen size, and
        // the test's size would otherwise stay in DrawingSettings for the next test.
        engine::Screen::Reset();
        DrawingSettings::DetectDimensions();
        EngineTest::TearDown();
    }
    static void Screen(int width, int height) {
        engine::Screen::SetSize(width, height);
        DrawingSettings::DetectDimensions();
    }
    // Runs `seconds` of frames, an update pass of `root` in each, as an owner would.
    void Passes(GUIControl& root, float seconds, const GuiRect& parent = {0, 0, 640, 960}) {
        // Rounded because 1/60 times 60 can land just under 1, and truncation would then run no
        // frame at all.
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            root.OnUpdate(parent);
        }
    }
    static engine::Touch Moved(float dy) {
        engine::Touch t;
        t.phase = engine::TouchPhase::Moved;
        t.deltaPosition = {0.0f, dy};
        t.deltaTime = 1.0f / 60.0f;
        return t;
    }

    engine::GuiStyle style;
};

TEST_F(ControlKitTest, RectanglesScaleByTheirScaleType) {
    const GuiRect r{10, 20, 100, 50};
    struct Case {
        int width, height;
        ZKScaleType type;
        GuiRect expected;
    };
    // Factors are taken against 640 by 960. At 1280 by 960 the width factor is 2 and the height
    // factor 1: Width doubles all four fields, Height leaves them alone, and Both doubles only x
    // and width, giving {20, 20, 200, 50}.
    const Case cases[] = {
        {1280, 1920, ZKScaleType::Both, {20, 40, 200, 100}}, {1280, 1920, ZKScaleType::NoScale, {10, 20, 100, 50}},
        {1280, 960, ZKScaleType::Width, {20, 40, 200, 100}}, {1280, 960, ZKScaleType::Height, {10, 20, 100, 50}},
        {1280, 960, ZKScaleType::Both, {20, 20, 200, 50}},   {640, 1920, ZKScaleType::Height, {20, 40, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " type " << static_cast<int>(c.type));
        Screen(c.width, c.height);
        ExpectRect(GUIControl::ScaleRectByScaleType(r, c.type), c.expected);
        ExpectRect(GUIRectangleControl(r, c.type).ControlRectangle(), c.expected);
    }
}

TEST_F(ControlKitTest, AnchoredControlsSitInsideTheirParent) {
    GUIControl root;
    // The anchor takes that share of the free space: (400 - 100) * 0.5 = 150 and (200 - 50) * 0.5
    // = 75. The root owns the button; the returned pointer is only borrowed.
    auto* button = root.AddChild(std::make_unique<GUIButtonControl>(style, "Go", GuiRect{0, 0, 100, 50}, nullptr,
                                                                    ZKScaleType::NoScale, glm::vec2(0.5f, 0.5f)));
    auto* label =
        button->AddChild(std::make_unique<GUILabelControl>("Hi", GuiRect{5, 5, 20, 10}, style, ZKScaleType::NoScale));
    // A negative size is measured back from the parent's: 400 - 20 = 380 wide and 200 - 20 = 180
    // high.
    auto* frame = root.AddChild(std::make_unique<GUIRectangleControl>(GuiRect{10, 10, -20, -20}, ZKScaleType::NoScale));
    root.OnUpdate(GuiRect{0, 0, 400, 200});
    ExpectRect(button->DrawRectangle(), {150, 75, 100, 50});
    // The label lays out in its parent button's rectangle.
    ExpectRect(label->DrawRectangle(), {155, 80, 20, 10});
    ExpectRect(frame->DrawRectangle(), {10, 10, 380, 180});
}

TEST_F(ControlKitTest, ChildrenAddedDuringAPassAndTreesNotYetUpdatedWait) {
    GUIControl root;
    auto* first = root.AddChild(std::make_unique<CountingControl>());
    root.OnDraw(GuiRect{});
    EXPECT_EQ(first->draws, 0) << "drawn before its first update";
    root.OnUpdate(GuiRect{});
    // Added after the update pass, so the draw that follows must still use the old child count.
    // This keeps a control from being drawn before it has been laid out.
    auto* late = root.AddChild(std::make_unique<CountingControl>());
    root.OnDraw(GuiRect{});
    EXPECT_EQ(first->draws, 1);
    EXPECT_EQ(late->draws, 0) << "not counted by the last update";
    root.OnUpdate(GuiRect{});
    root.OnDraw(GuiRect{});
    EXPECT_EQ(late->draws, 1);
}

TEST_F(ControlKitTest, InactiveLabelsHideTheirChildrenAndInactiveButtonsDoNot) {
    GUILabelControl label("Hi", GuiRect{0, 0, 50, 20}, style, ZKScaleType::NoScale);
    GUIButtonControl button(style, "Go", GuiRect{0, 0, 50, 20}, nullptr, ZKScaleType::NoScale);
    auto* underLabel = label.AddChild(std::make_unique<CountingControl>());
    auto* underButton = button.AddChild(std::make_unique<CountingControl>());
    const GuiRect screen{0, 0, 640, 960};
    // Both trees are updated while active; without this pass neither would draw its children, and
    // the zero for the label would prove nothing.
    label.OnUpdate(screen);
    button.OnUpdate(screen);
    label.SetActive(false);
    button.SetActive(false);
    label.OnDraw(screen);
    button.OnDraw(screen);
    EXPECT_EQ(underLabel->draws, 0);
    EXPECT_EQ(underButton->draws, 1);
}

TEST_F(ControlKitTest, AnActivatedButtonBouncesInAndSettlesAtFullSize) {
    GUIButtonControl button(style, "Go", GuiRect{0, 0, 100, 50}, nullptr, ZKScaleType::NoScale);
    button.SetActiveRecursively(true);
    EXPECT_FLOAT_EQ(button.CurrentScale(), 0.0f);
    bool reachedFull = false;
    float lowestAfterFull = 1.0f;
    for (int f = 0; f < 180; ++f) {
        Passes(button, 1.0f / 60.0f);
        if (button.CurrentScale() >= 1.0f) reachedFull = true;
        // Tracked only after full size is reached, so that the climb from 0 does not pass for the
        // bounce.
        if (reachedFull) lowestAfterFull = std::min(lowestAfterFull, button.CurrentScale());
    }
    EXPECT_TRUE(reachedFull);
    EXPECT_LT(lowestAfterFull, 0.99f) << "it bounces back from full size";
    EXPECT_NEAR(button.CurrentScale(), 1.0f, 0.02f);
}

TEST_F(ControlKitTest, APulsingButtonSwingsBetweenItsTwoSizes) {
    GUIButtonControl button(style, "Go", GuiRect{0, 0, 100, 50}, nullptr, ZKScaleType::NoScale);
    button.Pulsing = true;
    Passes(button, 0.25f);
    // The scale shrinks by 0.3 a second, so a quarter of a second takes it from 1 to 0.925.
    EXPECT_NEAR(button.CurrentScale(), 1.0f - 0.25f * 0.3f, 0.01f);
    Passes(button, 0.3f);
    // After 0.55 s a straight fall would have reached 0.835, below the lower limit of 0.85, so the
    // direction must have flipped.
    EXPECT_TRUE(button.PulseUp) << "turned at 0.85";
    float lowest = 1.0f;
    // Four seconds, at about one second for a swing down and back, cover several turns at both
    // ends.
    for (int f = 0; f < 240; ++f) {
        Passes(button, 1.0f / 60.0f);
        lowest = std::min(lowest, button.CurrentScale());
        EXPECT_LE(button.CurrentScale(), 1.0f);
    }
    EXPECT_NEAR(lowest, 0.85f, 0.01f);
}

class ScrollViewTest : public ControlKitTest {
protected:
    void SetUp() override {
        ControlKitTest::SetUp();
        // Must exist before a test builds its view, because the view subscribes to these events on
        // construction.
        input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
        // A frame has run, so touches are measured against a frame time.
        Frames(1);
    }
    InputManager* input = nullptr;
};

TEST_F(ScrollViewTest, AFlickMovesAtMostOneStepAndSlowsToAStopAfterRelease) {
    GUIScrollViewControl view(GuiRect{0, 0, 300, 200}, GuiRect{0, 0, 300, 2000}, ZKScaleType::NoScale);
    input->TouchBegin.Invoke(input, engine::Touch{});
    // A move scrolls by 1.5 times its distance: 80 / 1.5 asks for a step of 80, which is cut to
    // the limit of 50.
    input->TouchMoved.Invoke(input, Moved(80.0f / 1.5f));
    EXPECT_FLOAT_EQ(view.ScrollPosition.y, 50.0f);
    input->TouchEnded.Invoke(input, engine::Touch{});
    Passes(view, 0.5f);
    // The flick leaves a velocity of 50 that falls by 40 a second, so 30 remains after half a
    // second. The tolerance of 0.7 allows for one frame's fall, 40 / 60 = 0.67.
    EXPECT_NEAR(view.CurrentScrollVelocity(), 50.0f - 0.5f * 40.0f, 0.7f);
    Passes(view, 1.0f);
    // The fall would pass zero after 1.25 s. The velocity is held at exactly 0 there, or the view
    // would start to scroll backwards.
    EXPECT_EQ(view.CurrentScrollVelocity(), 0.0f);
    const float rest = view.ScrollPosition.y;
    Passes(view, 0.5f);
    EXPECT_EQ(view.ScrollPosition.y, rest);
    EXPECT_FALSE(view.IsScrollAtTop());
}

TEST_F(ScrollViewTest, ContentShorterThanTheViewIsHeldAboveTheTop) {
    GUIScrollViewControl view(GuiRect{0, 0, 300, 200}, GuiRect{0, 0, 300, 120}, ZKScaleType::NoScale);
    view.OnUpdate(GuiRect{0, 0, 640, 960});
    // The furthest scroll is content height minus view height, 120 - 200 = -80. With no room to
    // move, that position counts as top and bottom at once.
    EXPECT_FLOAT_EQ(view.ScrollPosition.y, -80.0f);
    EXPECT_TRUE(view.IsScrollAtTop());
    EXPECT_TRUE(view.IsScrollAtBottom());
}

TEST_F(ScrollViewTest, ALostPositionStartsAgainAtTheTop) {
    GUIScrollViewControl view(GuiRect{0, 0, 300, 200}, GuiRect{0, 0, 300, 2000}, ZKScaleType::NoScale);
    // NaN fails every ordered comparison, so a plain range limit need not catch it and the view
    // has to recover by itself.
    view.ScrollPosition = {0.0f, std::numeric_limits<float>::quiet_NaN()};
    view.OnUpdate(GuiRect{0, 0, 640, 960});
    EXPECT_EQ(view.ScrollPosition, glm::vec2(0.0f));
    // A move reported with no time since the touch's last change scrolls as one frame's.
    engine::Touch still = Moved(10.0f);
    still.deltaTime = 0.0f;
    input->TouchMoved.Invoke(input, still);
    EXPECT_FLOAT_EQ(view.ScrollPosition.y, 15.0f);
}

TEST_F(ScrollViewTest, TouchesMoveItOnlyOnTheStatisticsScreen) {
    GUIScrollViewControl view(GuiRect{0, 0, 300, 200}, GuiRect{0, 0, 300, 2000}, ZKScaleType::NoScale);
    GameData::GameState = GameState::MainMenu;
    // On the statistics screen this move would scroll by 20 * 1.5 = 30, so a position of 0 shows
    // that the touch was ignored.
    input->TouchMoved.Invoke(input, Moved(20.0f));
    EXPECT_EQ(view.ScrollPosition.y, 0.0f);
}

TEST_F(ScrollViewTest, ADestroyedViewGivesUpItsTouchSubscriptions) {
    auto view =
        std::make_unique<GUIScrollViewControl>(GuiRect{0, 0, 300, 200}, GuiRect{0, 0, 300, 2000}, ZKScaleType::NoScale);
    EXPECT_EQ(input->TouchBegin.Count() + input->TouchMoved.Count() + input->TouchEnded.Count(), 3u);
    view.reset();
    EXPECT_EQ(input->TouchBegin.Count() + input->TouchMoved.Count() + input->TouchEnded.Count(), 0u);
    // Events raised after the view is gone must reach nobody, since a leftover handler would run
    // on freed memory.
    input->TouchBegin.Invoke(input, engine::Touch{});
    input->TouchMoved.Invoke(input, Moved(20.0f));
}

}  // namespace
