#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"

namespace engine {

// A button that flips between on and off with each click, showing its check mark object while
// on, and raises Changed with the new state.
class UIToggle : public UIButton {
public:
    UIToggle() = default;
    UIToggle(const UIToggle& other) : UIButton(other), checkmark(other.checkmark), isOn_(other.isOn_) {}

    bool IsOn() const { return isOn_; }
    // Raises Changed when the state changes.
    void SetIsOn(bool on);
    void SetIsOnField(bool on);
    Event<bool>& Changed() { return changed_; }

    void Start() override;

    Ref<GameObject> checkmark;

protected:
    void OnClick() override { SetIsOn(!isOn_); }

private:
    void ShowState();

    bool isOn_ = false;
    Event<bool> changed_;
};

}  // namespace engine
