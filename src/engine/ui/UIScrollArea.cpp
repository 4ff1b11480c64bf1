/*
 * Slides a content transform along one axis behind a fixed view, driven by touch drags, flings,
 * wheel steps and direct setters. Changes of offset go through MoveTo(), which clamps, repositions
 * the content with ApplyOffset() and then raises the event if asked. The touch handlers build up
 * velocity_ while dragging_ is set, and Update() spends it after the release. The content is
 * placed at its recorded home plus the offset, so other code that moves the content directly is
 * overwritten at the next change.
 */
#include "engine/ui/UIScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {
// Below this speed (UI units a second) a fling is over.
constexpr float kRestSpeed = 1.0f;
// How much of the newest drag step the fling speed takes on; the rest is the older steps'.
constexpr float kSpeedSmoothing = 0.6f;
}  // namespace

// Offset, velocity, drag state, content home and the event are not copied: the copy begins at rest
// at offset 0 and records the home anew.
UIScrollArea::UIScrollArea(const UIScrollArea& other)
    : UIControl(other),
      UIClipRegion(other),
      content_(other.content_),
      vertical_(other.vertical_),
      viewSize_(other.viewSize_),
      contentLength_(other.contentLength_),
      deceleration_(other.deceleration_),
      wheelStep_(other.wheelStep_),
      measureContent_(other.measureContent_),
      depth_(other.depth_) {}

// Setting the same offset again clamps it to the new range. With 1000 units of content, growing
// the view from 400 to 700 cuts the range from 600 to 300, so an offset of 500 becomes 300.
void UIScrollArea::SetViewSize(glm::vec2 size) {
    viewSize_ = glm::max(size, glm::vec2(0.0f));
    SetOffset(offset_);
}

// Clearing homeKnown_ makes ApplyOffset() take the new content's present position as its home. The
// current offset carries over to it.
void UIScrollArea::SetContent(Transform* content) {
    content_.Reset(content);
    homeKnown_ = false;
    ApplyOffset();
}

void UIScrollArea::SetContentLength(float length) {
    contentLength_ = std::max(0.0f, length);
    SetOffset(offset_);
}

float UIScrollArea::MaxOffset() const { return std::max(0.0f, contentLength_ - VisibleLength()); }

void UIScrollArea::SetOffset(float offset) {
    velocity_ = 0.0f;
    MoveTo(offset, true);
}

// The event comes last, so listeners find the content already in place. It compares clamped
// offsets, so pushing against an end raises nothing.
void UIScrollArea::MoveTo(float offset, bool raise) {
    const float before = offset_;
    offset_ = std::clamp(offset, 0.0f, MaxOffset());
    ApplyOffset();
    if (raise && offset_ != before) onScroll_.Invoke(this);
}

float UIScrollArea::Value() const {
    const float range = MaxOffset();
    return range > 0.0f ? offset_ / range : 0.0f;
}

void UIScrollArea::SetValue(float value) { SetOffset(std::clamp(value, 0.0f, 1.0f) * MaxOffset()); }

void UIScrollArea::SetValueWithoutEvent(float value) {
    velocity_ = 0.0f;
    MoveTo(std::clamp(value, 0.0f, 1.0f) * MaxOffset(), false);
}

// The wheel is ignored during a drag, which would otherwise have two sources moving it. One
// positive step of 80 takes an offset of 200 to 120.
void UIScrollArea::Scroll(float steps) {
    if (dragging_) return;
    velocity_ = 0.0f;
    MoveTo(offset_ - steps * wheelStep_, true);
}

namespace {
// Calls visit(widget) for every active widget at or below the transform.
template <class Visit>
void EachWidget(Transform* t, Visit& visit) {
    // An inactive object ends the walk for everything below it too.
    if (!t->gameObject()->ActiveInHierarchy()) return;
    for (const auto& c : t->gameObject()->Components()) {
        if (auto* w = dynamic_cast<UIWidget*>(c.get()); w && !c->IsDestroyed()) visit(*w);
    }
    for (Transform* child : t->Children()) EachWidget(child, visit);
}
}  // namespace

float UIScrollArea::MeasureContent() {
    Transform* content = content_.Get();
    if (!content) return contentLength_;
    bool any = false;
    float farthest = 0.0f;  // along the axis, in the area's units: lowest bottom or rightmost edge
    auto visit = [&](UIWidget& w) {
        const Rect r = w.LocalRect();
        for (const glm::vec2 corner : {glm::vec2(r.x, r.y), glm::vec2(r.XMax(), r.YMax())}) {
            const glm::vec3 p = transform()->InverseTransformPoint(w.transform()->TransformPoint(glm::vec3(corner, 0.0f)));
            const float along = vertical_ ? -p.y : p.x;
            // The first corner replaces the initial 0 instead of competing with it, because all
            // the content may lie on the negative side of the axis.
            farthest = any ? std::max(farthest, along) : along;
            any = true;
        }
    };
    EachWidget(content, visit);
    // Measured as if at offset 0: the content has moved `offset_` towards its start since.
    const float start = vertical_ ? viewSize_.y * 0.5f : viewSize_.x * 0.5f;
    // In a vertical view 400 tall, start is 200. A lowest bottom edge at y -500 gives 700 at
    // offset 0; scrolled by 100 the edge sits at -400, and adding the offset gives 700 again.
    // Without that term the length would shrink as the user scrolls.
    SetContentLength(any ? std::max(0.0f, start + farthest + offset_) : 0.0f);
    return contentLength_;
}

