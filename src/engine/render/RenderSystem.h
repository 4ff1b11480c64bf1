#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

struct RenderOptions {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    std::string title = "Vellora";
    // Written as a PNG after the run's last frame (the frame limit, a quit, or shutdown).
    std::string screenshotPath;
};

// The render module's entry: opens the window and GL context (or the null renderer when the
// application is headless), draws every camera once a frame from the Render phase, then the
// overlays (the editor GUI), then shows the frame.
class RenderSystem {
public:
    // Call after engine::Engine::Init. Windowed: false (and the null renderer) when no window or
    // GL 3.3 context can be had, with the reason logged.
    static bool Init(const RenderOptions& options);
    static void Shutdown();
    static bool IsWindowed();

    // Draws all cameras now, without showing the frame. The Render hook calls it; tests may too.
    static void DrawFrame();
    // Called after the cameras each frame, before the frame is shown, with the GL context current.
    static void AddOverlayHook(std::function<void()> hook);

    // Writes a PNG of what the cameras drew after the next frame drawn; false when headless.
    static bool RequestScreenshot(const std::string& path);
    // A screenshot asked for since Init could not be written (the log says why).
    static bool ScreenshotFailed();
    // The pixels of the frame drawn last (rows from the bottom), or none when headless.
    static std::shared_ptr<Texture2D> CaptureFrame();

    // Draw calls and triangles of the last frame (zero headless), for benchmarks and the editor.
    static int DrawCalls();
    static std::int64_t Triangles();

    // Engine-internal, for modules that wrap the same window (the editor GUI, the input pump):
    // the SDL window and GL context, null when headless.
    static void* NativeWindow();
    static void* NativeGlContext();
    // Window events from the input pump (size changes, the full-screen key).
    static void HandleNativeEvent(const void* sdlEvent);
};

}  // namespace engine
