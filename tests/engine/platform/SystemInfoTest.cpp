/*
 * Checks the system description and the offset from UTC. The offset test drives two process-wide
 * settings, the TZ variable and the fake clock, and must put both back afterwards.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <string>

#include "engine/clock/Clock.h"
#include "engine/platform/SystemInfo.h"

using namespace engine;

namespace {

TEST(SystemInfoTest, TheOperatingSystemTextNamesTheKernel) {
    const std::string& text = SystemInfo::OperatingSystem();
    EXPECT_NE(text.find("Linux"), std::string::npos) << text;
    // Equal addresses show that both calls return the same string object.
    EXPECT_EQ(&text, &SystemInfo::OperatingSystem()) << "worked out once";
}

TEST(SystemInfoTest, TheUtcOffsetFollowsTheTimeZoneAndItsSummerTime) {
    const char* old = getenv("TZ");
    const std::string saved = old ? old : "";
    // POSIX zone strings count hours west of Greenwich, so the sign is turned round: "IST-5:30" is
    // 5 * 60 + 30 = 330 minutes ahead, and "NST+3:30" is 210 behind.
    struct Case {
        const char* zone;
        int month;
        int minutes;
    } cases[] = {
        {"UTC0", 1, 0},
        {"IST-5:30", 1, 330},
        {"NST+3:30", 1, -210},
        // Central European time: one hour ahead in winter, two in summer.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1, 60},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 7, 120},
    };
    for (const auto& c : cases) {
        setenv("TZ", c.zone, 1);
        Clock::SetFake(Clock::FromUtc(2024, c.month, 15, 12));
        EXPECT_EQ(SystemInfo::UtcOffset().count(), c.minutes) << c.zone << " month " << c.month;
    }
    Clock::ClearFake();
    // An unset TZ and an empty one mean different things, so a variable that was missing is
    // removed again. The tzset call then makes the C library read the restored value.
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
