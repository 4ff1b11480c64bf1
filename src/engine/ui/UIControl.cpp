/*
 * Keeps a control registered with UISystem while it is enabled, and takes its shape and depth from
 * the UIWidget on the same object. registered_ guards against registering or unregistering twice
 * when the callbacks overlap.
 */
#include "engine/ui/UIControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIControl::~UIControl() {
    // UISystem was handed a raw pointer, so it must be withdrawn before the object is gone.
    if (registered_) UISystem::Unregister(this);
}

void UIControl::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on) UISystem::ReleaseTouches(this);
}

bool UIControl::HitTest(const glm::vec2& pixels) const {
    const UIWidget* widget = Widget();
    // Without a widget there is no shape to hit.
    return widget && widget->ContainsScreenPoint(pixels);
}

int UIControl::HitDepth() const {
    const UIWidget* widget = Widget();
    return widget ? widget->DrawDepth() : 0;
}

UIWidget* UIControl::Widget() const { return GetComponent<UIWidget>(); }

void UIControl::OnEnable() {
    UISystem::EnsureInstalled();
    if (!registered_) UISystem::Register(this);
    registered_ = true;
}

void UIControl::OnDisable() {
    if (!registered_) return;
    UISystem::Unregister(this);
    registered_ = false;
}

void UIControl::OnDestroy() { OnDisable(); }

}  // namespace engine
