/*
 * Plays scripts through Input one frame at a time and checks the touches, keys, text, wheel and
 * tilt that game code would read. Loading a script only queues its commands; each frame polls once
 * and delivers those that have come due, so results are read after Frames. Edges such as Began or
 * a key going down last a single frame. The InputState tests leave scripts out and drive the raw
 * state with times of their own, placing events between BeginPoll and EndPoll.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/detail/InputState.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

class InputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        Input::Init();
    }
    void TearDown() override {
        // Goes first, in the reverse of the order in SetUp.
        Input::Shutdown();
        EngineTest::TearDown();
    }
    void Play(const std::string& script) {
        std::string error;
        // Times in a script count from its loading, so one test can play several that each start
        // at 0. A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(Input::LoadScript(script, &error)) << error;
    }
    // Runs frames until `seconds` of fixed steps have passed, noting every touch seen.
    std::vector<Touch> Record(double seconds) {
        std::vector<Touch> seen;
        // The added half rounds to the nearest frame, so a product just under a whole number does
        // not lose one; 0.3 s is 18 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            Frames(1);
            // A finger that stays down adds an entry in every frame.
            for (int t = 0; t < Input::TouchCount(); ++t) seen.push_back(Input::GetTouch(t));
        }
        return seen;
    }
    static std::vector<TouchPhase> Phases(const std::vector<Touch>& touches) {
        std::vector<TouchPhase> out;
        for (const auto& t : touches) out.push_back(t.phase);
        return out;
    }
};

TEST_F(InputTest, ATapIsSeenBeganThenEndedOnTheNextFrame) {
    Play("0.5 tap 100 200");
    // Nothing before its time: the first 30 frames poll at 0 .. 29/60 seconds.
    auto before = Record(30.0 / 60.0);
    EXPECT_TRUE(before.empty());
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 200));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "finger 0 is the mouse too";
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0.0f));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frames(1);
    // An ended touch is listed for its one frame and is gone in the next.
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::ScriptFinished());
    // No touch exists here, so Began is merely the default phase. Callers must go by TouchCount
    // and not by the phase.
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Began) << "out of range gives a default touch";
}

TEST_F(InputTest, QuickTapsAtOnePlaceCountUpAndOthersStartAgain) {
    // A run needs taps close in both time and place: 0.2 s and a few pixels apart they count on,
    // while 0.6 s or 200 pixels each way start again at 1.
    struct Case {
        const char* script;
        std::vector<int> counts;
    } cases[] = {
        {"0 tap 100 100\n0.2 tap 104 98\n0.4 tap 100 100", {1, 2, 3}},
        {"0 tap 100 100\n0.6 tap 100 100", {1, 1}},            // too slow
        {"0 tap 100 100\n0.2 tap 300 300", {1, 1}},            // too far apart
        {"0 swipe 100 100 100 400 0.1\n0.2 tap 100 400", {1, 1}},  // a swipe is not a tap
    };
    for (const auto& c : cases) {
        Play(c.script);
        std::vector<int> counts;
        for (const Touch& t : Record(1.0)) {
            // The count is set when the finger goes down, so it is read there, once for each
            // touch.
            if (t.phase == TouchPhase::Began) counts.push_back(t.tapCount);
        }
        EXPECT_EQ(counts, c.counts) << c.script;
    }
}

TEST_F(InputTest, ASwipeMovesFromItsStartToItsEndAndItsDeltasAddUp) {
    Play("0 swipe 270 600 270 300 0.1");
    // Eighteen frames, well past the swipe's 0.1 s, so the end is sure to be recorded.
    const auto seen = Record(0.3);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front().phase, TouchPhase::Began);
    EXPECT_EQ(seen.front().position, glm::vec2(270, 600));
    EXPECT_EQ(seen.back().phase, TouchPhase::Ended);
    EXPECT_EQ(seen.back().position, glm::vec2(270, 300));
    glm::vec2 travelled(0.0f);
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i].phase, TouchPhase::Moved) << i;
    for (const auto& t : seen) travelled += t.deltaPosition;
    // The deltas must add up to the whole path, from 600 down to 300, with no step lost or counted
    // twice.
    EXPECT_EQ(travelled, glm::vec2(0, -300));
    // 0.1 s at 60 frames a second: began, five moves, ended.
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(InputTest, AHeldFingerIsStationaryAndTwoFingersGetTheirOwnIds) {
    // The first finger is down until 0.5 s, so the tap at 0.1 s cannot have id 0 and takes the
    // next free one, 1.
    Play("0 hold 50 50 0.5\n0.1 tap 400 400");
    std::vector<int> second;
    bool stationary = false;
    for (const Touch& t : Record(0.6)) {
        if (t.fingerId == 0 && t.phase == TouchPhase::Stationary) stationary = true;
        if (t.fingerId == 1) second.push_back(static_cast<int>(t.phase));
        if (t.fingerId == 1) {
            EXPECT_EQ(t.position, glm::vec2(400, 400));
        }
    }
    EXPECT_TRUE(stationary);
    // The whole list is compared, so the second finger must begin once and end once however long
    // the first one rests.
    EXPECT_EQ(second, (std::vector<int>{static_cast<int>(TouchPhase::Began), static_cast<int>(TouchPhase::Ended)}));
}

TEST_F(InputTest, KeysGoDownAndUpOnFrameEdgesAndChordsWork) {
    Play("0 key down LeftShift\n0.1 key press P\n0.3 key up LeftShift");
    int chords = 0, pDown = 0, pUp = 0, shiftUp = 0;
    // Half a second, which covers the last command at 0.3 s.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        if (Input::GetKey(KeyCode::LeftShift) && Input::GetKeyDown(KeyCode::P)) ++chords;
        // A bool adds 0 or 1, so each total is the number of frames in which the edge was seen.
        pDown += Input::GetKeyDown(KeyCode::P);
        pUp += Input::GetKeyUp(KeyCode::P);
        shiftUp += Input::GetKeyUp(KeyCode::LeftShift);
        if (i == 0) {
            EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
            EXPECT_TRUE(Input::AnyKeyDown());
        }
        if (i == 1) {
            EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
            EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftShift)) << "down lasts one frame";
        }
    }
    // Shift is held from 0 to 0.3 s and P goes down at 0.1 s, so both are true in one frame.
    EXPECT_EQ(chords, 1);
    EXPECT_EQ(pDown, 1);
    EXPECT_EQ(pUp, 1) << "a press within one poll still releases, a frame later";
    EXPECT_EQ(shiftUp, 1);
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, StartingInputAgainStillPollsOncePerFrame) {
    // SetUp has started input already, which makes this the repeated start under test.
    Input::Init();
    Play("0 key down A");
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A)) << "a second poll in the frame would have eaten the edge";
}

TEST_F(InputTest, ClaimedTouchesStayClaimedUntilTheyEnd) {
    Play("0 hold 10 10 0.1\n0.3 hold 10 10 0.1");
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::IsTouchClaimed(0));
    Input::ClaimTouch(0);
    Input::ClaimTouch(7);  // no such finger: nothing to claim
    // Four frames in all, the last polled at 0.05 s, so the first hold of 0.1 s is still down.
    Frames(3);
    EXPECT_TRUE(Input::IsTouchClaimed(0));
    EXPECT_FALSE(Input::IsTouchClaimed(7));
    // Eighteen more frames bring the last poll to 21/60 = 0.35 s, inside the second hold, which
    // began at 0.3 s.
    Record(0.3);
    // The next touch reuses finger 0 and belongs to nobody.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::IsTouchClaimed(0));
}

TEST_F(InputTest, ATouchBeginningOnTheOverlayIsClaimedBeforeAnythingReadsIt) {
    // The overlay covers the left edge of the screen.
    Input::SetOverlayHitTest([](const glm::vec2& p) { return p.x < 100.0f; });
    Play("0 swipe 50 500 300 500 0.2\n0.5 swipe 200 500 50 500 0.2");
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Claimed within the poll itself: no GUI or game code has had a turn to call ClaimTouch.
    EXPECT_TRUE(Input::IsTouchClaimed(0));
    // At 0.1 s the swipe is half way, at x = 175, well outside the overlay's edge at 100.
    Frames(6);
    EXPECT_TRUE(Input::IsTouchClaimed(0)) << "moving off the overlay keeps the claim";
    // Brings the last poll to 30/60 = 0.5 s, the frame in which the second swipe begins at x =
    // 200.
    Record(0.4);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::IsTouchClaimed(0)) << "a touch that begins beside the overlay is the game's";
    Frames(6);
    EXPECT_FALSE(Input::IsTouchClaimed(0)) << "even when it moves onto it";
}

TEST_F(InputTest, ScriptsTypeTextAndTurnTheWheelForOneFrame) {
    // The three commands come due in the same poll, so text, wheel and key must all reach one
    // frame.
    Play("0 type New Segment 7\n0 scroll -3\n0 key down LeftCommand");
    Frames(1);
    EXPECT_EQ(Input::InputString(), "New Segment 7");
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), -3.0f);
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftCommand));
    Frames(1);
    // Text and wheel steps belong to the poll they arrived in; a reader that skips a frame misses
    // them.
    EXPECT_EQ(Input::InputString(), "");
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 0.0f);
}

TEST_F(InputTest, TiltIsZeroHeadlessUnlessAScriptTilts) {
    Play("0 key down RightArrow\n0.5 tilt 0.4");
    Frames(10);
    EXPECT_EQ(Input::Acceleration(), glm::vec3(0.0f)) << "arrow keys tilt only a desktop window";
    // Thirty more frames, the last polled at 39/60 = 0.65 s, past the tilt at 0.5 s.
    Record(0.5);
    EXPECT_FLOAT_EQ(Input::Acceleration().x, 0.4f);
}

TEST_F(InputTest, BadScriptsAreRefusedAndKeepWhatWasPlaying) {
    Play("0.1 tap 1 1");
    std::string error;
    // Refused because a tap takes two numbers.
    EXPECT_FALSE(Input::LoadScript("0.1 tap 1", &error));
    EXPECT_NE(error.find("line 1"), std::string::npos);
    EXPECT_FALSE(Input::LoadScriptFile("/nonexistent/script.txt", &error));
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
    // No frame has run, so the tap loaded first is still waiting. Had a refused script replaced or
    // cleared it, nothing would be left to play.
    EXPECT_FALSE(Input::ScriptFinished());
}

TEST_F(InputTest, ScriptFilesThatCannotBeReadAreRefusedNamingThem) {
    testsupport::TempFolder folder{"vellora-input"};
    const std::string directory = folder.Path().string();
    std::string error;
    EXPECT_FALSE(Input::LoadScriptFile(directory, &error)) << "a directory once played as an empty script";
    // The path stands in quotes in the message, so the test looks for it with them.
    EXPECT_NE(error.find("'" + directory + "'"), std::string::npos) << error;
    EXPECT_NE(error.find("directory"), std::string::npos) << error;
    // Opens, then fails to read, as a file on a failing disk would.
    EXPECT_FALSE(Input::LoadScriptFile("/proc/self/mem", &error));
    EXPECT_NE(error.find("'/proc/self/mem'"), std::string::npos) << error;
    const std::string file = (folder.Path() / "taps.txt").string();
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // read back. It starts with a byte order mark, which a file may have as well.
    std::ofstream(file) << "\xEF\xBB\xBF" "0 tap 1 2\n";
    EXPECT_TRUE(Input::LoadScriptFile(file, &error)) << error;
}

// So many commands at one time that anything slower than linear in them would not end.
TEST_F(InputTest, HundredsOfThousandsOfTouchesAtOneTimeEachGetTheirOwnFinger) {
    constexpr int count = 300000;
    std::string script;
    for (int i = 0; i < count; ++i) {
        script += i % 2 ? "0 tap " : "0 hold ";
        // Odd numbers are taps and even ones holds of 0.1 to 0.9 s, so all fingers go down
        // together but leave at different times.
        script += std::to_string(i % 1000) + " 100" + (i % 2 ? "\n" : " 0." + std::to_string(1 + i % 9) + "\n");
    }
    Play(script);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), count);
    std::vector<bool> taken(count, false);
    for (int i = 0; i < count; ++i) {
        const Touch t = Input::GetTouch(i);
        ASSERT_EQ(t.phase, TouchPhase::Began);
        // The range is tested first, so the index into `taken` is valid. As many touches as ids,
        // none used twice, means that every id from 0 to count - 1 is in use.
        ASSERT_TRUE(t.fingerId >= 0 && t.fingerId < count && !taken[static_cast<std::size_t>(t.fingerId)]) << t.fingerId;
        taken[static_cast<std::size_t>(t.fingerId)] = true;
    }
    int ended = 0;
    // An ended touch is listed for one frame, so ends are added up as they pass. The longest hold
    // is over after 0.9 s, or 54 frames; the limit of 60 ends the loop if the script never
    // finishes.
    for (int frame = 0; frame < 60 && !Input::ScriptFinished(); ++frame) {
        Frames(1);
        for (int i = 0; i < Input::TouchCount(); ++i) ended += Input::GetTouch(i).phase == TouchPhase::Ended;
    }
    // Should the script count as finished one poll before its last touches end, this frame still
    // collects them.
    Frames(1);
    for (int i = 0; i < Input::TouchCount(); ++i) ended += Input::GetTouch(i).phase == TouchPhase::Ended;
    // A touch that was lost, or that ended twice, would put the total off.
    EXPECT_EQ(ended, count);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    // Every finger is free again: the next touch is finger 0.
    Play("0 tap 5 5");
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // The lowest free id is given out again, not the one after the highest used.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

// The raw state the SDL pump feeds, driven the way a mouse and a touch screen would.
TEST(InputStateTest, TheLeftMouseButtonIsFingerZeroAndEventsWithinOnePollAreNotLost) {
    detail::InputState s;
    // Times are in seconds and given by the test, so nothing here depends on a real clock.
    s.BeginPoll(0.0);
    s.MouseMove({10, 20});
    s.MouseButton(0, true);
    s.MouseMove({15, 20});
    s.MouseButton(0, false);
    s.EndPoll();
    // Press, move and release all fell within one poll. The press is reported first, at the place
    // where it happened, and the rest waits for the next poll.
    ASSERT_EQ(s.Touches().size(), 1u);
    EXPECT_EQ(s.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(s.Touches()[0].position, glm::vec2(10, 20));
    EXPECT_TRUE(s.ButtonDown(0));
    s.BeginPoll(0.016);
    // A poll without events delivers what was held back: the end at (15, 20), with a delta of 15 -
    // 10 = 5.
    s.EndPoll();
    ASSERT_EQ(s.Touches().size(), 1u);
    EXPECT_EQ(s.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(s.Touches()[0].position, glm::vec2(15, 20));
    EXPECT_EQ(s.Touches()[0].deltaPosition, glm::vec2(5, 0));
    EXPECT_TRUE(s.ButtonUp(0));
    EXPECT_FALSE(s.Button(0));
}

TEST(InputStateTest, LosingFocusCancelsFingersAndReleasesKeys) {
    detail::InputState s;
    s.BeginPoll(0.0);
    s.FingerDown(detail::FingerSource::Screen, 77, {5, 5});
    s.KeyDown(KeyCode::Space);
    s.EndPoll();
    // What a lost window focus does: keys and fingers are let go within one poll, without any
    // release arriving from the device.
    s.BeginPoll(0.1);
    s.ReleaseAllKeys();
    s.CancelAllFingers();
    s.EndPoll();
    ASSERT_EQ(s.Touches().size(), 1u);
    // Canceled and not Ended, so a game can tell a lost finger from one that was lifted.
    EXPECT_EQ(s.Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_TRUE(s.KeyWentUp(KeyCode::Space));
    EXPECT_FALSE(s.Key(KeyCode::Space));
    // A fresh touch after a cancel is not counted as a second tap.
    s.BeginPoll(0.2);
    s.FingerDown(detail::FingerSource::Screen, 78, {5, 5});
    s.EndPoll();
    // At the same spot 0.1 s later it would be quick enough for a second tap, so it is the cancel
    // that breaks the run.
    EXPECT_EQ(s.Touches()[0].tapCount, 1);
}

TEST(InputStateTest, DesktopArrowKeysTiltGraduallyBothWays) {
    detail::InputState s;
    // Arrow keys tilt only with this on; a headless run does without it.
    s.SetDesktopTilt(true);
    s.BeginPoll(0.0);
    s.KeyDown(KeyCode::LeftArrow);
    s.EndPoll();
    s.BeginPoll(0.1);
    s.EndPoll();
    // Half of full tilt after 0.1 s, a rate of 5 a second.
    EXPECT_NEAR(s.Acceleration().x, -0.5f, 1e-5f);
    s.BeginPoll(1.0);
    s.EndPoll();
    // At that rate another 0.9 s would lead to -5, so this shows the stop at -1.
    EXPECT_FLOAT_EQ(s.Acceleration().x, -1.0f);
    s.BeginPoll(1.1);
    // The tilt has to cross from -1 to 1, a way of 2 that takes 0.4 s at the same rate; the 0.9 s
    // until the next poll are ample.
    s.KeyUp(KeyCode::LeftArrow);
    s.KeyDown(KeyCode::RightArrow);
    s.EndPoll();
    s.BeginPoll(2.0);
    s.EndPoll();
    EXPECT_FLOAT_EQ(s.Acceleration().x, 1.0f);
}

}  // namespace

namespace {

TEST(InputStateTest, TouchDeltaTimeIsTheTimeSinceTheTouchLastChanged) {
    detail::InputState s;
    // Runs one whole poll at the given time with the events inside it and returns a copy of the
    // first touch, which stays as it was when later polls change the list. With no touch, `at`
    // throws instead of reading past the end.
    const auto poll = [&s](double now, auto&& events) {
        s.BeginPoll(now);
        events();
        s.EndPoll();
        return s.Touches().at(0);
    };
    const auto none = [] {};
    Touch t = poll(1.0, [&] { s.FingerDown(detail::FingerSource::Screen, 1, {10, 10}); });
    EXPECT_EQ(t.phase, TouchPhase::Began);
    // A touch that has just begun has no earlier change to measure from.
    EXPECT_FLOAT_EQ(t.deltaTime, 0.0f);
    t = poll(1.02, [&] { s.FingerMove(detail::FingerSource::Screen, 1, {10, 30}); });
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_NEAR(t.deltaTime, 0.02f, 1e-5f);
    t = poll(1.04, none);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    // Measured from the move: 1.04 - 1.02.
    EXPECT_NEAR(t.deltaTime, 0.02f, 1e-5f);
    t = poll(1.30, none);
    // 1.30 - 1.02 = 0.28; counted from the previous poll it would be 0.26.
    EXPECT_NEAR(t.deltaTime, 0.28f, 1e-5f) << "resting counts from the last move";
    t = poll(1.32, [&] { s.FingerMove(detail::FingerSource::Screen, 1, {10, 60}); });
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // 1.32 - 1.02 = 0.30, so distance over time gives the speed across the whole rest and not a
    // sudden jump.
    EXPECT_NEAR(t.deltaTime, 0.30f, 1e-5f) << "a move after a rest spans the rest";
    t = poll(1.34, [&] { s.FingerUp(detail::FingerSource::Screen, 1, {10, 60}); });
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    // The move at 1.32 became the new starting point, so the end is 0.02 s after it.
    EXPECT_NEAR(t.deltaTime, 0.02f, 1e-5f);
}

}  // namespace
