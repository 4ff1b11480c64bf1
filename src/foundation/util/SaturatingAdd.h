#pragma once

#include <limits>

// Counters and totals the player keeps from launch to launch stop at the top (or bottom) of
// their range instead of wrapping round to the other end.
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
