/*
 * Checks the engine's static services for time, random numbers, the calendar clock and the log.
 * Time is driven by the fixture's frames with chosen lengths, so expected sums are exact to a
 * small tolerance. Random is seeded and Clock is given a fake time or a fixed zone, which makes
 * results repeatable. As these services keep their state between calls, tests set what they depend
 * on first, and the clock and log tests undo their overrides at the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/clock/Clock.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "support/TimeZone.h"

using namespace engine;

namespace {

class TimeTest : public testsupport::EngineTest {};

TEST_F(TimeTest, DeltaScaleFrameCountAndRealtime) {
    Frames(10, 0.02);
    EXPECT_EQ(Time::FrameCount(), 10);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
    EXPECT_NEAR(Time::CurrentTime(), 0.2, 1e-9);
    Time::SetTimeScale(0.0f);
    // Ten frames of 0.02 gave 0.2 seconds. At scale 0 these five add nothing to the scaled time,
    // but bring the unscaled time to 0.3.
    Frames(5, 0.02);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.02f);
    EXPECT_NEAR(Time::CurrentTime(), 0.2, 1e-9);
    EXPECT_NEAR(Time::UnscaledTime(), 0.3, 1e-9);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.3, 1e-9);
}

TEST_F(TimeTest, ALongStallIsClampedButRealtimeStillCounts) {
    Frames(1, 5.0);
    // The five-second frame is cut to the maximum step, so game code does not see one huge jump.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime());
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 5.0, 1e-9);
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndFloatRangeClosed) {
    Random::InitState(7);
    std::set<int> seen;
    // With 2000 draws each of the four values should turn up, so the set's size also proves that
    // 3, the highest, can be reached.
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        // The first bound stays included and the second excluded, so Range(5, 2) can give 5, 4 or
        // 3.
        const int v = Random::Range(5, 2);  // reversed bounds stay within them
        ASSERT_GT(v, 2);
        ASSERT_LE(v, 5);
    }
    // The two start at opposite ends so that the first draw replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        const float f = Random::Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    // Draws must come within a thousandth of both ends; hitting exactly 1 is allowed but not
    // required.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, TheSameSeedRepeatsTheSameSequence) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);
}

TEST(ClockTest, CalendarArithmeticAndFakeTime) {
    EXPECT_EQ(Clock::DaysFromCivil(1970, 1, 1), 0);
    // 10957 days lead to 1 January 2000; January's 31 and the leap February's 29 add 60, which
    // makes 11017.
    EXPECT_EQ(Clock::DaysFromCivil(2000, 3, 1), 11017);
    EXPECT_EQ(Clock::DaysFromCivil(1969, 12, 31), -1);
    Clock::SetFake(Clock::FromUtc(2024, 2, 29, 23, 59, 30));
    EXPECT_EQ(Clock::UnixSeconds(), 1709251170);
    DateTime d = Clock::UtcNow();
    EXPECT_EQ(d.year, 2024);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.day, 29);
    EXPECT_EQ(d.dayOfWeek, 4);  // a Thursday
    // Sixty seconds from 23:59:30 cross midnight to 00:00:30 on 1 March, since 29 February is the
    // leap month's last day.
    Clock::AdvanceFake(std::chrono::seconds(60));
    d = Clock::UtcNow();
    EXPECT_EQ(d.month, 3);
    EXPECT_EQ(d.day, 1);
    // The day of the year counts from 1: 31 + 29 + 1 = 61.
    EXPECT_EQ(d.dayOfYear, 61);
    Clock::ClearFake();
    EXPECT_FALSE(Clock::IsFake());
}

TEST(ClockTest, LocalWallClockTimesRollOverAndFollowDaylightSaving) {
    // The zone must be set before the first local conversion, as the expected offsets hold only
    // there.
    testsupport::TimeZone zone(testsupport::TimeZone::kCentralEurope);
    // Winter: one hour ahead of UTC; summer: two.
    EXPECT_EQ(Clock::FromLocal(2024, 1, 15, 12, 0, 0), Clock::FromUtc(2024, 1, 15, 11, 0, 0));
    EXPECT_EQ(Clock::FromLocal(2024, 7, 15, 12, 0, 0), Clock::FromUtc(2024, 7, 15, 10, 0, 0));
    // Days past the month's end roll into the next month, and into the next year.
    EXPECT_EQ(Clock::FromLocal(2024, 1, 32), Clock::FromLocal(2024, 2, 1));
    EXPECT_EQ(Clock::FromLocal(2024, 12, 33), Clock::FromLocal(2025, 1, 2));
    // The night the clocks go forward is an hour short.
    const auto saturday = Clock::FromLocal(2024, 3, 30);
    const auto sunday = Clock::FromLocal(2024, 3, 31);
    const auto monday = Clock::FromLocal(2024, 4, 1);
    EXPECT_EQ(sunday - saturday, std::chrono::hours(24));
    EXPECT_EQ(monday - sunday, std::chrono::hours(23));
    // Noon lies after the jump, so the round trip must use the summer offset both ways. Day of
    // week 0 is Sunday.
    const DateTime back = Clock::ToLocal(Clock::FromLocal(2024, 3, 31, 12, 30, 15));
    EXPECT_EQ(back.day, 31);
    EXPECT_EQ(back.hour, 12);
    EXPECT_EQ(back.minute, 30);
    EXPECT_EQ(back.second, 15);
    EXPECT_EQ(back.dayOfWeek, 0);
}

TEST(LogTest, KeepsTheLatestLinesWithTheirLevels) {
    Log::ClearRecent();
    // The capacity is shared by the whole program, so the old value is kept and put back at the
    // end.
    const auto capacity = Log::Capacity();
    Log::SetCapacity(3);
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    Log::Exception("four");
    auto recent = Log::Recent();
    // Four lines went into room for three, so the oldest, "one", was dropped. The size is asserted
    // because front and back need a list that is not empty.
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent.front().text, "two");
    EXPECT_EQ(recent.front().level, LogLevel::Warning);
    EXPECT_EQ(recent.back().level, LogLevel::Exception);
    EXPECT_FALSE(Log::Contains("one"));
    Log::SetCapacity(capacity);
}

}  // namespace
