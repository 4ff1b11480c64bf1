/*
 * Keeps a box as a centre, half lengths and three turned axes in world space, and answers ray and
 * ball queries from that cache. UpdateWorldShape fills world_, which both queries read, so it has
 * to run before them after a move or a setter.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    MarkShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    MarkShapeChanged();
}

bool BoxCollider::UpdateWorldShape(const Transform& t, engine::Bounds& bounds) const {
    const glm::quat rotation = t.Rotation();
    const glm::vec3 scale = t.LossyScale();
    world_.center = t.TransformPoint(center_);
    world_.half = glm::abs(size_ * scale) * 0.5f;
    glm::vec3 extents(0.0f);
    for (int i = 0; i < 3; ++i) {
        glm::vec3 axis(0.0f);
        axis[i] = 1.0f;
        world_.axes[i] = rotation * axis;
        // Summing each axis's absolute reach gives the enclosing upright box: half lengths of 1
        // turned 45 degrees about Z reach 0.707 + 0.707 = 1.414 along X and Y.
        extents += glm::abs(world_.axes[i]) * world_.half[i];
    }
    bounds = {world_.center, extents};
    return true;
}

bool BoxCollider::RayEntry(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           ShapeHit& hit) const {
    shapes::Hit h{};
    if (!shapes::RayBox(origin, direction, world_, h) || h.distance > maxDistance) return false;
    hit = {h.distance, h.normal};
    return true;
}

bool BoxCollider::TouchesSphere(const glm::vec3& center, float radius) const {
    const glm::vec3 d = center - shapes::ClosestOnBox(center, world_);
    return glm::dot(d, d) <= radius * radius;
}

}  // namespace engine
