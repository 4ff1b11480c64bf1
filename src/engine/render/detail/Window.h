#pragma once

#include <string>

#include "engine/render/RenderSystem.h"

struct SDL_Window;

namespace engine::detail {

// The SDL window with its OpenGL 3.3 core context.
class Window {
public:
    static Window& Get();

    // False, with the reason in `error`, when no window or context can be had.
    bool Open(const RenderOptions& options, std::string& error);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }
    SDL_Window* Native() const { return window_; }
    void* Context() const { return context_; }

    void Swap();
    void SetFullScreen(bool on);
    void SetKeepAwake(bool keepAwake);
    // Reads the drawable size into Screen (raising its resize event when it changed).
    void RefreshScreenSize();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine::detail
