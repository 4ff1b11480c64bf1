/*
 * Measures the screen against the layout: 1280 by 1440 gives 2 and 1.5, and the smaller, 1.5,
 * becomes the scale.
 */
#include "menus/DrawingSettings.h"

#include "engine/render/Screen.h"

void DrawingSettings::DetectDimensions() {
    _WidthMultiplier = static_cast<float>(engine::Screen::Width()) / TargetWidth;
    _HeightMultiplier = static_cast<float>(engine::Screen::Height()) / TargetHeight;
    _ScaleMultiplier = _WidthMultiplier < _HeightMultiplier ? _WidthMultiplier : _HeightMultiplier;
}
