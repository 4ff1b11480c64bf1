#include "engine/gui/GuiBackend.h"

#include <cstdint>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/gui/GuiFrame.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/GpuCache.h"

namespace engine {

namespace {

void* startedOn = nullptr;  // the GL context the backend was started with
int generation = 0;         // hooks of an earlier start stay registered but do nothing

bool ContextAlive() { return RenderSystem::IsWindowed() && RenderSystem::NativeGlContext() == startedOn; }

// When the window has already gone, the backends' own shutdown would call into a dead GL
// context and SDL video; their GL objects went with the context, so only their notes are freed.
void Abandon() {
    ImGuiIO& io = ImGui::GetIO();
    ImGui::MemFree(io.BackendRendererUserData);
    ImGui::MemFree(io.BackendPlatformUserData);
    io.BackendRendererUserData = nullptr;
    io.BackendPlatformUserData = nullptr;
    io.BackendRendererName = nullptr;
    io.BackendPlatformName = nullptr;
    io.Fonts->SetTexID(nullptr);
}

}  // namespace

bool GuiBackend::EnsureStarted() {
    if (!RenderSystem::IsWindowed()) {
        if (startedOn) Stop();
        return false;
    }
    void* glContext = RenderSystem::NativeGlContext();
    if (startedOn == glContext) return true;
    if (startedOn) Stop();
    auto* window = static_cast<SDL_Window*>(RenderSystem::NativeWindow());
    if (!window || !glContext) return false;
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        Log::Error("gui: the window backend did not start; the GUI is not drawn");
        return false;
    }
    startedOn = glContext;
    const int mine = ++generation;
    Input::AddNativeEventListener([mine](const void* event) {
        if (mine == generation && startedOn) ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(event));
    });
    RenderSystem::AddOverlayHook([mine]() {
        if (mine == generation) GuiFrame::End(true);
    });
    return true;
}

bool GuiBackend::Started() { return startedOn != nullptr; }

void GuiBackend::NewFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
}

void GuiBackend::Draw() { ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData()); }

void GuiBackend::Stop() {
    if (!startedOn) return;
    if (ContextAlive()) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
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
