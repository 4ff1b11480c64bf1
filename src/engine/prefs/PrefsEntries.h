#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

// What one key holds: a whole number, a number or a text, never two at once.
using PrefsValue = std::variant<int, float, std::string>;

// A value as the store keeps it in memory; `dirty` marks it as written since the last Save.
struct PrefsEntry {
    PrefsValue value;
    bool dirty = false;
};

// Keyed by text with lookups by string_view, so reading a key never builds a string.
using PrefsEntries = std::map<std::string, PrefsEntry, std::less<>>;
using PrefsKeySet = std::set<std::string, std::less<>>;

}  // namespace engine
