#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock/Clock.h"

namespace ZKSharedScripts {

// A text stored as an int array that holds a piece which is not a whole number.
class IntArrayFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The older class-wide wrapper over the preferences store. Ints, texts and dates live under the
// scrambled form of their key with a scrambled check copy under the plain key, so a value edited
// by hand reads as the default; bools live under the scrambled key alone; floats and int arrays
// are plain. No setter flushes the store: only Save does.
class Prefs {
public:
    // Declared with the older scripts; nothing reads it.
    static constexpr const char* Key = "qmtrvzko";

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    static void SetBool(std::string_view key, bool val) { SetBoolSecure(key, val); }
    static void SetBoolSecure(std::string_view val, bool flag);
    static bool GetBool(std::string_view key, bool defaultValue) { return GetBoolSecure(key, defaultValue); }
    static bool GetBoolSecure(std::string_view val, bool defaultVal);
    static bool GetBoolSecure(std::string_view val) { return GetBoolSecure(val, false); }

    static void SetInt(std::string_view key, int value) { SetIntSecure(key, value); }
    static void SetIntSecure(std::string_view val, int num);
    static int GetInt(std::string_view key, int defaultValue) { return GetIntSecure(key, defaultValue); }
    static int GetInt(std::string_view key) { return GetInt(key, 0); }
    static int GetIntSecure(std::string_view val, int defaultValue);

    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue);

    static void SetString(std::string_view key, std::string_view value) { SetStringSecure(key, value); }
    static void SetStringSecure(std::string_view val, std::string_view data);
    static std::string GetString(std::string_view key, std::string_view defaultValue) {
        return GetStringSecure(key, defaultValue);
    }
    static std::string GetString(std::string_view key) { return GetString(key, ""); }
    // The default when the key was never written or its check copy does not match.
    static std::string GetStringSecure(std::string_view val, std::string_view defaultValue);

    // Dates are kept as "YYYY-MM-DD HH:MM:SS".
    static void SetDateTimeSecure(std::string_view key, const engine::DateTime& value);
    static engine::DateTime GetDateTimeSecure(std::string_view key, const engine::DateTime& defaultValue);
    // The default is the earliest date and time there is: 0001-01-01 00:00:00.
    static engine::DateTime GetDateTimeSecure(std::string_view key);
    static std::string FormatDateTime(const engine::DateTime& value);
    // False when the text is not a real date and time in the stored form.
    static bool ParseDateTime(std::string_view text, engine::DateTime& out);

    // Each value in decimal followed by ",", such as "1,2,3,"; nothing for a missing array.
    static void SaveIntArray(std::string_view key, const std::vector<int>* array);
    static void SaveIntArray(std::string_view key, const std::vector<int>& array) { SaveIntArray(key, &array); }
    // Every non-empty piece between commas, in order; throws IntArrayFormatError for a piece
    // that is not a whole number.
    static std::vector<int> LoadIntArray(std::string_view key);
};

}  // namespace ZKSharedScripts
