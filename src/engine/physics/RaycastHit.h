#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

// Where a ray met a collider. The collider is held weakly: a hit kept past the collider's
// destruction reads as having none.
struct RaycastHit {
    glm::vec3 point{0.0f};
    // Unit surface normal at the point, facing back along the ray.
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
