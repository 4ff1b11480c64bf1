/*
 * Owns the single SDL window and its OpenGL context, and passes the window's size and dots per
 * inch on to Screen. Open starts SDL video, checks the driver, creates the window and then the
 * context, undoing the earlier steps when a later one fails. The other operations do nothing to
 * the window while none is open, so the Apply functions can be called headless.
 */
#include "engine/render/detail/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/render/Screen.h"
#include "engine/render/detail/WindowControl.h"

namespace engine::detail {

namespace {

// Without a display SDL falls back to drivers that draw where no one sees, and the game would
// run on invisibly. Only a launch that asks for one by name gets it.
bool ShowsOnADisplay() {
    // The current driver is known only once SDL video has started, so this runs after
    // SDL_InitSubSystem. A non-empty hint accepts whichever driver was started.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked) return true;
    return driver && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

}  // namespace

Window& Window::Get() {
    static Window window;
    return window;
}

bool Window::Open(const RenderOptions& options, std::string& error) {
    // An open window is kept as it is, and the new options are ignored.
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return false;
    }
    if (!ShowsOnADisplay()) {
        // The message is built before SDL video shuts down, while the driver's name can still be
        // asked for.
        error = std::string("no display to show a window on (only SDL's '") + SDL_GetCurrentVideoDriver() +
                "' driver could start)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    // epoxy_gl_version gives major * 10 + minor, so 33 means 3.3. It needs a current context,
    // which SDL_GL_CreateContext has already made so.
    if (!context_ || epoxy_gl_version() < 33) {
        error = context_ ? "OpenGL 3.3 is not available" : std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(1);
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
    RefreshScreenSize();
    return true;
}

// Also cleans up a half-finished Open, where the window exists without a context. The context goes
// before its window, and the subsystem is released before the pointers are cleared because they
// tell whether there is anything to release.
void Window::Close() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    context_ = nullptr;
    window_ = nullptr;
}

void Window::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void Window::SetFullScreen(bool on) {
    // This mode covers the desktop at its current resolution, so the drawable size may change and
    // is read again afterwards.
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    RefreshScreenSize();
}

void Window::SetKeepAwake(bool keepAwake) {
    if (!window_) return;
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

// Reports pixels rather than window units: an 800 by 600 window on a display scaled by 2 can give
// 1600 by 1200.
void Window::RefreshScreenSize() {
    if (!window_) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    Screen::SetSize(w, h);
}

void ApplyFullScreen(bool on) { Window::Get().SetFullScreen(on); }
void ApplyKeepAwake(bool keepAwake) { Window::Get().SetKeepAwake(keepAwake); }

}  // namespace engine::detail
