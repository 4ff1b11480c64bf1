/*
 * Keeps one ImGui context and runs at most one open GUI frame on it at a time. Ensure opens the
 * frame: it registers the hooks, makes the context, starts the backend, feeds the input and pushes
 * the screen holder as the bottom of a scope stack. While the frame is open, controls ask that
 * stack for their number, origin and place in a row. End closes what is left, innermost first, and
 * renders; it is called with drawing by the backend's overlay hook, or without it at the end of
 * the engine frame, whichever comes first.
 */
#include "engine/gui/GuiFrame.h"

#include <cstdint>
#include <vector>

#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/gui/GuiBackend.h"
#include "engine/gui/detail/GuiCapture.h"
#include "engine/gui/detail/GuiControl.h"
#include "engine/gui/detail/GuiFonts.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// A holder has an origin and a control count of its own. A group copies the origin of the scope
// around it and leaves the counting to the nearest holder.
struct ScopeEntry {
    GuiScope scope;
    // Its meaning depends on the scope: for a window it is read as a GuiRect, for a group it goes
    // to FinishStyledGroup.
    void* data;
    int items;       // controls placed in it so far (horizontal groups put them side by side)
    glm::vec2 origin;
    int controls;    // controls numbered in it so far (holders only)
    bool holder;
};

ImGuiContext* context = nullptr;
bool open = false;
long long openFrame = -1;
// Shutdown leaves this alone, so the first frame of a new context cannot pass for one of the old.
unsigned long long serial = 0;
std::uint64_t hookedEpoch = 0;
std::vector<ScopeEntry> scopes;

constexpr float kDefaultFontPixels = 16.0f;

