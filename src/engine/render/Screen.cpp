/*
 * Keeps the screen settings in static fields; the full screen and sleep setters also pass the
 * value on to the window layer, and a size change goes out through one shared event.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/render/detail/WindowControl.h"

namespace engine {

Event<int, int>& Screen::Resized() {
    static Event<int, int> resized;
    return resized;
}

void Screen::SetFullScreen(bool on) {
    if (fullScreen_ == on) return;
    fullScreen_ = on;
    detail::ApplyFullScreen(on);
}

void Screen::SetSleepTimeout(int timeout) {
    sleepTimeout_ = timeout;
    detail::ApplyKeepAwake(timeout == SleepTimeout::NeverSleep);
}

void Screen::SetQualityLevel(int level) { quality_ = std::clamp(level, 0, 5); }

void Screen::SetSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Compared after clamping, so a second report of 0x0, held as 1x1, raises nothing.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Resized().Invoke(width, height);
}

// Writes the fields directly: no Resized event is raised and the window is not told.
void Screen::Reset() {
    width_ = 540;
    height_ = 960;
    dpi_ = 96.0f;
    fullScreen_ = false;
    sleepTimeout_ = SleepTimeout::SystemSetting;
    quality_ = 3;
}

}  // namespace engine
