/*
 * Copies a mesh's triangles and builds Bullet's tree over the copies, which must stay in place
 * because Bullet keeps pointers into them.
 */
#include "engine/physics/detail/TriangleMesh.h"

namespace engine::detail {

TriangleMesh::TriangleMesh(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices)
    : vertices_(vertices), indices_(indices.begin(), indices.end()) {
    // Bullet only reads through these pointers.
    array_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(TriangleCount()), indices_.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices_.size()), const_cast<btScalar*>(&vertices_[0].x), static_cast<int>(sizeof(glm::vec3)));
    tree_ = std::make_unique<btBvhTriangleMeshShape>(array_.get(), true, true);
}

// Members go in reverse order of declaration: the tree before the arrays it reads.
TriangleMesh::~TriangleMesh() = default;

}  // namespace engine::detail
