#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "menus/controlkit/GUIControl.h"

class InputManager;

// A scrolled view whose content follows a finger with inertia. It listens to the input
// manager's touches for as long as it lives, and gives the subscriptions up when destroyed.
class GUIScrollViewControl : public GUIControl {
public:
    static constexpr float MaxScrollAmount = 50.0f;
    static constexpr float TouchMultiplier = 1.5f;
    static constexpr float DeadZone = 1.0f;
    static constexpr float ScrollGravity = 40.0f;

    GUIScrollViewControl(const engine::GuiRect& drawRect, const engine::GuiRect& viewRect, ZKScaleType scaleType);
    ~GUIScrollViewControl() override;

    void OnUpdate(const engine::GuiRect& drawRect) override { OnUpdate(drawRect, Anchor); }
    void OnUpdate(const engine::GuiRect& drawRect, const glm::vec2& anchor) override;
    void OnDraw(const engine::GuiRect& drawRect) override;

    bool IsScrollAtTop() const;
    bool IsScrollAtBottom() const;
    void OnTouchBegin(InputManager* sender, const engine::Touch& t);
    void OnTouchMoved(InputManager* sender, const engine::Touch& t);
    void OnTouchEnded(InputManager* sender, const engine::Touch& t);
    void UpdateTouchInput();

    float CurrentScrollVelocity() const { return m_CurrentScrollVelocity; }

    glm::vec2 ScrollPosition{0.0f, 0.0f};
    engine::GuiRect ViewRect;

private:
    bool m_IsTouching = false;
    float m_CurrentScrollVelocity = 0.0f;
    engine::Ref<InputManager> input_;
    std::uint64_t movedToken_ = 0;
    std::uint64_t endedToken_ = 0;
    std::uint64_t beganToken_ = 0;
};
