/*
 * Gives the current time and converts between time points, calendar fields and day counts. Now
 * chooses between the fake time and the system clock, and UnixSeconds, UtcNow and LocalNow all
 * read it, so they follow a fake time together. The fake time is one static value for the whole
 * program and stays in force until ClearFake.
 */
#include "engine/clock/Clock.h"

#include <ctime>

namespace engine {

Clock::TimePoint Clock::Now() { return fake_ ? *fake_ : std::chrono::system_clock::now(); }

std::int64_t Clock::UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

namespace {
// std::tm counts years from 1900 and months and days of the year from 0, so 124, 0 and 0 become
// 2024, 1 and 1.
DateTime FromTm(const std::tm& tm) {
    DateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.dayOfWeek = tm.tm_wday;
    d.dayOfYear = tm.tm_yday + 1;
    return d;
}

std::time_t ToTimeT(Clock::TimePoint t) { return std::chrono::system_clock::to_time_t(t); }
}  // namespace

DateTime Clock::ToUtc(TimePoint t) {
    const std::time_t tt = ToTimeT(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    return FromTm(tm);
}

DateTime Clock::ToLocal(TimePoint t) {
    const std::time_t tt = ToTimeT(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return FromTm(tm);
}

DateTime Clock::UtcNow() { return ToUtc(Now()); }
DateTime Clock::LocalNow() { return ToLocal(Now()); }

std::int64_t Clock::DaysFromCivil(int year, int month, int day) {
    // Howard Hinnant's days-from-civil algorithm.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    // Division rounds toward zero, so negative years are shifted first: y = -1 gives era -1 and
    // year 399 within it.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Years are counted from March (0) to February (11), which puts the leap day last.
    const std::int64_t mp = (month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era is 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 is 0.
    return era * 146097 + doe - 719468;
}

Clock::TimePoint Clock::FromUtc(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return TimePoint(std::chrono::seconds(seconds));
}

Clock::TimePoint Clock::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // let the zone's rules say whether daylight-saving time applies then
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

void Clock::SetFake(TimePoint t) { fake_ = t; }
void Clock::AdvanceFake(std::chrono::seconds by) {
    // Without a fake time this freezes the current one first, so later reads stand still between
    // advances.
    if (!fake_) fake_ = std::chrono::system_clock::now();
    *fake_ += by;
}
void Clock::ClearFake() { fake_.reset(); }

}  // namespace engine
