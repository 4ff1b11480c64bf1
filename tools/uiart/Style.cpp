#include "Style.h"

#include <algorithm>

namespace uiart {

void CastShadow(Canvas& c, const Shape& s, vec2 offset, float softness, Color color) {
    c.Soft(Move(s, offset), color, softness);
}

void Outline(Canvas& c, const Shape& s, float width, Color ink) { c.Fill(Grow(s, width), ink); }

void Gloss(Canvas& c, const Shape& body, float top, float bottom, float strength) {
    const float h = bottom - top;
    // The lit band: the body pulled in from its edge, cut off a little above the middle by a
    // wide curve, so the highlight reads as light on a rounded face, not a stripe.
    const float inset = std::max(2.0f, h * 0.07f);
    const Shape band = Intersect(Grow(body, -inset), [=](vec2 p) {
        const float cut = top + h * 0.52f;
        return p.y - cut;
    });
    c.Fill(band, Vertical(top, WithAlpha(palette::kWhite, strength), top + h * 0.52f, WithAlpha(palette::kWhite, 0.04f)));
}

void Body(Canvas& c, const Shape& s, const Swatch& sw, float top, float bottom, float outline) {
    if (outline > 0.0f) Outline(c, s, outline);
    c.Fill(s, Vertical(top, sw.light, bottom, sw.mid));
    // A shade along the lower edge gives the face its roundness.
    const float h = bottom - top;
    c.Fill(Subtract(s, Move(s, vec2(0.0f, -h * 0.1f))), WithAlpha(sw.dark, 0.55f));
    Gloss(c, s, top, bottom);
}

void RaisedBox(Canvas& c, vec2 centre, vec2 half, float radius, const Swatch& sw, float depth, float outline) {
    const Shape face = RoundBox(centre, half, radius);
    const Shape whole = RoundBox(centre + vec2(0.0f, depth * 0.5f), half + vec2(0.0f, depth * 0.5f), radius);
    CastShadow(c, whole, vec2(0.0f, depth * 0.6f + 3.0f), 5.0f + depth * 0.4f);
    Outline(c, whole, outline);
    c.Fill(Move(face, vec2(0.0f, depth)), sw.dark);
    c.Fill(face, Vertical(centre.y - half.y, sw.light, centre.y + half.y, sw.mid));
    // A thin light rim just inside the top edge.
    c.FillInside(Subtract(face, Move(face, vec2(0.0f, 3.0f))), face, Flat(WithAlpha(palette::kWhite, 0.5f)));
    Gloss(c, face, centre.y - half.y, centre.y + half.y, 0.45f);
}

void RaisedDisc(Canvas& c, vec2 centre, float radius, const Swatch& sw, float depth, float outline) {
    const Shape face = Circle(centre, radius);
    const Shape whole = Union(face, Circle(centre + vec2(0.0f, depth), radius));
    CastShadow(c, whole, vec2(0.0f, depth * 0.6f + 3.0f), 5.0f + depth * 0.4f);
    Outline(c, whole, outline);
    c.Fill(Circle(centre + vec2(0.0f, depth), radius), sw.dark);
    c.Fill(face, Vertical(centre.y - radius, sw.light, centre.y + radius, sw.mid));
    c.FillInside(Subtract(face, Move(face, vec2(0.0f, 3.0f))), face, Flat(WithAlpha(palette::kWhite, 0.5f)));
    Gloss(c, face, centre.y - radius, centre.y + radius, 0.45f);
}

void Emboss(Canvas& c, const Shape& s, float outline, Color fill, float drop) {
    c.Fill(Move(Grow(s, outline), vec2(0.0f, drop)), WithAlpha(palette::kInk, 0.45f));
    Outline(c, s, outline);
    c.Fill(s, fill);
}

}  // namespace uiart
