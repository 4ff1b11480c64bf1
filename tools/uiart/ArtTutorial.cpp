// The tutorial's prompts: swipe arrows in four directions, the pointing hand and its taps.
#include "Pictures.h"
#include "Symbols.h"

namespace uiart {

namespace {

// A swipe: a bold arrow led by its head, with a trail of fading dashes behind it; drawn
// pointing right in a 220 x 120 box and turned for the other directions.
void SwipeArrow(Canvas& c, float degrees, vec2 size) {
    const vec2 o = size * 0.5f;
    // The shapes are laid out in a 220 x 120 box. T first brings that box's centre (110, 60) onto
    // the canvas centre, then turns about it, so one set of coordinates serves both canvas sizes.
    // On a 120 x 220 canvas the move is (-50, 50).
    auto T = [&](const Shape& s) { return Turn(Move(s, o - vec2(110.0f, 60.0f)), o, degrees); };
    const Shape head = T(Polygon({{150.0f, 22.0f}, {204.0f, 60.0f}, {150.0f, 98.0f}}, 6.0f));
    const Shape shaft = T(RoundBox(vec2(118.0f, 60.0f), vec2(40.0f, 17.0f), 10.0f));
    const Shape arrow = Union(head, shaft);
    // The dashes sit at x 62, 40 and 18, getting shorter and fainter away from the head: the gold
    // fill's alpha runs 0.9, 0.65, 0.4.
    for (int i = 0; i < 3; ++i) {
        const float x = 62.0f - 22.0f * static_cast<float>(i);
        const Shape dash = T(RoundBox(vec2(x, 60.0f), vec2(7.0f, 15.0f - 2.5f * static_cast<float>(i)), 6.0f));
        Outline(c, dash, 4.0f, WithAlpha(palette::kInk, 0.8f - 0.22f * static_cast<float>(i)));
        c.Fill(dash, WithAlpha(palette::kGold.light, 0.9f - 0.25f * static_cast<float>(i)));
    }
    CastShadow(c, arrow, vec2(0.0f, 5.0f), 5.0f);
    Outline(c, arrow, 6.0f);
    // The gradient is set in canvas coordinates and is not turned, so the light end stays at the
    // top of the picture whichever way the arrow points.
    const float top = o.y - 40.0f, bottom = o.y + 40.0f;
    c.Fill(arrow, Vertical(top, palette::kGold.light, bottom, palette::kGold.mid));
    // Taking away a copy moved 5 pixels up leaves a thin band along the lower edges. As the arrow
    // is already turned here, the shading stays at the bottom in every direction.
    c.FillInside(Subtract(arrow, Move(arrow, vec2(0.0f, -5.0f))), arrow, Flat(WithAlpha(palette::kOrange.dark, 0.6f)));
}

// A white-gloved hand pointing up with its fingertip at `tip`.
void Hand(Canvas& c, vec2 tip, float s) {
    // Hand coordinates are in units of `s` from the fingertip, with y growing downward. With tip
    // (56, 14) and s = 116, (0.2, 1.18) lands near (79.2, 150.9).
    auto at = [&](float x, float y) { return tip + vec2(x, y) * s; };
    // The capsule starts one radius below the tip, so its rounded end just reaches `tip`.
    const Shape finger = Capsule(at(0.0f, 0.12f), at(0.0f, 0.55f), 0.12f * s);
    const Shape palm = RoundBox(at(0.16f, 0.82f), vec2(0.3f, 0.3f) * s, 0.16f * s);
    const Shape knuckles = Union({Circle(at(0.2f, 0.56f), 0.11f * s), Circle(at(0.38f, 0.6f), 0.1f * s),
                                  Circle(at(0.52f, 0.68f), 0.09f * s)});
    const Shape thumb = Capsule(at(-0.12f, 0.78f), at(-0.3f, 0.58f), 0.1f * s);
    const Shape cuff = RoundBox(at(0.2f, 1.18f), vec2(0.28f, 0.09f) * s, 0.05f * s);
    const Shape hand = Union({finger, palm, knuckles, thumb});
    CastShadow(c, Union(hand, cuff), vec2(4.0f, 6.0f), 5.0f);
    Outline(c, Union(hand, cuff), 5.0f);
    c.Fill(hand, Vertical(tip.y, palette::kWhite, tip.y + 1.1f * s, Hex(0xdfe6f2)));
    c.Fill(Stroke({at(0.27f, 0.66f), at(0.27f, 0.78f)}, 0.015f * s), WithAlpha(palette::kInk, 0.5f));
    c.Fill(Stroke({at(0.44f, 0.7f), at(0.44f, 0.8f)}, 0.015f * s), WithAlpha(palette::kInk, 0.5f));
    c.Fill(cuff, Vertical(tip.y + 1.08f * s, palette::kBlue.light, tip.y + 1.28f * s, palette::kBlue.mid));
}

// Draws rings of radius 20, 36, 52 and so on, each a gold ring over a wider ink one that shows at
// both edges. Alpha drops with each ring and reaches zero at the fifth, so a count above 4 adds
// nothing.
void Ripples(Canvas& c, vec2 o, int count) {
    for (int i = 0; i < count; ++i) {
        const float r = 20.0f + 16.0f * static_cast<float>(i);
        c.Fill(Ring(o, r, 4.0f), WithAlpha(palette::kInk, 0.45f - 0.12f * static_cast<float>(i)));
        c.Fill(Ring(o, r, 2.5f), WithAlpha(palette::kGold.light, 1.0f - 0.25f * static_cast<float>(i)));
    }
}

}  // namespace

void AddTutorial(Book& book) {
    book.Add("tutorial_swipe_right", 220, 120, [](Canvas& c) { SwipeArrow(c, 0.0f, {220.0f, 120.0f}); });
    book.Add("tutorial_swipe_left", 220, 120, [](Canvas& c) { SwipeArrow(c, 180.0f, {220.0f, 120.0f}); });
    book.Add("tutorial_swipe_down", 120, 220, [](Canvas& c) { SwipeArrow(c, 90.0f, {120.0f, 220.0f}); });
    book.Add("tutorial_swipe_up", 120, 220, [](Canvas& c) { SwipeArrow(c, 270.0f, {120.0f, 220.0f}); });
    book.Add("tutorial_hand", 150, 180, [](Canvas& c) { Hand(c, vec2(56.0f, 14.0f), 116.0f); });
    book.Add("tutorial_tap", 180, 220, [](Canvas& c) {
        // The rings share the hand's tip point and are drawn first, so the hand covers them.
        Ripples(c, vec2(70.0f, 46.0f), 2);
        Hand(c, vec2(70.0f, 46.0f), 116.0f);
    });
    // The lambda keeps a plain pointer to the face the book holds, so that face must still be
    // alive when the sprite is drawn.
    book.Add("tutorial_double_tap", 200, 220, [face = &book.Display()](Canvas& c) {
        Ripples(c, vec2(70.0f, 46.0f), 3);
        Hand(c, vec2(70.0f, 46.0f), 116.0f);
        const Shape two = face->Text("x2", vec2(160.0f, 44.0f), 34.0f);
        picture::Word(c, two, 26.0f, 62.0f, palette::kGold.light, palette::kOrange.mid, 5.0f);
    });
    book.Add("tutorial_arrow", 96, 96, [](Canvas& c) {
        const Shape a = symbol::Arrow(vec2(48.0f, 46.0f), 84.0f, 270.0f);
        CastShadow(c, a, vec2(0.0f, 4.0f), 4.0f);
        Outline(c, a, 5.0f);
        c.Fill(a, Vertical(8.0f, palette::kGold.light, 86.0f, palette::kGold.mid));
    });
}

}  // namespace uiart
