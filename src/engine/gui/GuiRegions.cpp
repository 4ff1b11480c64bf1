// Regions that hold controls of their own: areas and scroll views.
#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/gui/Gui.h"
#include "engine/gui/GuiFrame.h"
#include "engine/gui/detail/GuiControl.h"

namespace engine {

using detail::StyleScope;
using detail::TheGui;

namespace {

detail::PlacedRegion* Place(bool atRect, bool takesInput) {
    detail::GuiState& s = TheGui();
    if (s.regions.size() <= s.regionsUsed) s.regions.emplace_back();
    detail::PlacedRegion* region = &s.regions[s.regionsUsed++];
    *region = {ImGui::GetCursorPos(), atRect, takesInput};
    return region;
}

// The id of the next region in its holder, told apart by its order like any control.
ImGuiID NextRegionId() {
    ImGui::PushID(GuiFrame::NextControlNumber());
    const ImGuiID id = ImGui::GetID("##region");
    ImGui::PopID();
    return id;
}

bool Drawn(const GuiStyle& style) { return style.background.a > 0.0f || style.borderColor.a > 0.0f; }

// Opens the scrolled child window. A position the caller changed since the last report is
// applied now; otherwise the user's scrolling stands. Returns this frame's position.
glm::vec2 OpenScroll(ImGuiID id, const ImVec2& size, glm::vec2 wanted, const GuiRect* content, const GuiStyle& style,
                     detail::PlacedRegion* region) {
    auto& reported = TheGui().reportedScroll;
    auto entry = std::find_if(reported.begin(), reported.end(), [id](const auto& e) { return e.first == id; });
    if (entry == reported.end()) {
        reported.emplace_back(id, glm::vec2(-1.0f));
        entry = reported.end() - 1;
    }
    // Below 0 would mean "leave as it is" to ImGui; the top is the nearest the caller can mean.
    wanted = glm::max(wanted, glm::vec2(0.0f));
    if (entry->second != wanted) ImGui::SetNextWindowScroll(ImVec2(wanted.x, wanted.y));
    if (content) ImGui::SetNextWindowContentSize(ImVec2(content->width, content->height));
    {
        const StyleScope scope(style, StyleScope::Role::Child);
        ImGui::BeginChild(id, size, style.borderColor.a > 0.0f,
                          ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_AlwaysUseWindowPadding);
    }
    const glm::vec2 now(ImGui::GetScrollX(), ImGui::GetScrollY());
    entry->second = now;
    const ImVec2 at = ImGui::GetWindowPos();
    const glm::vec2 offset = content ? glm::vec2(content->x, content->y) : glm::vec2(0.0f);
    GuiFrame::PushHolder(GuiScope::ScrollView, glm::vec2(at.x, at.y) - now - offset, region);
    return now;
}

// Back in the holder: the region is its last control.
void CloseRegion(GuiScope scope) {
    void* data = nullptr;
    if (!GuiFrame::IsOpen() || !GuiFrame::Pop(scope, &data)) return;
    ImGui::EndChild();
    const auto& region = *static_cast<const detail::PlacedRegion*>(data);
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    detail::NoteRegion(GuiRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, region.takesInput);
    if (region.atRect) ImGui::SetCursorPos(region.cursor);
}

}  // namespace

void Gui::BeginArea(const GuiRect& rect, const GuiStyle* style) {
    detail::OpenGuiFrame();
    const ImGuiID id = NextRegionId();
    // No style: an area of its own has no look and no padding.
    GuiStyle look = style ? *style : GuiStyle{};
    if (!style) look.padding = glm::vec2(0.0f);
    detail::PlacedRegion* region = Place(true, style && Drawn(*style));
    const ImVec2 at = detail::ToScreen({rect.x, rect.y});
    ImGui::SetCursorScreenPos(at);
    {
        const StyleScope scope(look, StyleScope::Role::Child);
        ImGui::BeginChild(id, ImVec2(rect.width, rect.height), look.borderColor.a > 0.0f,
                          ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                              ImGuiWindowFlags_AlwaysUseWindowPadding);
    }
    GuiFrame::PushHolder(GuiScope::Area, {at.x, at.y}, region);
}

void Gui::EndArea() {
    CloseRegion(GuiScope::Area);
}

glm::vec2 Gui::BeginScrollView(const GuiRect& rect, const glm::vec2& scroll, const GuiRect& content, const GuiStyle* style) {
    detail::OpenGuiFrame();
    const ImGuiID id = NextRegionId();
    detail::PlacedRegion* region = Place(true, true);
    ImGui::SetCursorScreenPos(detail::ToScreen({rect.x, rect.y}));
    // The content rectangle is exact: no padding between it and the view's edge.
    GuiStyle look = style ? *style : TheGui().skin.scrollView;
    look.padding = glm::vec2(0.0f);
    return OpenScroll(id, ImVec2(rect.width, rect.height), scroll, &content, look, region);
}

void Gui::BeginScrollView(glm::vec2& scroll, GuiSize size, const GuiStyle* style) {
    detail::OpenGuiFrame();
    GuiFrame::BeforeItem();
    const ImGuiID id = NextRegionId();
    detail::PlacedRegion* region = Place(false, true);
    scroll = OpenScroll(id, ImVec2(size.width, size.height), scroll, nullptr, style ? *style : TheGui().skin.scrollView,
                        region);
}

void Gui::EndScrollView() {
    CloseRegion(GuiScope::ScrollView);
}

}  // namespace engine
