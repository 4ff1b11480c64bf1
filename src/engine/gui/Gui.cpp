// The GUI's frame-wide parts: skin and colour, windows, groups, names and focus, the last
// control and the pointer, and who owns the pointer. Controls are in GuiControls.cpp, areas and
// scroll views in GuiRegions.cpp.
#include "engine/gui/Gui.h"

#include <algorithm>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/gui/GuiFrame.h"
#include "engine/gui/detail/GuiCapture.h"
#include "engine/gui/detail/GuiControl.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {

using detail::GuiCapture;
using detail::StyleScope;
using detail::TheGui;

namespace {

void BeginGroup(GuiScope scope, const GuiStyle* style) {
    detail::OpenGuiFrame();
    GuiFrame::BeforeItem();
    detail::StyledGroup* styled = nullptr;
    if (style && (style->background.a > 0.0f || style->borderColor.a > 0.0f)) {
        detail::GuiState& s = TheGui();
        if (s.groups.size() <= s.groupsUsed) s.groups.emplace_back();
        styled = &s.groups[s.groupsUsed++];
        styled->style = *style;
        styled->list = ImGui::GetWindowDrawList();
        styled->splitter.Split(styled->list, 2);
        styled->splitter.SetCurrentChannel(styled->list, 1);
    }
    ImGui::BeginGroup();
    GuiFrame::Push(scope, styled);
}

void EndGroup(GuiScope scope) {
    void* styled = nullptr;
    if (!GuiFrame::IsOpen() || !GuiFrame::Pop(scope, &styled)) return;
    ImGui::EndGroup();
    detail::FinishStyledGroup(styled);
    // After its end a group is the last control, so a row's rectangle can be asked for.
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    detail::NoteRegion(GuiRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, false);
}

// The pointer as the GUI sees it (y down), from Input: touch 0 while a finger is down.
glm::vec2 InputPointer() {
    glm::vec2 p = Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition();
    return {p.x, static_cast<float>(Screen::Height()) - p.y};
}

}  // namespace

GuiSkin& Gui::Skin() { return TheGui().skin; }
glm::vec4 Gui::Color() { return TheGui().color; }
void Gui::SetColor(const glm::vec4& color) {
    detail::OpenGuiFrame();
    TheGui().color = color;
}
bool Gui::Changed() { return TheGui().changed; }
void Gui::SetChanged(bool changed) { TheGui().changed = changed; }

bool Gui::BeginWindow(int id, std::string_view title, GuiRect& rect, const GuiWindowOptions& options) {
    detail::OpenGuiFrame();
    static std::string name;
    name.assign(title);
    name.append("###window");
    name.append(std::to_string(id));
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height), ImGuiCond_Always);
    // Windows move only by their drag handles, so the caller's rectangle stays the truth.
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                             ImGuiWindowFlags_NoScrollWithMouse;
    if (!options.titleBar) flags |= ImGuiWindowFlags_NoTitleBar;
    bool visible = false;
    {
        const StyleScope style(options.style ? *options.style : TheGui().skin.window, StyleScope::Role::Window);
        visible = ImGui::Begin(name.c_str(), nullptr, flags);
    }
    const ImVec2 at = ImGui::GetWindowPos();
    GuiCapture::Cover(GuiRect{at.x, at.y, rect.width, rect.height});
    GuiFrame::PushHolder(GuiScope::Window, {at.x, at.y}, &rect);
    if (options.open && Button(GuiRect{rect.width - 25.0f, 5.0f, 20.0f, 20.0f}, "X")) *options.open = false;
    return visible;
}

bool Gui::BeginWindow(std::string_view title, GuiRect& rect) {
    // One window per title: the title's hash is its id.
    return BeginWindow(static_cast<int>(ImHashStr(title.data(), title.size()) & 0x7FFFFFFF), title, rect);
}

void Gui::EndWindow() {
    if (GuiFrame::IsOpen() && GuiFrame::Pop(GuiScope::Window)) ImGui::End();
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

void Gui::BeginHorizontal(const GuiStyle* style) { BeginGroup(GuiScope::Horizontal, style); }
void Gui::EndHorizontal() { EndGroup(GuiScope::Horizontal); }
void Gui::BeginVertical(const GuiStyle* style) { BeginGroup(GuiScope::Vertical, style); }
void Gui::EndVertical() { EndGroup(GuiScope::Vertical); }

void Gui::Space(float pixels) {
    detail::OpenGuiFrame();
    const bool across = GuiFrame::InHorizontalGroup();
    GuiFrame::BeforeItem();
    pixels = std::max(0.0f, pixels);
    ImGui::Dummy(across ? ImVec2(pixels, 0.0f) : ImVec2(0.0f, pixels));
}

void Gui::SetNextControlName(std::string_view name) {
    // Opens the frame first, so a frame's opening cannot forget the name given before it.
    detail::OpenGuiFrame();
    TheGui().nextName.assign(name);
    TheGui().hasNextName = true;
}

void Gui::FocusControl(std::string_view name) {
    detail::GuiState& s = TheGui();
    if (!name.empty()) {
        s.pendingFocus.assign(name);
        return;
    }
    s.pendingFocus.clear();
    s.focused.clear();
    s.focusedId = 0;
    if (ImGui::GetCurrentContext() && GuiFrame::IsOpen()) {
        ImGui::ClearActiveID();
    } else {
        s.pendingRelease = true;
    }
}

const std::string& Gui::FocusedControl() { return TheGui().focused; }

GuiRect Gui::LastRect() { return TheGui().lastRect; }
GuiRect Gui::LastScreenRect() { return TheGui().lastScreenRect; }

glm::vec2 Gui::PointerPosition() {
    detail::OpenGuiFrame();
    const ImVec2 p = ImGui::GetIO().MousePos;
    return glm::vec2(p.x, p.y) - GuiFrame::Origin();
}

bool Gui::PointerReleased() {
    detail::OpenGuiFrame();
    return ImGui::IsMouseReleased(0) && !TheGui().heldAtOpen;
}

bool Gui::WantsPointer() { return GuiCapture::ControlHeld() || GuiCapture::Covers(InputPointer()); }
bool Gui::WantsKeyboard() { return GuiCapture::TextInput() || GuiCapture::ControlHeld(); }
bool Gui::WantTextInput() { return GuiCapture::TextInput(); }

}  // namespace engine
