#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;

// The top of a UI tree. The UI is laid out in UI units with the origin in the middle of the
// screen: ManualHeight() of them from the bottom of the screen to the top. With a layout size
// (the screen shape the screens were drawn for, such as 640 by 960 pixels), a layout rectangle
// of that shape, ManualHeight() units tall, always fits inside the window: a window narrower
// than the layout gets more units from top to bottom instead, so nothing is cut off at the
// sides, and a wide window shows the layout whole in its middle. It draws through its own
// orthographic camera, which sees only the root's layer and draws over the cameras of the scene.
class UIRoot : public Behaviour {
public:
    static constexpr int kDefaultLayer = 5;

    UIRoot() = default;
    UIRoot(const UIRoot& other);

    int ManualHeight() const { return manualHeight_; }
    void SetManualHeight(int height) { manualHeight_ = height > 0 ? height : 1; }
    // Width and height of the layout's shape (any unit); zero: only the height is kept.
    glm::vec2 LayoutSize() const { return layoutSize_; }
    void SetLayoutSize(glm::vec2 size) { layoutSize_ = glm::max(size, glm::vec2(0.0f)); }
    // The layout rectangle in UI units, centred on the root: ManualHeight() tall.
    glm::vec2 LayoutExtent() const;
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
    glm::vec2 layoutSize_{0.0f};
    float cameraDepth_ = 10.0f;
    Ref<Camera> camera_;
};

}  // namespace engine
