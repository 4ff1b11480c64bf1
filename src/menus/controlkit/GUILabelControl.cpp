/*
 * Implements the label and texture controls. Both scale their rectangle once in the constructor,
 * lay it out again in the update pass only when the parent's rectangle changes, and draw only when
 * they overlap the drawn area horizontally. An inactive label stops its children too, while an
 * inactive texture control still updates and draws its children.
 */
#include "menus/controlkit/GUILabelControl.h"

#include "engine/gui/Gui.h"

// Compares x ranges only; y plays no part. Edges that merely touch do not count: 0 to 100 and 100
// to 150 give false.
bool OverlapsAcross(const engine::GuiRect& a, const engine::GuiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width;
}

GUILabelControl::GUILabelControl(std::string text, const engine::GuiRect& drawRect, const engine::GuiStyle& style,
                                 ZKScaleType scaleType)
    : DrawText(std::move(text)), m_DrawStyle(style) {
    m_ControlRectangle = ScaleRectByScaleType(drawRect, scaleType);
    m_DrawRectangle = LayOut(m_ControlRectangle, drawRect, Anchor);
}

void GUILabelControl::OnUpdate(const engine::GuiRect& drawRect, const glm::vec2& anchor) {
    if (!_Active) return;
    // Laid out again only for a new parent rectangle, so a changed anchor alone has no effect
    // until then.
    if (!(drawRect == m_PreviousDrawRect)) {
        m_PreviousDrawRect = drawRect;
        m_DrawRectangle = LayOut(m_ControlRectangle, drawRect, anchor);
    }
    UpdateChildren(m_DrawRectangle);
}

void GUILabelControl::OnDraw(const engine::GuiRect& drawRect) {
    if (!_Active) return;
    if (OverlapsAcross(drawRect, m_DrawRectangle)) engine::Gui::Label(m_DrawRectangle, DrawText, &m_DrawStyle);
    DrawChildren(drawRect);
}

GUITextureControl::GUITextureControl(std::shared_ptr<engine::Texture2D> tex, const engine::GuiRect& drawRect,
                                     ZKScaleType scaleType)
    : GUITextureControl(std::move(tex), drawRect, scaleType, glm::vec2(0.0f)) {}

GUITextureControl::GUITextureControl(std::shared_ptr<engine::Texture2D> tex, const engine::GuiRect& drawRect,
                                     ZKScaleType scaleType, const glm::vec2& anchor)
    : DrawTexture(std::move(tex)) {
    Place(drawRect, scaleType, anchor);
}

GUITextureControl::GUITextureControl(std::shared_ptr<SmartTexture2D> tex, const engine::GuiRect& drawRect,
                                     ZKScaleType scaleType)
    : GUITextureControl(std::move(tex), drawRect, scaleType, glm::vec2(0.0f)) {}

GUITextureControl::GUITextureControl(std::shared_ptr<SmartTexture2D> tex, const engine::GuiRect& drawRect,
                                     ZKScaleType scaleType, const glm::vec2& anchor)
    : DrawTex(std::move(tex)) {
    Place(drawRect, scaleType, anchor);
}

// Both full constructors end here, whichever texture source they store, so the layout is the same.
void GUITextureControl::Place(const engine::GuiRect& drawRect, ZKScaleType scaleType, const glm::vec2& anchor) {
    Anchor = anchor;
    m_ControlRectangle = ScaleRectByScaleType(drawRect, scaleType);
    m_DrawRectangle = LayOut(m_ControlRectangle, drawRect, anchor);
}

void GUITextureControl::OnUpdate(const engine::GuiRect& drawRect, const glm::vec2& anchor) {
    if (!(drawRect == m_PreviousDrawRect)) {
        m_PreviousDrawRect = drawRect;
        const engine::GuiRect placed = LayOut(m_ControlRectangle, drawRect, anchor);
        // Position only; the size was set by Place.
        m_DrawRectangle.x = placed.x;
        m_DrawRectangle.y = placed.y;
    }
    UpdateChildren(m_DrawRectangle);
}

void GUITextureControl::OnDraw(const engine::GuiRect& drawRect) {
    if (_Active) {
        if (DrawTexture) Draw(*DrawTexture, drawRect);
        if (DrawTex) {
            // Texture() may give nothing, in which case this source draws nothing in this pass.
            if (const auto& loaded = DrawTex->Texture()) Draw(*loaded, drawRect);
        }
    }
    DrawChildren(drawRect);
}

void GUITextureControl::Draw(const engine::Texture2D& texture, const engine::GuiRect& drawRect) const {
    if (!OverlapsAcross(drawRect, m_DrawRectangle)) return;
    // The GUI colour outlasts this call, so it is set back to white after a faded draw; otherwise
    // the controls drawn next would take the same alpha.
    if (Alpha != 1.0f) engine::Gui::SetColor(glm::vec4(1.0f, 1.0f, 1.0f, Alpha));
    engine::Gui::DrawTexture(m_DrawRectangle, texture);
    if (Alpha != 1.0f) engine::Gui::SetColor(glm::vec4(1.0f));
}
