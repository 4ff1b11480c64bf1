/*
 * Holds what the GUI's controls share: the state behind TheGui(), the scopes that set up and clean
 * up around one control, and the text and background drawing. A control makes a ControlScope,
 * which opens the frame if needed and settles its id and name, then draws, usually under a
 * StyleScope, and calls Finish(). That leaves its rectangle, change and focus in GuiState for
 * later calls, and its screen rectangle in GuiCapture for input. The scopes push onto ImGui's
 * stacks and pop in their destructors, so they must nest.
 */
#include "engine/gui/detail/GuiControl.h"

#include <imgui_internal.h>

#include "engine/gui/GuiFrame.h"
#include "engine/gui/detail/GuiCapture.h"
#include "engine/gui/detail/GuiFonts.h"

namespace engine::detail {

namespace {

// The name the control being drawn was given; one buffer, as controls never nest.
std::string controlName;

// A press on a window's empty space makes the window itself active (to move it); that is no
// control holding the pointer.
bool AControlIsHeld() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    if (g.ActiveId == 0) return false;
    return !(g.ActiveIdWindow && g.ActiveId == g.ActiveIdWindow->MoveId);
}

}  // namespace

GuiState& TheGui() {
    static GuiState state;
    return state;
}

// Does its work once per GUI frame: later calls see the same serial and return. The pools are only
// marked unused, so their entries are reused.
void OpenGuiFrame() {
    GuiFrame::Ensure();
    GuiState& s = TheGui();
    if (s.serial == GuiFrame::Serial()) return;
    s.serial = GuiFrame::Serial();
    s.color = glm::vec4(1.0f);
    s.hasNextName = false;
    s.groupsUsed = 0;
    s.regionsUsed = 0;
    // Must precede the two checks below: with the active id cleared, the focused name is dropped
    // in this same frame and the released control does not count as held.
    if (s.pendingRelease) {
        ImGui::ClearActiveID();
        s.pendingRelease = false;
    }
    // Focus moved on without a word from us (a press elsewhere): the name goes with it.
    if (s.focusedId != 0 && ImGui::GetActiveID() != s.focusedId) {
        s.focused.clear();
        s.focusedId = 0;
    }
    s.heldAtOpen = AControlIsHeld();
}

glm::vec4 Tinted(const glm::vec4& color) { return color * TheGui().color; }

