/*
 * Shows an SDL warning box and reports whether it appeared, giving up at once in headless runs.
 */
#include "engine/render/NativeMessageBox.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/render/RenderSystem.h"

namespace engine {

bool ShowNativeMessageBox(const std::string& title, const std::string& text) {
    if (Application::IsHeadless()) return false;
    auto* window = static_cast<SDL_Window*>(RenderSystem::NativeWindow());
    // SDL accepts a null window, meaning no parent, and returns 0 on success.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window) == 0;
}

}  // namespace engine
