/*
 * Draws numbers from one shared generator, so results depend on the seed and on the order of all
 * earlier draws. Equal bounds return without drawing and leave the sequence where it was.
 */
#include "engine/random/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    if (minInclusive < maxExclusive) {
        // The distribution includes both its ends, hence the minus one: Range(0, 3) gives 0, 1 or
        // 2.
        std::uniform_int_distribution<long long> d(minInclusive, static_cast<long long>(maxExclusive) - 1);
        return static_cast<int>(d(generator_));
    }
    // Reversed bounds: (b, a].
    std::uniform_int_distribution<long long> d(static_cast<long long>(maxExclusive) + 1, minInclusive);
    // Range(3, 0) gives 3, 2 or 1.
    return static_cast<int>(d(generator_));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (minInclusive == maxInclusive) return minInclusive;
    const float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    const float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    // Drawing on 24 bits hits both ends exactly.
    const std::uint32_t bits = generator_() >> 8;
    // A float holds 24-bit whole numbers exactly, so 0 gives 0 and 16777215 gives exactly 1.
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    const float v = lo + (hi - lo) * t;
    // Rounding in the sum can land just above `hi`.
    return v > hi ? hi : v;
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::InitState(std::uint32_t seed) {
    seed_ = seed;
    generator_.seed(seed);
}

}  // namespace engine
