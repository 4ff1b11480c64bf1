#include "engine/gui/Gui.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/gui/GuiBackend.h"
#include "engine/gui/GuiFrame.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

struct ScrollEntry {
    glm::vec2* scroll;
    ImGuiID key;
    bool callerSet;
};

struct State {
    unsigned long long serial = 0;
    glm::vec4 color{1.0f};
    std::string nextName;
    bool hasNextName = false;
    std::string pendingFocus;
    std::string focused;
    bool changed = false;
    GuiRect lastRect;
    std::vector<ScrollEntry> scrolls;
    std::map<ImGuiID, glm::vec2> reportedScroll;
};

State& S() {
    static State state;
    return state;
}

// ImGui wants terminated strings; these buffers keep their room between frames.
const char* CStr(std::string_view text, int slot = 0) {
    static std::string buffers[3];
    buffers[slot].assign(text);
    return buffers[slot].c_str();
}

const char* HiddenLabel(std::string_view id) {
    static std::string buffer;
    buffer.assign("##");
    buffer.append(id);
    return buffer.c_str();
}

ImU32 Packed(const glm::vec4& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// Opens the frame if needed and resets what lasts one frame; false outside any frame.
void Open() {
    GuiFrame::Ensure();
    State& s = S();
    if (s.serial != GuiFrame::Serial()) {
        s.serial = GuiFrame::Serial();
        s.color = glm::vec4(1.0f);
        s.hasNextName = false;
        s.scrolls.clear();
    }
}

void BeforeControl() {
    Open();
    GuiFrame::BeforeItem();
    State& s = S();
    if (s.hasNextName && !s.pendingFocus.empty() && s.nextName == s.pendingFocus) {
        ImGui::SetKeyboardFocusHere();
        s.pendingFocus.clear();
    }
}

void AfterControl(bool changed) {
    State& s = S();
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    s.lastRect = GuiRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    if (changed) s.changed = true;
    if (!s.hasNextName) return;
    s.hasNextName = false;
    // Keyboard focus is the control that takes typing; a window's first item holds navigation
    // focus as soon as it opens, which is not the same.
    if (ImGui::IsItemActive()) {
        s.focused = s.nextName;
    } else if (s.focused == s.nextName) {
        s.focused.clear();
    }
}

}  // namespace

bool Gui::BeginWindow(std::string_view title, GuiRect& rect) {
    Open();
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height), ImGuiCond_Always);
    // Windows move only by their drag handles, so the caller's rectangle stays the truth.
    const ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    const bool visible = ImGui::Begin(CStr(title), nullptr, flags);
    GuiFrame::Push(GuiScope::Window, &rect);
    return visible;
}

bool Gui::BeginWindow(int id, std::string_view title, GuiRect& rect) {
    static std::string name;
    name.assign(title);
    name.append("###window");
    name.append(std::to_string(id));
    return BeginWindow(std::string_view(name), rect);
}

void Gui::EndWindow() {
    if (!GuiFrame::IsOpen()) return;
    if (GuiFrame::Pop(GuiScope::Window)) ImGui::End();
}

void Gui::DragWindow(const GuiRect& handle) {
    if (!GuiFrame::IsOpen()) return;
    auto* rect = static_cast<GuiRect*>(GuiFrame::CurrentWindowData());
    if (!rect) return;
    const ImVec2 origin = ImGui::GetWindowPos();
    const ImVec2 cursor = ImGui::GetCursorPos();
    // The title bar lies outside the window's content clipping; the handle may cover it.
    ImGui::PushClipRect(origin, ImVec2(origin.x + rect->width, origin.y + rect->height), false);
    ImGui::SetCursorScreenPos(ImVec2(origin.x + handle.x, origin.y + handle.y));
    ImGui::InvisibleButton("##drag-handle", ImVec2(std::max(1.0f, handle.width), std::max(1.0f, handle.height)));
    // Only one handle can be held at a time, so one grab point serves them all. Following the
    // pointer's position (not summing its steps) keeps the window under the finger.
    static ImVec2 grab;
    const ImVec2 pointer = ImGui::GetIO().MousePos;
    if (ImGui::IsItemActivated()) grab = ImVec2(pointer.x - rect->x, pointer.y - rect->y);
    // The release frame still counts: a finger lifts where its last move ended.
    if ((ImGui::IsItemActive() && !ImGui::IsItemActivated()) || ImGui::IsItemDeactivated()) {
        rect->x = pointer.x - grab.x;
        rect->y = pointer.y - grab.y;
        ImGui::SetWindowPos(ImVec2(rect->x, rect->y));
    }
    ImGui::PopClipRect();
    ImGui::SetCursorPos(cursor);
}

void Gui::DragWindow() {
    if (!GuiFrame::IsOpen()) return;
    auto* rect = static_cast<GuiRect*>(GuiFrame::CurrentWindowData());
    if (rect) DragWindow(GuiRect{0.0f, 0.0f, rect->width, ImGui::GetFrameHeight()});
}

void Gui::BeginHorizontal() {
    BeforeControl();
    ImGui::BeginGroup();
    GuiFrame::Push(GuiScope::Horizontal);
}

void Gui::EndHorizontal() {
    if (!GuiFrame::IsOpen()) return;
    if (GuiFrame::Pop(GuiScope::Horizontal)) ImGui::EndGroup();
}

