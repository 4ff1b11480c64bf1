#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

enum class PrimitiveType { Box, Plane, Quad, Cylinder, Sphere, Capsule };
// "box", "plane", "quad", "cylinder", "sphere", "capsule" (any case).
std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name);

// A primitive's shape as scene files give it: the box's size, the plane's x and z, the quad's x
// and y; radius, height and segments for the round ones.
struct PrimitiveShape {
    PrimitiveType type = PrimitiveType::Box;
    glm::vec3 size{1.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int segments = 16;
};

// Triangle geometry: positions, normals, texture coordinates, vertex colours and indices (three per
// triangle, clockwise seen from the front, as is usual in a left-handed world).
// Any change bumps Version() so the renderer uploads it again before it next draws. Meshes are
// shared by pointer; a renderer's mesh can be swapped at any time.
class Mesh {
public:
    Mesh();
    explicit Mesh(std::string name);
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    const std::vector<glm::vec3>& Normals() const { return normals_; }
    const std::vector<glm::vec2>& Uvs() const { return uvs_; }
    const std::vector<glm::vec4>& Colors() const { return colors_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    std::size_t VertexCount() const { return vertices_.size(); }
    std::size_t TriangleCount() const { return indices_.size() / 3; }

    // Setters copy into the mesh's own storage (reusing its capacity, so a mesh rebuilt every frame
    // allocates nothing once it has grown). Missing normals, uvs or colours default to up, zero
    // and white when drawn.
    void SetVertices(const std::vector<glm::vec3>& v);
    void SetNormals(const std::vector<glm::vec3>& n);
    void SetUvs(const std::vector<glm::vec2>& uv);
    void SetColors(const std::vector<glm::vec4>& c);
    // Fails (returns false, keeps the old indices) when the count is not a multiple of three or
    // an index points past the vertices.
    bool SetIndices(const std::vector<std::uint32_t>& indices);
    // Every vertex this colour.
    void SetColor(const glm::vec4& color);
    void Clear();

    // Direct access for builders that fill the arrays in place; call MarkChanged() afterwards.
    std::vector<glm::vec3>& EditVertices() { return vertices_; }
    std::vector<glm::vec3>& EditNormals() { return normals_; }
    std::vector<glm::vec2>& EditUvs() { return uvs_; }
    std::vector<glm::vec4>& EditColors() { return colors_; }
    std::vector<std::uint32_t>& EditIndices() { return indices_; }
    void MarkChanged();

    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds_; }

    // A process-unique number (never reused) and a change counter, for the renderer's upload cache.
    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

    // Builders. Every primitive is centred on the origin with outward unit normals and white
    // vertex colours; sizes are full sizes (a box of size 1 spans -0.5..0.5).
    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    // A flat square in the XZ plane facing +Y, split into `segments` x `segments` cells.
    static std::shared_ptr<Mesh> Plane(const glm::vec2& size = glm::vec2(10.0f), int segments = 1);
    // A flat rectangle in the XY plane facing -Z (towards a camera looking along +Z).
    static std::shared_ptr<Mesh> Quad(const glm::vec2& size = glm::vec2(1.0f));
    // Upright along Y.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 12);
    // Upright along Y; `height` is the whole height including both caps (at least 2 * radius).
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16, int rings = 8);
    // Any of the above by shape; sizes are kept positive and segment counts in 3..128.
    static std::shared_ptr<Mesh> Primitive(const PrimitiveShape& shape);

private:
    std::string name_;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<glm::vec4> colors_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
