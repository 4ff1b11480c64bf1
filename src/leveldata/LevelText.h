#pragma once

#include <array>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

// The value forms of the level files, the same on every machine whatever its locale: "." as the
// decimal point, no digit grouping.
class LevelText {
public:
    // Two decimals, always: 12 -> "12.00", -2.25 -> "-2.25".
    static std::string FixedTwo(float v);
    // The shortest text of at most 7 significant digits: "0.375", "100", "1E-05".
    static std::string General(float v);
    // What the two-decimal text of the value reads back as.
    static float FixedTwoValue(float v);
    // "x,y,z" in the two-decimal form, no blanks and no quotes.
    static std::string Vector(const glm::vec3& v);

    // Strict reads: blanks around are allowed, anything else that is not the form fails.
    static bool ParseFloat(std::string_view text, float& out);
    static bool ParseInt(std::string_view text, int& out);
    // "true" or "false" in any letter case.
    static bool ParseFlag(std::string_view text, bool& out);
    // Split at ","; the first three parts must be numbers, further parts are ignored.
    static bool ParseVector(std::string_view text, glm::vec3& out);

    // Lenient reads used by the editor: a text that is no number reads as 0; a flag is false
    // only when empty or "false", any other text is true.
    static float LenientFloat(std::string_view text);
    static int LenientInt(std::string_view text);
    static bool LenientFlag(std::string_view text);

    // The text in double quotes, with quotes, backslashes and control characters escaped so the
    // text reads back as written.
    static std::string Quote(std::string_view text);

    static std::string_view Trim(std::string_view text);
};
