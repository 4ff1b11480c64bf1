/*
 * Checks how touches and keys become swipes, taps and double taps in both detectors of the input
 * manager: the one that sums movement in pixels and the swipe controller, which measures in world
 * units before the camera. Make builds a manager for one detector and records the events it
 * raises. Touches come either from a timed script played through the engine's input, or frame by
 * frame through Feed, where the exact phase and movement matter. Further tests check that touches
 * claimed by a button or begun on a GUI window raise no gesture, and that typed keys do not steer.
 * Tests that loop destroy the manager before making the next, so that one manager at a time
 * records events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "runner/InputManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::Touch;
using engine::TouchPhase;
using Direction = Swipe::SwipeDirection;

// An input manager whose touches the test hands it frame by frame, when it feeds any.
class FedInputManager : public InputManager {
public:
    // While false, the engine's own touches pass through, which the scripted tests rely on.
    bool feeding = false;
    std::vector<Touch> touches;
    int CurrentTouchCount() const override {
        return feeding ? static_cast<int>(touches.size()) : InputManager::CurrentTouchCount();
    }
    Touch CurrentTouch(int index) const override {
        // With at, a wrong index throws instead of reading past the list.
        return feeding ? touches.at(static_cast<std::size_t>(index)) : InputManager::CurrentTouch(index);
    }
};

// Claims finger 0 on the frame its touch begins, as a UI button under it would.
class Claimer : public engine::Behaviour {
public:
    // Claims whatever touch begins in this frame, by its own finger id, so scripted swipes and
    // taps are all taken.
    void Update() override {
        for (int i = 0; i < engine::Input::TouchCount(); ++i) {
            const Touch t = engine::Input::GetTouch(i);
            if (t.phase == TouchPhase::Began) engine::Input::ClaimTouch(t.fingerId);
        }
    }
};

class InputManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::Reset();
        engine::Input::Init();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        // The tag marks this as the main camera, in front of which the swipe controller measures.
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();  // 60 degrees: 0.1 units at depth 2 is about 41.6 px of 960
    }
    void TearDown() override {
        // Input is shut down before the engine fixture it was started on.
        engine::Input::Shutdown();
        EngineTest::TearDown();
    }

    FedInputManager* Make(bool summedMovement, int screenHeight = 960, bool claimTouches = false) {
        // The screen size is set before the manager exists, because the pixel thresholds are
        // worked out from the height on its first frame.
        engine::Screen::SetSize(540, screenHeight);
        if (claimTouches) engine::GameObject::Create("Button")->AddComponent<Claimer>();
        manager = engine::GameObject::Create("InputManager")->AddComponent<FedInputManager>();
        // Chosen before the first frame; true picks the summed-movement detector, false the swipe
        // controller.
        manager->useSwipeMethod1 = summedMovement;
        manager->TouchSwipe.Add([this](InputManager* sender, Direction d) {
            // The handlers compare with the latest manager, so an earlier one has to be destroyed
            // before Make is called again in the same test.
            EXPECT_EQ(sender, manager);
            swipes.push_back(d);
            // Kept to tell a swipe raised during the move from one raised after the finger has
            // left, when the count would be 0.
            swipeTouchCounts.push_back(engine::Input::TouchCount());
        });
        manager->TouchTap.Add([this](InputManager*, Touch) { ++taps; });
        manager->TouchDoubleTap.Add([this](InputManager*, Touch) {
            ++doubleTaps;
            doubleTapFrames.push_back(frame);
        });
        manager->TouchBegin.Add([this](InputManager*, Touch t) { raw.push_back(t.phase); });
        manager->TouchMoved.Add([this](InputManager*, Touch t) { raw.push_back(t.phase); });
        manager->TouchEnded.Add([this](InputManager*, Touch t) { raw.push_back(t.phase); });
        return manager;
    }
    void Play(const std::string& script) {
        std::string error;
        // A script that does not parse fails the test with the parser's message, instead of
        // playing nothing and passing where no event is expected.
        ASSERT_TRUE(engine::Input::LoadScript(script, &error)) << error;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // Counted here so that a double tap can be dated by its frame.
            ++frame;
        }
    }
    // One frame with these touches in place of the engine's.
    void Feed(std::vector<Touch> touches) {
        // Stays on, so later frames show the last fed touches until Feed is called again; an empty
        // list lifts all fingers.
        manager->feeding = true;
        manager->touches = std::move(touches);
        Run(1);
    }
    // The position and the movement are given apart: the summed detector adds up deltaPosition,
    // while the swipe controller compares positions.
    static Touch At(TouchPhase phase, glm::vec2 position, glm::vec2 delta = {}, int tapCount = 1, int finger = 0) {
        Touch t;
        t.fingerId = finger;
        t.phase = phase;
        t.position = position;
        t.deltaPosition = delta;
        t.tapCount = tapCount;
        return t;
    }

    FedInputManager* manager = nullptr;
    std::vector<Direction> swipes;
    std::vector<int> swipeTouchCounts;
    std::vector<TouchPhase> raw;
    std::vector<int> doubleTapFrames;
    int taps = 0;
    int doubleTaps = 0;
    int frame = 0;
};

// From 960 up the thresholds stay at 20. Below it the vertical one shrinks with the height, 20 *
// 480 / 960 = 10, while the horizontal one has steps of its own, 25 at 800 and 15 at 480. A value
// of 12 set by the scene is kept at 1280.
TEST_F(InputManagerTest, SummedMovementThresholdsFollowTheScreenHeightBelow960) {
    struct Case {
        int height;
        float sceneValue;  // 0: the default
        float x, y;
    } cases[] = {
        {1280, 0, 20, 20}, {960, 0, 20, 20}, {800, 0, 25, 20.0f * 800 / 960}, {480, 0, 15, 10}, {1280, 12, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        InputManager* m = Make(true, c.height);
        // Set before the first frame, as a scene would do it, so the manager sees values that are
        // not its defaults.
        if (c.sceneValue > 0) m->MinXSwipeDelta = m->MinYSwipeDelta = c.sceneValue;
        Run(1);
        EXPECT_FLOAT_EQ(m->MinXSwipeDelta, c.x);
        EXPECT_FLOAT_EQ(m->MinYSwipeDelta, c.y);
        engine::Destroy(m->gameObject());
        // One more frame lets the destruction take effect before the next manager is made.
        Run(1);
    }
}

TEST_F(InputManagerTest, DetectSwipeTruncatesToWholePixelsAndTheVerticalAxisWinsTies) {
    struct Case {
        int height;
        float x, y;
        Direction expected;
    } cases[] = {
        {960, 20.9f, 3, Direction::None},     // 20 does not exceed 20
        {960, 21, 3, Direction::Right},       {960, -21, 3, Direction::Left},
        {960, 25.5f, -25.9f, Direction::Down},  // 25 against 25: a tie
        {960, 21, 21, Direction::Up},         {960, 3, 20.9f, Direction::None},
        {960, 3, -21, Direction::Down},       {960, 0, 0, Direction::None},
        {800, 25.9f, 0, Direction::None},     {800, -26, 0, Direction::Left},
        {800, 0, 16.9f, Direction::None},     {800, 0, 17, Direction::Up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + ": " + std::to_string(c.x) + ", " + std::to_string(c.y));
        InputManager* m = Make(true, c.height);
        // The thresholds are fitted to the screen on the first frame, so DetectSwipe is called
        // after it.
        Run(1);
        EXPECT_EQ(m->DetectSwipe(c.x, c.y), c.expected);
        engine::Destroy(m->gameObject());
        Run(1);
    }
}

TEST_F(InputManagerTest, SummedMovementRaisesOneSwipePerTouchDuringTheMove) {
    Make(true);
    // Two swipes of half a second: 300 pixels to the right, then 400 up from the first second on.
    Play("0 swipe 100 500 400 500 0.5\n1.0 swipe 200 200 200 600 0.5");
    Run(30);
    ASSERT_EQ(swipes, std::vector<Direction>{Direction::Right});
    EXPECT_EQ(swipeTouchCounts.front(), 1) << "raised while the finger is still down";
    // Together that makes 100 frames, past the end of the second swipe at 1.5 s.
    Run(70);
    EXPECT_EQ(swipes, (std::vector<Direction>{Direction::Right, Direction::Up}));
    EXPECT_EQ(manager->SwipeDataAvailable(), 0);
    EXPECT_EQ(taps, 0) << "the summed-movement detector raises no taps";
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw.front(), TouchPhase::Began);
    EXPECT_EQ(raw.back(), TouchPhase::Ended);
}

TEST_F(InputManagerTest, SummedMovementOfAShortTouchQueuesANoneThatRaisesNothing) {
    Make(true);
    Feed({At(TouchPhase::Began, {100, 100})});
    Feed({At(TouchPhase::Moved, {110.9f, 103}, {10.9f, 3})});
    // The movement adds up to 10.9 + 10.0 = 20.9, which is cut to 20 and does not exceed the
    // threshold.
    Feed({At(TouchPhase::Moved, {120.9f, 103}, {10.0f, 0})});
    EXPECT_TRUE(swipes.empty()) << "20.9 pixels do not exceed 20";
    Feed({At(TouchPhase::Ended, {120.9f, 103})});
    EXPECT_TRUE(swipes.empty());
    EXPECT_EQ(manager->SwipeDataAvailable(), 0) << "the None is used up by the drain";
    // The next touch is tracked from zero again.
    Feed({At(TouchPhase::Began, {100, 100})});
    // The short touch had moved 3 up. Had that been kept, this would sum to -18 and raise no
    // swipe.
    Feed({At(TouchPhase::Moved, {100, 79}, {0, -21})});
    EXPECT_EQ(swipes, std::vector<Direction>{Direction::Down});
}

TEST_F(InputManagerTest, SummedMovementFollowsOnlyTheFirstFinger) {
    Make(true);
    // The finger ids are 3 and 4, so the first finger cannot be found by assuming id 0.
    Feed({At(TouchPhase::Began, {100, 100}, {}, 1, 3), At(TouchPhase::Began, {300, 300}, {}, 1, 4)});
    Feed({At(TouchPhase::Stationary, {100, 100}, {}, 1, 3), At(TouchPhase::Moved, {360, 300}, {60, 0}, 1, 4)});
    EXPECT_TRUE(swipes.empty());
    // The second finger has now moved 120 pixels to the right, far more than the first, yet only
    // the first finger's 40 upwards count.
    Feed({At(TouchPhase::Moved, {100, 140}, {0, 40}, 1, 3), At(TouchPhase::Moved, {420, 300}, {60, 0}, 1, 4)});
    EXPECT_EQ(swipes, std::vector<Direction>{Direction::Up});
}

TEST_F(InputManagerTest, SummedMovementLocksOutDoubleTapsForHalfASecond) {
    Make(true);
    // The tap at 0.2 is a double tap and locks further ones until 0.7. The taps at 0.4 and 0.6
    // fall inside that time, and the one at 0.8 pairs with 0.6 after it.
    Play("0 tap 100 100\n0.2 tap 100 100\n0.4 tap 100 100\n0.6 tap 100 100\n0.8 tap 100 100");
    Run(60);
    EXPECT_EQ(doubleTaps, 2);
    ASSERT_EQ(doubleTapFrames.size(), 2u);
    EXPECT_NEAR(doubleTapFrames[0] / 60.0, 0.2, 0.05);
    EXPECT_NEAR(doubleTapFrames[1] / 60.0, 0.8, 0.05);
    EXPECT_TRUE(manager->HasDoubleTapped());
    EXPECT_FALSE(manager->HasDoubleTapped()) << "reading clears it";
}

TEST_F(InputManagerTest, SwipeControllerMeasuresInWorldUnitsInFrontOfTheCamera) {
    // The limit of 0.1 units is about 41.6 pixels here: 60 pixels make about 0.144 units and pass,
    // 30 make 0.072 and do not.
    struct Case {
        glm::vec2 to;
        Direction expected;  // None: a tap
    } cases[] = {
        {{160, 500}, Direction::Right}, {{40, 500}, Direction::Left},  {{100, 560}, Direction::Up},
        {{100, 440}, Direction::Down},  {{150, 550}, Direction::Up},   // a diagonal tie goes to the vertical axis
        {{130, 500}, Direction::None},  {{100, 470}, Direction::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.to.x) + ", " + std::to_string(c.to.y));
        swipes.clear();
        taps = 0;
        Make(false);
        Feed({At(TouchPhase::Began, {100, 500})});
        // Carries no movement of its own, as this detector measures from the start point to the
        // present one.
        Feed({At(TouchPhase::Moved, c.to)});
        if (c.expected != Direction::None) {
            EXPECT_EQ(swipes, std::vector<Direction>{c.expected}) << "found during the move";
        } else {
            EXPECT_TRUE(swipes.empty());
        }
        // Another 200 pixels upwards. Where a swipe was already found it must not raise a second;
        // the two short cases now pass the limit and raise their first. So all cases end with one
        // swipe and no tap.
        Feed({At(TouchPhase::Moved, c.to + glm::vec2(0, 200))});
        Feed({At(TouchPhase::Ended, c.to + glm::vec2(0, 200))});
        EXPECT_EQ(swipes.size(), 1u) << "one swipe per touch";
        EXPECT_EQ(taps, 0);
        engine::Destroy(manager->gameObject());
        Run(1);
    }
}

TEST_F(InputManagerTest, SwipeControllerTapsAndDoubleTapsWithinThreeTenthsOfASecond) {
    Make(false);
    // The gaps are 0.2, 0.2, 0.6 and 0.4 s. Unlike the summed-movement detector this one has no
    // lock, so the third tap makes a double tap with the second.
    Play("0.5 tap 100 100\n0.7 tap 100 100\n0.9 tap 100 100\n1.5 tap 100 100\n1.9 tap 100 100");
    Run(130);
    EXPECT_EQ(taps, 5);
    EXPECT_EQ(doubleTaps, 2) << "the second and third taps; the last two are 0.4 s apart";
}

TEST_F(InputManagerTest, SwipeControllerTheFirstTapOfALaunchIsNeverADoubleTap) {
    Make(false);
    // A tap right at the start would lie within 0.3 s of a last-tap time of zero, so having had no
    // tap yet must be told apart from a tap at zero.
    Play("0 tap 100 100");
    Run(5);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(doubleTaps, 0);
}

TEST_F(InputManagerTest, SwipeControllerACancelledShortTouchRaisesNoTap) {
    Make(false);
    Feed({At(TouchPhase::Began, {100, 100})});
    // Moves the same 2 pixels as the touch that does tap below, so the phase alone makes the
    // difference.
    Feed({At(TouchPhase::Canceled, {102, 100})});
    Feed({});
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(swipes.empty());
    Feed({At(TouchPhase::Began, {100, 100})});
    Feed({At(TouchPhase::Ended, {102, 100})});
    EXPECT_EQ(taps, 1);
}

TEST_F(InputManagerTest, SwipeControllerDoesNotCarryAGestureOverToAnotherFinger) {
    Make(false);
    Feed({At(TouchPhase::Began, {100, 100}, {}, 1, 0), At(TouchPhase::Began, {400, 400}, {}, 1, 1)});
    // The first finger lifts while the second stays, so from the next frame the second is the only
    // touch and takes the first place in the list.
    Feed({At(TouchPhase::Ended, {100, 100}, {}, 1, 0), At(TouchPhase::Stationary, {400, 400}, {}, 1, 1)});
    // Measured from the first finger's start this would be about 300 pixels on both axes, far
    // beyond a swipe.
    Feed({At(TouchPhase::Moved, {400, 402}, {0, 2}, 1, 1)});
    EXPECT_TRUE(swipes.empty()) << "the second finger's point is not measured against the first's start";
    EXPECT_EQ(taps, 1);
}

TEST_F(InputManagerTest, ATouchClaimedByAButtonIsNeverASwipeOrATap) {
    for (bool summed : {false, true}) {
        SCOPED_TRACE(summed ? "summed movement" : "swipe controller");
        swipes.clear();
        raw.clear();
        taps = doubleTaps = 0;
        Make(summed, 960, true);
        // The same gestures would give a swipe and a double tap if nothing claimed them.
        Play("0 swipe 100 500 400 500 0.3\n0.6 tap 100 100\n0.7 tap 100 100");
        Run(60);
        EXPECT_TRUE(swipes.empty());
        EXPECT_EQ(taps, 0);
        EXPECT_EQ(doubleTaps, 0);
        // Claiming a touch stops the gestures but not the raw begin, move and end events, which
        // are checked for the summed detector.
        if (summed) {
            EXPECT_FALSE(raw.empty()) << "scrolling widgets still see the raw touches";
        }
        engine::Destroy(manager->gameObject());
        Run(1);
    }
}

// An editor window over the left half of the screen, with a text field at its top.
class GuiPanel : public engine::Behaviour {
public:
    engine::GuiRect rect{0, 0, 270, 960};
    std::string text;
    void OnGUI() override {
        engine::Gui::BeginWindow(1, "Panel", rect, {.titleBar = false});
        engine::Gui::TextField(engine::GuiRect{10, 10, 200, 30}, text);
        engine::Gui::EndWindow();
    }
};

TEST_F(InputManagerTest, ATouchThatBeginsOnAGuiWindowIsNeverASwipeOrATap) {
    engine::GameObject::Create("Editor")->AddComponent<GuiPanel>();
    for (bool summed : {false, true}) {
        SCOPED_TRACE(summed ? "summed movement" : "swipe controller");
        swipes.clear();
        taps = doubleTaps = 0;
        Make(summed);
        // Lets the window be drawn before the first touch, so that there is something for the
        // touch to begin on.
        Run(2);
        // The swipe begins at x 100 inside the window and ends at 400 outside it; the place where
        // it begins decides.
        Play("0 swipe 100 500 400 500 0.3\n0.6 tap 100 100\n0.7 tap 100 100");
        Run(60);
        EXPECT_TRUE(swipes.empty());
        EXPECT_EQ(taps, 0);
        EXPECT_EQ(doubleTaps, 0);
        // Begins at x 300, beyond the window's right edge at 270.
        Play("0 swipe 300 500 500 500 0.3");
        Run(30);
        EXPECT_EQ(swipes, (std::vector<Direction>{Direction::Right})) << "beside the window the runner swipes";
        engine::Destroy(manager->gameObject());
        Run(1);
    }
}

TEST_F(InputManagerTest, KeysTypedIntoAGuiTextFieldAreNotSwipes) {
    engine::GameObject::Create("Editor")->AddComponent<GuiPanel>();
    Make(false);
    Run(2);
    // Touch heights count from the bottom and GUI heights from the top: y 930 of 960 is 30 from
    // the top, within the field's 10 to 40. The tap gives the field the focus before the keys are
    // pressed, so they go to the text.
    Play("0 tap 100 930\n0.2 key press LeftArrow\n0.3 key press Space");
    Run(30);
    EXPECT_TRUE(swipes.empty());
    EXPECT_EQ(taps, 0);
}

TEST_F(InputManagerTest, ArrowKeysSwipeAndTheSpaceBarTaps) {
    for (bool summed : {false, true}) {
        SCOPED_TRACE(summed ? "summed movement" : "swipe controller");
        swipes.clear();
        taps = doubleTaps = 0;
        Make(summed);
        // The spaces at 0.5 and 0.7 are 0.2 s apart and make one double tap; the one at 1.5 comes
        // too late for another.
        Play("0 key press LeftArrow\n0.1 key press UpArrow\n0.2 key press RightArrow\n0.3 key press DownArrow\n"
             "0.5 key press Space\n0.7 key press Space\n1.5 key press Space");
        Run(120);
        EXPECT_EQ(swipes,
                  (std::vector<Direction>{Direction::Left, Direction::Up, Direction::Right, Direction::Down}));
        // The space bar taps in both detectors, although touches raise no taps in the
        // summed-movement one.
        EXPECT_EQ(taps, 3);
        EXPECT_EQ(doubleTaps, 1);
        engine::Destroy(manager->gameObject());
        Run(1);
    }
}

}  // namespace
