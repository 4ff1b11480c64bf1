/*
 * Keeps a ball in local space and a cached world copy of it. The setters only mark the shape as
 * changed; UpdateWorldShape recomputes the cache, and the ray and ball tests read nothing else, so
 * they see a new centre or radius only after that update.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius > 0.0f ? radius : 0.0f;
    MarkShapeChanged();
}

bool SphereCollider::UpdateWorldShape(const Transform& t, engine::Bounds& bounds) const {
    // Absolute values keep the radius positive under mirroring: scale (1, -3, 2) turns radius 0.5
    // into 1.5.
    const glm::vec3 scale = glm::abs(t.LossyScale());
    worldCenter_ = t.TransformPoint(center_);
    worldRadius_ = radius_ * std::max({scale.x, scale.y, scale.z});
    bounds = {worldCenter_, glm::vec3(worldRadius_)};
    return true;
}

bool SphereCollider::RayEntry(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              ShapeHit& hit) const {
    shapes::Hit h{};
    if (!shapes::RaySphere(origin, direction, worldCenter_, worldRadius_, h) || h.distance > maxDistance) return false;
    hit = {h.distance, h.normal};
    return true;
}

bool SphereCollider::TouchesSphere(const glm::vec3& center, float radius) const {
    const glm::vec3 d = center - worldCenter_;
    const float reach = radius + worldRadius_;
    return glm::dot(d, d) <= reach * reach;
}

}  // namespace engine
