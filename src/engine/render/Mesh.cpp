/*
 * Holds the mesh's array setters, its derived normals and bounds, and the dispatch from a shape
 * description to a builder. Setters copy data in and raise version_, and the destructor hands id_
 * on to release the GPU side. Indices are checked against the vertices present, so vertices are
 * set first and normals recalculated once both are in place.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "engine/render/detail/GpuRelease.h"

namespace engine {

namespace {

// Atomic, so meshes made on different threads still get different ids.
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name) {
    std::string lower(name);
    // The parameter is unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::pair<const char*, PrimitiveType> names[] = {
        {"box", PrimitiveType::Box},           {"cube", PrimitiveType::Box},
        {"plane", PrimitiveType::Plane},       {"quad", PrimitiveType::Quad},
        {"cylinder", PrimitiveType::Cylinder}, {"sphere", PrimitiveType::Sphere},
        {"capsule", PrimitiveType::Capsule},
    };
    for (const auto& [n, type] : names) {
        if (lower == n) return type;
    }
    return std::nullopt;
}

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(NextMeshId()) {}

// The copy takes a fresh id and starts at version 1. With a shared id, destroying one mesh would
// release the GPU data of the other.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uvs_(other.uvs_),
      colors_(other.colors_),
      indices_(other.indices_),
      bounds_(other.bounds_),
      id_(NextMeshId()) {}

Mesh::~Mesh() { detail::ReleaseMeshGpu(id_); }

void Mesh::SetVertices(const std::vector<glm::vec3>& v) {
    vertices_.assign(v.begin(), v.end());
    RecalculateBounds();
    MarkChanged();
}

void Mesh::SetNormals(const std::vector<glm::vec3>& n) {
    normals_.assign(n.begin(), n.end());
    MarkChanged();
}

void Mesh::SetUvs(const std::vector<glm::vec2>& uv) {
    uvs_.assign(uv.begin(), uv.end());
    MarkChanged();
}

void Mesh::SetColors(const std::vector<glm::vec4>& c) {
    colors_.assign(c.begin(), c.end());
    MarkChanged();
}

bool Mesh::SetIndices(const std::vector<std::uint32_t>& indices) {
    if (indices.size() % 3 != 0) return false;
    for (std::uint32_t i : indices) {
        // Both checks run before the copy, so a failure leaves indices and version untouched. With
        // 4 vertices, index 3 passes and 4 fails; an empty list passes and removes all triangles.
        if (i >= vertices_.size()) return false;
    }
    indices_.assign(indices.begin(), indices.end());
    MarkChanged();
    return true;
}

void Mesh::SetColor(const glm::vec4& color) {
    // Sized by the current vertex count, so vertices set later are not covered.
    colors_.assign(vertices_.size(), color);
    MarkChanged();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    indices_.clear();
    bounds_ = Bounds{};
    MarkChanged();
}

void Mesh::MarkChanged() { ++version_; }

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), glm::vec3(0.0f));
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
        const std::uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        // Clockwise front faces: this cross product points out of the front.
        const glm::vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The sum is not normalised first: its length is twice the triangle's area, so larger
        // triangles weigh more in a shared vertex's normal.
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (auto& n : normals_) {
        const float len = glm::length(n);
        // A vertex used by no triangle, or only by ones without area, sums to about zero and gets
        // up instead of a division by zero.
        n = len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    MarkChanged();
}

// Leaves version_ alone; callers mark the change themselves.
void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    glm::vec3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

std::shared_ptr<Mesh> Mesh::Primitive(const PrimitiveShape& shape) {
    const glm::vec3 size = glm::max(glm::abs(shape.size), glm::vec3(1e-4f));
    const float radius = std::max(std::abs(shape.radius), 1e-4f);
    const float height = std::max(std::abs(shape.height), 1e-4f);
    const int segments = std::clamp(shape.segments, 3, 128);
    switch (shape.type) {
        case PrimitiveType::Box: return Box(size);
        case PrimitiveType::Plane: return Plane({size.x, size.z}, 1);
        case PrimitiveType::Quad: return Quad({size.x, size.y});
        case PrimitiveType::Cylinder: return Cylinder(radius, height, segments);
        // With 16 segments this gives 12 rings for the sphere and 8 per hemisphere for the
        // capsule. With 3, the sphere gets 9 / 4 = 2, and the capsule's 1 is raised to 2.
        case PrimitiveType::Sphere: return Sphere(radius, segments, std::max(2, segments * 3 / 4));
        case PrimitiveType::Capsule: return Capsule(radius, height, segments, std::max(2, segments / 2));
    }
    return Box(size);
}

}  // namespace engine
