#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"

namespace engine {

namespace detail {
template <class T>
class ActiveList;
}  // namespace detail

enum class CameraClearFlags {
    Sky,    // the gradient sky of RenderSettings, then depth
    Color,  // the background colour, then depth
    Depth,  // depth only: draws over what earlier cameras drew
    None,   // nothing cleared
};

// Which distance orders transparent surfaces back to front.
enum class TransparencySortMode {
    Default,       // perspective cameras: Perspective; orthographic ones: Orthographic
    Perspective,   // distance from the camera's position
    Orthographic,  // depth along the camera's view direction
};

// A view of the world. It looks along its transform's +Z with +Y up; perspective by vertical field
// of view or orthographic by half height. Cameras draw in order of Depth() into their viewport
// rectangle (normalised 0..1 of the screen, origin at the bottom left). Screen points are pixels
// with y up from the bottom of the screen, as phones report touches, and z the distance from the
// camera along its view direction.
class Camera : public Component {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    // The first enabled camera in the active hierarchy whose object is tagged "MainCamera".
    static Camera* Main();
    // Every enabled, active camera sorted by depth (ties: the order they joined). The list is
    // refilled by each call (no allocation once grown); copy it to keep it.
    static const std::vector<Camera*>& AllCameras();

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    // Half the view's height in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }

    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    glm::vec4 BackgroundColor() const { return background_; }
    void SetBackgroundColor(const glm::vec4& c) { background_ = c; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Normalised viewport; values are clamped to the screen when used.
    Rect ViewportRect() const { return rect_; }
    void SetViewportRect(const Rect& rect) { rect_ = rect; }
    // The viewport in pixels of the current screen.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // A bit per layer (0-31); objects on layers whose bit is clear are not drawn.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }
    // Whether the scene's fog applies to what this camera draws; a camera that frames a few
    // objects from far off (models on a screen) draws them clear.
    bool DrawsFog() const { return drawsFog_; }
    void SetDrawsFog(bool on) { drawsFog_ = on; }

    TransparencySortMode GetTransparencySortMode() const { return sortMode_; }
    void SetTransparencySortMode(TransparencySortMode mode) { sortMode_ = mode; }
    // Default resolved for this camera.
    TransparencySortMode EffectiveSortMode() const;

    // World to camera space (camera space: +X right, +Y up, +Z forward).
    glm::mat4 WorldToCameraMatrix() const;
    // Camera space to clip space (OpenGL depth range -1..1).
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // Viewport points: 0..1 across this camera's viewport, z as for screen points.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    // Screen pixels to 0..1 across this camera's viewport (outside it below 0 or above 1); z
    // is kept.
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    // A ray from the near plane through the screen point (x, y in pixels).
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    void OnActiveChanged(bool active) override;
    void OnDestroyComponent() override;

    // Field setters for scene files: a mask as a number (0..4294967295) or a list of layers.
    void SetCullingMaskField(double mask);
    void SetLayersField(const std::vector<int>& layers);

private:
    template <class> friend class detail::ActiveList;
    void Unregister();

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Sky;
    glm::vec4 background_{0.19f, 0.30f, 0.47f, 1.0f};
    float depth_ = 0.0f;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    TransparencySortMode sortMode_ = TransparencySortMode::Default;
    bool enabled_ = true;
    bool drawsFog_ = true;
    // Place among the active ones of its kind, -1 when not among them.
    int activePlace_ = -1;
};

}  // namespace engine
