#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gui/GuiRect.h"
#include "menus/DrawingSettings.h"

using GUIButtonFunction = std::function<void()>;

// A node of a small retained tree of immediate-mode GUI controls. Each control keeps its
// rectangle, scaled to the screen when it is built, and lays it out against its parent's
// rectangle by its anchor. The owner runs an update pass and then a draw pass on the root every
// GUI frame; a pass walks the children counted by the last update pass, so children added during
// a pass wait for the next one.
class GUIControl {
public:
    static constexpr float ScaleDefaultVelocity = 1.0f;
    static constexpr float ScaleGravity = 0.4f;

    GUIControl() = default;
    GUIControl(const GUIControl&) = delete;
    GUIControl& operator=(const GUIControl&) = delete;
    virtual ~GUIControl() = default;

    virtual void OnUpdate(const engine::GuiRect& drawRect);
    virtual void OnUpdate(const engine::GuiRect& drawRect, const glm::vec2& anchor);
    virtual void OnDraw(const engine::GuiRect& drawRect);
    virtual void OnActivated() {}

    // Appends the child, which the tree owns from now on, and returns it.
    template <class T>
    T* AddChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        Children.push_back(std::move(child));
        return raw;
    }

    bool Active() const { return _Active; }
    void SetActive(bool value);
    void SetActiveRecursively(bool flag);

    static engine::GuiRect ScaleRectByScaleType(const engine::GuiRect& src, ZKScaleType scaleType);
    // The control's rectangle laid out inside `parent` by `anchor`.
    static engine::GuiRect LayOut(const engine::GuiRect& control, const engine::GuiRect& parent,
                                  const glm::vec2& anchor);

    const engine::GuiRect& DrawRectangle() const { return m_DrawRectangle; }
    const engine::GuiRect& ControlRectangle() const { return m_ControlRectangle; }

    std::vector<std::unique_ptr<GUIControl>> Children;
    glm::vec2 Anchor{0.0f, 0.0f};

protected:
    void UpdateChildren(const engine::GuiRect& drawRect);
    void DrawChildren(const engine::GuiRect& drawRect);

    engine::GuiRect m_DrawRectangle;
    engine::GuiRect m_ControlRectangle;
    int m_ChildrenCount = 0;
    int i = 0;
    bool _Active = true;
};

// A container with no drawing of its own: its rectangle is its own offset and size added to
// the parent's, field by field.
class GUIRectangleControl : public GUIControl {
public:
    GUIRectangleControl(const engine::GuiRect& drawRect, ZKScaleType scaleType);

    using GUIControl::OnUpdate;
    void OnUpdate(const engine::GuiRect& drawRect) override;
    void OnDraw(const engine::GuiRect& drawRect) override { DrawChildren(drawRect); }
};
