/*
 * Converts between screen pixels, the root's UI units and world space, and keeps an orthographic
 * camera matched to them. The conversions all rest on PixelSizeAdjustment(), which reads the
 * screen size afresh on each call, so a resized window needs no notification. Awake() finds or
 * builds the camera; FitCamera() runs there and again in LateUpdate() to push size, depth and
 * culling mask.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
constexpr float kCameraDistance = 1000.0f;
}

// camera_ is left out on purpose of the list: the copy looks up or creates its own in Awake(), so
// two roots do not drive one camera.
UIRoot::UIRoot(const UIRoot& other)
    : Behaviour(other), manualHeight_(other.manualHeight_), layoutSize_(other.layoutSize_), cameraDepth_(other.cameraDepth_) {}

void UIRoot::SetCameraDepth(float depth) {
    cameraDepth_ = depth;
    if (Camera* c = camera_.Get()) c->SetDepth(depth);
}

glm::vec2 UIRoot::LayoutExtent() const {
    const float height = static_cast<float>(manualHeight_);
    if (layoutSize_.x <= 0.0f || layoutSize_.y <= 0.0f) return {VirtualSize().x, height};
    return {height * layoutSize_.x / layoutSize_.y, height};
}

// A screen side of 0 counts as 1, which keeps the divisions finite. With a manual height of 960, a
// 640 by 960 layout and a 600 by 1200 window, byHeight is 0.8 and byWidth is 640 / 600, about
// 1.067; the larger wins, so 600 pixels span the full 640 units.
float UIRoot::PixelSizeAdjustment() const {
    const float width = static_cast<float>(Screen::Width() > 0 ? Screen::Width() : 1);
    const float height = static_cast<float>(Screen::Height() > 0 ? Screen::Height() : 1);
    const float byHeight = static_cast<float>(manualHeight_) / height;
    if (layoutSize_.x <= 0.0f || layoutSize_.y <= 0.0f) return byHeight;
    // Whichever of the layout's width and height is the tighter fit sets the scale.
    const float byWidth = static_cast<float>(manualHeight_) * layoutSize_.x / layoutSize_.y / width;
    return std::max(byHeight, byWidth);
}

glm::vec2 UIRoot::VirtualSize() const {
    return glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) * PixelSizeAdjustment();
}

// Pixels count from the bottom-left corner and UI units from the middle, so half the screen comes
// off before scaling; LocalToScreen() undoes the two steps in reverse order.
glm::vec2 UIRoot::ScreenToLocal(const glm::vec2& pixels) const {
    const glm::vec2 half(Screen::Width() * 0.5f, Screen::Height() * 0.5f);
    return (pixels - half) * PixelSizeAdjustment();
}

glm::vec2 UIRoot::LocalToScreen(const glm::vec2& local) const {
    const glm::vec2 half(Screen::Width() * 0.5f, Screen::Height() * 0.5f);
    return local / PixelSizeAdjustment() + half;
}

glm::vec3 UIRoot::ScreenToWorld(const glm::vec2& pixels) const {
    return transform()->TransformPoint(glm::vec3(ScreenToLocal(pixels), 0.0f));
}

glm::vec2 UIRoot::WorldToScreen(const glm::vec3& world) const {
    return LocalToScreen(glm::vec2(transform()->InverseTransformPoint(world)));
}

Camera* UIRoot::UiCamera() const { return camera_.Get(); }

UIRoot* UIRoot::Of(const Transform* t) {
    for (; t; t = t->Parent()) {
        if (UIRoot* root = t->gameObject()->GetComponent<UIRoot>()) return root;
    }
    return nullptr;
}

void UIRoot::Awake() {
    UISystem::EnsureInstalled();
    // A copy of a root brings a copy of its camera along.
    if (Transform* existing = transform()->Find("UICamera")) camera_.Reset(existing->gameObject()->GetComponent<Camera>());
    if (!camera_) {
        GameObject* holder = GameObject::Create("UICamera", transform());
        holder->SetLayer(gameObject()->Layer());
        // At a root scale of 1 the UI plane lies halfway through the clip range of 1 to 2000,
        // leaving room for widgets moved off the plane either way.
        holder->transform()->SetLocalPosition({0.0f, 0.0f, -kCameraDistance});
        Camera* camera = holder->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetClearFlags(CameraClearFlags::Depth);
        camera->SetNearClipPlane(1.0f);
        camera->SetFarClipPlane(kCameraDistance * 2.0f);
        camera_.Reset(camera);
    }
    FitCamera();
}

void UIRoot::LateUpdate() { FitCamera(); }

void UIRoot::FitCamera() {
    Camera* camera = camera_.Get();
    if (!camera) return;
    // The camera's view is in world units; a scaled root scales the UI with it.
    camera->SetOrthographicSize(VirtualSize().y * 0.5f * transform()->LossyScale().y);
    camera->SetDepth(cameraDepth_);
    // The mask keeps the shift below 32, past which it would be undefined. Layer 5 gives the mask
    // 32.
    camera->SetCullingMask(1u << (gameObject()->Layer() & 31));
}

}  // namespace engine
