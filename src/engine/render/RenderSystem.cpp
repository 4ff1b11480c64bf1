#include "engine/render/RenderSystem.h"

#include "engine/render/Billboards.h"
#include "engine/render/Lines.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/GpuRelease.h"
#include "engine/render/detail/WindowControl.h"

namespace engine {

bool RenderSystem::Init(const RenderOptions&) { return false; }
void RenderSystem::Shutdown() {}
bool RenderSystem::IsWindowed() { return false; }
void RenderSystem::DrawFrame() {}
void RenderSystem::AddOverlayHook(std::function<void()>) {}
bool RenderSystem::RequestScreenshot(const std::string&) { return false; }
std::shared_ptr<Texture2D> RenderSystem::CaptureFrame() { return nullptr; }
int RenderSystem::DrawCalls() { return 0; }
std::int64_t RenderSystem::Triangles() { return 0; }
void* RenderSystem::NativeWindow() { return nullptr; }
void* RenderSystem::NativeGlContext() { return nullptr; }
void RenderSystem::HandleNativeEvent(const void*) {}

void SubmitBillboards(const Billboard*, std::size_t, const Texture2D*) {}
void DrawLine(const glm::vec3&, const glm::vec3&, const glm::vec4&) {}

namespace detail {
void ReleaseMeshGpu(std::uint64_t) {}
void ReleaseTextureGpu(std::uint64_t) {}
void ApplyFullScreen(bool) {}
void ApplyKeepAwake(bool) {}
}  // namespace detail

}  // namespace engine
