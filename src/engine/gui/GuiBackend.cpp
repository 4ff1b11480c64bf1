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

namespace engine {

namespace {
void* startedOn = nullptr;  // the GL context the backend was started with
int generation = 0;         // hooks of an earlier start stay registered but do nothing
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
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    startedOn = nullptr;
}

}  // namespace engine

namespace engine {

void* GuiBackend::TextureHandle(const Texture2D& texture) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(texture.Id()));
}

}  // namespace engine
