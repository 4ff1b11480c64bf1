#pragma once

#include <stdexcept>
#include <string_view>

// Reading a number typed on the device, in the device's own way of writing numbers.
class FloatExtensions {
public:
    // The text as a float in the current locale's form ("1,5" where a comma is the decimal
    // point), blanks around it allowed. Throws std::invalid_argument for anything else.
    static float FloatForeignCharacterParse(std::string_view textToParse);
};
