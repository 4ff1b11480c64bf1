#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball of `Radius()` around `Center()` in the object's local space. It stays a ball under
// uneven scale: the radius grows with the largest scale component.
class SphereCollider : public Collider {
public:
    glm::vec3 Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return radius_; }
    // Negative radii are taken as 0.
    void SetRadius(float radius);

    bool RayEntry(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                  ShapeHit& hit) const override;
    bool TouchesSphere(const glm::vec3& center, float radius) const override;

protected:
    bool UpdateWorldShape(const Transform& transform, engine::Bounds& bounds) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    mutable glm::vec3 worldCenter_{0.0f};
    mutable float worldRadius_ = 0.0f;
};

}  // namespace engine
