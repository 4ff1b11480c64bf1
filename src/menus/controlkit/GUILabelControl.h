#pragma once

#include <memory>
#include <string>

#include "engine/gui/GuiStyle.h"
#include "foundation/util/SmartTexture2D.h"
#include "menus/controlkit/GUIControl.h"

// A line of text. It lays itself out again only when its parent's rectangle changes, and draws
// only when it overlaps that rectangle across.
class GUILabelControl : public GUIControl {
public:
    GUILabelControl(std::string text, const engine::GuiRect& drawRect, const engine::GuiStyle& style,
                    ZKScaleType scaleType);

    void OnUpdate(const engine::GuiRect& drawRect) override { OnUpdate(drawRect, Anchor); }
    void OnUpdate(const engine::GuiRect& drawRect, const glm::vec2& anchor) override;
    void OnDraw(const engine::GuiRect& drawRect) override;

    std::string DrawText;

private:
    engine::GuiStyle m_DrawStyle;
    engine::GuiRect m_PreviousDrawRect;
};

// A picture stretched over its rectangle, from a plain texture, a texture loaded by path, or
// both; faded by Alpha.
class GUITextureControl : public GUIControl {
public:
    GUITextureControl(std::shared_ptr<engine::Texture2D> tex, const engine::GuiRect& drawRect, ZKScaleType scaleType);
    GUITextureControl(std::shared_ptr<engine::Texture2D> tex, const engine::GuiRect& drawRect, ZKScaleType scaleType,
                      const glm::vec2& anchor);
    GUITextureControl(std::shared_ptr<SmartTexture2D> tex, const engine::GuiRect& drawRect, ZKScaleType scaleType);
    GUITextureControl(std::shared_ptr<SmartTexture2D> tex, const engine::GuiRect& drawRect, ZKScaleType scaleType,
                      const glm::vec2& anchor);

    void OnUpdate(const engine::GuiRect& drawRect) override { OnUpdate(drawRect, Anchor); }
    void OnUpdate(const engine::GuiRect& drawRect, const glm::vec2& anchor) override;
    void OnDraw(const engine::GuiRect& drawRect) override;

    std::shared_ptr<engine::Texture2D> DrawTexture;
    std::shared_ptr<SmartTexture2D> DrawTex;
    float Alpha = 1.0f;

private:
    void Place(const engine::GuiRect& drawRect, ZKScaleType scaleType, const glm::vec2& anchor);
    void Draw(const engine::Texture2D& texture, const engine::GuiRect& drawRect) const;

    engine::GuiRect m_PreviousDrawRect;
};

// Whether two rectangles overlap across (their spans of x meet).
bool OverlapsAcross(const engine::GuiRect& a, const engine::GuiRect& b);
