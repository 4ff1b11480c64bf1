/*
 * Treats a capsule as a segment with a thickness: UpdateWorldShape reduces the sizes and the
 * transform to endA_, endB_ and worldRadius_, and the ray and ball tests work from those three.
 * The setters only store a corrected value and mark the shape, so the cached segment stays old
 * until the next rebuild.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    MarkShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    // Written so that NaN, which fails the comparison, becomes 0 too.
    radius_ = radius > 0.0f ? radius : 0.0f;
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height > 0.0f ? height : 0.0f;
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = axis >= 0 && axis <= 2 ? axis : 1;
    MarkShapeChanged();
}

bool CapsuleCollider::UpdateWorldShape(const Transform& t, engine::Bounds& bounds) const {
    const glm::vec3 scale = glm::abs(t.LossyScale());
    const int i = direction_;
    const float axisScale = scale[i];
    // The modulo picks the two axes across the capsule: direction 1 gives 2 and 0.
    const float radialScale = std::max(scale[(i + 1) % 3], scale[(i + 2) % 3]);
    worldRadius_ = radius_ * radialScale;
    // Radius 0.5 and height 2 unscaled give 1, so the segment ends lie 0.5 either side of the
    // centre. Height 0.5 is raised to the radius, which makes both ends meet: a ball.
    const float halfLength = std::max(height_ * axisScale * 0.5f, worldRadius_);
    glm::vec3 localAxis(0.0f);
    localAxis[i] = 1.0f;
    const glm::vec3 axis = t.Rotation() * localAxis;
    const glm::vec3 center = t.TransformPoint(center_);
    const glm::vec3 half = axis * (halfLength - worldRadius_);
    endA_ = center - half;
    endB_ = center + half;
    bounds = {center, glm::abs(half) + glm::vec3(worldRadius_)};
    return true;
}

bool CapsuleCollider::RayEntry(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                               ShapeHit& hit) const {
    shapes::Hit h{};
    if (!shapes::RayCapsule(origin, direction, endA_, endB_, worldRadius_, h) || h.distance > maxDistance) {
        return false;
    }
    hit = {h.distance, h.normal};
    return true;
}

bool CapsuleCollider::TouchesSphere(const glm::vec3& center, float radius) const {
    const glm::vec3 d = center - shapes::ClosestOnSegment(center, endA_, endB_);
    const float reach = radius + worldRadius_;
    return glm::dot(d, d) <= reach * reach;
}

}  // namespace engine
