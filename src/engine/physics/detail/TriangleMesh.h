#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

namespace engine::detail {

// A mesh collider's triangles in the object's local space with Bullet's tree over them, built
// once and shared by every copy of the collider.
class TriangleMesh {
public:
    // The indices must be checked by the caller: three per triangle, all within the vertices.
    TriangleMesh(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices);
    ~TriangleMesh();
    TriangleMesh(const TriangleMesh&) = delete;
    TriangleMesh& operator=(const TriangleMesh&) = delete;

    const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    std::size_t TriangleCount() const { return indices_.size() / 3; }

    // fn(a, b, c) for each triangle the tree cannot rule out for the segment from-to.
    template <class F>
    void ForEachOnSegment(const glm::vec3& from, const glm::vec3& to, F&& fn) const {
        Adapter<F> adapter(fn);
        tree_->performRaycast(&adapter, Bt(from), Bt(to));
    }
    // fn(a, b, c) for each triangle whose box overlaps the box.
    template <class F>
    void ForEachInBox(const glm::vec3& min, const glm::vec3& max, F&& fn) const {
        Adapter<F> adapter(fn);
        tree_->processAllTriangles(&adapter, Bt(min), Bt(max));
    }

private:
    template <class F>
    struct Adapter : btTriangleCallback {
        explicit Adapter(F& f) : fn(f) {}
        void processTriangle(btVector3* t, int, int) override {
            fn(glm::vec3(t[0].x(), t[0].y(), t[0].z()), glm::vec3(t[1].x(), t[1].y(), t[1].z()),
               glm::vec3(t[2].x(), t[2].y(), t[2].z()));
        }
        F& fn;
    };
    static btVector3 Bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

    std::vector<glm::vec3> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> array_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

}  // namespace engine::detail
