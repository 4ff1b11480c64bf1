#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

// A calendar date and time of day.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 4;  // 0 = Sunday
    int dayOfYear = 1;  // 1..366
};

// Now, in UTC and local time. Tests put a fake time in place with SetFake.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Whole seconds since 1970-01-01 UTC.
    static std::int64_t UnixSeconds();
    static DateTime UtcNow();
    static DateTime LocalNow();
    static DateTime ToUtc(TimePoint t);
    static DateTime ToLocal(TimePoint t);
    // Days from 1970-01-01 to a civil date (negative before it).
    static std::int64_t DaysFromCivil(int year, int month, int day);
    static TimePoint FromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // The moment the local wall clock shows this date and time. Fields past their range roll
    // over as the calendar does (day 32 of January is February 1), so callers can add days to
    // a date; a time that a daylight-saving change skips or repeats is resolved by the system.
    static TimePoint FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static void SetFake(TimePoint t);
    static void AdvanceFake(std::chrono::seconds by);
    static void ClearFake();
    static bool IsFake() { return fake_.has_value(); }

private:
    static inline std::optional<TimePoint> fake_;
};

}  // namespace engine
