/*
 * Checks rounding, Bezier points, weekday arithmetic and device density against fixed expected
 * values. The rounding, curve and day tests are plain calls that need no set-up. The device tests
 * share static state: device model and screen density go in, and ZKUtility keeps the density it
 * reads first. The fixture therefore resets that state around each test, and a test has to set its
 * model before it asks for a touch modifier.
 */
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "foundation/util/DeviceProfiles.h"
#include "engine/render/Screen.h"
#include "foundation/util/ZKUtility.h"

namespace {

// Cuts towards zero to a multiple of the second argument: 249 drops to 200, and -50 gives 0, where
// rounding down would give -100.
TEST(ZKUtilityRounding, RoundToNumber) {
    EXPECT_EQ(ZKUtility::RoundToNumber(249, 100), 200);
    EXPECT_EQ(ZKUtility::RoundToNumber(99, 100), 0);
    EXPECT_EQ(ZKUtility::RoundToNumber(300, 100), 300);
    EXPECT_EQ(ZKUtility::RoundToNumber(-50, 100), 0);
    // No target to round to: the value stays (and nothing divides by zero).
    EXPECT_EQ(ZKUtility::RoundToNumber(249, 0), 249);
    EXPECT_EQ(ZKUtility::RoundToNumber(249, -10), 249);
}

// RoundUp is a ceiling, so -2.7 becomes -2. RoundFloatToInt cuts the fraction and adds one only
// when the fraction is above a half: 2.5 stays 2, 2.51 becomes 3, and -2.7 becomes -2 where the
// nearest int would be -3.
TEST(ZKUtilityRounding, TruncatingRoundsOfFloats) {
    struct Case {
        float value;
        int roundUp;
        int roundFloatToInt;
    };
    const Case cases[] = {
        {2.5f, 3, 2}, {2.51f, 3, 3}, {2.01f, 3, 2}, {2.0f, 2, 2}, {-1.5f, -1, -1}, {-2.7f, -2, -2}, {0.0f, 0, 0},
        {3e9f, INT_MAX, INT_MAX}, {-3e9f, INT_MIN, INT_MIN},  // held to what an int can hold
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZKUtility::RoundUp(c.value), c.roundUp) << c.value;
        EXPECT_EQ(ZKUtility::RoundFloatToInt(c.value), c.roundFloatToInt) << c.value;
    }
}

TEST(ZKUtilityRounding, RoundSendsMidpointsToTheEvenSide) {
    EXPECT_DOUBLE_EQ(ZKUtility::Round(2.5, 0), 2.0);
    EXPECT_DOUBLE_EQ(ZKUtility::Round(3.5, 0), 4.0);
    EXPECT_DOUBLE_EQ(ZKUtility::Round(-2.5, 0), -2.0);
    EXPECT_DOUBLE_EQ(ZKUtility::Round(1.2345, 2), 1.23);
    // Negative digits round to the left of the decimal point: with -2, 1250 lies midway between
    // 1200 and 1400's neighbour 1300, and the even hundred, 1200, wins.
    EXPECT_DOUBLE_EQ(ZKUtility::Round(1250.0, -2), 1200.0);
    EXPECT_DOUBLE_EQ(ZKUtility::Round(1350.0, -2), 1400.0);
    EXPECT_DOUBLE_EQ(ZKUtility::Round(1234.5, -1), 1230.0);
}

TEST(ZKUtilityRounding, RoundRefusesDigitsOutsideFifteen) {
    EXPECT_NO_THROW(ZKUtility::Round(1.0, 15));
    EXPECT_NO_THROW(ZKUtility::Round(1.0, -15));
    for (int digits : {16, -16}) {
        try {
            ZKUtility::Round(1.0, digits);
            // Reached only if Round returned; the failure is non-fatal, so the other sign is still
            // tried.
            ADD_FAILURE() << "no error for " << digits;
        } catch (const ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), "digits");
            EXPECT_STREQ(e.what(), "Rounding digits must be between -15 and 15, inclusive.");
        }
    }
}

TEST(ZKUtilityBezier, DeCasteljauPoints) {
    const std::vector<glm::vec3> curve = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    // Halving the two sides gives (0.5, 0, 0) and (1, 0.5, 0), and halving again gives (0.75,
    // 0.25, 0).
    const glm::vec3 mid = ZKUtility::Bezier(curve, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 0.75f);
    EXPECT_FLOAT_EQ(mid.y, 0.25f);
    EXPECT_FLOAT_EQ(mid.z, 0.0f);
    // A parameter outside 0 to 1 is held to the nearer end, one point is its own curve, and no
    // points give the zero vector.
    EXPECT_EQ(ZKUtility::Bezier(curve, 2.0f), curve.back());
    EXPECT_EQ(ZKUtility::Bezier(curve, -1.0f), curve.front());
    EXPECT_EQ(ZKUtility::Bezier(std::vector<glm::vec3>{{4, 5, 6}}, 0.3f), glm::vec3(4, 5, 6));
    EXPECT_EQ(ZKUtility::Bezier({}, 0.5f), glm::vec3(0.0f));
}

