#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/ui/UIControl.h"

namespace engine {

// A control that is pressed, released and clicked. A click is a touch that began on the button
// and ends on it; while held the button shows its pressed look (a darker tint, and another
// sprite when one is named). Scene files can wire the click to a message: "clickTarget" names an
// object and "clickMessage" the message sent to it.
class UIButton : public UIControl {
public:
    UIButton() = default;
    UIButton(const UIButton& other);

    Event<>& Pressed() { return pressed_; }
    Event<>& Released() { return released_; }
    Event<>& Clicked() { return clicked_; }
    bool IsPressed() const { return held_; }

    glm::vec4 PressedTint() const { return pressedTint_; }
    void SetPressedTint(const glm::vec4& tint) { pressedTint_ = tint; }
    const std::string& PressedSprite() const { return pressedSprite_; }
    void SetPressedSprite(const std::string& name) { pressedSprite_ = name; }
    void SetClickMessage(const std::string& target, const std::string& message);

    // Acts as if tapped: the click events and message, without a touch.
    void Click();

    void OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch, bool canceled) override;

    // Scene-file fields.
    std::string clickTarget;
    std::string clickMessage;

protected:
    virtual void OnClick() {}

private:
    void ShowPressed(bool pressed);

    Event<> pressed_;
    Event<> released_;
    Event<> clicked_;
    glm::vec4 pressedTint_{0.75f, 0.75f, 0.75f, 1.0f};
    std::string pressedSprite_;
    std::string normalSprite_;
    bool held_ = false;
    bool showingPressed_ = false;
};

}  // namespace engine
