#include "engine/gui/GuiBackend.h"

#include <cstdint>
#include <string>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include "engine/gui/GuiFrame.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/GpuCache.h"

namespace engine {

namespace {

void* startedOn = nullptr;  // the GL context the backend was started with
int generation = 0;         // hooks of an earlier start stay registered but do nothing

bool ContextAlive() { return RenderSystem::IsWindowed() && RenderSystem::NativeGlContext() == startedOn; }

// When the window has already gone, the backend's own shutdown would call into a dead GL
// context; its GL objects went with the context, so only its notes are freed.
void Abandon() {
    ImGuiIO& io = ImGui::GetIO();
    ImGui::MemFree(io.BackendRendererUserData);
    io.BackendRendererUserData = nullptr;
    io.BackendRendererName = nullptr;
    io.Fonts->SetTexID(nullptr);
}

// Copy and paste in text fields go through the system's clipboard.
const char* ClipboardText(void*) {
    static std::string text;
    char* copied = SDL_GetClipboardText();
    text.assign(copied ? copied : "");
    SDL_free(copied);
    return text.c_str();
}

void SetClipboardText(void*, const char* text) { SDL_SetClipboardText(text); }

}  // namespace

bool GuiBackend::EnsureStarted() {
    if (!RenderSystem::IsWindowed()) {
        if (startedOn) Stop();
        return false;
    }
    void* glContext = RenderSystem::NativeGlContext();
    if (startedOn == glContext) return true;
    if (startedOn) Stop();
    if (!RenderSystem::NativeWindow() || !glContext) return false;
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        Log::Error("gui: the drawing backend did not start; the GUI is not drawn");
        return false;
    }
    ImGuiIO& io = ImGui::GetIO();
    io.GetClipboardTextFn = ClipboardText;
    io.SetClipboardTextFn = SetClipboardText;
    startedOn = glContext;
    const int mine = ++generation;
    RenderSystem::AddOverlayHook([mine]() {
        if (mine == generation) GuiFrame::End(true);
    });
    return true;
}

bool GuiBackend::Started() { return startedOn != nullptr; }

void GuiBackend::NewFrame() { ImGui_ImplOpenGL3_NewFrame(); }

void GuiBackend::Draw() { ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData()); }

void GuiBackend::Stop() {
    if (!startedOn) return;
    ImGuiIO& io = ImGui::GetIO();
    io.GetClipboardTextFn = nullptr;
    io.SetClipboardTextFn = nullptr;
    if (ContextAlive()) {
        ImGui_ImplOpenGL3_Shutdown();
    } else {
        Abandon();
    }
    startedOn = nullptr;
    ++generation;
}

void* GuiBackend::TextureHandle(const Texture2D& texture) {
    if (startedOn && ContextAlive()) {
        // The renderer's own upload of the texture, so the GUI and the scene share one copy.
        return reinterpret_cast<void*>(static_cast<std::uintptr_t>(detail::GpuCache::Get().Prepare(texture)));
    }
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(texture.Id()));
}

}  // namespace engine
