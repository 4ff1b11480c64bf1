/*
 * Keeps one GL copy of each mesh and texture by id and refreshes it when the source's version
 * differs from the one uploaded. The Prepare overloads create GL objects on first use and need a
 * current context; the Release functions drop entries and touch GL only while the cache is active.
 * The free functions at the end let meshes and textures report their own end, even during program
 * exit.
 */
#include "engine/render/detail/GpuCache.h"

#include <cstddef>

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/GpuRelease.h"

namespace engine::detail {

namespace {
// Meshes and textures held in statics may outlive the cache at exit.
bool cacheGone = false;
}  // namespace

GpuCache& GpuCache::Get() {
    static GpuCache cache;
    return cache;
}

// cacheGone is a plain bool with no destructor, so it can still be read after the cache itself is
// destroyed.
GpuCache::~GpuCache() { cacheGone = true; }

// Records the layout into the bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound first. With glm's default packed vectors the stride is 48
// bytes and the offsets are 0, 12, 24 and 32.
void GpuCache::DescribeLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, color)));
}

// The reference stays valid until this mesh is released, since rehashing an unordered_map does not
// move its elements. An up-to-date mesh returns without binding anything, so callers bind the
// vertex array themselves.
const GpuMesh& GpuCache::Prepare(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.Id()];
    // The vao test catches a fresh entry, whose version 0 could equal the mesh's own.
    if (g.version == mesh.Version() && g.vao) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        DescribeLayout();
        // The index buffer binding is stored in the vertex array, so binding the array later is
        // enough to direct index uploads to this buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    }
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    const auto& uv = mesh.Uvs();
    const auto& c = mesh.Colors();
    scratch_.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Short attribute arrays are padded: with 4 vertices and 2 colours, vertices 2 and 3
        // become white.
        scratch_[i] = {v[i], i < n.size() ? n[i] : glm::vec3(0, 1, 0), i < uv.size() ? uv[i] : glm::vec2(0.0f),
                       i < c.size() ? c[i] : glm::vec4(1.0f)};
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(GpuVertex)), scratch_.data(), GL_DYNAMIC_DRAW);
    // Indices past the vertices (an array edited in place) would read outside the buffer.
    const auto& idx = mesh.Indices();
    // One bad index empties the whole mesh: with 4 vertices an index of 4 fails, as does a count
    // of 7. indexCount then becomes 0 and the version is still recorded, so the check is not
    // repeated until the mesh changes.
    bool valid = idx.size() % 3 == 0;
    for (std::size_t i = 0; valid && i < idx.size(); ++i) valid = idx[i] < v.size();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(valid ? idx.size() * sizeof(std::uint32_t) : 0),
                 valid ? idx.data() : nullptr, GL_DYNAMIC_DRAW);
    g.indexCount = valid ? static_cast<int>(idx.size()) : 0;
    g.version = mesh.Version();
    return g;
}

unsigned GpuCache::Prepare(const Texture2D& texture) {
    GpuTexture& g = textures_[texture.Id()];
    if (g.version == texture.Version() && g.id) return g.id;
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    const GLint filter = texture.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.Wrap() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // No mipmaps are uploaded, and GL's default minifying filter expects them, so the filter has
    // to be set for the texture to be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    g.version = texture.Version();
    return g.id;
}

void GpuCache::ReleaseMesh(std::uint64_t id) {
    auto it = meshes_.find(id);
    if (it == meshes_.end()) return;
    // Without an active context the GL names are just forgotten along with the entry.
    if (active_) {
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ibo);
    }
    meshes_.erase(it);
}

void GpuCache::ReleaseTexture(std::uint64_t id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    if (active_) glDeleteTextures(1, &it->second.id);
    textures_.erase(it);
}

// Call this while the cache is still active, or the GL objects are not deleted. Ids are passed by
// value, so erasing the entry does not disturb the argument.
void GpuCache::ReleaseAll() {
    while (!meshes_.empty()) ReleaseMesh(meshes_.begin()->first);
    while (!textures_.empty()) ReleaseTexture(textures_.begin()->first);
}

void ReleaseMeshGpu(std::uint64_t meshId) {
    if (!cacheGone) GpuCache::Get().ReleaseMesh(meshId);
}

void ReleaseTextureGpu(std::uint64_t textureId) {
    if (!cacheGone) GpuCache::Get().ReleaseTexture(textureId);
}

}  // namespace engine::detail