TEST(ZKUtilityBezier, LongCurvesKeepTheirEnds) {
    std::vector<glm::vec3> curve;
    for (int i = 0; i < 40; ++i) curve.emplace_back(static_cast<float>(i), 0.0f, static_cast<float>(i % 3));
    // The ends are compared exactly, so 39 rounds of blending must add no rounding error at 0 and
    // 1.
    EXPECT_EQ(ZKUtility::Bezier(curve, 0.0f), curve.front());
    EXPECT_EQ(ZKUtility::Bezier(curve, 1.0f), curve.back());
    // A straight run of evenly spaced x values: x moves linearly along the curve.
    EXPECT_NEAR(ZKUtility::Bezier(curve, 0.5f).x, 19.5f, 1e-3f);
}

// The trip through the clock and back yields a date that carries its dayOfWeek, which the weekday
// test relies on.
engine::DateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
    return engine::Clock::ToUtc(engine::Clock::FromUtc(year, month, day, hour, minute));
}

void ExpectDay(const engine::DateTime& d, int year, int month, int day, int hour = 0) {
    EXPECT_EQ(d.year, year);
    EXPECT_EQ(d.month, month);
    EXPECT_EQ(d.day, day);
    EXPECT_EQ(d.hour, hour);
    EXPECT_EQ(d.minute, 0);
}

// Days count from Sunday as 0. Without a time of day the result lies in the same Sunday-based
// week, even if it has passed. With a time, a moment already gone moves on a week: at 10:00 on
// Wednesday, 12:00 is still today but 9:00 is the 22nd.
TEST(ZKUtilityDays, NextOccurringDayWithinTheSundayWeek) {
    const engine::DateTime wednesday = At(2025, 1, 15, 10);  // a Wednesday, 10:00
    ASSERT_EQ(wednesday.dayOfWeek, 3);
    ExpectDay(ZKUtility::GetNextOccurringDay(wednesday, 1), 2025, 1, 13);  // Monday before
    ExpectDay(ZKUtility::GetNextOccurringDay(wednesday, 1, std::chrono::seconds(0)), 2025, 1, 20);
    ExpectDay(ZKUtility::GetNextOccurringDay(wednesday, 3, std::chrono::hours(12)), 2025, 1, 15, 12);
    ExpectDay(ZKUtility::GetNextOccurringDay(wednesday, 3, std::chrono::hours(9)), 2025, 1, 22, 9);
    ExpectDay(ZKUtility::GetNextOccurringDay(wednesday, 6), 2025, 1, 18);
    // Across a month's end: Saturday 1 March's Sunday is 23 February.
    ExpectDay(ZKUtility::GetNextOccurringDay(At(2025, 3, 1, 8), 0), 2025, 2, 23);
}

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetDpi(320.0f);
        // Forgets the density kept from an earlier test; otherwise the 320 set here might not be
        // read.
        ZKUtility::ResetForTests();
    }
    void TearDown() override {
        engine::Application::SetDeviceModel("");
        engine::Screen::Reset();
        ZKUtility::ResetForTests();
    }
};

TEST_F(DeviceTest, AKnownDeviceTakesItsProfile) {
    engine::Application::SetDeviceModel("motorola MotoA953");
    EXPECT_FLOAT_EQ(DeviceProfiles::GetDeviceDPI(), 144.0f);
    EXPECT_TRUE(DeviceProfiles::IsCurrentDeviceRequiringFPSThrottle());
    EXPECT_FALSE(DeviceProfiles::IsCurrentDeviceHighEnd());
    // The modifier is 300 divided by the density, here about 2.08.
    EXPECT_FLOAT_EQ(ZKUtility::TouchInputModifier(), 300.0f / 144.0f);
}

TEST_F(DeviceTest, AnUnknownDeviceUsesTheScreenDensity) {
    engine::Application::SetDeviceModel("samsung GT-I9300 ");  // names match exactly or not at all
    EXPECT_FLOAT_EQ(DeviceProfiles::GetDeviceDPI(), 320.0f);
    EXPECT_FALSE(DeviceProfiles::IsCurrentDeviceHighEnd());
    EXPECT_FALSE(DeviceProfiles::IsCurrentDeviceRequiringFPSThrottle());
}

TEST_F(DeviceTest, NoDensityMeansAnUnscaledTouch) {
    engine::Application::SetDeviceModel("Macmini5,1");
    // The profile's 0 wins over the screen's 320, and the modifier falls back to 1 instead of
    // dividing by it.
    EXPECT_FLOAT_EQ(DeviceProfiles::GetDeviceDPI(), 0.0f);
    EXPECT_TRUE(DeviceProfiles::IsCurrentDeviceHighEnd());
    EXPECT_FLOAT_EQ(ZKUtility::TouchInputModifier(), 1.0f);
}

TEST_F(DeviceTest, TheDensityIsReadOnceAtFirstUse) {
    engine::Application::SetDeviceModel("samsung GT-I9100");
    EXPECT_FLOAT_EQ(ZKUtility::TouchInputModifier(), 1.0f);
    engine::Application::SetDeviceModel("motorola MotoA953");
    // This model's own density is 144, so 300 shows that the value from the first call was kept.
    EXPECT_FLOAT_EQ(ZKUtility::CurrentDPI(), 300.0f);
}

}  // namespace
