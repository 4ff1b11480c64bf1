/*
 * Refuses a name at its first bad byte.
 */
#include "leveldata/RENameRules.h"

std::string RENameRules::Problem(std::string_view name) {
    if (name.empty()) return "A name cannot be empty.";
    for (const char c : name) {
        // Unsigned, since a UTF-8 byte in a signed char would be negative and count as a control
        // character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || byte < 0x20 || byte == 0x7F) {
            return "A name cannot hold a double quote, a backslash or a control character.";
        }
    }
    return {};
}
