/*
 * Limits the marked areas to the cell and turns them into world boxes. AreaCorners does not clamp,
 * so it relies on ForceConstraints having run after an edit.
 */
#include "world/CellCollisionManager.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace {
constexpr float HalfCell = 19.995f;
constexpr float OuterLane = 1.5f;
}  // namespace

void CellCollisionManager::ForceConstraints() {
    for (auto& area : CollisionAreas) {
        area.LengthStart = std::clamp(area.LengthStart, 0.0f, 1.0f);
        area.LengthEnd = std::clamp(area.LengthEnd, 0.0f, 1.0f);
        area.LeanStart = std::clamp(area.LeanStart, -OuterLane, OuterLane);
        area.LeanEnd = std::clamp(area.LeanEnd, -OuterLane, OuterLane);
    }
}

void CellCollisionManager::AreaCorners(const CellCollisionArea& area, glm::vec3& from, glm::vec3& to) const {
    const engine::Transform* t = transform();
    const glm::vec3 origin = t->Position();
    const glm::quat rotation = t->Rotation();
    // Length runs from +z to -z: 0 gives 19.995, 0.25 gives 9.9975 and 1 gives -19.995. Lean is
    // negated, so 1.5 lies at x -1.5.
    const glm::vec3 a = origin + glm::vec3(-area.LeanStart, 0.0f, glm::mix(HalfCell, -HalfCell, area.LengthStart));
    // The second corner sits 0.6 higher, which gives the box its height.
    const glm::vec3 b = origin + glm::vec3(-area.LeanEnd, 0.6f, glm::mix(HalfCell, -HalfCell, area.LengthEnd));
    from = RotateAroundPoint(a, origin, rotation);
    to = RotateAroundPoint(b, origin, rotation);
}
