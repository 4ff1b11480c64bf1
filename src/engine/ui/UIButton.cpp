#include "engine/ui/UIButton.h"

#include "engine/core/World.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIButton::UIButton(const UIButton& other)
    : UIControl(other),
      clickTarget(other.clickTarget),
      clickMessage(other.clickMessage),
      pressedTint_(other.pressedTint_),
      pressedSprite_(other.pressedSprite_) {}

void UIButton::SetClickMessage(const std::string& target, const std::string& message) {
    clickTarget = target;
    clickMessage = message;
}

void UIButton::Click() {
    OnClick();
    clicked_.Invoke();
    if (!clickTarget.empty() && !clickMessage.empty()) World::Get().SendMessage(clickTarget, clickMessage);
}

void UIButton::OnTouchBegan(const Touch&) {
    held_ = true;
    ShowPressed(true);
    pressed_.Invoke();
}

void UIButton::OnTouchMoved(const Touch& touch) {
    // Sliding off the button lifts its look; sliding back presses it again.
    if (held_) ShowPressed(HitTest(touch.position));
}

void UIButton::OnTouchEnded(const Touch& touch, bool canceled) {
    if (!held_) return;
    held_ = false;
    ShowPressed(false);
    released_.Invoke();
    if (!canceled && Interactable() && HitTest(touch.position)) Click();
}

void UIButton::ShowPressed(bool pressed) {
    if (pressed == showingPressed_) return;
    showingPressed_ = pressed;
    UIWidget* widget = Widget();
    if (!widget) return;
    widget->SetStateTint(pressed ? pressedTint_ : glm::vec4(1.0f));
    auto* sprite = dynamic_cast<UISprite*>(widget);
    if (!sprite || pressedSprite_.empty()) return;
    if (pressed) {
        normalSprite_ = sprite->SpriteName();
        sprite->SetSpriteName(pressedSprite_);
    } else {
        sprite->SetSpriteName(normalSprite_);
    }
}

}  // namespace engine
