#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `Center()` along a local axis (`Direction()`: 0 = X, 1 = Y, 2 = Z):
// `Height()` is its whole length including the round ends, never less than twice the radius.
// Under scale the length grows with the axis's scale component and the radius with the larger
// of the other two.
class CapsuleCollider : public Collider {
public:
    glm::vec3 Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return radius_; }
    // Negative values are taken as 0.
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    // Anything but 0, 1 or 2 is taken as 1 (upright).
    void SetDirection(int axis);

    bool RayEntry(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                  ShapeHit& hit) const override;
    bool TouchesSphere(const glm::vec3& center, float radius) const override;

protected:
    bool UpdateWorldShape(const Transform& transform, engine::Bounds& bounds) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
    mutable glm::vec3 endA_{0.0f};
    mutable glm::vec3 endB_{0.0f};
    mutable float worldRadius_ = 0.0f;
};

}  // namespace engine
