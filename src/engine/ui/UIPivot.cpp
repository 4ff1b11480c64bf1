/*
 * Maps each pivot to its share of a box's width and height, and scene-file names to pivots. Both
 * are plain lookups without shared state.
 */
#include "engine/ui/UIPivot.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

glm::vec2 PivotShare(UIPivot pivot) {
    switch (pivot) {
        case UIPivot::TopLeft: return {0.0f, 1.0f};
        case UIPivot::Top: return {0.5f, 1.0f};
        case UIPivot::TopRight: return {1.0f, 1.0f};
        case UIPivot::Left: return {0.0f, 0.5f};
        case UIPivot::Center: return {0.5f, 0.5f};
        case UIPivot::Right: return {1.0f, 0.5f};
        case UIPivot::BottomLeft: return {0.0f, 0.0f};
        case UIPivot::Bottom: return {0.5f, 0.0f};
        case UIPivot::BottomRight: return {1.0f, 0.0f};
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; it counts
    // as the centre.
    return {0.5f, 0.5f};
}

std::optional<UIPivot> PivotFromName(std::string_view name) {
    std::string lower(name);
    // Matching ignores case, so "topLeft" finds "topleft". The lambda takes unsigned char because
    // std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static constexpr std::pair<const char*, UIPivot> kNames[] = {
        {"topleft", UIPivot::TopLeft},       {"top", UIPivot::Top},         {"topright", UIPivot::TopRight},
        {"left", UIPivot::Left},             {"center", UIPivot::Center},   {"right", UIPivot::Right},
        {"bottomleft", UIPivot::BottomLeft}, {"bottom", UIPivot::Bottom},   {"bottomright", UIPivot::BottomRight},
    };
    for (const auto& [text, pivot] : kNames) {
        // The whole name must match; an empty one finds nothing.
        if (lower == text) return pivot;
    }
    return std::nullopt;
}

}  // namespace engine
