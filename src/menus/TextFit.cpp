/*
 * Fits text to a label in two ways: breaking it into lines, or scaling the label down. Both
 * setters put the text on the label, measure it at scale 1 through Bounds and apply the factor
 * from FitScale; SetWrapped inserts line breaks first.
 */
#include "menus/TextFit.h"

#include <algorithm>

#include "engine/ui/UIText.h"

namespace {

// The label's size with no shrinking applied.
glm::vec2 Bounds(engine::UIText& label, std::string_view text) {
    const float scale = label.Scale();
    label.SetScale(1.0f);
    const glm::vec2 size = label.EstimateBounds(text);
    label.SetScale(scale);
    return size;
}

// The tighter limit wins: a 300 by 80 text in 200 by 40 gives min(0.667, 0.5) = 0.5. A limit of
// zero or less is ignored.
float FitScale(glm::vec2 size, float width, float height) {
    float scale = 1.0f;
    if (width > 0.0f && size.x > width) scale = std::min(scale, width / size.x);
    if (height > 0.0f && size.y > height) scale = std::min(scale, height / size.y);
    return scale;
}

}  // namespace

std::string TextFit::Wrap(const engine::UIText& label, std::string_view text, float width) {
    std::string out;
    out.reserve(text.size() + 8);
    std::string line;
    auto fits = [&](const std::string& candidate) { return width <= 0.0f || label.EstimateBounds(candidate).x <= width; };
    auto endLine = [&] {
        if (!out.empty()) out += '\n';
        out += line;
        line.clear();
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (line.empty()) {
            line = word;
        } else {
            std::string candidate = line + ' ';
            candidate += word;
            // With 10 units a character and width 70, "aaa bbb ccc" breaks into "aaa bbb" (70) and
            // "ccc", since all three words need 110.
            if (fits(candidate)) {
                line = std::move(candidate);
            } else {
                endLine();
                line = word;
            }
        }
        if (end >= text.size()) break;
        if (text[end] == '\n') endLine();
        start = end + 1;
    }
    endLine();
    return out;
}

void TextFit::SetWrapped(engine::UIText& label, std::string_view text, float width, float height) {
    // Wrap measures at the label's current scale, so a shrink left by an earlier text must go
    // first.
    label.SetScale(1.0f);
    const std::string wrapped = Wrap(label, text, width);
    label.SetText(wrapped);
    label.SetScale(FitScale(Bounds(label, wrapped), width, height));
}

void TextFit::SetShrunk(engine::UIText& label, std::string_view text, float width) {
    label.SetText(text);
    label.SetScale(FitScale(Bounds(label, text), width, 0.0f));
}
