/*
 * Works out where the editor's panels stand from the screen size at the moment of each call, so a
 * caller that stores a rectangle must ask again after a resize. The styles go the other way: each
 * is copied from the skin on its first use and then kept, so later skin changes do not reach it.
 */
#include "editor/RESettings.h"

#include <algorithm>

#include "engine/gui/Gui.h"
#include "engine/render/Lines.h"
#include "engine/render/Screen.h"

void RESettings::SetGridstep(float step) { Gridstep = std::max(step, GridStepMinimum); }

const engine::GuiStyle& RESettings::LabelSelectedStyle() {
    static const engine::GuiStyle style = [] {
        engine::GuiStyle s = engine::Gui::Skin().selectedLabel;
        s.bold = true;
        return s;
    }();
    return style;
}

const engine::GuiStyle& RESettings::ButtonRedStyle() {
    static const engine::GuiStyle style = engine::Gui::Skin().redButton;
    return style;
}

const engine::GuiStyle& RESettings::CompactButtonStyle() {
    static const engine::GuiStyle style = [] {
        engine::GuiStyle s = engine::Gui::Skin().button;
        s.fontSize = 13.0f;
        s.padding = {4.0f, 3.0f};
        return s;
    }();
    return style;
}

void RESettings::LineDrawing::Line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color) const {
    engine::DrawLine(from, to, color);
}

const RESettings::LineDrawing& RESettings::LineMaterial() {
    static const LineDrawing lines;
    return lines;
}

namespace {
float W() { return static_cast<float>(engine::Screen::Width()); }
float H() { return static_cast<float>(engine::Screen::Height()); }
// The top of the inspector: as high as it needs, never above the screen.
float InspectorTop() { return std::max(0.0f, H() - RESettings::InspectorHeight); }
}  // namespace

// The widths add up to 75 + 270 + 240 = 585, so 584 pixels is narrow and 585 is not.
bool RESettings::NarrowLayout() { return W() < ToolboxWidth + InspectorWidth + HierarchyWidth; }

engine::GuiRect RESettings::ToolboxRect() { return {0.0f, 0.0f, ToolboxWidth, H()}; }

engine::GuiRect RESettings::HierarchyRect() {
    // On a narrow screen 1000 high the inspector starts at 300, and the hierarchy ends there. At
    // 720 it starts at 20, so the floor of four headers, 128, applies.
    const float height = NarrowLayout() ? std::max(WindowHeaderHeight * 4.0f, InspectorTop()) : H();
    return {W() - HierarchyWidth, 0.0f, HierarchyWidth, height};
}

engine::GuiRect RESettings::InspectorHeaderRect() {
    const float x = NarrowLayout() ? W() - InspectorWidth : W() - HierarchyWidth - InspectorWidth;
    return {std::max(0.0f, x), InspectorTop(), InspectorWidth, WindowHeaderHeight};
}

engine::GuiRect RESettings::InspectorBodyRect() {
    const engine::GuiRect header = InspectorHeaderRect();
    // The header's own y already includes the clamp at the screen top.
    return {header.x, header.y + WindowHeaderHeight, InspectorWidth, std::max(0.0f, H() - header.y - WindowHeaderHeight)};
}
