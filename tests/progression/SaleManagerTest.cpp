// The weekend-sale clock on the local calendar, with daylight-saving changes on the way.
#include <gtest/gtest.h>

#include "progression/ProgressionFixture.h"
#include "progression/SaleManager.h"

namespace progressiontest {
namespace {

using engine::Clock;
using SaleManagerTest = ProgressionTest;

// In May 2024 the 11th is a Saturday, the 12th a Sunday.
struct Case {
    int day;
    int hour;
    int minute;
    int second;
    bool saleDay;
    const char* untilEnd;
    const char* untilNext;
};

TEST_F(SaleManagerTest, CountdownsToTheSalesEndAndToTheNextSale) {
    const Case cases[] = {
        {12, 23, 0, 0, true, "0 DAYS 01:00:00", "5 DAYS 01:00:00"},    // Sunday night
        {11, 0, 0, 0, true, "2 DAYS 00:00:00", "7 DAYS 00:00:00"},     // Saturday, first second
        {11, 10, 30, 15, true, "1 DAYS 13:29:45", "6 DAYS 13:29:45"},  // Saturday: next one a week on
        {10, 12, 0, 0, false, "2 DAYS 12:00:00", "0 DAYS 12:00:00"},   // Friday noon
        {13, 9, 5, 7, false, "6 DAYS 14:54:53", "4 DAYS 14:54:53"},    // Monday morning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "May " << c.day << " " << c.hour << ":" << c.minute);
        Clock::SetFake(Clock::FromLocal(2024, 5, c.day, c.hour, c.minute, c.second));
        EXPECT_EQ(SaleManager::IsSaleDay(), c.saleDay);
        EXPECT_EQ(SaleManager::TimeUntilSaleEnd(), c.untilEnd);
        EXPECT_EQ(SaleManager::TimeUntilNextSale(), c.untilNext);
    }
}

TEST_F(SaleManagerTest, AcrossADaylightSavingChangeTheCountdownIsTheRealTimeLeft) {
    // The clocks go forward in the night to Sunday 31 March 2024 and back in the night to
    // Sunday 27 October 2024.
    Clock::SetFake(Clock::FromLocal(2024, 3, 30, 12, 0, 0));
    EXPECT_EQ(SaleManager::TimeUntilSaleEnd(), "1 DAYS 11:00:00");
    Clock::SetFake(Clock::FromLocal(2024, 10, 26, 12, 0, 0));
    EXPECT_EQ(SaleManager::TimeUntilSaleEnd(), "1 DAYS 13:00:00");
    Clock::SetFake(Clock::FromLocal(2024, 3, 31, 1, 0, 0));  // an hour before the change
    EXPECT_EQ(SaleManager::TimeUntilNextSale(), "5 DAYS 22:00:00");
}

TEST_F(SaleManagerTest, NextIsTheSameTimeOnTheNextSuchWeekdayStrictlyAfter) {
    const auto wednesday = Clock::FromLocal(2024, 5, 15, 8, 30, 0);
    EXPECT_EQ(SaleManager::Next(wednesday, 3), Clock::FromLocal(2024, 5, 22, 8, 30, 0));
    EXPECT_EQ(SaleManager::Next(wednesday, 5), Clock::FromLocal(2024, 5, 17, 8, 30, 0));
    EXPECT_EQ(SaleManager::Next(wednesday, 0), Clock::FromLocal(2024, 5, 19, 8, 30, 0));
    EXPECT_EQ(SaleManager::Next(wednesday, 1), Clock::FromLocal(2024, 5, 20, 8, 30, 0));
    // Over the end of a month.
    EXPECT_EQ(SaleManager::Next(Clock::FromLocal(2024, 5, 30, 0, 0, 0), 6), Clock::FromLocal(2024, 6, 1, 0, 0, 0));
}

TEST_F(SaleManagerTest, CountdownTextsPadEachPartToTwoDigits) {
    EXPECT_EQ(SaleManager::CountdownText(std::chrono::seconds(0)), "0 DAYS 00:00:00");
    EXPECT_EQ(SaleManager::CountdownText(std::chrono::seconds(9 * 3600 + 9 * 60 + 9)), "0 DAYS 09:09:09");
    EXPECT_EQ(SaleManager::CountdownText(std::chrono::seconds(10 * 86400 + 10 * 3600 + 10 * 60 + 10)),
              "10 DAYS 10:10:10");
    EXPECT_EQ(SaleManager::CountdownText(std::chrono::seconds(86399)), "0 DAYS 23:59:59");
}

}  // namespace
}  // namespace progressiontest
