/*
 * Scrolls content inside a view, driven by touch events and a velocity that dies away. The touch
 * handlers only change the scroll position, the velocity and the touching flag; OnUpdate then lays
 * the view out, clamps the position and runs the inertia, and OnDraw hands the result to the
 * engine's scroll view and stores what comes back. Layout has to come before clamping, because the
 * lower limit depends on the laid-out height.
 */
#include "menus/controlkit/GUIScrollViewControl.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Gui.h"
#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "runner/InputManager.h"

GUIScrollViewControl::GUIScrollViewControl(const engine::GuiRect& drawRect, const engine::GuiRect& viewRect,
                                           ZKScaleType scaleType) {
    m_ControlRectangle = ScaleRectByScaleType(drawRect, scaleType);
    ViewRect = ScaleRectByScaleType(viewRect, scaleType);
    input_ = InputManager::Instance;
    if (InputManager* input = input_.Get()) {
        movedToken_ = input->TouchMoved.Add([this](InputManager* s, engine::Touch t) { OnTouchMoved(s, t); });
        endedToken_ = input->TouchEnded.Add([this](InputManager* s, engine::Touch t) { OnTouchEnded(s, t); });
        beganToken_ = input->TouchBegin.Add([this](InputManager* s, engine::Touch t) { OnTouchBegin(s, t); });
    }
}

GUIScrollViewControl::~GUIScrollViewControl() {
    // The input manager may outlive the tree: nothing may call into this view once it is gone.
    if (InputManager* input = input_.Get()) {
        input->TouchMoved.Remove(movedToken_);
        input->TouchEnded.Remove(endedToken_);
        input->TouchBegin.Remove(beganToken_);
    }
}

void GUIScrollViewControl::OnUpdate(const engine::GuiRect& drawRect, const glm::vec2& anchor) {
    if (!_Active) return;
    m_DrawRectangle = LayOut(m_ControlRectangle, drawRect, anchor);
    UpdateTouchInput();
    UpdateChildren(drawRect);
}

void GUIScrollViewControl::OnDraw(const engine::GuiRect& /*drawRect*/) {
    ScrollPosition = engine::Gui::BeginScrollView(m_DrawRectangle, ScrollPosition, ViewRect);
    DrawChildren(m_DrawRectangle);
    engine::Gui::EndScrollView();
}

// A new touch stops a running glide at once.
void GUIScrollViewControl::OnTouchBegin(InputManager* /*sender*/, const engine::Touch& /*t*/) {
    m_CurrentScrollVelocity = 0.0f;
    m_IsTouching = true;
}

// Converts the touch's movement to one frame's worth and keeps it as the velocity for the glide
// after release. With a 0.016 s frame, a touch time of 0.008 s and 10 units of movement, the step
// is 2 * 10 * 1.5 = 30, under the limit of 50.
void GUIScrollViewControl::OnTouchMoved(InputManager* /*sender*/, const engine::Touch& t) {
    if (GameData::GameState != GameState::MenuStatistics) return;
    m_IsTouching = true;
    // A touch reported as unchanged since no time at all moved over one frame.
    const float ratio = t.deltaTime > 0.0f ? engine::Time::DeltaTime() / t.deltaTime : 1.0f;
    const float d = std::clamp(ratio * t.deltaPosition.y * TouchMultiplier, -MaxScrollAmount, MaxScrollAmount);
    ScrollPosition.y += d;
    m_CurrentScrollVelocity = d;
}

void GUIScrollViewControl::OnTouchEnded(InputManager* /*sender*/, const engine::Touch& /*t*/) {
    if (GameData::GameState == GameState::MenuStatistics) m_IsTouching = false;
}

void GUIScrollViewControl::UpdateTouchInput() {
    ScrollPosition.x = 0.0f;
    if (ScrollPosition.y < 0.0f) ScrollPosition.y = 0.0f;
    // Applied last, so content shorter than the view is held at a negative position.
    const float bottom = ViewRect.height - m_DrawRectangle.height;
    if (ScrollPosition.y > bottom) ScrollPosition.y = bottom;
    // NaN fails both comparisons above and would pass the clamps unchanged, so it needs its own
    // test.
    if (std::isnan(ScrollPosition.y)) ScrollPosition = glm::vec2(0.0f);
    if (m_CurrentScrollVelocity >= -DeadZone && m_CurrentScrollVelocity <= DeadZone) m_CurrentScrollVelocity = 0.0f;
    if (m_IsTouching) return;
    const float dt = engine::Time::DeltaTime();
    // Takes 40 units per second off the velocity, whatever its sign; a release at 30 stops after
    // about 0.73 s. Landing in the dead zone or beyond it counts as stopped, so the direction
    // never flips.
    if (m_CurrentScrollVelocity < -DeadZone) {
        m_CurrentScrollVelocity += dt * ScrollGravity;
        if (m_CurrentScrollVelocity > -DeadZone) m_CurrentScrollVelocity = 0.0f;
    } else if (m_CurrentScrollVelocity > DeadZone) {
        m_CurrentScrollVelocity -= dt * ScrollGravity;
        if (m_CurrentScrollVelocity < DeadZone) m_CurrentScrollVelocity = 0.0f;
    }
    ScrollPosition.y += m_CurrentScrollVelocity;
}

bool GUIScrollViewControl::IsScrollAtTop() const { return ScrollPosition.y <= 0.0f; }

bool GUIScrollViewControl::IsScrollAtBottom() const {
    return ScrollPosition.y >= ViewRect.height - m_DrawRectangle.height;
}
