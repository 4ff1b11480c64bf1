/*
 * Collides with a triangle mesh whose vertices stay in local space. UpdateWorldShape caches the
 * world matrix, its inverse and a normal matrix; the queries carry the ray or ball into local
 * space to find candidate triangles. Ray hits are settled there, ball contacts back in world
 * space. The triangles come from SetTriangles, directly or through SetMesh, or from the object's
 * renderer on joining.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/ShapeMath.h"
#include "engine/physics/detail/TriangleMesh.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
glm::vec3 Apply(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }
}  // namespace

MeshCollider::MeshCollider() = default;
// Both colliders share the same triangles, which are const; SetTriangles replaces the pointer, so
// changing one collider leaves the other as it was.
MeshCollider::MeshCollider(const MeshCollider& other) : Collider(other), mesh_(other.mesh_) {}
MeshCollider::~MeshCollider() = default;

bool MeshCollider::SetTriangles(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices) {
    if (indices.size() % 3 != 0 || vertices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        indices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return false;
    }
    // All input is checked before mesh_ is touched, which is what lets a failed call keep the old
    // triangles.
    for (std::uint32_t i : indices) {
        if (i >= vertices.size()) return false;
    }
    for (const glm::vec3& v : vertices) {
        if (!Finite(v)) return false;
    }
    if (indices.empty()) {
        mesh_.reset();
    } else {
        mesh_ = std::make_shared<const detail::TriangleMesh>(vertices, indices);
    }
    MarkShapeChanged();
    return true;
}

bool MeshCollider::SetMesh(const Mesh& mesh) { return SetTriangles(mesh.Vertices(), mesh.Indices()); }

std::size_t MeshCollider::TriangleCount() const { return mesh_ ? mesh_->TriangleCount() : 0; }

void MeshCollider::BeforeJoin() {
    // Triangles set earlier win over the renderer's mesh, and a mesh taken on one join is kept for
    // later ones.
    if (mesh_) return;
    if (const MeshRenderer* renderer = GetComponent<MeshRenderer>()) {
        if (renderer->GetMesh()) SetMesh(*renderer->GetMesh());
    }
}

bool MeshCollider::UpdateWorldShape(const Transform& t, engine::Bounds& bounds) const {
    bounds = {};
    world_ = t.LocalToWorldMatrix();
    const glm::mat3 linear(world_);
    // The negated test also rejects a NaN determinant. A uniform scale of 1e-5 gives about 1e-15
    // and passes; 1e-7 gives about 1e-21 and fails.
    if (!mesh_ || !(std::fabs(glm::determinant(linear)) > 1e-18f)) return false;
    inverse_ = glm::inverse(world_);
    // The inverse transpose keeps normals square to their faces under uneven scale: with scale (2,
    // 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0).
    normalMatrix_ = glm::transpose(glm::inverse(linear));
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& v : mesh_->Vertices()) {
        const glm::vec3 w = Apply(world_, v);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    bounds = engine::Bounds::FromMinMax(lo, hi);
    return true;
}

// In the mesh's own space, where the ray keeps its parameter: a distance there is a world distance.
bool MeshCollider::RayEntry(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                            ShapeHit& hit) const {
    if (!mesh_) return false;
    const glm::vec3 from = Apply(inverse_, origin);
    // Must not be normalized. Under a scale of 2 a unit direction becomes 0.5 long, so a point 3
    // local units away still has t = 6, its world distance.
    const glm::vec3 dir = glm::mat3(inverse_) * direction;
    float best = maxDistance;
    glm::vec3 frontNormal(0.0f);
    bool found = false;
    mesh_->ForEachOnSegment(from, from + dir * maxDistance, [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
        float t = 0.0f;
        // best starts at maxDistance and shrinks with each hit, so a hit exactly at the limit
        // counts.
        if (shapes::RayTriangleFront(from, dir, a, b, c, t) && t <= best) {
            best = t;
            frontNormal = glm::cross(b - a, c - a);
            found = true;
        }
    });
    if (!found) return false;
    hit = {best, glm::normalize(normalMatrix_ * frontNormal)};
    return true;
}

bool MeshCollider::TouchesSphere(const glm::vec3& center, float radius) const {
    if (!mesh_) return false;
    // The ball's bounding cube is carried into local space corner by corner. The box around those
    // eight points still encloses the whole ball under rotation or uneven scale, so no touching
    // triangle is missed.
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 offset((corner & 1) ? radius : -radius, (corner & 2) ? radius : -radius,
                               (corner & 4) ? radius : -radius);
        const glm::vec3 local = Apply(inverse_, center + offset);
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    bool touches = false;
    mesh_->ForEachInBox(lo, hi, [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
        if (touches) return;
        // Measured in world space, because under uneven scale the ball is no longer round in local
        // space.
        const glm::vec3 wa = Apply(world_, a), wb = Apply(world_, b), wc = Apply(world_, c);
        const glm::vec3 d = center - shapes::ClosestOnTriangle(center, wa, wb, wc);
        touches = glm::dot(d, d) <= radius * radius;
    });
    return touches;
}

}  // namespace engine
