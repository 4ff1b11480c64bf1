#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/GlShaders.h"
#include "engine/render/detail/GpuCache.h"

namespace engine {
class Camera;
class Material;
class Texture2D;
}  // namespace engine

namespace engine::detail {

// Draws cameras with OpenGL 3.3: the clear or sky, the camera's draw list, then this frame's
// billboards and lines. Keeps GL state changes to those a draw needs.
class GlRenderer {
public:
    bool Init(std::string& error);
    void Shutdown();

    void BeginFrame(int width, int height);
    void DrawCamera(const Camera& camera);
    // The default framebuffer's pixels, rows from the bottom.
    void ReadPixels(int width, int height, std::vector<std::uint8_t>& out) const;

    int DrawCalls() const { return drawCalls_; }
    std::int64_t Triangles() const { return triangles_; }

private:
    struct State {
        int blend = -1, depthTest = -1, depthWrite = -1, cull = -1;
    };
    void Clear(const Camera& camera);
    void DrawSky(const Camera& camera);
    void SetFrameUniforms(const Camera& camera);
    void UseMaterial(const Material* material, bool forceUnlit, bool forceTransparent);
    void BindTexture(const Texture2D* texture);
    void SetState(bool blend, bool depthTest, bool depthWrite, bool cull);
    void DrawBillboards(const Camera& camera);
    void DrawLines();
    void DrawImmediate(const std::vector<GpuVertex>& vertices, unsigned mode);

    SurfaceProgram surface_;
    SkyProgram sky_;
    unsigned emptyVao_ = 0;
    unsigned dynamicVao_ = 0, dynamicVbo_ = 0;
    std::vector<GpuVertex> scratch_;
    DrawList list_;
    State state_;
    int drawCalls_ = 0;
    std::int64_t triangles_ = 0;
};

}  // namespace engine::detail
