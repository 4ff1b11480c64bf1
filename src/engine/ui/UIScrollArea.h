#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIClipRegion.h"
#include "engine/ui/UIControl.h"

namespace engine {

// A window onto content longer than itself: dragging moves the content along one axis, held
// within its ends, a quick release flings it on, slowing down, and the mouse wheel steps it. The
// view is a `viewSize` rectangle centred on the area's transform; widgets below it are clipped to
// it. The offset runs from 0 (the content's start: its top, or its left edge) to
// ContentLength() - VisibleLength(). The content's length is given, or measured from the widgets
// below the content. OnScroll is raised whenever the offset moves, but by SetValueWithoutEvent.
class UIScrollArea : public UIControl, public UIClipRegion {
public:
    UIScrollArea() = default;
    UIScrollArea(const UIScrollArea& other);

    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    glm::vec2 ViewSize() const { return viewSize_; }
    void SetViewSize(glm::vec2 size);
    Transform* Content() const { return content_.Get(); }
    void SetContent(Transform* content);

    float VisibleLength() const { return vertical_ ? viewSize_.y : viewSize_.x; }
    float ContentLength() const { return contentLength_; }
    void SetContentLength(float length);
    // The content's length from the view's start edge to the far edge of the last widget below
    // the content (active ones), as it stands at offset 0; sets ContentLength() to it.
    float MeasureContent();
    bool MeasuresContent() const { return measureContent_; }
    // Measures the content when the area starts.
    void SetMeasuresContent(bool on) { measureContent_ = on; }
    float MaxOffset() const;
    float Offset() const { return offset_; }
    // Held within 0..MaxOffset(); stops a fling.
    void SetOffset(float offset);
    // The offset as a share of MaxOffset(): 0 at the start, 1 at the end (0 when it cannot move).
    float Value() const;
    void SetValue(float value);
    void SetValueWithoutEvent(float value);
    // UI units one wheel step moves the content.
    float WheelStep() const { return wheelStep_; }
    void SetWheelStep(float units) { wheelStep_ = units; }
    // Wheel steps, positive away from the user: towards the content's start.
    void Scroll(float steps);
    Event<UIScrollArea*>& OnScroll() { return onScroll_; }
    float Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }
    // The share of a fling's speed kept after one second.
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate);

    bool HitTest(const glm::vec2& pixels) const override;
    int HitDepth() const override;
    void SetDepth(int depth) { depth_ = depth; }
    bool TakesDragOver(const glm::vec2& travel) const override;
    std::optional<glm::vec4> WorldClipRect() const override;

    void Start() override;
    void Update() override;
    void OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch, bool canceled) override;

    // Scene-file fields.
    Ref<Transform> content_;

private:
    float AlongAxis(const glm::vec2& pixels) const;
    void ApplyOffset();
    // Moves to the offset (held within the ends) and raises OnScroll when it moved.
    void MoveTo(float offset, bool raise);

    bool vertical_ = true;
    glm::vec2 viewSize_{300.0f, 400.0f};
    float contentLength_ = 0.0f;
    float deceleration_ = 0.135f;
    float wheelStep_ = 80.0f;
    bool measureContent_ = false;
    int depth_ = 0;
    float offset_ = 0.0f;
    float velocity_ = 0.0f;  // UI units a second
    bool dragging_ = false;
    glm::vec2 lastTouch_{0.0f};
    glm::vec3 contentHome_{0.0f};
    bool homeKnown_ = false;
    Event<UIScrollArea*> onScroll_;
};

}  // namespace engine
