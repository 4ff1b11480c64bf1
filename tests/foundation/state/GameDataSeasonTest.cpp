/*
 * Checks the Christmas season against a stored check moment, and that this moment is taken from
 * the clock once, when launch defaults are restored, and then held.
 */
#include <gtest/gtest.h>

#include "engine/clock/Clock.h"
#include "foundation/persistence/SavedProgressFixture.h"
#include "foundation/state/GameData.h"

namespace {

using engine::Clock;
using foundationtest::SavedProgressTest;

class GameDataSeasonTest : public SavedProgressTest {
protected:
    void TearDown() override {
        // The fake clock is shared by the whole process, so it is removed here before later tests
        // can read it.
        Clock::ClearFake();
        SavedProgressTest::TearDown();
    }
};

struct SeasonCase {
    Clock::TimePoint check;
    bool christmas;
    int daysLeft;
};

TEST_F(GameDataSeasonTest, TheSeasonIncludesBothEndsAndCountsWholeDaysLeft) {
    // The season runs from 1 November 2016 to midnight at the start of 5 January 2017. From the
    // first day that is 30 + 31 + 4 = 65 days; from noon on 4 January half a day is left, which
    // counts as 0.
    const SeasonCase cases[] = {
        {Clock::FromUtc(2016, 11, 1), true, 65},
        {Clock::FromUtc(2017, 1, 5), true, 0},
        {Clock::FromUtc(2017, 1, 4, 12, 0, 0), true, 0},
        {Clock::FromUtc(2016, 12, 25), true, 11},
        {Clock::FromUtc(2016, 10, 31, 23, 59, 59), false, 0},
        {Clock::FromUtc(2017, 1, 5, 0, 0, 1), false, 0},
        {Clock::FromUtc(2017, 12, 25), false, 0},
    };
    for (const auto& c : cases) {
        const auto when = Clock::ToUtc(c.check);
        SCOPED_TRACE(testing::Message() << when.year << "-" << when.month << "-" << when.day << " " << when.hour);
        GameData::checkdate = c.check;
        EXPECT_EQ(GameData::ChristmasTime(), c.christmas);
        EXPECT_EQ(GameData::DaysRemainOfChristmas(), c.daysLeft);
    }
}

TEST_F(GameDataSeasonTest, TheCheckMomentIsTheLocalClockWhenTheLaunchBegins) {
    Clock::SetFake(Clock::FromUtc(2016, 12, 20, 18, 30, 0));
    GameData::RestoreLaunchDefaults();
    const auto local = Clock::LocalNow();
    // The local wall-clock fields are packed as if they were UTC, so checkdate compares directly
    // with season bounds written the same way.
    EXPECT_EQ(GameData::checkdate, Clock::FromUtc(local.year, local.month, local.day, local.hour, local.minute, local.second));
    const auto held = GameData::checkdate;
    Clock::AdvanceFake(std::chrono::hours(24 * 30));
    EXPECT_EQ(GameData::checkdate, held);
}

}  // namespace
