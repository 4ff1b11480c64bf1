/*
 * Numbers the rewards a video can pay and gives each its name as text.
 */
#pragma once

#include <cstdint>
#include <string_view>

// What a rewarded video pays.
enum class RewardType : std::int32_t { Resurrection = 0, Coins = 1, Gems = 2, Bonus = 3, DoubleCoins = 4 };

constexpr std::string_view RewardTypeName(RewardType type) {
    // Without a default case, compilers can warn about an unnamed kind; a value cast from outside
    // the list, such as 9, gives "Unknown".
    switch (type) {
        case RewardType::Resurrection: return "Resurrection";
        case RewardType::Coins: return "Coins";
        case RewardType::Gems: return "Gems";
        case RewardType::Bonus: return "Bonus";
        case RewardType::DoubleCoins: return "DoubleCoins";
    }
    return "Unknown";
}
