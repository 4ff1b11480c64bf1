#pragma once

#include "engine/core/Event.h"

namespace engine {

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

// The screen the game draws on: its size in pixels, density, full screen state, whether it may
// dim and sleep, and the graphics quality level. Headless runs have a fixed size (540x960 unless
// the launch says otherwise).
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static float Dpi() { return dpi_; }
    // Raised with the new width and height whenever the size changes.
    static Event<int, int>& Resized();

    static bool FullScreen() { return fullScreen_; }
    // Windowed runs switch the window; headless runs only remember it.
    static void SetFullScreen(bool on);

    // NeverSleep keeps the screen on (as during a run); SystemSetting lets the system decide.
    // Other values are seconds, which the desktop treats as SystemSetting.
    static int GetSleepTimeout() { return sleepTimeout_; }
    static void SetSleepTimeout(int timeout);

    // 0 (fastest) .. 5 (best). Values outside are clamped.
    static int QualityLevel() { return quality_; }
    static void SetQualityLevel(int level);

    // Engine-internal: the window (or headless setup) reports the size and density here; a
    // size change raises Resized. Sizes below 1 are taken as 1.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { dpi_ = dpi > 0.0f ? dpi : 96.0f; }
    static void Reset();

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline float dpi_ = 96.0f;
    static inline bool fullScreen_ = false;
    static inline int sleepTimeout_ = SleepTimeout::SystemSetting;
    static inline int quality_ = 3;
};

}  // namespace engine
