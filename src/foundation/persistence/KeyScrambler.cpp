/*
 * Shifts each character of a text by a small fixed offset and clamps it to printable ASCII, either
 * reversing the order or keeping it.
 */
#include "foundation/persistence/KeyScrambler.h"

#include <algorithm>

namespace {

char ShiftIntoRange(char c, int offset) {
    // The unsigned cast makes bytes above 127 clamp to the top of the range, even where char is
    // signed.
    const int shifted = static_cast<unsigned char>(c) + offset;
    return static_cast<char>(std::clamp(shifted, static_cast<int>(KeyScrambler::kLowest),
                                        static_cast<int>(KeyScrambler::kHighest)));
}

}  // namespace

std::string KeyScrambler::ScrambleStringFlip(std::string_view text) {
    std::string out(text.size(), '\0');
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The offset follows the source index, not the target position: "10" becomes "14".
        const int offset = i % 2 == 0 ? kEvenOffset : kOddOffset;
        out[n - 1 - i] = ShiftIntoRange(text[i], offset);
    }
    return out;
}

std::string KeyScrambler::ScrambleString(std::string_view text) {
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = ShiftIntoRange(text[i], kSingleOffset);
    return out;
}
