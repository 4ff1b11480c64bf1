#pragma once

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class GameObject;

// Whether a query finds trigger colliders.
enum class QueryTriggers { Collide, Ignore };

// Questions about the colliders in the world as it stands at the moment of asking: objects
// moved since the last query are found where they are now.
//
// Layer masks have a bit per physics layer (an object's Layer(), 0-31); AllLayers (~0) takes
// every layer and 0 none. Trigger colliders are found unless the query passes
// QueryTriggers::Ignore.
//
// Rays report where they enter a collider:
// - a ray whose origin is inside a collider does not hit that collider (it does hit others);
//   one starting on a surface and heading in hits it at distance 0; mesh colliders are
//   one-sided, so only their front faces are hit;
// - a zero-length direction, a mask of 0, a maxDistance of 0 or less, or a NaN or infinite
//   origin or direction (or a NaN maxDistance) finds nothing; a maxDistance of infinity is
//   unbounded. Directions need not be unit length.
class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit; `hit`, when given, is written only when there is one.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                        int layerMask = AllLayers, RaycastHit* hit = nullptr,
                        QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider on the ray, one hit each (where the ray enters it), nearest first.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = Infinity, int layerMask = AllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    // The same into a list the caller keeps, so a query each frame allocates nothing once it
    // has grown. Returns the number of hits.
    static std::size_t RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  int layerMask, std::vector<RaycastHit>& out,
                                  QueryTriggers triggers = QueryTriggers::Collide);

    // Every collider touching or inside the ball. A negative, NaN or infinite radius, or a NaN
    // or infinite centre, finds nothing; radius 0 finds the colliders containing the point.
    // Mesh colliders are surfaces: a ball wholly inside a closed mesh does not touch it.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask = AllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    static std::size_t OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                     std::vector<Collider*>& out, QueryTriggers triggers = QueryTriggers::Collide);

    // Mouse-down picking: the object of the nearest collider on the ray (of any layer in the
    // mask, triggers included) gets OnMouseDown() on each of its active, enabled behaviours.
    // Returns that object, or none.
    static GameObject* PickFromRay(const glm::vec3& origin, const glm::vec3& direction,
                                   float maxDistance = Infinity, int layerMask = AllLayers);
    // Picks along the main camera's ray through a screen point (pixels, y up), within its far
    // plane and for the layers it draws. None without a main camera.
    static GameObject* PickFromScreen(const glm::vec2& screenPoint);
    // Hooks picking into the frame: on each press of the left mouse button (or a touch's start),
    // PickFromScreen at the mouse, after the frame's Update. Call again after the engine's
    // hooks are cleared.
    static void InstallMousePicking();

    // Colliders taking part in queries now.
    static std::size_t ColliderCount();
};

}  // namespace engine
