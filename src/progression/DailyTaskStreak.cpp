// The daily word's calendar: the day-change test, the streak of consecutive days and the saved
// dates. Dates are compared whole (day, month and year) on the local calendar.
#include <charconv>
#include <cstdio>

#include "engine/prefs/Prefs.h"
#include "progression/DailyTaskManager.h"

using engine::Clock;

namespace {

// The day-change test runs when more than this has passed since the last one.
constexpr auto kRecheckAfter = std::chrono::seconds(10);
// A streak that started this many days ago or more counts as broken.
constexpr int kStreakWindow = 10;
constexpr int kStreakLength = 5;

std::int64_t LocalDayNumber(Clock::TimePoint when) {
    const engine::DateTime d = Clock::ToLocal(when);
    return Clock::DaysFromCivil(d.year, d.month, d.day);
}

// Reads a whole number of exactly `width` digits at `at`.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t width, int& out) {
    if (at + width > text.size()) return false;
    const char* first = text.data() + at;
    const char* last = first + width;
    const auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last;
}

}  // namespace

void DailyTaskManager::CheckForWordReset() {
    if (m_CurrentWord.empty()) {
        ResetWord();
        return;
    }
    const Clock::TimePoint now = Clock::Now();
    const auto elapsed = now - TimeOfLastCheck;
    // A clock set back is not a reason to wait until it catches up again.
    if (elapsed <= kRecheckAfter && elapsed >= Clock::TimePoint::duration::zero()) return;
    if (LocalDayNumber(now) != LocalDayNumber(TimeOfLastCheck)) {
        ResetWord();
        CheckForStreakReset();
    }
    TimeOfLastCheck = now;
}

std::optional<int> DailyTaskManager::DaysSinceStreakStart() const {
    const std::int64_t days = LocalDayNumber(Clock::Now()) - LocalDayNumber(DateOfStartingTaskStreak);
    if (days < 0 || days >= kStreakWindow) return std::nullopt;
    return static_cast<int>(days);
}

void DailyTaskManager::CheckForStreakReset() {
    int k = 0;
    if (const std::optional<int> days = DaysSinceStreakStart()) {
        DaysSinceStarting = *days;
        k = *days;
    } else {
        RestartStreak();
        k = DaysSinceStarting;
    }
    if (CurrentDay < k) {
        // A day was missed.
        RestartStreak();
        k = DaysSinceStarting;
    }
    // Today's word is already done.
    if (k < CurrentDay) SpawningLetters = false;
    // Five words done and a new day has come.
    if (k >= kStreakLength && k == CurrentDay) RestartStreak();
}

void DailyTaskManager::RestartStreak() {
    CurrentDay = 0;
    DateOfStartingTaskStreak = Clock::Now();
    ResetWord();
    CheckForStreakReset();
}

void DailyTaskManager::Save() {
    engine::Prefs::SetString("CurrentWord", m_CurrentWord);
    engine::Prefs::SetInt("CurrentDay", CurrentDay);
    engine::Prefs::SetInt("NumLetters", m_WordLetterIndex);
    engine::Prefs::SetString("StartingDate", FormatDate(DateOfStartingTaskStreak));
}

Clock::TimePoint DailyTaskManager::SavedDateOrNow(const char* key) {
    if (!engine::Prefs::HasKey(key)) return Clock::Now();
    // A date that cannot be read counts as now, as a missing one does.
    return ParseDate(engine::Prefs::GetString(key, "")).value_or(Clock::Now());
}

std::string DailyTaskManager::FormatDate(Clock::TimePoint when) {
    const engine::DateTime d = Clock::ToLocal(when);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return text;
}

std::optional<Clock::TimePoint> DailyTaskManager::ParseDate(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
        !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second)) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // A day past the month's end (February 30) is no date.
    const std::int64_t first = Clock::DaysFromCivil(year, month, 1);
    const std::int64_t next = month == 12 ? Clock::DaysFromCivil(year + 1, 1, 1) : Clock::DaysFromCivil(year, month + 1, 1);
    if (day > next - first) return std::nullopt;
    return Clock::FromLocal(year, month, day, hour, minute, second);
}
