#pragma once

#include <string>
#include <string_view>

// The scrambling behind the check-guarded preferences: a guarded value lives under the
// scrambled form of its key, and a guarded int's check copy is the scrambled form of its
// decimal text. Every character of a text is shifted and kept inside the printable ASCII
// range, then the text is reversed; keys and decimal texts of the game never reach the ends of
// that range, so no two of them share a scrambled form.
class KeyScrambler {
public:
    static constexpr int kEvenOffset = 3;
    static constexpr int kOddOffset = 1;
    static constexpr int kSingleOffset = 2;
    static constexpr char kLowest = ' ';
    static constexpr char kHighest = '~';

    // The key scrambler: keeps the length; the same text always gives the same result.
    static std::string ScrambleStringFlip(std::string_view text);
    // The single-offset variant: every character shifted alike, order kept.
    static std::string ScrambleString(std::string_view text);
};
