#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/input/Touch.h"

namespace engine {

class UIWidget;

// A widget that takes touches: buttons, toggles and scroll areas. The UI hands every touch that
// begins on a control (the topmost one under the finger) to that control alone and claims it in
// Input, so the game never reads it as a swipe.
class UIControl : public Behaviour {
public:
    UIControl() = default;
    UIControl(const UIControl& other) : Behaviour(other), interactable_(other.interactable_) {}
    ~UIControl() override;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);

    // Whether a touch at this screen point (pixels, y up) lands on the control.
    virtual bool HitTest(const glm::vec2& pixels) const;
    // Higher takes the touch where controls of one root overlap (a root whose camera draws later
    // takes it before that): the depth its widget draws at.
    virtual int HitDepth() const;
    // The widget on the control's object that gives its shape, if any.
    UIWidget* Widget() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called by the UI's touch dispatch.
    virtual void OnTouchBegan(const Touch& /*touch*/) {}
    virtual void OnTouchMoved(const Touch& /*touch*/) {}
    // `canceled`: the touch was lost or taken over; no click.
    virtual void OnTouchEnded(const Touch& /*touch*/, bool /*canceled*/) {}
    // Whether a touch that began on a control inside this one has travelled far enough (screen
    // pixels) to become this control's drag instead.
    virtual bool TakesDragOver(const glm::vec2& /*travel*/) const { return false; }

private:
    bool interactable_ = true;
    bool registered_ = false;
};

}  // namespace engine