ImU32 Packed(const glm::vec4& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

ImVec2 ToScreen(const glm::vec2& local) {
    const glm::vec2 p = GuiFrame::Origin() + local;
    return {p.x, p.y};
}

// Every control is drawn with the same label, so the number pushed here is what tells ids apart.
// It stays pushed until the destructor, and the control must be drawn within that time for its id
// to equal id_.
ControlScope::ControlScope(bool takesInput, bool laidOut) : takesInput_(takesInput) {
    OpenGuiFrame();
    if (laidOut) GuiFrame::BeforeItem();
    ImGui::PushID(GuiFrame::NextControlNumber());
    id_ = ImGui::GetID(Label());
    GuiState& s = TheGui();
    if (!s.hasNextName) return;
    s.hasNextName = false;
    named_ = true;
    // Swapping hands the name over without a copy. The old text left in nextName does no harm
    // while hasNextName is false.
    std::swap(controlName, s.nextName);
    if (!s.pendingFocus.empty() && s.pendingFocus == controlName) {
        // ImGui gives the focus to the next item, so this has to happen before the control is
        // drawn. A request for a name not yet met stays pending.
        ImGui::SetKeyboardFocusHere();
        s.pendingFocus.clear();
    }
}

ControlScope::~ControlScope() { ImGui::PopID(); }

// Reads ImGui's last item, so call it straight after drawing, before another item replaces it.
void ControlScope::Finish(bool changed, bool textInput) {
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    Note(GuiRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, changed, textInput);
}

void ControlScope::Finish(const GuiRect& local, bool changed) {
    const glm::vec2 origin = GuiFrame::Origin();
    Note(GuiRect{local.x + origin.x, local.y + origin.y, local.width, local.height}, changed, false);
}

// Stores the rectangle both on the screen and relative to the holder: with the origin at (100,
// 50), a control at (110, 70) gets a lastRect at (10, 20). A change is only ever raised here, so
// one control's change is not wiped by the next.
void ControlScope::Note(const GuiRect& screen, bool changed, bool textInput) {
    GuiState& s = TheGui();
    const glm::vec2 origin = GuiFrame::Origin();
    s.lastScreenRect = screen;
    s.lastRect = GuiRect{screen.x - origin.x, screen.y - origin.y, screen.width, screen.height};
    if (changed) s.changed = true;
    const bool active = id_ != 0 && ImGui::GetActiveID() == id_;
    if (textInput && active) GuiCapture::NoteTextInput();
    if (takesInput_ && GuiFrame::OnScreen()) GuiCapture::Cover(screen);
    if (!named_) return;
    if (active) {
        s.focused = controlName;
        // Unnamed controls have left by now; if one takes the focus, OpenGuiFrame() drops the old
        // name.
        s.focusedId = id_;
    } else if (s.focusedId == id_) {
        s.focused.clear();
        s.focusedId = 0;
    }
}

// Each push is counted, so the destructor pops exactly as many as this role and style made.
StyleScope::StyleScope(const GuiStyle& style, Role role) {
    Color(ImGuiCol_Text, style.textColor);
    const bool border = style.borderColor.a > 0.0f;
    if (border) Color(ImGuiCol_Border, style.borderColor);
    switch (role) {
        case Role::Button: States(ImGuiCol_Button, style); break;
        case Role::Frame:
            States(ImGuiCol_FrameBg, style);
            Color(ImGuiCol_CheckMark, style.textColor);
            Color(ImGuiCol_SliderGrab, style.hoverBackground);
            Color(ImGuiCol_SliderGrabActive, style.activeBackground);
            break;
        case Role::Window:
            Color(ImGuiCol_WindowBg, style.background);
            // An unfocused title bar is dimmed to 80% with its alpha kept: a red of 0.20 becomes
            // 0.16.
            Color(ImGuiCol_TitleBg, style.activeBackground * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
            Color(ImGuiCol_TitleBgActive, style.activeBackground);
            Var(ImGuiStyleVar_WindowPadding, style.padding);
            Var(ImGuiStyleVar_WindowRounding, style.rounding);
            Var(ImGuiStyleVar_WindowBorderSize, border ? 1.0f : 0.0f);
            break;
        case Role::Child:
            Color(ImGuiCol_ChildBg, style.background);
            Var(ImGuiStyleVar_WindowPadding, style.padding);
            Var(ImGuiStyleVar_ChildRounding, style.rounding);
            Var(ImGuiStyleVar_ChildBorderSize, border ? 1.0f : 0.0f);
            break;
    }
    if (role == Role::Button || role == Role::Frame) {
        Var(ImGuiStyleVar_FramePadding, style.padding);
        Var(ImGuiStyleVar_FrameRounding, style.rounding);
        Var(ImGuiStyleVar_FrameBorderSize, border ? 1.0f : 0.0f);
    }
    // A font belongs to a window's draw list, so a scope around a window's Begin (which ends in
    // the new window) cannot hold one.
    font_ = role != Role::Window && role != Role::Child;
    if (font_) ImGui::PushFont(FontOf(style));
}

StyleScope::~StyleScope() {
    if (font_) ImGui::PopFont();
    ImGui::PopStyleVar(vars_);
    ImGui::PopStyleColor(colors_);
}

void StyleScope::States(ImGuiCol rest, const GuiStyle& style) {
    // ImGui keeps each control's three state colours side by side: at rest, hovered, held.
    Color(rest, style.background);
    Color(rest + 1, style.hoverBackground);
    Color(rest + 2, style.activeBackground);
}

void StyleScope::Color(ImGuiCol slot, const glm::vec4& color) {
    const glm::vec4 c = Tinted(color);
    ImGui::PushStyleColor(slot, ImVec4(c.r, c.g, c.b, c.a));
    ++colors_;
}

void StyleScope::Var(ImGuiStyleVar var, float value) {
    ImGui::PushStyleVar(var, value);
    ++vars_;
}

void StyleScope::Var(ImGuiStyleVar var, const glm::vec2& value) {
    ImGui::PushStyleVar(var, ImVec2(value.x, value.y));
    ++vars_;
}

// Call right after the group has ended, while it is still ImGui's last item, since its rectangle
// sizes the background. Channel 0 is merged first, so the background lies beneath the contents
// although it is drawn after them.
void FinishStyledGroup(void* data) {
    if (!data) return;
    StyledGroup& g = *static_cast<StyledGroup*>(data);
    g.splitter.SetCurrentChannel(g.list, 0);
    DrawBackground(g.list, g.style, g.style.background, ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    g.splitter.Merge(g.list);
}

// The region must already be popped, so that Origin() is its holder's and lastRect comes out in
// the holder's coordinates.
void NoteRegion(const GuiRect& screen, bool takesInput) {
    GuiState& s = TheGui();
    const glm::vec2 origin = GuiFrame::Origin();
    s.lastScreenRect = screen;
    s.lastRect = GuiRect{screen.x - origin.x, screen.y - origin.y, screen.width, screen.height};
    if (takesInput && GuiFrame::OnScreen()) GuiCapture::Cover(screen);
}

AtRect::AtRect(const GuiRect& rect) : saved_(ImGui::GetCursorPos()) {
    // A window's own coordinates take in its title bar, which lies outside its content's clip.
    if (const GuiRect* window = GuiFrame::HoldingWindow()) {
        const ImVec2 at = ImGui::GetWindowPos();
        // False replaces the current clip instead of intersecting with it; intersecting would cut
        // off whatever is placed over the title bar.
        ImGui::PushClipRect(at, ImVec2(at.x + window->width, at.y + window->height), false);
        clipped_ = true;
    }
    ImGui::SetCursorScreenPos(ToScreen({rect.x, rect.y}));
}

AtRect::~AtRect() {
    if (clipped_) ImGui::PopClipRect();
    // The next laid-out control goes where it would have gone without this one.
    ImGui::SetCursorPos(saved_);
}

// A size of 0 falls back to the skin's, and a font that cannot be had to ImGui's current one.
ImFont* FontOf(const GuiStyle& style) {
    ImFont* font = GuiFonts::Get(style.bold, style.fontSize > 0.0f ? style.fontSize : TheGui().skin.fontSize);
    return font ? font : ImGui::GetFont();
}

// Measures the text alone, without the style's padding. The end is passed explicitly because a
// string_view need not end in a null.
ImVec2 TextExtent(const GuiStyle& style, std::string_view text, float wrap) {
    ImFont* font = FontOf(style);
    return font->CalcTextSizeA(font->FontSize, FLT_MAX, wrap, text.data(), text.data() + text.size());
}

void DrawText(ImDrawList* list, const GuiStyle& style, const ImVec2& min, const ImVec2& max, std::string_view text) {
    if (text.empty()) return;
    ImFont* font = FontOf(style);
    const float size = font->FontSize;
    const ImVec2 inner0(min.x + style.padding.x, min.y + style.padding.y);
    const ImVec2 inner1(max.x - style.padding.x, max.y - style.padding.y);
    // At least 1, because ImGui reads 0 as no wrapping, which a control narrower than its padding
    // would otherwise get.
    const float wrap = style.wordWrap ? std::max(1.0f, inner1.x - inner0.x) : 0.0f;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap, begin, end);
    // Alignment shares out the free room: in a control 100 wide with padding 8, text 40 wide
    // leaves 44, so centring puts it at 8 + 22 = 30. Text too large for the room leaves 0 and
    // starts at the padding whatever the alignment.
    const ImVec2 pos(inner0.x + std::max(0.0f, inner1.x - inner0.x - extent.x) * style.alignment.x,
                     inner0.y + std::max(0.0f, inner1.y - inner0.y - extent.y) * style.alignment.y);
    const ImVec4 clip(min.x, min.y, max.x, max.y);
    // Whole pixels keep the glyphs sharp. The clip is the full rectangle, so long text may run
    // into the padding but not past the edge.
    list->AddText(font, size, ImVec2(std::floor(pos.x), std::floor(pos.y)), Packed(Tinted(style.textColor)), begin, end,
                  wrap, &clip);
}

// The fill is passed apart from the style so that the caller can choose the rest, hover or active
// colour; the border is the same for all three.
void DrawBackground(ImDrawList* list, const GuiStyle& style, const glm::vec4& fill, const ImVec2& min,
                    const ImVec2& max) {
    if (fill.a > 0.0f) list->AddRectFilled(min, max, Packed(Tinted(fill)), style.rounding);
    if (style.borderColor.a > 0.0f) list->AddRect(min, max, Packed(Tinted(style.borderColor)), style.rounding);
}

}  // namespace engine::detail
