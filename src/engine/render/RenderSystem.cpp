/*
 * Runs the window's life and the drawing of each frame around one shared RenderState. Init opens
 * the window and adds two engine hooks; the Render hook then draws the cameras, runs the overlays,
 * writes any screenshots due and swaps. The Shutdown hook writes a last screenshot still owed
 * before it releases GL and the window. The windowed flag decides nearly everything: while it is
 * false, drawing, capturing and event handling do nothing.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/FrameQueues.h"
#include "engine/render/detail/GlRenderer.h"
#include "engine/render/detail/Window.h"

namespace engine {

namespace {

struct RenderState {
    RenderOptions options;
    detail::GlRenderer gl;
    std::vector<std::function<void()>> overlays;
    std::vector<std::uint8_t> pixels;
    std::string pendingShot;    // after the next frame drawn
    std::string lastFrameShot;  // after the run's last frame
    long long framesDrawn = 0;
    bool windowed = false;
    bool shotFailed = false;
    bool drewThisFrame = false;
};

// Built on first use and shared by the hooks and the static methods, so it outlives each Init and
// Shutdown pair.
RenderState& State() {
    static RenderState state;
    return state;
}

bool WriteShot(const std::string& path) {
    auto frame = RenderSystem::CaptureFrame();
    if (!frame || !frame->SavePng(path)) {
        Log::Error("screenshot '" + path + "' could not be written");
        // Stays set until the next Init, even if later screenshots succeed.
        State().shotFailed = true;
        return false;
    }
    Log::Info("screenshot written to '" + path + "'");
    return true;
}

bool IsLastFrame(long long frameNumber) {
    const long long limit = Engine::Options().maxFrames;
    // The caller counts the frame just drawn first, so a limit of 3 matches when the count reaches
    // 3. A negative limit means none, which leaves a quit request as the only sign of the end.
    return (limit >= 0 && frameNumber >= limit) || Application::QuitRequested();
}

void RenderHook() {
    RenderState& s = State();
    if (!s.windowed) {
        // Nothing will draw what was queued, so it is dropped each frame and can't pile up.
        detail::FrameQueues::Get().Clear();
        return;
    }
    RenderSystem::DrawFrame();
    for (const auto& overlay : s.overlays) overlay();
    ++s.framesDrawn;
    if (!s.pendingShot.empty()) {
        WriteShot(s.pendingShot);
        // Cleared whether or not the write worked: a request gets one try.
        s.pendingShot.clear();
    }
    if (!s.lastFrameShot.empty() && IsLastFrame(s.framesDrawn)) {
        WriteShot(s.lastFrameShot);
        // Clearing the path keeps ShutdownHook from drawing and writing the same screenshot again.
        s.lastFrameShot.clear();
    }
    // Swap comes last because GL leaves the back buffer undefined after it.
    detail::Window::Get().Swap();
}

void ShutdownHook() {
    RenderState& s = State();
    // A run that quit after its last Render phase still owes its screenshot.
    if (s.windowed && !s.lastFrameShot.empty()) {
        // Must come before Shutdown, which takes away the GL context that drawing and reading
        // pixels need.
        RenderSystem::DrawFrame();
        WriteShot(s.lastFrameShot);
        s.lastFrameShot.clear();
    }
    RenderSystem::Shutdown();
}

}  // namespace

bool RenderSystem::Init(const RenderOptions& options) {
    RenderState& s = State();
    if (s.windowed) Shutdown();
    s.options = options;
    // Overlays from an earlier Init are dropped, so modules have to add theirs after this call.
    s.overlays.clear();
    s.pendingShot.clear();
    s.lastFrameShot = options.screenshotPath;
    s.framesDrawn = 0;
    s.windowed = false;
    s.shotFailed = false;
    Screen::SetSize(options.width, options.height);
    Screen::SetFullScreen(options.fullscreen);
    static std::uint64_t hookedEpoch = ~std::uint64_t{0};
    // Hooks are added once per hook epoch: a second Init in the same epoch would otherwise draw
    // every frame twice. They are added before the headless return, so RenderHook still empties
    // the queues there.
    if (hookedEpoch != Engine::HookEpoch()) {
        hookedEpoch = Engine::HookEpoch();
        Engine::AddHook(FramePhase::Render, RenderHook);
        Engine::AddHook(FramePhase::Shutdown, ShutdownHook);
    }
    if (Application::IsHeadless()) {
        if (!options.screenshotPath.empty()) Log::Warning("headless runs draw nothing, so no screenshot is written");
        detail::FrameQueues::Get().SetOpen(false);
        return true;
    }
    std::string error;
    // The GL renderer starts only if the window opened. If GL is what fails, the window is already
    // open, hence the Close below.
    if (!detail::Window::Get().Open(options, error) || !s.gl.Init(error)) {
        Log::Error("no window, drawing nothing: " + error);
        detail::Window::Get().Close();
        detail::FrameQueues::Get().SetOpen(false);
        return false;
    }
    s.windowed = true;
    detail::FrameQueues::Get().SetOpen(true);
    // Sets the timeout to its current value so that the setter runs again now that the window is
    // open.
    Screen::SetSleepTimeout(Screen::GetSleepTimeout());
    return true;
}

void RenderSystem::Shutdown() {
    RenderState& s = State();
    detail::FrameQueues::Get().Clear();
    detail::FrameQueues::Get().SetOpen(false);
    // Makes repeated calls harmless: without a window only the queues are emptied and closed.
    if (!s.windowed) return;
    // GL objects go first, while the window's context still exists.
    s.gl.Shutdown();
    detail::Window::Get().Close();
    s.windowed = false;
}

bool RenderSystem::IsWindowed() { return State().windowed; }
bool RenderSystem::ScreenshotFailed() { return State().shotFailed; }

void RenderSystem::DrawFrame() {
    RenderState& s = State();
    if (!s.windowed) return;
    s.gl.BeginFrame(Screen::Width(), Screen::Height());
    for (const Camera* camera : Camera::AllCameras()) s.gl.DrawCamera(*camera);
    // Emptied only after the last camera, so the queues stay unchanged through the loop. A second
    // DrawFrame in the same frame starts with them empty.
    detail::FrameQueues::Get().Clear();
}

void RenderSystem::AddOverlayHook(std::function<void()> hook) { State().overlays.push_back(std::move(hook)); }

bool RenderSystem::RequestScreenshot(const std::string& path) {
    if (!State().windowed || path.empty()) return false;
    // A second request before the next frame replaces the first. True means accepted, not written;
    // ScreenshotFailed tells of a failed write.
    State().pendingShot = path;
    return true;
}

std::shared_ptr<Texture2D> RenderSystem::CaptureFrame() {
    RenderState& s = State();
    if (!s.windowed) return nullptr;
    const int w = Screen::Width(), h = Screen::Height();
    s.gl.ReadPixels(w, h, s.pixels);
    auto texture = std::make_shared<Texture2D>(w, h);
    texture->SetPixels(s.pixels);
    texture->SetName("frame");
    return texture;
}

int RenderSystem::DrawCalls() { return State().gl.DrawCalls(); }
std::int64_t RenderSystem::Triangles() { return State().gl.Triangles(); }

void* RenderSystem::NativeWindow() { return detail::Window::Get().Native(); }
void* RenderSystem::NativeGlContext() { return detail::Window::Get().Context(); }

void RenderSystem::HandleNativeEvent(const void* sdlEvent) {
    if (!sdlEvent || !State().windowed) return;
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    // SDL sends this event for size changes made by the program as well as by the user.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        detail::Window::Get().RefreshScreenSize();
    } else if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) {
        // Key repeats are filtered out above, or holding F11 would keep flipping the mode.
        Screen::SetFullScreen(!Screen::FullScreen());
    }
}

}  // namespace engine
