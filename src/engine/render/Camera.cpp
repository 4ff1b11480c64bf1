/*
 * Keeps the list of active cameras and converts points between world, viewport and screen. A
 * camera joins the list when it becomes active and leaves it when deactivated or destroyed; Main
 * and AllCameras then pass over those that are not enabled. World points go through the view and
 * projection matrices to the viewport and from there into PixelRect, and the way back undoes these
 * steps in reverse. In all three spaces z is the distance in front of the camera in world units,
 * so a converted point can be converted back.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/detail/ActiveList.h"

namespace engine {

namespace {
using Cameras = detail::ActiveList<Camera>;

// The camera's pose without scale: a scaled camera object must not stretch the view.
glm::mat4 CameraToWorld(const Transform* t) {
    return glm::translate(glm::mat4(1.0f), t->Position()) * glm::mat4_cast(t->Rotation());
}
}  // namespace

Camera::Camera() = default;

// Membership of the active list is not copied: the new camera joins through its own
// OnActiveChanged. A field added to the class must be added here too, or copies will silently get
// its default.
Camera::Camera(const Camera& o)
    : Component(o),
      fieldOfView_(o.fieldOfView_),
      near_(o.near_),
      far_(o.far_),
      orthographic_(o.orthographic_),
      orthographicSize_(o.orthographicSize_),
      clearFlags_(o.clearFlags_),
      background_(o.background_),
      depth_(o.depth_),
      rect_(o.rect_),
      cullingMask_(o.cullingMask_),
      sortMode_(o.sortMode_),
      enabled_(o.enabled_),
      drawsFog_(o.drawsFog_) {}

// The list holds plain pointers, so a camera must leave it before its memory goes.
Camera::~Camera() { Unregister(); }

// With several matches the first in list order wins; with none the result is null.
Camera* Camera::Main() {
    for (Camera* c : Cameras::Items()) {
        if (c->enabled_ && c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

// The returned vector is shared and refilled by each call, so a reference kept from an earlier
// call sees the new contents. Lower depths come first.
const std::vector<Camera*>& Camera::AllCameras() {
    static std::vector<Camera*> sorted;
    sorted.clear();
    for (Camera* c : Cameras::Items()) {
        if (c->enabled_) sorted.push_back(c);
    }
    // An insertion sort: stable, and unlike std::stable_sort it takes no memory each frame.
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        for (std::size_t j = i; j > 0 && sorted[j]->depth_ < sorted[j - 1]->depth_; --j) std::swap(sorted[j], sorted[j - 1]);
    }
    return sorted;
}

// At 0 or 180 degrees the tangent of the half angle would be zero or unbounded, and the projection
// useless.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 1e-3f, 179.0f); }

// Both edges are clamped, not the width, so a rect hanging off the screen is cut rather than
// shifted: x -0.25 with width 0.5 on an 800-pixel screen gives 0 to 200.
Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    const float x0 = std::clamp(rect_.x, 0.0f, 1.0f), y0 = std::clamp(rect_.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect_.x + rect_.width, 0.0f, 1.0f), y1 = std::clamp(rect_.y + rect_.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // An empty viewport counts as square, which avoids a division by zero.
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

TransparencySortMode Camera::EffectiveSortMode() const {
    if (sortMode_ != TransparencySortMode::Default) return sortMode_;
    return orthographic_ ? TransparencySortMode::Orthographic : TransparencySortMode::Perspective;
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform* t = transform();
    if (!t) return glm::mat4(1.0f);
    // The inverse of CameraToWorld: the position is taken off first, then the rotation undone. A
    // unit quaternion's conjugate is its inverse.
    return glm::mat4_cast(glm::conjugate(t->Rotation())) * glm::translate(glm::mat4(1.0f), -t->Position());
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    const float nearPlane = std::max(near_, 1e-5f);
    const float farPlane = std::max(far_, nearPlane + 1e-3f);
    if (orthographic_) {
        const float h = orthographicSize_, w = orthographicSize_ * aspect;
        // Uses the near distance as set, since zero or a negative one is valid here; only the
        // perspective projection needs it above zero.
        return glm::orthoLH_NO(-w, w, -h, h, near_, std::max(far_, near_ + 1e-3f));
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect, nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjectionMatrix() * glm::vec4(world, 1.0f);
    // Taken from camera space because clip depth is not in world units. It is negative behind the
    // camera, where a perspective x and y come out mirrored, so callers should check it.
    const float depth = (WorldToCameraMatrix() * glm::vec4(world, 1.0f)).z;
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, depth};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f, ndcY = viewport.y * 2.0f - 1.0f;
    glm::vec3 local;
    if (orthographic_) {
        local = {ndcX * orthographicSize_ * Aspect(), ndcY * orthographicSize_, viewport.z};
    } else {
        const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
        // At distance z the view reaches z * tanHalf up and down. With 90 degrees, aspect 2 and z
        // 10, the middle of the right edge lies at (20, 0, 10).
        local = {ndcX * viewport.z * tanHalf * Aspect(), ndcY * viewport.z * tanHalf, viewport.z};
    }
    const Transform* t = transform();
    return t ? glm::vec3(CameraToWorld(t) * glm::vec4(local, 1.0f)) : local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const Rect r = PixelRect();
    const glm::vec3 v = WorldToViewportPoint(world);
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const Rect r = PixelRect();
    // A viewport with no area has its one point in the middle.
    const float vx = r.width > 0.0f ? (screen.x - r.x) / r.width : 0.5f;
    const float vy = r.height > 0.0f ? (screen.y - r.y) / r.height : 0.5f;
    return {vx, vy, screen.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // Two points under the same pixel, one unit of depth apart, give the direction for both
    // projections alike. The ray starts at the near distance, not at the camera.
    const glm::vec3 from = ScreenToWorldPoint({screen, near_});
    const glm::vec3 to = ScreenToWorldPoint({screen, near_ + 1.0f});
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    return {from, len > 0.0f ? d / len : glm::vec3(0, 0, 1)};
}

void Camera::OnActiveChanged(bool active) {
    if (active) {
        Cameras::Join(this);
    } else {
        Unregister();
    }
}

void Camera::OnDestroyComponent() { Unregister(); }

// May run again for a camera that has already left, as deactivation, destruction and the
// destructor all come here.
void Camera::Unregister() { Cameras::Leave(this); }

}  // namespace engine

namespace engine {

void Camera::SetCullingMaskField(double mask) {
    // A double holds every 32-bit mask exactly. Clamping comes before the cast because converting
    // an out-of-range value is undefined; -1 therefore becomes 0, not all layers.
    cullingMask_ = static_cast<std::uint32_t>(std::clamp(mask, 0.0, 4294967295.0));
}

void Camera::SetLayersField(const std::vector<int>& layers) {
    // The list replaces the old mask, so an empty one leaves no layer set; {0, 3} gives 9.
    cullingMask_ = 0;
    for (int layer : layers) {
        // Shifting by a negative count or by 32 and more is undefined, so such layers are skipped.
        if (layer >= 0 && layer < 32) cullingMask_ |= 1u << layer;
    }
}

}  // namespace engine
