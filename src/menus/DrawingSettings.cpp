#include "menus/DrawingSettings.h"

#include <algorithm>

#include "engine/render/Screen.h"

void DrawingSettings::DetectDimensions() {
    _WidthMultiplier = static_cast<float>(engine::Screen::Width()) / TargetWidth;
    _HeightMultiplier = static_cast<float>(engine::Screen::Height()) / TargetHeight;
    _ScaleMultiplier = std::min(_WidthMultiplier, _HeightMultiplier);
}
