#pragma once

// The screen's size and density as the foundation's utilities see them. Tests may put other
// values in place; otherwise they come from the render module's screen.
class ScreenInfo {
public:
    static int Width();
    static int Height();
    static float Dpi();

    static void SetOverride(int width, int height, float dpi);
    static void ClearOverride();

private:
    static inline bool overridden_ = false;
    static inline int width_ = 0;
    static inline int height_ = 0;
    static inline float dpi_ = 0.0f;
};
