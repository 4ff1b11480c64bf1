#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys the game and the editor ask about. Escape doubles as the phone's back key.
enum class KeyCode {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    // The Command (system) keys beside the space bar, which the editor reads as it reads Control.
    LeftCommand, RightCommand,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, Comma, Period, Slash, Backslash, Semicolon, Quote, LeftBracket, RightBracket, BackQuote,
    KeypadEnter, KeypadPlus, KeypadMinus,
    Count,
};

// The key's name as scripts write it: "A", "Alpha1", "Space", "LeftShift", "F11", ...
const char* KeyCodeName(KeyCode key);
// Names are matched ignoring case; single digits "0".."9" mean Alpha0..Alpha9 and "Back" means
// Escape. None for unknown names.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
