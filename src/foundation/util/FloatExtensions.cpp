#include "foundation/util/FloatExtensions.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

float FloatExtensions::FloatForeignCharacterParse(std::string_view textToParse) {
    std::istringstream in{std::string(textToParse)};
    in.imbue(std::locale());
    float value = 0.0f;
    in >> value;
    // A read that stops short of the end leaves only blanks behind, or the text is no number.
    if (!in.fail() && !in.eof()) in >> std::ws;
    if (in.fail() || !in.eof() || !std::isfinite(value)) {
        throw std::invalid_argument("'" + std::string(textToParse) + "' is not a number");
    }
    return value;
}
