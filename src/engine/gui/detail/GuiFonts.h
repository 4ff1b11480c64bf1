#pragma once

struct ImFont;
struct ImGuiIO;

namespace engine::detail {

// Engine-internal: the GUI's text faces, a plain and a bold one, each baked at a few sizes into
// the GUI's font atlas. The plain face is the game's text font (fonts/Text-Regular.ttf), the
// bold one its display font (fonts/Display-Bold.ttf); where one is missing the system's
// DejaVu Sans stands in, and the GUI's built-in face where that is missing too.
class GuiFonts {
public:
    // Adds the faces to a fresh context's atlas; the first added is the default.
    static void Load(ImGuiIO& io, float defaultPixels);
    // The baked face nearest to `pixels` (0: the default size).
    static ImFont* Get(bool bold, float pixels);
    static void Forget();
};

}  // namespace engine::detail
