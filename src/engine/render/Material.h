#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Texture2D.h"

namespace engine {

// Draw order buckets: lower queues draw first. Opaque geometry sorts front to back, transparent
// back to front (by the camera's transparency sort mode).
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

// How a surface looks: a colour, textures by property name ("_MainTex" is the main one) with an
// offset and scale each, float properties by name, lit (lambert with the scene's light and fog) or
// unlit, opaque or alpha blended. Copying gives an independent material with the same settings.
class Material {
public:
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kColor = "_Color";
    // Texels whose alpha is below this float are not drawn (0, the default: all are).
    static constexpr const char* kCutoff = "_Cutoff";

    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    glm::vec4 Color() const { return GetColor(kColor); }
    void SetColor(const glm::vec4& color) { SetColor(kColor, color); }
    // Named colours; an unknown name reads as white.
    glm::vec4 GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const glm::vec4& color);

    // Textures by property name; none reads as nullptr (the renderer samples white).
    const std::shared_ptr<Texture2D>& GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    const std::shared_ptr<Texture2D>& MainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(kMainTex, std::move(texture)); }
    // Texture coordinates are scaled, then offset: uv * scale + offset. Defaults (0,0) and (1,1).
    glm::vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const glm::vec2& offset);
    glm::vec2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, const glm::vec2& scale);
    glm::vec2 MainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(const glm::vec2& o) { SetTextureOffset(kMainTex, o); }
    glm::vec2 MainTextureScale() const { return GetTextureScale(kMainTex); }
    void SetMainTextureScale(const glm::vec2& s) { SetTextureScale(kMainTex, s); }

    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetFloat(std::string_view name, float value);
    // True when the name was set as a colour, texture, offset, scale or float.
    bool HasProperty(std::string_view name) const;

    // Alpha blending; switching it on moves a material still in the geometry queue to the
    // transparent queue (and back), unless the queue was set by hand.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    int GetRenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; queueSetByHand_ = true; }
    // Unlit surfaces show their colour and texture as they are: no light, no fog.
    bool Unlit() const { return unlit_; }
    void SetUnlit(bool unlit) { unlit_ = unlit; }
    bool DepthTest() const { return depthTest_; }
    void SetDepthTest(bool on) { depthTest_ = on; }
    // Transparent surfaces never write depth, whatever this says.
    bool DepthWrite() const { return depthWrite_; }
    void SetDepthWrite(bool on) { depthWrite_ = on; }
    // Both faces drawn (flat sprites seen from either side); back faces are culled by default.
    bool DoubleSided() const { return doubleSided_; }
    void SetDoubleSided(bool on) { doubleSided_ = on; }
    // Fragments outside this world-space XY rectangle (x, y, width, height) are not drawn; for
    // clipped UI panels. None: no clipping.
    const std::optional<glm::vec4>& ClipRect() const { return clipRect_; }
    void SetClipRect(std::optional<glm::vec4> rect) { clipRect_ = rect; }

private:
    struct TextureSlot {
        std::shared_ptr<Texture2D> texture;
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };
    const TextureSlot* FindSlot(std::string_view name) const;
    TextureSlot& Slot(std::string_view name);

    std::string name_;
    std::map<std::string, glm::vec4, std::less<>> colors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
    bool transparent_ = false;
    int renderQueue_ = RenderQueue::Geometry;
    bool queueSetByHand_ = false;
    bool unlit_ = false;
    bool depthTest_ = true;
    bool depthWrite_ = true;
    bool doubleSided_ = false;
    std::optional<glm::vec4> clipRect_;
};

}  // namespace engine
