/*
 * Declares a button control whose update pass advances a scale and whose draw pass applies it
 * about the centre of the layout rectangle, leaving the layout itself unchanged.
 */
#pragma once

#include <string>

#include "engine/gui/GuiStyle.h"
#include "menus/controlkit/GUIControl.h"

// A button that grows in with a damped bounce when it is activated, or pulses steadily, and
// calls its function when pressed.
class GUIButtonControl : public GUIControl {
public:
    GUIButtonControl(const engine::GuiStyle& style, std::string text, const engine::GuiRect& drawRect,
                     GUIButtonFunction clickFunc, ZKScaleType scaleType);
    GUIButtonControl(const engine::GuiStyle& style, std::string text, const engine::GuiRect& drawRect,
                     GUIButtonFunction clickFunc, ZKScaleType scaleType, const glm::vec2& anchor);

    // The parent's walk calls this form, so the button's own Anchor is passed on; the base version
    // passes zero.
    void OnUpdate(const engine::GuiRect& drawRect) override { OnUpdate(drawRect, Anchor); }
    void OnUpdate(const engine::GuiRect& drawRect, const glm::vec2& anchor) override;
    void OnDraw(const engine::GuiRect& drawRect) override;
    void OnActivated() override;

    float CurrentScale() const { return m_CurrentScale; }
    const engine::GuiRect& ScaledRect() const { return scaledRect; }

    // Read only on activation: when false, the button appears without growing in.
    bool Animated = true;
    bool Pulsing = false;
    bool PulseUp = false;

private:
    void Animate(float dt);

    GUIButtonFunction m_ButtonFunction;
    engine::GuiStyle m_ButtonStyle;
    std::string m_ButtonText;
    float m_CurrentScale = 1.0f;
    float m_BounceVelocity = ScaleDefaultVelocity;
    // Written by OnDraw while active, so an inactive button keeps its last drawn rectangle.
    engine::GuiRect scaledRect;
};
