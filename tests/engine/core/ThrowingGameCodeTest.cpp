/*
 * Checks that an exception thrown by game code is caught, logged under the name of its source and
 * kept from stopping the frame. Thrower fails on demand from an event, the GUI pass, a routine or
 * a wait condition, while FrameCounter on another object shows that frames go on. LinesWith then
 * counts the matching log lines, so a repeated failure can be told from a repeated report.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::size_t LinesWith(std::string_view fragment) {
    std::size_t n = 0;
    for (const LogEntry& e : Log::Recent()) {
        // Entries of other levels are skipped, so an ordinary message with the same words cannot
        // raise the count.
        if (e.level == LogLevel::Exception && e.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

// Counts frames, so a test can see the frames after a failure still run.
class FrameCounter : public Behaviour {
public:
    int updates = 0;
    int guiPasses = 0;
    void Update() override { ++updates; }
    void OnGUI() override { ++guiPasses; }
};

class Thrower : public Behaviour {
public:
    int calls = 0;
    int afterAwait = 0;
    void Fail() {
        ++calls;
        throw std::runtime_error("handler broke");
    }
    // An enabled Thrower fails in every frame's GUI pass, so the routine tests disable it to keep
    // calls and the log to the failure they study.
    void OnGUI() override { Fail(); }
    Routine FailsAfterAFrame() {
        co_await NextFrame{};
        Fail();
    }
    Routine Inner() {
        co_await NextFrame{};
        Fail();
    }
    Routine Outer() {
        co_await Inner();
        ++afterAwait;
    }
    Routine WaitsOnABrokenCondition() {
        co_await WaitUntil{[this] {
            // The first check sees calls at 0 and returns false, so the routine really waits; the
            // second sees 1 and throws.
            if (calls++ > 0) throw std::logic_error("condition broke");
            return false;
        }};
        ++afterAwait;
    }
};

class ThrowingGameCodeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        counter = GameObject::Create("counter")->AddComponent<FrameCounter>();
        thrower = GameObject::Create("broken")->AddComponent<Thrower>();
    }
    FrameCounter* counter = nullptr;
    Thrower* thrower = nullptr;
};

TEST_F(ThrowingGameCodeTest, AnEventSubscriberThatThrowsIsLoggedOnceWithItsObjectAndTheOthersStillHearIt) {
    Event<int> scored;
    int heard = 0;
    // Passing thrower as the owner is what lets the log line name the object 'broken'.
    scored.Add(thrower, [this](int) { thrower->Fail(); });
    scored.Add([&heard](int points) { heard += points; });
    scored.Invoke(5);
    scored.Invoke(5);
    // Two calls show that the failing subscriber stays subscribed after its first throw. The other
    // one hears 5 twice, which makes 10, though it was added later.
    EXPECT_EQ(thrower->calls, 2);
    EXPECT_EQ(heard, 10);
    EXPECT_EQ(LinesWith("event subscriber of 'broken'"), 1u);
    EXPECT_EQ(LinesWith("Thrower) threw std::runtime_error: handler broke"), 1u);
    // Frames run only after the counts above are checked, because each GUI pass would add to
    // calls.
    Frames(2);
    EXPECT_EQ(counter->updates, 2);
}

TEST_F(ThrowingGameCodeTest, ASubscriberWithoutAnOwnerIsNamedByItsType) {
    Event<> tapped;
    tapped.Add([] { throw std::out_of_range("no such row"); });
    tapped.Invoke();
    // With no owner there is no object to name, so the bracket follows the word "subscriber"
    // directly.
    EXPECT_EQ(LinesWith("event subscriber ("), 1u);
    EXPECT_EQ(LinesWith("threw std::out_of_range: no such row"), 1u);
}

TEST_F(ThrowingGameCodeTest, AFrameHookThatThrowsIsLoggedOnceAndTheFrameGoesOn) {
    int laterHook = 0;
    Engine::AddHook(FramePhase::AfterUpdate, [] { throw std::runtime_error("hook broke"); });
    // Added after the failing hook, so its count of 3 shows that a throw does not skip later hooks
    // of the same phase.
    Engine::AddHook(FramePhase::AfterUpdate, [&laterHook] { ++laterHook; });
    Frames(3);
    EXPECT_EQ(LinesWith("after-update hook ("), 1u);
    EXPECT_EQ(laterHook, 3);
    EXPECT_EQ(counter->updates, 3);
}

TEST_F(ThrowingGameCodeTest, TheGuiPassRunsAfterUpdateAndAThrowThereIsLoggedOnce) {
    Frames(3);
    EXPECT_EQ(thrower->calls, 3);
    EXPECT_EQ(counter->guiPasses, 3);
    EXPECT_EQ(LinesWith("OnGUI of 'broken'"), 1u);
}

TEST_F(ThrowingGameCodeTest, ARoutineThatThrowsIsLoggedOnceWithItsOwnerAndEnds) {
    thrower->SetEnabled(false);  // only the routine fails here
    // Disabling the component does not keep it from starting a routine, unlike deactivating its
    // whole object.
    const RoutineHandle handle = thrower->StartRoutine(thrower->FailsAfterAFrame());
    Frames(3);
    // The routine fails in the first frame; the other two show that it is not resumed again.
    EXPECT_EQ(thrower->calls, 1);
    EXPECT_FALSE(RoutineScheduler::Get().IsRunning(handle));
    EXPECT_EQ(LinesWith("routine of 'broken'"), 1u);
    EXPECT_EQ(counter->updates, 3);
}

TEST_F(ThrowingGameCodeTest, ANestedRoutineThatThrowsDoesNotGoOnWithItsCaller) {
    thrower->SetEnabled(false);
    thrower->StartRoutine(thrower->Outer());
    Frames(3);
    EXPECT_EQ(thrower->calls, 1);
    // The exception from Inner ends Outer at its co_await, so the line after it never runs, and
    // the pair yields a single log line.
    EXPECT_EQ(thrower->afterAwait, 0);
    EXPECT_EQ(LinesWith("routine of 'broken'"), 1u);
}

TEST_F(ThrowingGameCodeTest, AWaitConditionThatThrowsEndsItsRoutine) {
    thrower->SetEnabled(false);
    const RoutineHandle handle = thrower->StartRoutine(thrower->WaitsOnABrokenCondition());
    Frames(4);
    EXPECT_FALSE(RoutineScheduler::Get().IsRunning(handle));
    EXPECT_EQ(thrower->afterAwait, 0);
    // A throw from the condition is reported under its own heading, apart from one thrown in the
    // routine's body.
    EXPECT_EQ(LinesWith("routine's wait condition of 'broken'"), 1u);
    EXPECT_EQ(counter->updates, 4);
}

}  // namespace
