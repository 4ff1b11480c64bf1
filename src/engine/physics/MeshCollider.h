#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;
namespace detail {
class TriangleMesh;
}

// Triangles in the object's local space, one-sided: a ray finds a triangle only through its
// front (wound clockwise seen from the front, as render meshes are), so a ray from inside a
// closed mesh finds nothing. It follows the object's whole world matrix. Without triangles of
// its own when it joins the world, it takes its object's MeshRenderer mesh.
class MeshCollider : public Collider {
public:
    MeshCollider();
    MeshCollider(const MeshCollider& other);
    ~MeshCollider() override;

    // Three indices per triangle. False, keeping the triangles it had, when the count is not a
    // multiple of three, an index points past the vertices or a vertex is not a finite number.
    // Empty lists clear the collider.
    bool SetTriangles(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices);
    // A copy of the mesh's triangles as they are now (later edits to the mesh are not followed).
    bool SetMesh(const Mesh& mesh);
    std::size_t TriangleCount() const;

    bool RayEntry(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                  ShapeHit& hit) const override;
    bool TouchesSphere(const glm::vec3& center, float radius) const override;

protected:
    // False for no triangles or a world matrix that flattens the mesh (a zero scale).
    bool UpdateWorldShape(const Transform& transform, engine::Bounds& bounds) const override;
    void BeforeJoin() override;

private:
    std::shared_ptr<const detail::TriangleMesh> mesh_;
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 inverse_{1.0f};
    mutable glm::mat3 normalMatrix_{1.0f};
};

}  // namespace engine
