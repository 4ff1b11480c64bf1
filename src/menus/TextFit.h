#pragma once

#include <string>
#include <string_view>

namespace engine {
class UIText;
}

// Keeps a text that comes from code inside the panel drawn for it: long messages break into
// lines between words, long single lines shrink. Run when a text is set, never per frame.
class TextFit {
public:
    // The text with line breaks put between words so that no line is wider than `width` UI
    // units in the label's font and style; a word wider than that keeps a line of its own.
    static std::string Wrap(const engine::UIText& label, std::string_view text, float width);
    // Sets the text, wrapped to `width`, and scales it down so its lines also fit `height`
    // (0: any height); never above the label's own size.
    static void SetWrapped(engine::UIText& label, std::string_view text, float width, float height = 0.0f);
    // Sets a one-line text and scales it down, when needed, to fit `width`.
    static void SetShrunk(engine::UIText& label, std::string_view text, float width);
};
