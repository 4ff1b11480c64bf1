#pragma once

#include <glm/glm.hpp>

// Exact ray and ball tests for the collider shapes. Directions are unit length (but see
// RayTriangleFront); a ray whose
// origin lies inside a shape does not hit it, one starting on the surface and heading in hits
// at distance 0.
namespace engine::shapes {

struct Hit {
    float distance;
    glm::vec3 normal;
};

// A box by its centre, unit axes and half sizes along them.
struct OrientedBox {
    glm::vec3 center{0.0f};
    glm::vec3 axes[3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glm::vec3 half{0.0f};
};

bool RayBox(const glm::vec3& origin, const glm::vec3& dir, const OrientedBox& box, Hit& hit);
bool RaySphere(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& center, float radius, Hit& hit);
// A capsule: every point within `radius` of the segment a-b.
bool RayCapsule(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& a, const glm::vec3& b,
                float radius, Hit& hit);
// Front faces only (clockwise seen from the front, the side cross(b - a, c - a) points to), so
// a ray from inside a closed mesh finds nothing. `t` is the ray parameter (dir need not be unit).
bool RayTriangleFront(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& a, const glm::vec3& b,
                      const glm::vec3& c, float& t);

glm::vec3 ClosestOnBox(const glm::vec3& p, const OrientedBox& box);
glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b);
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

}  // namespace engine::shapes
