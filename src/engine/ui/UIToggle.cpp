/*
 * Keeps the check mark object's active state in step with the on/off state; SetIsOnField does so
 * without raising Changed.
 */
#include "engine/ui/UIToggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void UIToggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowState();
    // Raised last, so listeners already see the new state.
    changed_.Invoke(on);
}

void UIToggle::SetIsOnField(bool on) {
    isOn_ = on;
    ShowState();
}

void UIToggle::Start() { ShowState(); }

void UIToggle::ShowState() {
    if (GameObject* mark = checkmark.Get()) mark->SetActive(isOn_);
}

}  // namespace engine
