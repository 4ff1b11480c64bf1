/*
 * Stores ints and texts as two entries: the value under the scrambled key, and its scrambled text
 * under the plain key. A getter scrambles the value it read and compares that with the second
 * entry, so the check is never unscrambled. Dates travel as formatted text through the same pair.
 * Bools, floats and int arrays use one entry each and have no check.
 */
#include "foundation/util/ZKSharedScriptsPrefs.h"

#include <charconv>
#include <cstdio>

#include "engine/prefs/Prefs.h"
#include "foundation/persistence/KeyScrambler.h"

namespace ZKSharedScripts {

namespace {

std::string S(std::string_view text) { return KeyScrambler::ScrambleStringFlip(text); }

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, since it indexes the table. February has 29 days in 2000 and
// 2024 but 28 in 1900.
int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// A date with its weekday and day of the year filled in.
engine::DateTime MakeDate(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = engine::Clock::DaysFromCivil(year, month, day);
    engine::DateTime d{year, month, day, hour, minute, second};
    // The remainder is -6 to 6, so adding 11 (4 for Thursday plus 7) keeps the sum positive. Day 0
    // gives 11 % 7 = 4; the day before gives 10 % 7 = 3, Wednesday.
    d.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday (4)
    d.dayOfYear = static_cast<int>(days - engine::Clock::DaysFromCivil(year, 1, 1)) + 1;
    return d;
}

// Succeeds when the number fills the whole field: "1:" read as two characters stops after the 1
// and fails.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    const char* first = text.data() + at;
    const auto [end, ec] = std::from_chars(first, first + digits, out);
    return ec == std::errc() && end == first + digits;
}

}  // namespace

bool Prefs::HasKey(std::string_view key) { return engine::Prefs::HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { engine::Prefs::DeleteKey(key); }
void Prefs::DeleteAll() { engine::Prefs::DeleteAll(); }
void Prefs::Save() { engine::Prefs::Save(); }

void Prefs::SetBoolSecure(std::string_view val, bool flag) { engine::Prefs::SetInt(S(val), flag ? 1 : 0); }

bool Prefs::GetBoolSecure(std::string_view val, bool defaultVal) {
    return engine::Prefs::GetInt(S(val), defaultVal ? 1 : 0) == 1;
}

void Prefs::SetIntSecure(std::string_view val, int num) {
    engine::Prefs::SetInt(S(val), num);
    engine::Prefs::SetString(val, S(std::to_string(num)));
}

// The check covers the decimal text of the int, so both entries have to agree: 5 passes when the
// plain key holds the scrambled "5".
int Prefs::GetIntSecure(std::string_view val, int defaultValue) {
    const int n = engine::Prefs::GetInt(S(val), 0);
    return S(std::to_string(n)) == engine::Prefs::GetString(val, "") ? n : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) { engine::Prefs::SetFloat(key, value); }

float Prefs::GetFloat(std::string_view key, float defaultValue) { return engine::Prefs::GetFloat(key, defaultValue); }

// Both writes belong together: a new value beside an old check copy would read back as the
// default.
void Prefs::SetStringSecure(std::string_view val, std::string_view data) {
    engine::Prefs::SetString(S(val), data);
    engine::Prefs::SetString(val, S(data));
}

std::string Prefs::GetStringSecure(std::string_view val, std::string_view defaultValue) {
    const std::string scrambledKey = S(val);
    // The empty text scrambles to itself, so without this a key never written would pass its
    // check and read as "" instead of the default.
    if (!engine::Prefs::HasKey(scrambledKey)) return std::string(defaultValue);
    std::string t = engine::Prefs::GetString(scrambledKey, "");
    return S(t) == engine::Prefs::GetString(val, "") ? t : std::string(defaultValue);
}

std::string Prefs::FormatDateTime(const engine::DateTime& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return text;
}

bool Prefs::ParseDateTime(std::string_view text, engine::DateTime& out) {
    // The fixed length and separators come first, so the field offsets below are known to lie
    // inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return false;
    }
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
        !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) || !ReadNumber(text, 17, 2, s)) {
        return false;
    }
    // The month is tested before DaysInMonth uses it as an index. "2023-02-29 00:00:00" fails here
    // because that February has 28 days, and out stays as it was.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) return false;
    out = MakeDate(y, mo, d, h, mi, s);
    return true;
}

void Prefs::SetDateTimeSecure(std::string_view key, const engine::DateTime& value) {
    SetStringSecure(key, FormatDateTime(value));
}

engine::DateTime Prefs::GetDateTimeSecure(std::string_view key, const engine::DateTime& defaultValue) {
    const std::string t = GetStringSecure(key, "");
    engine::DateTime parsed;
    // The empty default makes a missing key and a failed check look alike, and both end in the
    // caller's default, as does text that is no date.
    if (t.empty() || !ParseDateTime(t, parsed)) return defaultValue;
    return parsed;
}

engine::DateTime Prefs::GetDateTimeSecure(std::string_view key) { return GetDateTimeSecure(key, MakeDate(1, 1, 1, 0, 0, 0)); }

void Prefs::SaveIntArray(std::string_view key, const std::vector<int>* array) {
    // A null array leaves the stored text alone, while an empty one overwrites it with "".
    if (!array) return;
    std::string text;
    for (int value : *array) text += std::to_string(value) + ",";
    engine::Prefs::SetString(key, text);
}

std::vector<int> Prefs::LoadIntArray(std::string_view key) {
    const std::string text = engine::Prefs::GetString(key, "");
    std::vector<int> values;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t comma = text.find(',', start);
        // The last piece may lack its comma: "1,2" reads the same as "1,2,". Setting start past
        // the end then finishes the loop.
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) {
            int value = 0;
            const char* first = text.data() + start;
            const auto [end, ec] = std::from_chars(first, text.data() + comma, value);
            // The whole piece must be consumed and fit an int, so "3.5", " 3" and "99999999999"
            // all throw.
            if (ec != std::errc() || end != text.data() + comma) {
                throw IntArrayFormatError("int array '" + std::string(key) + "': '" + text.substr(start, comma - start) +
                                          "' is not a whole number");
            }
            values.push_back(value);
        }
        start = comma + 1;
    }
    return values;
}

}  // namespace ZKSharedScripts
