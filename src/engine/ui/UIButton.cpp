/*
 * Follows a touch from press to release and turns a release on the button into a click. held_
 * tells whether a touch is in progress, showingPressed_ whether the pressed look is on; they
 * differ while the finger has slid off. A click runs the OnClick hook, then the clicked_
 * listeners, then the scene-file bindings.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// The wiring and pressed look are copied; the events, the held state and normalSprite_ start
// fresh, so a copy of a held button is not held.
UIButton::UIButton(const UIButton& other)
    : UIControl(other),
      onClick(other.onClick),
      pressedTint_(other.pressedTint_),
      pressedSprite_(other.pressedSprite_) {}

namespace {
void Deliver(const UIClickBinding& binding) {
    GameObject* target = binding.target.Get();
    if (!target || binding.method.empty()) {
        Log::Warning("ui: a click for '" + binding.method + "' has no target");
        return;
    }
    bool delivered = false;
    // By index: an answer may add components to the object.
    for (std::size_t i = 0; i < target->Components().size(); ++i) {
        // Holding a shared pointer keeps the component alive while it answers, even if the answer
        // removes it.
        const std::shared_ptr<Component> c = target->Components()[i];
        if (c->IsDestroyed() || (!binding.component.empty() && !ComponentRegistry::Get().IsOfType(*c, binding.component))) continue;
        // The call stands before the ||, so one component's answer does not keep the message from
        // the next.
        delivered = ComponentRegistry::Get().Deliver(*c, binding.method, binding.argument) || delivered;
    }
    if (!delivered) {
        Log::Warning("ui: no " + (binding.component.empty() ? std::string("component") : binding.component) + " on '" +
                     target->Path() + "' answers '" + binding.method + "'");
    }
}
}  // namespace

void UIButton::AddClickBinding(GameObject* target, std::string method, std::string component) {
    UIClickBinding binding;
    binding.target.Reset(target);
    binding.method = std::move(method);
    binding.component = std::move(component);
    onClick.push_back(std::move(binding));
}

void UIButton::Click() {
    OnClick();
    clicked_.Invoke();
    // A copy: an answer may rewire the button.
    if (onClick.empty()) return;
    const std::vector<UIClickBinding> bindings = onClick;
    for (const UIClickBinding& binding : bindings) Deliver(binding);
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
    // State and look are reset before any listener runs. Interactable() is read after the
    // released_ listeners, so one that turns the button off prevents the click.
    held_ = false;
    ShowPressed(false);
    released_.Invoke();
    if (!canceled && Interactable() && HitTest(touch.position)) Click();
}

void UIButton::ShowPressed(bool pressed) {
    // Without this check a second press in a row would save the pressed sprite as normalSprite_,
    // and the release would restore the wrong picture.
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
