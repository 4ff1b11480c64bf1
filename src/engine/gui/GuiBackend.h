#pragma once

namespace engine {

class Texture2D;

// Engine-internal: the GUI's drawing backend (OpenGL 3) and the system clipboard. Only used when
// the render module has a window; input reaches the GUI through Input, windowed or not.
class GuiBackend {
public:
    // Starts on the render module's window; false when there is none. Safe to call every frame:
    // it starts again only when the window changed.
    static bool EnsureStarted();
    static bool Started();
    static void NewFrame();
    static void Draw();
    static void Stop();
    // What the GUI's draw list names a texture by.
    static void* TextureHandle(const Texture2D& texture);
};

}  // namespace engine
