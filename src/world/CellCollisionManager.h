#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

// A stretch of a cell a designer marks out: along the cell from LengthStart to LengthEnd (0 the
// far end, 1 the near end) and across it from LeanStart to LeanEnd (the lanes' -1.5 to 1.5).
struct CellCollisionArea {
    float LengthStart = 0.0f;
    float LengthEnd = 0.0f;
    float LeanStart = 0.0f;
    float LeanEnd = 0.0f;
    glm::vec4 color{1.0f, 1.0f, 0.0f, 1.0f};
    bool Jumpable = false;
    bool Duckable = false;
};

// The collision areas drawn on a cell in the scene editor.
class CellCollisionManager : public engine::Component {
public:
    // Keeps every area within the cell and the lanes.
    void ForceConstraints();
    // The two opposite corners of an area's box in the world, turned with the manager.
    void AreaCorners(const CellCollisionArea& area, glm::vec3& from, glm::vec3& to) const;
    static glm::vec3 RotateAroundPoint(const glm::vec3& point, const glm::vec3& pivot, const glm::quat& rotation) {
        return rotation * (point - pivot) + pivot;
    }

    std::vector<CellCollisionArea> CollisionAreas;
};
