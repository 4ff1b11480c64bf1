#pragma once

#include <cstdint>

namespace engine::detail {

// Frees what the renderer uploaded for a mesh or texture that is going away (nothing headless).
void ReleaseMeshGpu(std::uint64_t meshId);
void ReleaseTextureGpu(std::uint64_t textureId);

}  // namespace engine::detail
