#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace engine {
class UIControl;
class UIWidget;
}  // namespace engine

// The bot's finger on the screens: it taps a button where the player would see it, through the
// input system's scripted touches, so the button hears the touch the way it hears a finger and
// nothing of the screen's own code is called from outside.
class BotTap {
public:
    // The middle of the widget on the screen (pixels, y up from the bottom); none when the
    // widget is not shown or hangs under no UI root.
    static std::optional<glm::vec2> ScreenPoint(const engine::UIWidget& widget);
    // Taps the control's widget in the middle. False, and no tap, when the control is not shown,
    // takes no touches or lies under another control that would take the touch instead. The
    // tap lands at the next input poll and ends a script that may be playing.
    static bool Tap(const engine::UIControl& control);
    // True from a Tap until the input system has played it.
    static bool Pending();
};