void Gui::BeginVertical() {
    BeforeControl();
    ImGui::BeginGroup();
    GuiFrame::Push(GuiScope::Vertical);
}

void Gui::EndVertical() {
    if (!GuiFrame::IsOpen()) return;
    if (GuiFrame::Pop(GuiScope::Vertical)) ImGui::EndGroup();
}

void Gui::Space(float pixels) {
    BeforeControl();
    ImGui::Dummy(ImVec2(std::max(0.0f, pixels), std::max(0.0f, pixels)));
}

void Gui::Label(std::string_view text) {
    BeforeControl();
    const ImVec4 base = ImGui::GetStyleColorVec4(ImGuiCol_Text);
    const glm::vec4 c = S().color;
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(base.x * c.r, base.y * c.g, base.z * c.b, base.w * c.a));
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    AfterControl(false);
}

bool Gui::Button(std::string_view label) {
    BeforeControl();
    const bool clicked = ImGui::Button(CStr(label));
    AfterControl(false);
    return clicked;
}

bool Gui::Toggle(std::string_view label, bool& value) {
    BeforeControl();
    const bool changed = ImGui::Checkbox(CStr(label), &value);
    AfterControl(changed);
    return changed;
}

bool Gui::TextField(std::string_view id, std::string& text) {
    BeforeControl();
    const bool changed = ImGui::InputText(HiddenLabel(id), &text);
    AfterControl(changed);
    return changed;
}

bool Gui::Slider(std::string_view label, float& value, float min, float max) {
    BeforeControl();
    const bool changed = ImGui::SliderFloat(CStr(label), &value, min, max);
    AfterControl(changed);
    return changed;
}

bool Gui::SelectionGrid(std::string_view id, int& selected, const std::vector<std::string>& labels, int columns) {
    BeforeControl();
    columns = std::max(1, columns);
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float cell = std::max(1.0f, (ImGui::GetContentRegionAvail().x - spacing * (columns - 1)) / columns);
    bool changed = false;
    ImGui::PushID(CStr(id));
    ImGui::BeginGroup();
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        if (i % columns != 0) ImGui::SameLine();
        ImGui::PushID(i);
        if (ImGui::Selectable(labels[i].c_str(), i == selected, 0, ImVec2(cell, 0.0f)) && i != selected) {
            selected = i;
            changed = true;
        }
        ImGui::PopID();
    }
    ImGui::EndGroup();
    ImGui::PopID();
    AfterControl(changed);
    return changed;
}

void Gui::BeginScrollView(std::string_view id, glm::vec2& scroll, const glm::vec2& size) {
    BeforeControl();
    State& s = S();
    ImGui::BeginChild(CStr(id), ImVec2(size.x, size.y), true, ImGuiWindowFlags_HorizontalScrollbar);
    const ImGuiID key = ImGui::GetID("##scroll");
    auto reported = s.reportedScroll.find(key);
    // The caller moved the view (or it is new): its offset wins; otherwise the user's scrolling.
    const bool callerSet = reported == s.reportedScroll.end() || reported->second != scroll;
    if (callerSet) {
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
    }
    s.scrolls.push_back({&scroll, key, callerSet});
    GuiFrame::Push(GuiScope::ScrollView);
}

void Gui::EndScrollView() {
    if (!GuiFrame::IsOpen()) return;
    State& s = S();
    if (!GuiFrame::Pop(GuiScope::ScrollView)) return;
    if (!s.scrolls.empty()) {
        const ScrollEntry entry = s.scrolls.back();
        s.scrolls.pop_back();
        // An offset the caller set shows from the next frame on; until then it stays as set.
        if (!entry.callerSet) *entry.scroll = glm::vec2(ImGui::GetScrollX(), ImGui::GetScrollY());
        s.reportedScroll[entry.key] = *entry.scroll;
    }
    ImGui::EndChild();
}

void Gui::DrawTexture(const GuiRect& rect, const Texture2D& texture) {
    Open();
    ImDrawList* list = GuiFrame::CurrentWindowData() ? ImGui::GetWindowDrawList() : ImGui::GetBackgroundDrawList();
    // Texture rows run from the bottom up, so the top of the rectangle samples v = 1.
    list->AddImage(GuiBackend::TextureHandle(texture), ImVec2(rect.x, rect.y), ImVec2(rect.x + rect.width, rect.y + rect.height),
                   ImVec2(0.0f, 1.0f), ImVec2(1.0f, 0.0f), Packed(S().color));
}

void Gui::SetNextControlName(std::string_view name) {
    // Opens the frame first, so a frame's opening cannot forget the name given before it.
    Open();
    State& s = S();
    s.nextName.assign(name);
    s.hasNextName = true;
}

void Gui::FocusControl(std::string_view name) { S().pendingFocus.assign(name); }

const std::string& Gui::FocusedControl() { return S().focused; }

bool Gui::Changed() { return S().changed; }
void Gui::SetChanged(bool changed) { S().changed = changed; }
GuiRect Gui::LastRect() { return S().lastRect; }
glm::vec4 Gui::Color() { return S().color; }
void Gui::SetColor(const glm::vec4& color) {
    Open();
    S().color = color;
}

bool Gui::WantsPointer() { return ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureMouse; }
bool Gui::WantsKeyboard() { return ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureKeyboard; }

}  // namespace engine
