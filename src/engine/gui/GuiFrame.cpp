#include "engine/gui/GuiFrame.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/gui/GuiBackend.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct ScopeEntry {
    GuiScope scope;
    void* data;
    int items;
};

ImGuiContext* context = nullptr;
bool open = false;
long long openFrame = -1;
unsigned long long serial = 0;
std::uint64_t hookedEpoch = 0;
std::vector<ScopeEntry> scopes;

constexpr float kFontPixels = 16.0f;

void LoadFont(ImGuiIO& io) {
    auto file = Resources::FindFile("fonts/DejaVuSans", {".ttf"});
    std::filesystem::path path = file ? *file : std::filesystem::path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && io.Fonts->AddFontFromFileTTF(path.c_str(), kFontPixels)) return;
    io.Fonts->AddFontDefault();
}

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
    for (const auto& [gui, key] : keys) io.KeyMap[gui] = static_cast<int>(key);
}

void CreateContext() {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Window layouts belong to the game's own settings, never to a stray file in the working folder.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    LoadFont(io);
    MapKeys(io);
}

// Headless: the pointer is touch 0 while a finger is down, else the mouse; keys and text from Input.
void FeedFromInput(ImGuiIO& io) {
    const float height = static_cast<float>(Screen::Height());
    glm::vec2 pointer = Input::MousePosition();
    bool down = Input::GetMouseButton(0);
    if (Input::TouchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        pointer = touch.position;
        down = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    }
    io.MousePos = ImVec2(pointer.x, height - pointer.y);
    io.MouseDown[0] = down;
    io.MouseDown[1] = Input::GetMouseButton(1);
    io.MouseWheel = Input::MouseScrollDelta();
    for (int k = 0; k < ImGuiKey_COUNT; ++k) {
        const int index = io.KeyMap[k];
        if (index > 0 && index < static_cast<int>(KeyCode::Count)) io.KeysDown[index] = Input::GetKey(static_cast<KeyCode>(index));
    }
    io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    io.KeyAlt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    if (!Input::InputString().empty()) io.AddInputCharactersUTF8(Input::InputString().c_str());
}

void EnsureHooks() {
    if (hookedEpoch == Engine::HookEpoch()) return;
    hookedEpoch = Engine::HookEpoch();
    Engine::AddHook(FramePhase::EndOfFrame, []() {
        // Still open in a windowed run: the renderer dropped our overlay (it was started again),
        // so the backend starts afresh on the next frame and hooks in once more.
        if (open && GuiBackend::Started()) GuiBackend::Stop();
        GuiFrame::End(false);
    });
    Engine::AddHook(FramePhase::Shutdown, []() { GuiFrame::Shutdown(); });
}

void BuildFontsHeadless(ImGuiIO& io) {
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(1)));
}

}  // namespace

void GuiFrame::Ensure() {
    EnsureHooks();
    if (open && openFrame == Time::FrameCount()) return;
    // A frame left open by an engine reset is closed here.
    if (open) End(false);
    if (!context) CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    const bool windowed = GuiBackend::EnsureStarted();
    if (windowed) {
        GuiBackend::NewFrame();
    } else {
        if (!io.Fonts->IsBuilt()) BuildFontsHeadless(io);
        io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        FeedFromInput(io);
    }
    const float dt = Time::UnscaledDeltaTime();
    io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
    ImGui::NewFrame();
    open = true;
    openFrame = Time::FrameCount();
    ++serial;
}

bool GuiFrame::IsOpen() { return open; }

unsigned long long GuiFrame::Serial() { return serial; }

void GuiFrame::End(bool draw) {
    if (!open) return;
    static bool warned = false;
    if (!scopes.empty() && !warned) {
        Log::Warning("gui: a Begin without its End; closed at the frame's end");
        warned = true;
    }
    while (!scopes.empty()) {
        switch (scopes.back().scope) {
            case GuiScope::Window:
                ImGui::End();
                break;
            case GuiScope::Horizontal:
            case GuiScope::Vertical:
                ImGui::EndGroup();
                break;
            case GuiScope::ScrollView:
                ImGui::EndChild();
                break;
        }
        scopes.pop_back();
    }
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
    GuiBackend::Stop();
    ImGui::DestroyContext(context);
    context = nullptr;
    openFrame = -1;
}

void GuiFrame::Push(GuiScope scope, void* data) { scopes.push_back({scope, data, 0}); }

bool GuiFrame::Pop(GuiScope scope, void** data) {
    if (scopes.empty() || scopes.back().scope != scope) {
        static bool warned = false;
        if (!warned) Log::Warning("gui: an End without its Begin was ignored");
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
    if (top.scope == GuiScope::Horizontal && top.items > 0) ImGui::SameLine();
    ++top.items;
}

void* GuiFrame::CurrentWindowData() {
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
        if (it->scope == GuiScope::Window) return it->data;
    }
    return nullptr;
}

}  // namespace engine