void MapKeys(ImGuiIO& io) {
    const std::pair<ImGuiKey, KeyCode> keys[] = {
        {ImGuiKey_Tab, KeyCode::Tab},           {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
        {ImGuiKey_RightArrow, KeyCode::RightArrow}, {ImGuiKey_UpArrow, KeyCode::UpArrow},
        {ImGuiKey_DownArrow, KeyCode::DownArrow}, {ImGuiKey_PageUp, KeyCode::PageUp},
        {ImGuiKey_PageDown, KeyCode::PageDown}, {ImGuiKey_Home, KeyCode::Home},
        {ImGuiKey_End, KeyCode::End},           {ImGuiKey_Insert, KeyCode::Insert},
        {ImGuiKey_Delete, KeyCode::Delete},     {ImGuiKey_Backspace, KeyCode::Backspace},
        {ImGuiKey_Space, KeyCode::Space},       {ImGuiKey_Enter, KeyCode::Return},
        {ImGuiKey_Escape, KeyCode::Escape},     {ImGuiKey_KeyPadEnter, KeyCode::KeypadEnter},
        {ImGuiKey_A, KeyCode::A},               {ImGuiKey_C, KeyCode::C},
        {ImGuiKey_V, KeyCode::V},               {ImGuiKey_X, KeyCode::X},
        {ImGuiKey_Y, KeyCode::Y},               {ImGuiKey_Z, KeyCode::Z},
    };
    // KeyMap says where in KeysDown ImGui finds a key. The key codes serve as those positions, and
    // FeedFromInput fills only the ones mapped here.
    for (const auto& [gui, key] : keys) io.KeyMap[gui] = static_cast<int>(key);
}

void CreateContext() {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Window layouts belong to the game's own settings, never to a stray file in the working folder.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // The game reads a touch as held until it ends; a tap must not read as a double click of
    // the same control at once.
    io.MouseDoubleClickTime = 0.3f;
    // Fonts are loaded before Ensure starts the backend or builds the atlas without one.
    detail::GuiFonts::Load(io, kDefaultFontPixels);
    MapKeys(io);
}

// The pointer is touch 0 while a finger is down, else the mouse; keys and typed text from Input.
// Input works in Screen's pixels (y up), which the GUI shares (y down).
void FeedFromInput(ImGuiIO& io) {
    const float height = static_cast<float>(Screen::Height());
    glm::vec2 pointer = Input::MousePosition();
    bool down = Input::GetMouseButton(0);
    if (Input::TouchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        pointer = touch.position;
        // A touch in its last phase still gives the position, with the button up, so the release
        // lands where the finger lifted and not at the mouse.
        down = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    }
    // Turns y over: on a screen 720 high, an input y of 700 becomes 20.
    io.MousePos = ImVec2(pointer.x, height - pointer.y);
    io.MouseDown[0] = down;
    io.MouseDown[1] = Input::GetMouseButton(1);
    io.MouseDown[2] = Input::GetMouseButton(2);
    io.MouseWheel = Input::MouseScrollDelta();
    for (int k = 0; k < ImGuiKey_COUNT; ++k) {
        const int index = io.KeyMap[k];
        // Entries that MapKeys did not set are negative and are skipped; the upper bound keeps the
        // cast within KeyCode.
        if (index > 0 && index < static_cast<int>(KeyCode::Count)) {
            io.KeysDown[index] = Input::GetKey(static_cast<KeyCode>(index));
        }
    }
    io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    io.KeyAlt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    io.KeySuper = Input::GetKey(KeyCode::LeftCommand) || Input::GetKey(KeyCode::RightCommand);
    if (!Input::InputString().empty()) io.AddInputCharactersUTF8(Input::InputString().c_str());
}

void EnsureHooks() {
    // Ensure comes here on every call, so without this test each call would add the hooks again. A
    // new epoch registers them afresh.
    if (hookedEpoch == Engine::HookEpoch()) return;
    hookedEpoch = Engine::HookEpoch();
    Engine::AddHook(FramePhase::EndOfFrame, []() {
        // Still open in a windowed run: the renderer dropped our overlay (it was started again),
        // so the backend starts afresh on the next frame and hooks in once more.
        if (open && GuiBackend::Started()) GuiBackend::Stop();
        // Does nothing when the overlay hook has already ended and drawn the frame; without a
        // window, this is what closes it.
        GuiFrame::End(false);
    });
    Engine::AddHook(FramePhase::Shutdown, []() { GuiFrame::Shutdown(); });
    // Touches that begin on what the GUI drew are the GUI's, before the UI or the game sees them.
    Input::SetOverlayHitTest([](const glm::vec2& pixels) {
        return detail::GuiCapture::Covers({pixels.x, static_cast<float>(Screen::Height()) - pixels.y});
    });
}

void BuildFontsHeadless(ImGuiIO& io) {
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    // Asking for the pixels is what builds the atlas, which ImGui needs before a frame can start.
    // They remain the atlas's own, so they are not freed here, and no texture is made of them.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(1)));
}

// What is drawn outside any window lives in one window over the whole screen, behind the others,
// with no look of its own.
void BeginScreenHolder(const ImGuiIO& io) {
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(io.DisplaySize);
    // The two pushes need to hold only for Begin and are popped right after it, so windows opened
    // later keep their own padding and border.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse;
    ImGui::Begin("##screen", nullptr, flags);
    ImGui::PopStyleVar(2);
    // Always the first entry, which is why Pop refuses to go below one and End warns only above
    // one.
    scopes.push_back({GuiScope::Screen, nullptr, 0, glm::vec2(0.0f), 0, true});
}

const char* ScopeName(GuiScope scope) {
    switch (scope) {
        case GuiScope::Window: return "window";
        case GuiScope::Area: return "area";
        case GuiScope::Horizontal: return "horizontal group";
        case GuiScope::Vertical: return "vertical group";
        case GuiScope::ScrollView: return "scroll view";
        case GuiScope::Screen: break;
    }
    return "screen";
}

// ImGui wants each kind of scope ended by its own call. Used only for scopes left open at the
// frame's end; Pop takes an entry off without ending anything in ImGui.
void Close(const ScopeEntry& entry) {
    switch (entry.scope) {
        case GuiScope::Screen:
        case GuiScope::Window: ImGui::End(); break;
        case GuiScope::Horizontal:
        case GuiScope::Vertical:
            ImGui::EndGroup();
            // Comes after EndGroup, since only then is the group's full rectangle known to ImGui.
            detail::FinishStyledGroup(entry.data);
            break;
        case GuiScope::Area:
        case GuiScope::ScrollView: ImGui::EndChild(); break;
    }
}

}  // namespace

void GuiFrame::Ensure() {
    EnsureHooks();
    // Later calls in the same engine frame stop here, so any control may call this first at little
    // cost.
    if (open && openFrame == Time::FrameCount()) return;
    // A frame left open by an engine reset is closed here.
    if (open) End(false);
    if (!context) CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    if (GuiBackend::EnsureStarted()) {
        GuiBackend::NewFrame();
    } else if (!io.Fonts->IsBuilt()) {
        BuildFontsHeadless(io);
    }
    io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    FeedFromInput(io);
    const float dt = Time::UnscaledDeltaTime();
    // ImGui needs time to move forward, so a step of zero, as in a paused or first frame, counts
    // as a sixtieth of a second.
    io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
    // Reads the sizes, input and time step set above, so all of them must be in place before it.
    ImGui::NewFrame();
    open = true;
    openFrame = Time::FrameCount();
    ++serial;
    detail::GuiCapture::BeginFrame();
    BeginScreenHolder(io);
}

