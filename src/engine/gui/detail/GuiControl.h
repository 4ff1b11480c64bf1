#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <imgui.h>

#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiStyle.h"

namespace engine::detail {

// A group drawn in a style: its background goes behind what it holds once their size is known.
struct StyledGroup {
    GuiStyle style;
    ImDrawList* list = nullptr;
    ImDrawListSplitter splitter;
};

// A region (area or scroll view): where its holder's layout stood before it, to go on from there
// after one placed at a rectangle, and whether it takes the touches that begin on it.
struct PlacedRegion {
    ImVec2 cursor;
    bool atRect = false;
    bool takesInput = false;
};

// Engine-internal: what the Gui calls share within and across frames.
struct GuiState {
    unsigned long long serial = 0;
    GuiSkin skin = GuiSkin::Default();
    glm::vec4 color{1.0f};
    bool changed = false;
    std::string nextName;
    bool hasNextName = false;
    std::string pendingFocus;
    bool pendingRelease = false;
    std::string focused;
    ImGuiID focusedId = 0;
    GuiRect lastRect;
    GuiRect lastScreenRect;
    // A control held the pointer when the frame opened, so this frame's release is its.
    bool heldAtOpen = false;
    // The scroll each scroll view reported last, so a change by the caller can be told apart.
    std::vector<std::pair<ImGuiID, glm::vec2>> reportedScroll;
    // Pools of the frame's styled groups and regions, handed out in order; deques, so one
    // opened inside another never moves it.
    std::deque<StyledGroup> groups;
    std::size_t groupsUsed = 0;
    std::deque<PlacedRegion> regions;
    std::size_t regionsUsed = 0;
};

GuiState& TheGui();
// Opens the GUI frame when it is not open yet, and resets what lasts one frame.
void OpenGuiFrame();
glm::vec4 Tinted(const glm::vec4& color);
ImU32 Packed(const glm::vec4& color);
ImVec2 ToScreen(const glm::vec2& local);

// One control: opens the frame, places it beside its neighbours in a horizontal group, names it
// by its number in its holder, hands it a focus asked for by name, and afterwards notes its
// rectangle, its change and whom its focus belongs to.
class ControlScope {
public:
    // `laidOut`: placed by the layout (a control at a rectangle is not).
    explicit ControlScope(bool takesInput = true, bool laidOut = true);
    ~ControlScope();
    ControlScope(const ControlScope&) = delete;
    ControlScope& operator=(const ControlScope&) = delete;

    // The id ImGui gives the control drawn with Label() in this scope.
    ImGuiID Id() const { return id_; }
    static const char* Label() { return "##c"; }
    // Records the control just drawn; `textInput`: it takes typing.
    void Finish(bool changed, bool textInput = false);
    // For controls at a rectangle drawn without an ImGui item.
    void Finish(const GuiRect& local, bool changed);

private:
    void Note(const GuiRect& screen, bool changed, bool textInput);
    ImGuiID id_ = 0;
    bool takesInput_;
    bool named_ = false;
    std::string name_;
};

// What a control draws with: a style's colours (tinted by the GUI colour), padding, rounding,
// border and font pushed onto ImGui for as long as it lives.
class StyleScope {
public:
    enum class Role { Button, Frame, Window, Child };
    StyleScope(const GuiStyle& style, Role role);
    ~StyleScope();
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;

private:
    void Color(ImGuiCol slot, const glm::vec4& color);
    void States(ImGuiCol rest, const GuiStyle& style);
    void Var(ImGuiStyleVar var, float value);
    void Var(ImGuiStyleVar var, const glm::vec2& value);
    int colors_ = 0;
    int vars_ = 0;
    bool font_ = false;
};

// Ends a styled group's background (the group itself is ended); null does nothing.
void FinishStyledGroup(void* group);

// Notes a region just drawn (an area or scroll view, at this screen rectangle) as the last
// control; on the screen itself it takes the touches that begin on it.
void NoteRegion(const GuiRect& screen, bool takesInput);

// Places a control at a rectangle of its holder, leaving the holder's layout where it was.
class AtRect {
public:
    explicit AtRect(const GuiRect& rect);
    ~AtRect();
    AtRect(const AtRect&) = delete;
    AtRect& operator=(const AtRect&) = delete;

private:
    ImVec2 saved_;
    bool clipped_ = false;
};

// The font a style draws with.
ImFont* FontOf(const GuiStyle& style);
// The size of `text` in a style's font; `wrap` > 0 breaks lines at that width.
ImVec2 TextExtent(const GuiStyle& style, std::string_view text, float wrap = 0.0f);
// Draws `text` inside the screen rectangle as the style places it, clipped to it.
void DrawText(ImDrawList* list, const GuiStyle& style, const ImVec2& min, const ImVec2& max, std::string_view text);
// Draws a style's background and border over the screen rectangle.
void DrawBackground(ImDrawList* list, const GuiStyle& style, const glm::vec4& fill, const ImVec2& min, const ImVec2& max);

}  // namespace engine::detail
