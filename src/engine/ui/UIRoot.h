#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;

// The top of a UI tree. It keeps a fixed virtual height whatever the window's size: the UI is
// laid out in UI units, ManualHeight() of them from the bottom of the screen to the top, with
// the origin in the middle of the screen. It draws through its own orthographic camera, which
// sees only the root's layer and draws over the cameras of the scene.
class UIRoot : public Behaviour {
public:
    static constexpr int kDefaultLayer = 5;

    UIRoot() = default;
    UIRoot(const UIRoot& other);

    int ManualHeight() const { return manualHeight_; }
    void SetManualHeight(int height) { manualHeight_ = height > 0 ? height : 1; }
    float CameraDepth() const { return cameraDepth_; }
    void SetCameraDepth(float depth);

    // UI units per screen pixel.
    float PixelSizeAdjustment() const;
    // The screen's size in UI units.
    glm::vec2 VirtualSize() const;
    // A screen point (pixels, y up from the bottom) in the root's own UI units, and back.
    glm::vec2 ScreenToLocal(const glm::vec2& pixels) const;
    glm::vec2 LocalToScreen(const glm::vec2& local) const;
    // A screen point on the UI's plane in world space, and back.
    glm::vec3 ScreenToWorld(const glm::vec2& pixels) const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const;

    Camera* UiCamera() const;
    // The nearest root at or above this transform.
    static UIRoot* Of(const Transform* transform);

    void Awake() override;
    void LateUpdate() override;

private:
    void FitCamera();

    int manualHeight_ = 960;
    float cameraDepth_ = 10.0f;
    Ref<Camera> camera_;
};

}  // namespace engine
