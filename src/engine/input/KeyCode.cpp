/*
 * Translates between key codes and the names scripts use, with one table serving both directions:
 * a name's index in it is the key's enum value.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

// Must follow the order of KeyCode exactly: a name left out shifts those after it and leaves a
// null pointer in the last place.
constexpr std::array<const char*, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "LeftCommand", "RightCommand",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Minus", "Equals", "Comma", "Period", "Slash", "Backslash", "Semicolon", "Quote", "LeftBracket", "RightBracket",
    "BackQuote",
    "KeypadEnter", "KeypadPlus", "KeypadMinus",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for most negative values, which a plain char may hold, hence
        // the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

}  // namespace

const char* KeyCodeName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // "7" gives Alpha0 + 7, which relies on the ten Alpha values standing in a row.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    }
    if (SameIgnoringCase(name, "Back")) return KeyCode::Escape;
    if (SameIgnoringCase(name, "Enter")) return KeyCode::Return;
    // Starts at 1, so the word "None" is an unknown name and not a key.
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (SameIgnoringCase(name, kNames[i])) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace engine
