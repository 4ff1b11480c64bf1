/*
 * Drives routines frame by frame and checks where their steps fall among the owner's callbacks.
 * Host's routines and its LateUpdate append words to the same list, so one comparison shows both
 * what ran and in which order. A test starts routines on the host, advances with Frames, then
 * reads the list, often through Without to leave out the per-frame "late" entries. Where ending or
 * cleanup matters, the scheduler's Count must come back to zero.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Behaviour {
public:
    std::vector<std::string> steps;
    bool flag = false;

    Routine Frames3() {
        steps.push_back("a");
        co_await NextFrame{};
        steps.push_back("b");
        co_await NextFrame{};
        steps.push_back("c");
    }
    Routine Timed(float s) {
        co_await WaitSeconds{s};
        steps.push_back("scaled");
    }
    Routine Real(float s) {
        co_await WaitRealSeconds{s};
        steps.push_back("real");
    }
    Routine Until() {
        // The lambda captures this, so it reads the current flag whenever it is checked, not a
        // copy taken when the wait began.
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("until");
    }
    Routine End() {
        co_await EndOfFrame{};
        steps.push_back("eof");
    }
    Routine Inner() {
        steps.push_back("inner1");
        co_await NextFrame{};
        steps.push_back("inner2");
    }
    Routine Outer() {
        steps.push_back("outer1");
        co_await Inner();
        steps.push_back("outer2");
    }
    Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await NextFrame{};
        }
    }
    void LateUpdate() override { steps.push_back("late"); }
};

class RoutineTest : public testsupport::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
        // This frame already records a "late" entry, so the list is cleared afterwards and tests
        // start from an empty one.
        Frames(1);
        host->steps.clear();
    }
    std::vector<std::string> Without(const std::string& skip) {
        std::vector<std::string> out;
        for (auto& s : host->steps) {
            if (s != skip) out.push_back(s);
        }
        return out;
    }
};

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrameBeforeLateUpdate) {
    host->StartRoutine(host->Frames3());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"a"}));
    Frames(1);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"a", "b", "late"}));
    // The first of these frames reaches "c" and ends the routine; the second shows that a finished
    // routine adds nothing more.
    Frames(2);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(RoutineScheduler::Get().Count(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    Time::SetTimeScale(0.5f);
    host->StartRoutine(host->Timed(1.0f));
    host->StartRoutine(host->Real(1.0f));
    Frames(61);  // just over a second of real time
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"real"}));
    // At half speed 61 frames give only about 0.5 scaled seconds; 121 frames give just over one,
    // enough for the scaled wait.
    Frames(60);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"real", "scaled"}));
    Time::SetTimeScale(1.0f);
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
    host->StartRoutine(host->Until());
    host->StartRoutine(host->End());
    Frames(1);
    // The end-of-frame wait resumes after LateUpdate of the same frame, while Until stays parked
    // because flag is still false.
    EXPECT_EQ(host->steps, (std::vector<std::string>{"late", "eof"}));
    host->flag = true;
    Frames(1);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"eof", "until"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToTheEndFirst) {
    host->StartRoutine(host->Outer());
    Frames(2);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"outer1", "inner1", "inner2", "outer2"}));
}

TEST_F(RoutineTest, StopOneOrAll) {
    RoutineHandle h = host->StartRoutine(host->Forever());
    host->StartRoutine(host->Until());
    Frames(2);
    host->StopRoutine(h);
    Frames(2);
    // One tick comes from the start itself and two from the first two frames; the frames after the
    // stop add none.
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"tick", "tick", "tick"}));
    host->StopAllRoutines();
    // With the flag set, Until would record its step if it were still waiting, so an unchanged
    // size proves it was stopped.
    host->flag = true;
    Frames(2);
    EXPECT_EQ(Without("late").size(), 3u);
    EXPECT_EQ(RoutineScheduler::Get().Count(), 0u);
}

TEST_F(RoutineTest, RoutinesDieWhenTheirOwnerIsDeactivatedOrDestroyed) {
    host->StartRoutine(host->Forever());
    host->gameObject()->SetActive(false);
    Frames(3);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"tick"}));
    host->gameObject()->SetActive(true);
    host->steps.clear();
    host->StartRoutine(host->Forever());
    Destroy(host->gameObject());
    // From here on the test asks the scheduler and no longer reads host, whose object has been
    // destroyed.
    Frames(3);  // the owner is gone: nothing resumes into it
    EXPECT_EQ(RoutineScheduler::Get().Count(), 0u);
}

TEST_F(RoutineTest, AnInactiveOwnerCannotStartRoutines) {
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(host->Forever()));
    // An empty list also shows that calling Forever() only creates the routine: its body does not
    // run until it is started.
    EXPECT_TRUE(host->steps.empty());
}

}  // namespace
