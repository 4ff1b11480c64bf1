/*
 * Paints icons in layers from back to front, typically a shadow, an ink outline, gradient faces,
 * then shading and sparkles. Later fills lie over earlier ones, so the order of calls is part of
 * the picture. Sizes are mostly fractions of `r` about `centre` with y pointing down, which keeps
 * an icon's proportions as it is scaled. Nothing is remembered between calls except what is on the
 * canvas.
 */
#include "Pictures.h"

namespace uiart::picture {

namespace {

// Unit coordinates become sprite pixels: with c = (50, 50) and r = 40, the unit point (0, -0.46)
// lands at (50, 31.6), above the centre.
std::vector<vec2> Points(vec2 c, float r, std::initializer_list<vec2> unit) {
    std::vector<vec2> out;
    for (vec2 u : unit) out.push_back(c + u * r);
    return out;
}

}  // namespace

void Coin(Canvas& c, vec2 centre, float r) {
    const Swatch& g = palette::kGold;
    const Shape disc = Circle(centre, r);
    CastShadow(c, disc, vec2(0.0f, r * 0.08f + 1.0f), r * 0.08f + 1.0f);
    // The two-pixel floor keeps small coins outlined: r = 20 would give 1.4 and gets 2, while r =
    // 50 gets 3.5.
    Outline(c, disc, std::max(2.0f, r * 0.07f));
    c.Fill(disc, Vertical(centre.y - r, g.mid, centre.y + r, g.dark));
    const Shape face = Circle(centre, r * 0.8f);
    // A darker disc slightly wider than the face leaves a ring from 0.8r to 0.84r, which reads as
    // the step between rim and face. It must come before the face, which covers its middle.
    c.Fill(Grow(face, r * 0.04f), WithAlpha(Shade(g.dark, -0.2f), 0.8f));
    c.Fill(face, Vertical(centre.y - r * 0.8f, g.light, centre.y + r * 0.8f, g.mid));
    // The diamond stamped on every coin of the street.
    const Shape mark = Polygon(Points(centre, r, {{0.0f, -0.46f}, {0.34f, 0.0f}, {0.0f, 0.46f}, {-0.34f, 0.0f}}), r * 0.04f);
    // Grown and shifted down, this copy shows as a dark edge that is thicker below the diamond, so
    // the stamp looks raised.
    c.Fill(Move(Grow(mark, r * 0.05f), vec2(0.0f, r * 0.04f)), WithAlpha(g.dark, 0.9f));
    c.Fill(mark, Vertical(centre.y - r * 0.46f, palette::kWhite, centre.y + r * 0.46f, g.light));
    c.Fill(Grow(Polygon(Points(centre, r, {{0.0f, -0.22f}, {0.16f, 0.0f}, {0.0f, 0.22f}, {-0.16f, 0.0f}})), r * 0.01f),
           WithAlpha(g.mid, 0.8f));
    // Light on the upper left of the rim.
    c.FillInside(Subtract(disc, Move(disc, vec2(r * 0.08f, r * 0.1f))), disc, Flat(WithAlpha(palette::kWhite, 0.7f)));
    Glint(c, centre + vec2(-0.45f, -0.45f) * r, r * 0.28f);
}

void Gem(Canvas& c, vec2 centre, float r) {
    const vec2 T1(-0.32f, -0.46f), T2(0.32f, -0.46f), G1(-0.66f, -0.12f), G2(0.66f, -0.12f), B(0.0f, 0.66f);
    const vec2 m1(-0.22f, -0.12f), m2(0.22f, -0.12f);
    // The silhouette uses the same corner points as the facets below, so moving one of them
    // changes both together.
    const Shape whole = Polygon(Points(centre, r, {T1, T2, G2, B, G1}), r * 0.03f);
    CastShadow(c, whole, vec2(0.0f, r * 0.08f + 1.0f), r * 0.08f + 1.0f);
    Outline(c, whole, std::max(2.0f, r * 0.07f));
    // Each list's backing array lives as long as `facets`, because brace initialisation ties it to
    // the member. Copying a list out of this function would leave it dangling.
    const struct {
        std::initializer_list<vec2> pts;
        Color colour;
    } facets[] = {
        {{T1, T2, m2, m1}, Hex(0xbffcf4)},  {{T1, m1, G1}, Hex(0x7ff0e2)}, {{T2, G2, m2}, Hex(0x3fd8c8)},
        {{G1, m1, B}, Hex(0x26bdb2)},       {{m1, m2, B}, Hex(0x5fe6d8)},  {{m2, G2, B}, Hex(0x159a96)},
    };
    // Growing each facet by 0.6 pixels overlaps its neighbours, so no seam shows where two smooth
    // edges meet. Clipping to `whole` stops that growth from spilling over the outline.
    for (const auto& f : facets) c.FillInside(Grow(Polygon(Points(centre, r, f.pts)), 0.6f), whole, Flat(f.colour));
    c.Fill(Stroke(Points(centre, r, {G1, m1, m2, G2}), r * 0.015f), WithAlpha(palette::kWhite, 0.5f));
    c.Fill(Polygon(Points(centre, r, {{-0.26f, -0.4f}, {-0.06f, -0.4f}, {-0.2f, -0.18f}})), WithAlpha(palette::kWhite, 0.8f));
    Glint(c, centre + vec2(0.36f, -0.44f) * r, r * 0.3f);
}

void GoldStar(Canvas& c, vec2 centre, float r, const Swatch& sw) {
    // Five points reach a full radius up but less far down, so the star is lowered by 0.06r to sit
    // better about `centre`.
    const Shape star = Star(centre + vec2(0.0f, r * 0.06f), r, r * 0.5f, 5, r * 0.14f);
    CastShadow(c, star, vec2(0.0f, r * 0.08f + 1.0f), r * 0.08f + 1.0f);
    // The gradient ends near the lower tips: 0.86r * cos(36°) + 0.14r of rounding + 0.06r of shift
    // is about 0.9r.
    Body(c, star, sw, centre.y - r, centre.y + r * 0.9f, std::max(2.0f, r * 0.08f));
    Glint(c, centre + vec2(-0.2f, -0.3f) * r, r * 0.22f, 0.9f);
}

void EmptyStar(Canvas& c, vec2 centre, float r) {
    // The geometry matches GoldStar, so a filled star drawn at the same centre and radius covers
    // this one exactly.
    const Shape star = Star(centre + vec2(0.0f, r * 0.06f), r, r * 0.5f, 5, r * 0.14f);
    Outline(c, star, std::max(2.0f, r * 0.08f), WithAlpha(palette::kInk, 0.85f));
    c.Fill(star, Vertical(centre.y - r, Hex(0x4a5578), centre.y + r, Hex(0x6d7aa0)));
    // Subtracting a copy moved down leaves a strip along the upper edges. Dark there, it reads as
    // a hollow, the reverse of the lower-edge shade that Body gives the gold star.
    c.Fill(Subtract(star, Move(star, vec2(0.0f, r * 0.1f))), WithAlpha(palette::kInk, 0.45f));
}

void MysteryBox(Canvas& c, vec2 centre, float r, const TypeFace* face) {
    const vec2 top(0.0f, -0.62f), right(0.58f, -0.3f), left(-0.58f, -0.3f), mid(0.0f, 0.02f);
    const vec2 bl(-0.58f, 0.38f), br(0.58f, 0.38f), bottom(0.0f, 0.7f);
    // The six outer corners form the silhouette; `mid` is the near corner where the three visible
    // faces meet, so it is left out here.
    const Shape cube = Polygon(Points(centre, r, {top, right, br, bottom, bl, left}), r * 0.04f);
    CastShadow(c, cube, vec2(0.0f, r * 0.08f + 1.0f), r * 0.08f + 1.0f);
    Outline(c, cube, std::max(2.0f, r * 0.07f));
    const Swatch& p = palette::kPurple;
    c.FillInside(Grow(Polygon(Points(centre, r, {top, right, mid, left})), 0.6f), cube, Flat(p.light));
    c.FillInside(Grow(Polygon(Points(centre, r, {left, mid, bottom, bl})), 0.6f), cube, Flat(p.mid));
    c.FillInside(Grow(Polygon(Points(centre, r, {mid, right, br, bottom})), 0.6f), cube, Flat(p.dark));
    // The gold ribbon round it and its bow on top.
    const Color gold = palette::kGold.mid, goldDark = palette::kGold.dark;
    // The ribbon ends are midpoints of the top face's edges: `left` and `top` average to (-0.29,
    // -0.46), `mid` and `right` to (0.29, -0.14). If the cube's corners move, these must follow.
    c.FillInside(Stroke(Points(centre, r, {{-0.29f, -0.46f}, {0.29f, -0.14f}}), r * 0.07f), cube, Flat(palette::kGold.light));
    c.FillInside(Stroke(Points(centre, r, {{0.29f, -0.46f}, {-0.29f, -0.14f}}), r * 0.07f), cube, Flat(palette::kGold.light));
    c.FillInside(Stroke(Points(centre, r, {{0.0f, 0.02f}, {0.0f, 0.7f}}), r * 0.08f), cube, Flat(gold));
    if (face) {
        // Each mark sits at the middle of its side face, whose corner heights average 0.2. Without
        // a typeface the box is simply left plain.
        for (float side : {-1.0f, 1.0f}) {
            const vec2 at = centre + vec2(side * 0.3f, 0.2f) * r;
            Emboss(c, face->Text("?", at, r * 0.36f), std::max(2.0f, r * 0.05f), side < 0 ? palette::kWhite : Hex(0xe6d6ff),
                   r * 0.03f);
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        // The turn has the opposite sign to the side, so the outer end of each loop tilts up. The
        // bow is not clipped to the cube because it rises above it.
        const Shape loop = Turn(Ellipse(centre + vec2(side * 0.2f, -0.66f) * r, vec2(0.2f, 0.12f) * r), centre + vec2(side * 0.2f, -0.66f) * r, side * -20.0f);
        Outline(c, loop, r * 0.05f);
        c.Fill(loop, Vertical(centre.y - 0.8f * r, palette::kGold.light, centre.y - 0.5f * r, gold));
        c.Fill(Ellipse(centre + vec2(side * 0.22f, -0.68f) * r, vec2(0.08f, 0.04f) * r), goldDark);
    }
    // Drawn last to hide the inner ends of both loops.
    const Shape knot = Circle(centre + vec2(0.0f, -0.6f) * r, r * 0.09f);
    Outline(c, knot, r * 0.05f);
    c.Fill(knot, palette::kGold.light);
}

void Word(Canvas& c, const Shape& text, float top, float bottom, Color fillTop, Color fillBottom, float outline, float drop) {
    // The shadow is taken from the outlined word, not the bare letters; otherwise the outline
    // would cover more of it. `top` and `bottom` are sprite y positions for the gradient and are
    // not measured from the text.
    c.Fill(Move(Grow(text, outline), vec2(0.0f, drop)), WithAlpha(palette::kInk, 0.5f));
    Outline(c, text, outline);
    c.Fill(text, Vertical(top, fillTop, bottom, fillBottom));
}

void Badge(Canvas& c, vec2 centre, float r, const Swatch& sw) {
    const Shape disc = Circle(centre, r);
    CastShadow(c, disc, vec2(0.0f, r * 0.06f + 2.0f), r * 0.06f + 2.0f);
    Outline(c, disc, std::max(2.0f, r * 0.06f));
    c.Fill(disc, Vertical(centre.y - r, sw.light, centre.y + r, sw.mid));
    // The copy moved up uncovers a crescent along the bottom, which is shaded for roundness.
    c.Fill(Subtract(disc, Move(disc, vec2(0.0f, -r * 0.08f))), WithAlpha(sw.dark, 0.6f));
}

void Glint(Canvas& c, vec2 centre, float r, float alpha) {
    // The faint halo goes down first so the sharp star stays crisp on top; both fade together with
    // `alpha`.
    c.Soft(Circle(centre, r * 0.25f), WithAlpha(palette::kWhite, 0.5f * alpha), r * 0.3f);
    c.Fill(Star(centre, r, r * 0.16f, 4, 0.0f, 0.0f), WithAlpha(palette::kWhite, alpha));
}

}  // namespace uiart::picture
