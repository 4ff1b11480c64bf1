#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

// A box of `Size()` (full lengths) around `Center()`, both in the object's local space; it turns
// and scales with the object (negative sizes or scales act as their absolute values).
class BoxCollider : public Collider {
public:
    glm::vec3 Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    glm::vec3 Size() const { return size_; }
    void SetSize(const glm::vec3& size);

    bool RayEntry(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                  ShapeHit& hit) const override;
    bool TouchesSphere(const glm::vec3& center, float radius) const override;

protected:
    bool UpdateWorldShape(const Transform& transform, engine::Bounds& bounds) const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
    mutable shapes::OrientedBox world_;
};

}  // namespace engine
