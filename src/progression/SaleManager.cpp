/*
 * Tells whether today is a sale day and turns the time left to a sale's start or end into text.
 * Both countdowns choose a number of days from today's weekday, let MidnightAfter find that local
 * midnight and pass the difference from now on to CountdownText. No state is kept: the clock is
 * read afresh on each call.
 */
#include "progression/SaleManager.h"

using engine::Clock;

namespace {

// Local midnight `days` days after today.
Clock::TimePoint MidnightAfter(int days) {
    const engine::DateTime today = Clock::LocalNow();
    // The day may run past the end of the month, as in 30 + 5 = 35; FromLocal is relied on to
    // carry it over.
    return Clock::FromLocal(today.year, today.month, today.day + days);
}

std::string Countdown(Clock::TimePoint to) {
    return SaleManager::CountdownText(std::chrono::duration_cast<std::chrono::seconds>(to - Clock::Now()));
}

std::string TwoDigits(long long value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

}  // namespace

bool SaleManager::IsSaleDay() {
    const int weekday = Clock::LocalNow().dayOfWeek;
    return weekday == 6 || weekday == 0;
}

std::string SaleManager::TimeUntilSaleEnd() {
    const int w = Clock::LocalNow().dayOfWeek;
    // Sunday ends at the next midnight. Saturday gives 8 - 6 = 2 days, which is Monday.
    return Countdown(MidnightAfter(w == 0 ? 1 : 8 - w));
}

std::string SaleManager::TimeUntilNextSale() {
    const int w = Clock::LocalNow().dayOfWeek;
    // Friday gives 1 day and Sunday 6; Saturday takes the second branch, 13 - 6 = 7.
    return Countdown(MidnightAfter(w < 6 ? 6 - w : 13 - w));
}

Clock::TimePoint SaleManager::Next(Clock::TimePoint date, int weekday) {
    const engine::DateTime d = Clock::ToLocal(date);
    const int w = d.dayOfWeek;
    // From Wednesday (3) to Monday (1) this is 1 + 7 - 3 = 5 days; the same weekday gives 7, never
    // 0.
    const int days = w < weekday ? weekday - w : weekday + 7 - w;
    return Clock::FromLocal(d.year, d.month, d.day + days, d.hour, d.minute, d.second);
}

std::string SaleManager::CountdownText(std::chrono::seconds left) {
    // A moment already past shows as zero instead of negative parts.
    const long long total = left.count() < 0 ? 0 : left.count();
    const long long days = total / 86400;
    const long long hours = total / 3600 % 24;
    const long long minutes = total / 60 % 60;
    const long long seconds = total % 60;
    // For example, 93784 seconds give "1 DAYS 02:03:04".
    return std::to_string(days) + " DAYS " + TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}
