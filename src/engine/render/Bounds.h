/*
 * Describes a box by centre and half size: corners 2 and 6 on an axis give centre 4 and extent 2.
 */
#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box by its centre and half size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    // `lo` must not exceed `hi` on an axis; a negative extent makes Contains false for every
    // point.
    static Bounds FromMinMax(const glm::vec3& lo, const glm::vec3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    // Points on a face count as inside.
    bool Contains(const glm::vec3& p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
};

}  // namespace engine
