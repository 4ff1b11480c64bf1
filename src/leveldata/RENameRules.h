#pragma once

#include <string>
#include <string_view>

// The names a designer may give a tile or a segment. The level files and the level store carry
// names between double quotes, and the game looks tiles up by name, so a name is refused when
// it is empty or holds a double quote, a backslash or a control character.
class RENameRules {
public:
    // Why the name cannot be used, as a sentence for the designer; empty when it can.
    static std::string Problem(std::string_view name);
    static bool IsUsable(std::string_view name) { return Problem(name).empty(); }
};
