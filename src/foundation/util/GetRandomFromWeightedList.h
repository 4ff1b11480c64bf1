#pragma once

#include <cmath>
#include <iterator>
#include <type_traits>

#include "engine/random/Random.h"
#include "foundation/util/WeightedInterface.h"

// Weighted random choice over a list of WeightedInterface items, held by value, by pointer or
// by smart pointer. An item of weight 0 (or below, or not a number) is never chosen; a list
// without any positive weight gives none.
class GetRandomFromWeightedList {
    // The item an element of the list stands for.
    template <class E>
    static auto Pointer(E& element) {
        if constexpr (std::is_pointer_v<std::remove_cv_t<E>>) {
            return element;
        } else if constexpr (requires { element.get(); }) {
            return element.get();
        } else {
            return &element;
        }
    }

public:
    // The weight an item takes part with.
    static float Weight(const WeightedInterface& item) {
        const float chance = item.Chance();
        return std::isfinite(chance) && chance > 0.0f ? chance : 0.0f;
    }

    template <class List>
    static float GetTotalWeight(const List& list) {
        float total = 0.0f;
        for (const auto& element : list) {
            if (const auto* item = Pointer(element)) total += Weight(*item);
        }
        return total;
    }

    // One item with probability weight / total; none when no item has a positive weight.
    template <class List>
    static auto GetRandomItem(List& list) -> decltype(Pointer(*std::begin(list))) {
        using Item = decltype(Pointer(*std::begin(list)));
        const float total = GetTotalWeight(list);
        if (!(total > 0.0f)) return nullptr;
        float r = engine::Random::Range(0.0f, total);
        Item last = nullptr;
        for (auto& element : list) {
            Item item = Pointer(element);
            if (item == nullptr) continue;
            const float weight = Weight(*item);
            if (weight <= 0.0f) continue;
            if (r < weight) return item;
            r -= weight;
            last = item;
        }
        // r reached the total (or rounding left it there): the draw lies at the very end.
        return last;
    }
};
