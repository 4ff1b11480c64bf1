#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

// Which point of a widget its transform's origin sits on (and, for anchors, which point of the
// screen an object sticks to).
enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a share of the width and height from the bottom-left corner: Center is (0.5, 0.5).
glm::vec2 PivotShare(UIPivot pivot);
// "topLeft", "top", "center", ... as scene files write them; none for other names.
std::optional<UIPivot> PivotFromName(std::string_view name);

}  // namespace engine
