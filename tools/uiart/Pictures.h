// Pictures drawn in more than one sprite (the coin on its own, in a pile and on a power-up;
// the star as a rating and a mission star), each centred on `c` and `r` pixels in radius.
#pragma once

#include "Book.h"
#include "Style.h"

namespace uiart::picture {

void Coin(Canvas& c, vec2 centre, float r);
void Gem(Canvas& c, vec2 centre, float r);
void GoldStar(Canvas& c, vec2 centre, float r, const Swatch& sw = palette::kGold);
void EmptyStar(Canvas& c, vec2 centre, float r);
// With `face`, a question mark on each side.
void MysteryBox(Canvas& c, vec2 centre, float r, const TypeFace* face = nullptr);
// Lettering: the word filled with a top-to-bottom gradient, an ink outline and a drop.
void Word(Canvas& c, const Shape& text, float top, float bottom, Color fillTop, Color fillBottom, float outline,
          float drop = 4.0f);
// A round badge behind an icon.
void Badge(Canvas& c, vec2 centre, float r, const Swatch& sw);
// Sparkles: a four-pointed glint.
void Glint(Canvas& c, vec2 centre, float r, float alpha = 1.0f);

}  // namespace uiart::picture
