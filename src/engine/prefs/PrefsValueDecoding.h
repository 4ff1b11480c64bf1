#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/prefs/PrefsEntries.h"

namespace engine {

// The kind column of a stored row. Numbers are kept as the float's bits in an INTEGER so every
// value, NaN payloads and -0 included, comes back exactly as it went in.
enum PrefsKind : int { kPrefsInt = 0, kPrefsFloat = 1, kPrefsText = 2 };

// One row's kind and value as the file holds them, before they are trusted.
struct PrefsStoredValue {
    enum class Type { Integer, Text, Other };
    std::int64_t kind = 0;
    Type type = Type::Other;
    std::int64_t number = 0;  // when Type::Integer
    std::string_view text;    // when Type::Text
};

// The value a stored row stands for, or nothing when its kind is unknown or its value does not
// fit the kind (a newer program's row, a hand-edited or damaged one).
std::optional<PrefsValue> DecodePrefsValue(const PrefsStoredValue& stored);

}  // namespace engine
