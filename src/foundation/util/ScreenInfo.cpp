#include "foundation/util/ScreenInfo.h"

namespace {
// What a desktop window shows until the render module reports its own screen.
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
constexpr float kDefaultDpi = 96.0f;
}  // namespace

int ScreenInfo::Width() { return overridden_ ? width_ : kDefaultWidth; }
int ScreenInfo::Height() { return overridden_ ? height_ : kDefaultHeight; }
float ScreenInfo::Dpi() { return overridden_ ? dpi_ : kDefaultDpi; }

void ScreenInfo::SetOverride(int width, int height, float dpi) {
    overridden_ = true;
    width_ = width;
    height_ = height;
    dpi_ = dpi;
}

void ScreenInfo::ClearOverride() { overridden_ = false; }
