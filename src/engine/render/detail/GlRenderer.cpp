/*
 * Draws cameras with OpenGL, using one program for the sky and one for all other surfaces. Init
 * must succeed first, with a GL context current; then BeginFrame clears the target and DrawCamera
 * runs for a camera: clear, frame uniforms, sorted meshes, billboards, lines. Uploaded meshes and
 * textures come from GpuCache, and state_ remembers the GL switches so that SetState can skip
 * calls that change nothing.
 */
#include "engine/render/detail/GlRenderer.h"

#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/detail/FrameQueues.h"

namespace engine::detail {

namespace {

const Material& DefaultMaterial() {
    static const Material material("Default");
    return material;
}

// Rounds to nearest, where a plain cast would turn 539.99 into 539.
int Round(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

bool GlRenderer::Init(std::string& error) {
    // Programs come first, so a failed build returns before any buffer or vertex array is created.
    if (!BuildPrograms(surface_, sky_, error)) return false;
    // Stays without attributes: the sky has no vertex data, but a core profile context still needs
    // a vertex array bound to draw.
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &dynamicVao_);
    glGenBuffers(1, &dynamicVbo_);
    // Attribute pointers record the buffer bound at the time, so both objects are bound before the
    // layout is described. DrawImmediate then just refills the buffer.
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    GpuCache::DescribeLayout();
    glBindVertexArray(0);
    GpuCache::Get().SetActive(true);
    // The comma expression sets the error text and yields false.
    return glGetError() == GL_NO_ERROR || (error = "GL setup failed", false);
}

// Deletes GL objects, so the context must still be current.
void GlRenderer::Shutdown() {
    GpuCache::Get().ReleaseAll();
    GpuCache::Get().SetActive(false);
    if (surface_.id) glDeleteProgram(surface_.id);
    if (sky_.id) glDeleteProgram(sky_.id);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &dynamicVao_);
    glDeleteBuffers(1, &dynamicVbo_);
    surface_ = {};
    sky_ = {};
}

void GlRenderer::BeginFrame(int width, int height) {
    drawCalls_ = 0;
    triangles_ = 0;
    state_ = State{};
    // The scissor test also limits glClear, so it has to be off for the whole target to be
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    // glClear leaves depth alone while the depth mask is off, as a transparent draw in the last
    // frame may have left it.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Blending, depth test, depth write and culling should change through here; a direct GL call would
// leave the cached value wrong and a later change could be skipped.
void GlRenderer::SetState(bool blend, bool depthTest, bool depthWrite, bool cull) {
    const auto flip = [](int& cached, bool want, GLenum cap) {
        if (cached == static_cast<int>(want)) return;
        cached = want;
        if (want) {
            glEnable(cap);
        } else {
            glDisable(cap);
        }
    };
    flip(state_.blend, blend, GL_BLEND);
    flip(state_.depthTest, depthTest, GL_DEPTH_TEST);
    flip(state_.cull, cull, GL_CULL_FACE);
    if (state_.depthWrite != static_cast<int>(depthWrite)) {
        state_.depthWrite = depthWrite;
        glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    }
}

void GlRenderer::Clear(const Camera& camera) {
    // Turns depth writing on first, or the depth clears below would do nothing. The scissor set by
    // DrawCamera keeps them inside this camera's rectangle.
    SetState(false, true, true, false);
    switch (camera.ClearFlags()) {
        case CameraClearFlags::Sky:
            // Colour needs no clearing, since the sky is drawn over the whole rectangle.
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawSky(camera);
            break;
        case CameraClearFlags::Color: {
            const glm::vec4 c = camera.BackgroundColor();
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::None: break;
    }
}

void GlRenderer::DrawSky(const Camera& camera) {
    // With depth off the sky leaves the cleared depth untouched, so any mesh drawn later covers
    // it.
    SetState(false, false, false, false);
    const float tanHalf = std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    const glm::quat rotation = camera.transform() ? camera.transform()->Rotation() : glm::quat(1, 0, 0, 0);
    // Scales x and y to the view's edges, then rotates into the world. With a field of view of 90
    // degrees and aspect 0.5, (1, 0, 1) becomes (0.5, 0, 1) before the rotation: the middle of the
    // right edge.
    const glm::mat3 basis = glm::mat3_cast(rotation) * glm::mat3(glm::vec3(tanHalf * camera.Aspect(), 0, 0),
                                                                 glm::vec3(0, tanHalf, 0), glm::vec3(0, 0, 1));
    glUseProgram(sky_.id);
    glUniformMatrix3fv(sky_.rayBasis, 1, GL_FALSE, glm::value_ptr(basis));
    glUniform4fv(sky_.top, 1, glm::value_ptr(RenderSettings::SkyTopColor()));
    glUniform4fv(sky_.horizon, 1, glm::value_ptr(RenderSettings::SkyHorizonColor()));
    glUniform4fv(sky_.bottom, 1, glm::value_ptr(RenderSettings::SkyBottomColor()));
    glBindVertexArray(emptyVao_);
    // No buffer feeds these three vertices, so the shader has to place them itself. The sky counts
    // as a draw call but not in triangles_.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void GlRenderer::SetFrameUniforms(const Camera& camera) {
    // Uniforms go to the program in use, and DrawSky leaves its own bound, so this runs after
    // Clear and before any UseMaterial.
    glUseProgram(surface_.id);
    glUniformMatrix4fv(surface_.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.ViewProjectionMatrix()));
    const Light* light = Light::Main();
    const glm::vec3 dir = light ? light->Direction() : glm::vec3(0, -1, 0);
    // Without a main light the colour is black, which leaves the ambient light; the direction then
    // has no effect.
    const glm::vec4 color = light ? light->Color() * light->Intensity() : glm::vec4(0.0f);
    glUniform3fv(surface_.lightDir, 1, glm::value_ptr(dir));
    glUniform4fv(surface_.lightColor, 1, glm::value_ptr(color));
    glUniform4fv(surface_.ambient, 1, glm::value_ptr(RenderSettings::AmbientLight()));
    glUniform1i(surface_.fog, RenderSettings::Fog() && camera.DrawsFog() ? 1 : 0);
    glUniform4fv(surface_.fogColor, 1, glm::value_ptr(RenderSettings::FogColor()));
    glUniform2f(surface_.fogRange, RenderSettings::FogStartDistance(), RenderSettings::FogEndDistance());
    const glm::vec3 eye = camera.transform() ? camera.transform()->Position() : glm::vec3(0.0f);
    glUniform3fv(surface_.cameraPos, 1, glm::value_ptr(eye));
    // The sampler reads unit 0 and unit 0 stays active, so BindTexture need not choose a unit.
    glUniform1i(surface_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::BindTexture(const Texture2D* texture) {
    // Prepare runs before the bind, so anything it binds while uploading is replaced by the right
    // texture.
    glBindTexture(GL_TEXTURE_2D, GpuCache::Get().Prepare(texture ? *texture : *Texture2D::White()));
}

// forceTransparent is the billboard path: white tint, no culling, no cutoff, and the texture left
// to the caller, who binds one per batch.
void GlRenderer::UseMaterial(const Material* material, bool forceUnlit, bool forceTransparent) {
    const Material& m = material ? *material : DefaultMaterial();
    const bool transparent = forceTransparent || m.Transparent();
    // Transparent surfaces do not write depth, so they cannot hide others drawn behind them later.
    SetState(transparent, m.DepthTest(), m.DepthWrite() && !transparent, !m.DoubleSided() && !forceTransparent);
    if (transparent) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUniform4fv(surface_.color, 1, glm::value_ptr(forceTransparent ? glm::vec4(1.0f) : m.Color()));
    glUniform1i(surface_.lit, forceUnlit || m.Unlit() ? 0 : 1);
    const glm::vec2 scale = m.MainTextureScale(), offset = m.MainTextureOffset();
    glUniform4f(surface_.uvTransform, scale.x, scale.y, offset.x, offset.y);
    glUniform1i(surface_.clip, m.ClipRect() ? 1 : 0);
    if (m.ClipRect()) glUniform4fv(surface_.clipRect, 1, glm::value_ptr(*m.ClipRect()));
    glUniform1f(surface_.cutoff, forceTransparent ? 0.0f : m.GetFloat(Material::kCutoff, 0.0f));
    if (!forceTransparent) BindTexture(m.MainTexture().get());
}

void GlRenderer::DrawCamera(const Camera& camera) {
    const Rect r = camera.PixelRect();
    if (r.width < 1.0f || r.height < 1.0f) return;
    glViewport(Round(r.x), Round(r.y), Round(r.width), Round(r.height));
    // The viewport maps coordinates but does not limit glClear; the scissor does, which protects
    // what other cameras drew.
    glScissor(Round(r.x), Round(r.y), Round(r.width), Round(r.height));
    glEnable(GL_SCISSOR_TEST);
    Clear(camera);
    SetFrameUniforms(camera);
    list_.Build(camera);
    for (const DrawItem& item : list_.Items()) {
        const GpuMesh& g = GpuCache::Get().Prepare(*item.renderer->GetMesh());
        if (g.indexCount == 0) continue;
        UseMaterial(item.material, false, false);
        const glm::mat4& model = item.renderer->transform()->LocalToWorldMatrix();
        // The inverse transpose keeps normals at right angles to stretched surfaces: a scale of
        // (2, 1, 1) scales normals by (0.5, 1, 1).
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        // A mirrored object turns its triangles round.
        glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW);
        glUniformMatrix4fv(surface_.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(surface_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glBindVertexArray(g.vao);
        glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
        triangles_ += g.indexCount / 3;
    }
    glFrontFace(GL_CW);
    // Runs after the meshes, so their depth can hide billboards and lines. The queues are read but
    // not emptied here, so a second camera draws them as well.
    DrawBillboards(camera);
    DrawLines();
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawImmediate(const std::vector<GpuVertex>& vertices, unsigned mode) {
    if (vertices.empty()) return;
    const glm::mat4 identity(1.0f);
    const glm::mat3 identity3(1.0f);
    // Billboard and line vertices are already in world space.
    glUniformMatrix4fv(surface_.model, 1, GL_FALSE, glm::value_ptr(identity));
    glUniformMatrix3fv(surface_.normalMatrix, 1, GL_FALSE, glm::value_ptr(identity3));
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    // Replaces the whole store, so the vertex count may differ from call to call and earlier draws
    // keep their data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls_;
}

void GlRenderer::DrawBillboards(const Camera& camera) {
    const FrameQueues& q = FrameQueues::Get();
    if (q.Batches().empty() || !camera.transform()) return;
    const glm::vec3 right = camera.transform()->Right(), up = camera.transform()->Up();
    const glm::vec3 facing = -camera.transform()->Forward();
    // Set once for all batches; from here on just the texture changes. Batches are drawn in the
    // order submitted, with no sorting by distance.
    UseMaterial(nullptr, true, true);
    for (const BillboardBatch& batch : q.Batches()) {
        scratch_.clear();
        for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
            const Billboard& b = q.Billboards()[i];
            // Half the size to each side of the centre: size 2 at the origin, with right along x
            // and up along y, spans (-1, -1, 0) to (1, 1, 0).
            const glm::vec3 u = right * (b.size * 0.5f), v = up * (b.size * 0.5f);
            const GpuVertex p0{b.position - u - v, facing, {0, 0}, b.color};
            const GpuVertex p1{b.position - u + v, facing, {0, 1}, b.color};
            const GpuVertex p2{b.position + u + v, facing, {1, 1}, b.color};
            const GpuVertex p3{b.position + u - v, facing, {1, 0}, b.color};
            scratch_.insert(scratch_.end(), {p0, p1, p2, p0, p2, p3});
        }
        BindTexture(batch.texture);
        DrawImmediate(scratch_, GL_TRIANGLES);
        triangles_ += static_cast<std::int64_t>(batch.count) * 2;
    }
}

void GlRenderer::DrawLines() {
    const auto& lines = FrameQueues::Get().Lines();
    if (lines.empty()) return;
    UseMaterial(nullptr, true, false);
    // Overrides the default material's state so that line alpha blends, while meshes in front
    // still hide the lines.
    SetState(true, true, false, false);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    scratch_.clear();
    // The normal and texture coordinates are fillers: lines are unlit and sample one fixed point.
    for (const LineVertex& l : lines) scratch_.push_back({l.position, {0, 1, 0}, {0, 0}, l.color});
    DrawImmediate(scratch_, GL_LINES);
}

void GlRenderer::ReadPixels(int width, int height, std::vector<std::uint8_t>& out) const {
    // Rows arrive bottom first, as Texture2D stores them, so the result fits SetPixels on a
    // texture of the same size.
    out.resize(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The back buffer is undefined after a swap, so read it once drawing is done and before
    // swapping.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
}

}  // namespace engine::detail
