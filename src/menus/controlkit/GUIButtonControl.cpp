/*
 * Draws and animates a clickable button. The update pass advances m_CurrentScale and moves the
 * button to its place in the parent; the draw pass shrinks the rectangle by that scale and calls
 * m_ButtonFunction on a press. OnActivated restarts the grow-in from zero.
 */
#include "menus/controlkit/GUIButtonControl.h"

#include "engine/gui/Gui.h"
#include "engine/time/Time.h"

GUIButtonControl::GUIButtonControl(const engine::GuiStyle& style, std::string text, const engine::GuiRect& drawRect,
                                   GUIButtonFunction clickFunc, ZKScaleType scaleType)
    : GUIButtonControl(style, std::move(text), drawRect, std::move(clickFunc), scaleType, glm::vec2(0.0f)) {}

GUIButtonControl::GUIButtonControl(const engine::GuiStyle& style, std::string text, const engine::GuiRect& drawRect,
                                   GUIButtonFunction clickFunc, ZKScaleType scaleType, const glm::vec2& anchor)
    : m_ButtonFunction(std::move(clickFunc)), m_ButtonStyle(style), m_ButtonText(std::move(text)) {
    Anchor = anchor;
    m_ControlRectangle = ScaleRectByScaleType(drawRect, scaleType);
    m_DrawRectangle = LayOut(m_ControlRectangle, drawRect, anchor);
}

void GUIButtonControl::OnUpdate(const engine::GuiRect& drawRect, const glm::vec2& anchor) {
    if (!_Active) return;
    Animate(engine::Time::DeltaTime());
    const engine::GuiRect placed = LayOut(m_ControlRectangle, drawRect, anchor);
    // Only the position follows the parent; the size stays as scaled by the constructor.
    m_DrawRectangle.x = placed.x;
    m_DrawRectangle.y = placed.y;
    UpdateChildren(m_DrawRectangle);
}

void GUIButtonControl::Animate(float dt) {
    // Pulsing moves between 0.85 and 1 at 0.3 per second, so each way takes 0.15 / 0.3 = 0.5
    // seconds.
    if (Pulsing) {
        if (PulseUp) {
            m_CurrentScale += dt * 0.3f;
            if (m_CurrentScale >= 1.0f) {
                m_CurrentScale = 1.0f;
                PulseUp = false;
            }
        } else {
            m_CurrentScale -= dt * 0.3f;
            if (m_CurrentScale <= 0.85f) {
                m_CurrentScale = 0.85f;
                PulseUp = true;
            }
        }
        return;
    }
    // The bounce's velocity gains per pass, not per second, as the button was tuned that way.
    m_BounceVelocity += ScaleGravity;
    m_CurrentScale += m_BounceVelocity * dt;
    if (m_CurrentScale >= 1.0f) {
        m_CurrentScale = 1.0f;
        // Hitting full size at velocity 6 rebounds at -3. Once a rebound is weaker than
        // ScaleGravity (0.4), the next pass makes the velocity positive again and the scale stays
        // at 1.
        m_BounceVelocity *= -0.5f;
    }
}

void GUIButtonControl::OnDraw(const engine::GuiRect& drawRect) {
    if (_Active) {
        const float width = m_DrawRectangle.width * m_CurrentScale;
        const float height = m_DrawRectangle.height * m_CurrentScale;
        // Shrinks about the centre: a width of 200 at scale 0.85 becomes 170, moved right by 15.
        scaledRect = {m_DrawRectangle.x + (m_DrawRectangle.width - width) * 0.5f,
                      m_DrawRectangle.y + (m_DrawRectangle.height - height) * 0.5f, width, height};
        // The function runs inside the draw pass and the children are drawn after it, so it must
        // not destroy this button.
        if (engine::Gui::Button(scaledRect, m_ButtonText, &m_ButtonStyle) && m_ButtonFunction) m_ButtonFunction();
    }
    DrawChildren(drawRect);
}

void GUIButtonControl::OnActivated() {
    if (Animated && _Active && !Pulsing) {
        m_CurrentScale = 0.0f;
        m_BounceVelocity = ScaleDefaultVelocity;
    }
}