bool GuiFrame::IsOpen() { return open; }

unsigned long long GuiFrame::Serial() { return serial; }

void GuiFrame::End(bool draw) {
    if (!open) return;
    static bool warned = false;
    // One entry is the screen holder itself. The warning is given once per run and names only the
    // innermost scope left open.
    if (scopes.size() > 1 && !warned) {
        Log::Warning(std::string("gui: a ") + ScopeName(scopes.back().scope) +
                     " was begun without its end; closed at the frame's end");
        warned = true;
    }
    while (!scopes.empty()) {
        Close(scopes.back());
        scopes.pop_back();
    }
    // Asked while the frame is still open, before Render ends it.
    detail::GuiCapture::EndFrame(ImGui::IsAnyItemActive());
    // Runs even when nothing is drawn, because ImGui must have each frame ended before the next
    // begins.
    ImGui::Render();
    open = false;
    if (draw && GuiBackend::Started()) GuiBackend::Draw();
}

void GuiFrame::Shutdown() {
    if (!context) return;
    ImGui::SetCurrentContext(context);
    if (open) {
        scopes.clear();
        ImGui::EndFrame();
        open = false;
    }
    // Must come before the context is destroyed: Stop works on the context's ImGuiIO and frees the
    // renderer's data through it.
    GuiBackend::Stop();
    ImGui::DestroyContext(context);
    detail::GuiFonts::Forget();
    // The skin and colour go back to their defaults along with the context.
    detail::TheGui() = detail::GuiState{};
    detail::GuiCapture::Reset();
    context = nullptr;
    openFrame = -1;
}

void GuiFrame::Push(GuiScope scope, void* data) {
    // Copying from the scope just outside is enough: through nested groups the holder's origin is
    // handed down step by step.
    const glm::vec2 origin = scopes.empty() ? glm::vec2(0.0f) : scopes.back().origin;
    scopes.push_back({scope, data, 0, origin, 0, false});
}

void GuiFrame::PushHolder(GuiScope scope, const glm::vec2& origin, void* data) {
    scopes.push_back({scope, data, 0, origin, 0, true});
}

bool GuiFrame::Pop(GuiScope scope, void** data) {
    // Only the innermost scope can be ended: with a horizontal group open inside a window, ending
    // the window is refused. `data` is then left untouched.
    if (scopes.size() <= 1 || scopes.back().scope != scope) {
        static bool warned = false;
        if (!warned) Log::Warning(std::string("gui: the end of a ") + ScopeName(scope) + " without its begin was ignored");
        warned = true;
        return false;
    }
    if (data) *data = scopes.back().data;
    scopes.pop_back();
    return true;
}

void GuiFrame::BeforeItem() {
    if (scopes.empty()) return;
    ScopeEntry& top = scopes.back();
    // Three controls in a row need two SameLine calls, so the first is left out. Only the
    // innermost scope counts, so controls in a nested vertical group do not add to the row.
    if (top.scope == GuiScope::Horizontal && top.items > 0) ImGui::SameLine();
    ++top.items;
}

// Looks past areas and groups to the window around them, whereas HoldingWindow stops at the
// nearest holder.
void* GuiFrame::CurrentWindowData() {
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
        if (it->scope == GuiScope::Window) return it->data;
    }
    return nullptr;
}

glm::vec2 GuiFrame::Origin() { return scopes.empty() ? glm::vec2(0.0f) : scopes.back().origin; }

int GuiFrame::NextControlNumber() {
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
        // The first control gets 1, and 0 means that no scope is open. Groups are passed over, so
        // their controls continue the holder's count. Entries start from 0 in each frame, so a
        // control keeps its number only while the same ones come before it.
        if (it->holder) return ++it->controls;
    }
    return 0;
}

bool GuiFrame::OnScreen() {
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
        if (it->holder) return it->scope == GuiScope::Screen;
    }
    return true;
}

const GuiRect* GuiFrame::HoldingWindow() {
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
        // An area inside a window gives null, as the area is then the nearest holder. The cast
        // relies on a window's data being its GuiRect.
        if (it->holder) return it->scope == GuiScope::Window ? static_cast<const GuiRect*>(it->data) : nullptr;
    }
    return nullptr;
}

bool GuiFrame::InHorizontalGroup() {
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
        if (it->scope == GuiScope::Horizontal) return true;
        // A vertical group or a holder inside a row starts stacking again, so the search ends
        // there even if a horizontal group lies further out.
        if (it->scope == GuiScope::Vertical || it->holder) return false;
    }
    return false;
}

}  // namespace engine
