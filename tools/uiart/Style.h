// The one look every sprite shares: a dark ink outline, a face lit from above with a soft
// gradient and a gloss, a darker lip below and a soft shadow under it; colours drawn from the
// city (sky blue, brick orange, the coins' gold, the heroine's purple).
#pragma once

#include "Canvas.h"

namespace uiart {

// A face's colours: top of the face, bottom of the face, and the lip or shade under it.
struct Swatch {
    Color light, mid, dark;
};

namespace palette {
inline const Color kInk = Hex(0x2a2152);
inline const Color kShadow = Hex(0x140c30, 0.38f);
inline const Color kWhite = Hex(0xffffff);
inline const Color kCream = Hex(0xfff8ea);
inline const Color kPaper = Hex(0xeef5ff);
inline const Swatch kGreen{Hex(0x9cf25e), Hex(0x42c23a), Hex(0x238a34)};
inline const Swatch kBlue{Hex(0x7fd6ff), Hex(0x2f93ee), Hex(0x1d5bb8)};
inline const Swatch kSky{Hex(0xc8ecff), Hex(0x8ccfff), Hex(0x4c94dc)};
inline const Swatch kOrange{Hex(0xffd75a), Hex(0xff9a22), Hex(0xc85a12)};
inline const Swatch kRed{Hex(0xff9a86), Hex(0xf0463e), Hex(0xab1f35)};
inline const Swatch kPurple{Hex(0xd8a8ff), Hex(0x8e52ea), Hex(0x5428a2)};
inline const Swatch kPink{Hex(0xffb6dc), Hex(0xff5fa8), Hex(0xc22a78)};
inline const Swatch kGold{Hex(0xfff38a), Hex(0xffc424), Hex(0xc9800c)};
inline const Swatch kSilver{Hex(0xffffff), Hex(0xc5d0de), Hex(0x7d8aa2)};
inline const Swatch kBronze{Hex(0xffd2a0), Hex(0xd98a45), Hex(0x8e4f24)};
inline const Swatch kGrey{Hex(0xe6e9f0), Hex(0xaab2c2), Hex(0x6c7488)};
inline const Swatch kTeal{Hex(0x8ff5e4), Hex(0x22c2b0), Hex(0x117e7a)};
inline const Swatch kCreamFace{Hex(0xffffff), Hex(0xfff1d6), Hex(0xe0c08e)};
}  // namespace palette

// A soft shadow the shape casts, `offset` down and right.
void CastShadow(Canvas& c, const Shape& s, vec2 offset = {0.0f, 6.0f}, float softness = 6.0f,
                Color color = palette::kShadow);
// The ink ring round a shape.
void Outline(Canvas& c, const Shape& s, float width, Color ink = palette::kInk);
// White light across the upper part of a body, fading downward; `top`/`bottom` bound the body.
void Gloss(Canvas& c, const Shape& body, float top, float bottom, float strength = 0.55f);
// A face of the swatch between `top` and `bottom` (y), with outline, shading and gloss.
void Body(Canvas& c, const Shape& s, const Swatch& sw, float top, float bottom, float outline);
// A raised button: lip below, face, gloss, outline and shadow.
void RaisedBox(Canvas& c, vec2 centre, vec2 half, float radius, const Swatch& sw, float depth, float outline);
void RaisedDisc(Canvas& c, vec2 centre, float radius, const Swatch& sw, float depth, float outline);
// Lettering or a symbol in white (or `fill`) with ink outline and a drop under it.
void Emboss(Canvas& c, const Shape& s, float outline, Color fill = palette::kWhite, float drop = 3.0f);

}  // namespace uiart
