#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIControl.h"

namespace engine {

// Where a click goes: the object at a path of the scene (or of the template the button is in),
// the component on it by type name ("" for every component of the object that answers), and the
// message that component answers, with an optional text argument.
struct UIClickBinding {
    VELLORA_FIELDS(UIClickBinding);
    VELLORA_FIELD(Ref<GameObject>, target);
    VELLORA_FIELD(std::string, component);
    VELLORA_FIELD(std::string, method);
    VELLORA_FIELD(std::string, argument);
};

// A control that is pressed, released and clicked. A click is a touch that began on the button
// and ends on it; while held the button shows its pressed look (a darker tint, and another
// sprite when one is named). Scene files wire clicks with "onClick": a list of bindings.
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
    void AddClickBinding(GameObject* target, std::string method, std::string component = {});

    // Acts as if tapped: the click events and message, without a touch.
    void Click();

    void OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch, bool canceled) override;

    // Scene-file field.
    std::vector<UIClickBinding> onClick;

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
