/*
 * Holds the shared behaviour of the control tree: scaling and anchoring rectangles, walking
 * children and switching controls on. UpdateChildren records the child count that DrawChildren
 * later relies on, so an update pass must come before a draw pass. Both walks use the member i as
 * their index, so neither may be started again on the same control while one is running.
 */
#include "menus/controlkit/GUIControl.h"

engine::GuiRect GUIControl::ScaleRectByScaleType(const engine::GuiRect& src, ZKScaleType scaleType) {
    const float w = DrawingSettings::WidthMultiplier();
    const float h = DrawingSettings::HeightMultiplier();
    switch (scaleType) {
        case ZKScaleType::Width:
            return {src.x * w, src.y * w, src.width * w, src.height * w};
        case ZKScaleType::Height:
            return {src.x * h, src.y * h, src.width * h, src.height * h};
        case ZKScaleType::Both:
            return {src.x * w, src.y * h, src.width * w, src.height * h};
        default:
            return src;
    }
}

engine::GuiRect GUIControl::LayOut(const engine::GuiRect& control, const engine::GuiRect& parent,
                                   const glm::vec2& anchor) {
    // With parent x 100 and width 400, control x 10 and width 100, an anchor of 0.5 gives 10 + 100
    // + 150 = 260.
    return {control.x + parent.x + anchor.x * (parent.width - control.width),
            control.y + parent.y + anchor.y * (parent.height - control.height), control.width, control.height};
}

void GUIControl::OnUpdate(const engine::GuiRect& drawRect) { OnUpdate(drawRect, glm::vec2(0.0f)); }

void GUIControl::OnUpdate(const engine::GuiRect& drawRect, const glm::vec2& /*anchor*/) { UpdateChildren(drawRect); }

void GUIControl::UpdateChildren(const engine::GuiRect& drawRect) {
    // Taken once before the loop: a child may append siblings during the walk, but must not remove
    // any.
    m_ChildrenCount = static_cast<int>(Children.size());
    for (i = 0; i < m_ChildrenCount; ++i) Children[static_cast<std::size_t>(i)]->OnUpdate(drawRect);
}

void GUIControl::OnDraw(const engine::GuiRect& drawRect) { DrawChildren(drawRect); }

void GUIControl::DrawChildren(const engine::GuiRect& drawRect) {
    // Only what the last update pass counted: a tree drawn before its first update draws no child.
    const int count = std::min(m_ChildrenCount, static_cast<int>(Children.size()));
    for (i = 0; i < count; ++i) Children[static_cast<std::size_t>(i)]->OnDraw(drawRect);
}

void GUIControl::SetActive(bool value) {
    _Active = value;
    // _Active is stored first because GUIButtonControl's OnActivated reads it. This runs on each
    // call with true, even if the control was already active.
    if (value) OnActivated();
}

void GUIControl::SetActiveRecursively(bool flag) {
    SetActive(flag);
    for (const auto& child : Children) child->SetActiveRecursively(flag);
}

GUIRectangleControl::GUIRectangleControl(const engine::GuiRect& drawRect, ZKScaleType scaleType) {
    m_ControlRectangle = ScaleRectByScaleType(drawRect, scaleType);
}

void GUIRectangleControl::OnUpdate(const engine::GuiRect& drawRect) {
    // Sizes add up: a parent 400 wide and an own width of -100 give 300.
    m_DrawRectangle = {m_ControlRectangle.x + drawRect.x, m_ControlRectangle.y + drawRect.y,
                       m_ControlRectangle.width + drawRect.width, m_ControlRectangle.height + drawRect.height};
    UpdateChildren(drawRect);
}