void UIScrollArea::SetDecelerationRate(float rate) { deceleration_ = std::clamp(rate, 0.0f, 1.0f); }

// Goes from pixels through the root's plane into the area's own space, so position and scale of
// the area are accounted for. Without a root there is no such mapping and nothing is hit.
bool UIScrollArea::HitTest(const glm::vec2& pixels) const {
    const UIRoot* root = UIRoot::Of(transform());
    if (!root) return false;
    const glm::vec3 local = transform()->InverseTransformPoint(root->ScreenToWorld(pixels));
    return std::abs(local.x) <= viewSize_.x * 0.5f && std::abs(local.y) <= viewSize_.y * 0.5f;
}

int UIScrollArea::HitDepth() const { return depth_ + UIPanel::Above(transform()).depth; }

// Only travel along the area's own axis counts, so a sideways drag on a button in a vertical list
// stays with the button. Content that fits the view never takes a drag.
bool UIScrollArea::TakesDragOver(const glm::vec2& travel) const {
    const float along = vertical_ ? travel.y : travel.x;
    return MaxOffset() > 0.0f && std::abs(along) >= UISystem::DragThreshold();
}

std::optional<glm::vec4> UIScrollArea::WorldClipRect() const {
    const glm::vec3 lo = transform()->TransformPoint({-viewSize_.x * 0.5f, -viewSize_.y * 0.5f, 0.0f});
    const glm::vec3 hi = transform()->TransformPoint({viewSize_.x * 0.5f, viewSize_.y * 0.5f, 0.0f});
    // The result is x, y, width and height. The minimum and the absolute difference keep the size
    // positive when a negative scale swaps the corners.
    return glm::vec4(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y));
}

void UIScrollArea::Start() {
    if (measureContent_) MeasureContent();
    ApplyOffset();
}

void UIScrollArea::Update() {
    // During a drag the handlers move the content, so the speed is kept for the release but not
    // applied here.
    if (dragging_ || std::abs(velocity_) < kRestSpeed) {
        if (!dragging_) velocity_ = 0.0f;
        return;
    }
    const float dt = Time::UnscaledDeltaTime();
    const float next = offset_ + velocity_ * dt;
    // Raising the rate to the power of dt makes the slowdown independent of the frame rate: at
    // 0.135, two half-second steps keep about 0.367 each, which multiplies to 0.135.
    velocity_ *= std::pow(deceleration_, dt);
    const float held = std::clamp(next, 0.0f, MaxOffset());
    if (held != next) velocity_ = 0.0f;  // a fling stops at either end
    MoveTo(held, true);
}

// Movement towards the content's end, in UI units: up for vertical lists (content rises to show
// what is below), left for horizontal ones.
float UIScrollArea::AlongAxis(const glm::vec2& pixelDelta) const {
    const UIRoot* root = UIRoot::Of(transform());
    const float units = root ? root->PixelSizeAdjustment() : 1.0f;
    const glm::vec3 scale = transform()->LossyScale();
    // A scale of 0 is taken as 1 to keep the division finite.
    return vertical_ ? pixelDelta.y * units / (scale.y != 0.0f ? scale.y : 1.0f)
                     : -pixelDelta.x * units / (scale.x != 0.0f ? scale.x : 1.0f);
}

void UIScrollArea::OnTouchBegan(const Touch& touch) {
    dragging_ = true;
    velocity_ = 0.0f;
    lastTouch_ = touch.position;
}

void UIScrollArea::OnTouchMoved(const Touch& touch) {
    if (!dragging_) return;
    const float step = AlongAxis(touch.position - lastTouch_);
    lastTouch_ = touch.position;
    const float dt = Time::UnscaledDeltaTime();
    // A speed of 100 followed by a 10 unit step in 0.02 seconds (500 a second) becomes 40 + 300 =
    // 340. A frame without elapsed time has no speed to offer and is skipped.
    if (dt > 0.0f) velocity_ = velocity_ * (1.0f - kSpeedSmoothing) + (step / dt) * kSpeedSmoothing;
    MoveTo(offset_ + step, true);
}

void UIScrollArea::OnTouchEnded(const Touch& touch, bool canceled) {
    if (!dragging_) return;
    // The final position is applied before dragging_ is cleared, since OnTouchMoved() does nothing
    // without it. A canceled touch adds no movement and leaves no fling.
    if (!canceled) OnTouchMoved(touch);
    dragging_ = false;
    if (canceled) velocity_ = 0.0f;
}

void UIScrollArea::ApplyOffset() {
    Transform* content = content_.Get();
    if (!content) return;
    // The home is recorded once, before the first shift. Recording it later would count the offset
    // twice.
    if (!homeKnown_) {
        contentHome_ = content->LocalPosition();
        homeKnown_ = true;
    }
    const glm::vec3 shift = vertical_ ? glm::vec3(0.0f, offset_, 0.0f) : glm::vec3(-offset_, 0.0f, 0.0f);
    content->SetLocalPosition(contentHome_ + shift);
}

}  // namespace engine
