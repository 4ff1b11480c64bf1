#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Mesh;
class Texture2D;
}  // namespace engine

namespace engine::detail {

struct GpuVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color;
};

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    std::uint64_t version = 0;
    int indexCount = 0;
};

// The GL copies of meshes and textures, uploaded on first use and again whenever their version
// moves on; freed when the mesh or texture goes or the context closes.
class GpuCache {
public:
    static GpuCache& Get();
    ~GpuCache();

    void SetActive(bool active) { active_ = active; }
    bool Active() const { return active_; }

    const GpuMesh& Prepare(const Mesh& mesh);
    unsigned Prepare(const Texture2D& texture);
    void ReleaseMesh(std::uint64_t id);
    void ReleaseTexture(std::uint64_t id);
    void ReleaseAll();

    // A vertex array of the surface layout for vertices built each frame (billboards, lines).
    static void DescribeLayout();

private:
    struct GpuTexture {
        unsigned id = 0;
        std::uint64_t version = 0;
    };
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    std::vector<GpuVertex> scratch_;
    bool active_ = false;
};

}  // namespace engine::detail
