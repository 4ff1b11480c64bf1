#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one random generator. Seeded runs (tests, benchmarks, --seed) repeat exactly.
class Random {
public:
    // A whole number in [minInclusive, maxExclusive); a == b gives a, and a > b counts down
    // from a, so no caller ever gets a value outside the two bounds.
    static int Range(int minInclusive, int maxExclusive);
    // A number in the closed range [a, b].
    static float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1].
    static float Value();
    static void InitState(std::uint32_t seed);
    static std::uint32_t Seed() { return seed_; }
    static std::mt19937& Generator() { return generator_; }

private:
    static inline std::uint32_t seed_ = 5489u;
    static inline std::mt19937 generator_{5489u};
};

}  // namespace engine
