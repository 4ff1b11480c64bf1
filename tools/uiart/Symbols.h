// Pictograms as shapes, each centred on `c` and about `s` pixels across, to be embossed on
// buttons or drawn as icons.
#pragma once

#include "Shapes.h"

namespace uiart::symbol {

Shape Check(vec2 c, float s);
Shape Cross(vec2 c, float s);
// A bold arrow pointing along `degrees` (0 = right, 90 = down).
Shape Arrow(vec2 c, float s, float degrees);
Shape Chevron(vec2 c, float s, float degrees);
Shape Gear(vec2 c, float s);
Shape Pause(vec2 c, float s);
Shape Play(vec2 c, float s);
Shape Plus(vec2 c, float s);
Shape House(vec2 c, float s);
Shape Person(vec2 c, float s);
Shape People(vec2 c, float s);
Shape Bag(vec2 c, float s);
Shape Grid(vec2 c, float s);
Shape Note(vec2 c, float s);
Shape Speaker(vec2 c, float s);
// Sound waves to the right of a speaker of the same size.
Shape Waves(vec2 c, float s);
// A slash across, for "off".
Shape Slash(vec2 c, float s);
Shape Lock(vec2 c, float s);
Shape Info(vec2 c, float s);
Shape Clipboard(vec2 c, float s);
Shape Bolt(vec2 c, float s);
Shape Heart(vec2 c, float s);

}  // namespace uiart::symbol
