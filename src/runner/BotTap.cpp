/*
 * Turns a tap on a control into a one-line touch script for the input system. ScreenPoint finds
 * the middle of the widget on the screen, and Tap loads the script only if the UI finds that very
 * control there. Pending is true for any unfinished script, key presses included, so callers
 * should ask it before loading another.
 */
#include "runner/BotTap.h"

#include <array>
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIControl.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace {

void AppendNumber(std::string& out, float value) {
    // The script reads numbers the same whatever the machine's locale.
    std::array<char, 32> buffer{};
    // Writes two fixed decimals, so 512.5 becomes 512.50. No terminator is written, so the end
    // comes from result.ptr.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    out.append(buffer.data(), result.ptr);
}

}  // namespace

std::optional<glm::vec2> BotTap::ScreenPoint(const engine::UIWidget& widget) {
    if (!widget.IsActiveAndEnabled()) return std::nullopt;
    const engine::UIRoot* root = widget.Root();
    if (root == nullptr) return std::nullopt;
    // The rectangle is in the widget's own space, so its centre goes through the transform before
    // the root projects it.
    const glm::vec2 middle = widget.LocalRect().Center();
    return root->WorldToScreen(widget.transform()->TransformPoint(glm::vec3(middle, 0.0f)));
}

bool BotTap::Tap(const engine::UIControl& control) {
    if (!control.IsActiveAndEnabled() || !control.Interactable()) return false;
    const engine::UIWidget* widget = control.Widget();
    if (widget == nullptr) return false;
    const std::optional<glm::vec2> point = ScreenPoint(*widget);
    if (!point || engine::UISystem::ControlAt(*point) != &control) return false;
    std::string script = "0 tap ";
    AppendNumber(script, point->x);
    script += ' ';
    AppendNumber(script, point->y);
    script += '\n';
    return engine::Input::LoadScript(script);
}

bool BotTap::Pending() { return !engine::Input::ScriptFinished(); }
