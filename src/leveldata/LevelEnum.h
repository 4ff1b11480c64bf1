#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "leveldata/LevelText.h"

// The names an enumeration has in the level files. Each enumeration the files use specialises
// this with `static constexpr std::array<std::string_view, N> names` in value order.
template <class E>
struct LevelEnumNames;

// Reads an enumeration as the level files write it: the exact member name (letter case counts)
// or a decimal number, blanks around allowed. A name or number outside the enumeration fails.
template <class E>
std::optional<E> ParseLevelEnum(std::string_view text) {
    const auto& names = LevelEnumNames<E>::names;
    text = LevelText::Trim(text);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) return static_cast<E>(i);
    }
    int number = 0;
    if (LevelText::ParseInt(text, number) && number >= 0 && static_cast<std::size_t>(number) < names.size()) {
        return static_cast<E>(number);
    }
    return std::nullopt;
}

// A member's name; a value without one is written as its number.
template <class E>
std::string LevelEnumName(E value) {
    const auto& names = LevelEnumNames<E>::names;
    const auto i = static_cast<long long>(value);
    if (i >= 0 && static_cast<std::size_t>(i) < names.size()) return std::string(names[static_cast<std::size_t>(i)]);
    return std::to_string(i);
}
