// Every power-up's icon (128 x 128, drawn as objects with the ink outline so they read on any
// backdrop), the HUD slot behind a running one and the ring that runs out with its time.
#include <cmath>
#include <cstdio>

#include "Pictures.h"
#include "Symbols.h"

namespace uiart {

namespace {

constexpr float kPi = 3.14159265358979f;

// "x2" on a small round tag, as the multipliers wear it.
void TimesTwo(Canvas& c, const TypeFace& face, vec2 at, float r, const Swatch& sw) {
    picture::Badge(c, at, r, sw);
    const Shape text = face.Text("x2", at + vec2(0.0f, r * 0.02f), r * 0.9f);
    // The outline scales with the tag but does not go below 2 px. At radius 26 it is 3.1 px; the
    // floor takes over below about 17.
    Emboss(c, text, std::max(2.0f, r * 0.12f), palette::kWhite, 2.0f);
}

void Magnet(Canvas& c, vec2 o, float r) {
    // The normal points up, so the lower half of the ring stays. The ring's half thickness and the
    // legs' half width are both 0.2 r, and the legs reach 0.02 r past the cut, so the horseshoe
    // has no step or gap.
    const Shape arc = Intersect(Ring(o + vec2(0.0f, 0.1f) * r, 0.42f * r, 0.2f * r), HalfPlane(o + vec2(0.0f, 0.1f) * r, {0.0f, -1.0f}));
    const Shape legs = Union(RoundBox(o + vec2(-0.42f, -0.2f) * r, vec2(0.2f, 0.32f) * r, 0.02f * r),
                             RoundBox(o + vec2(0.42f, -0.2f) * r, vec2(0.2f, 0.32f) * r, 0.02f * r));
    const Shape body = Turn(Union(arc, legs), o, -30.0f);
    // Given the same turn about the same point as the body, so the tips stay on the legs. They
    // stick out 0.02 r beyond the leg ends, and painting them inside the body trims that off.
    const Shape tips = Turn(Union(RoundBox(o + vec2(-0.42f, -0.42f) * r, vec2(0.2f, 0.12f) * r, 0.04f * r),
                                  RoundBox(o + vec2(0.42f, -0.42f) * r, vec2(0.2f, 0.12f) * r, 0.04f * r)),
                            o, -30.0f);
    CastShadow(c, body, vec2(0.0f, 4.0f), 4.0f);
    Body(c, body, palette::kRed, o.y - r * 0.6f, o.y + r * 0.6f, 5.0f);
    c.FillInside(tips, body, Vertical(o.y - r * 0.7f, palette::kSilver.light, o.y - r * 0.2f, palette::kSilver.mid));
    // Leaves the lowest 3 px of the tips, which draws a dark seam where silver meets red.
    c.FillInside(Subtract(Grow(tips, 0.0f), Move(tips, vec2(0.0f, -3.0f))), body, Flat(WithAlpha(palette::kInk, 0.5f)));
    // Sparks of its pull.
    for (int i = 0; i < 3; ++i) {
        // Angles of -80, -50 and -20 degrees point up and to the right, as y runs down. The
        // strokes start 0.7 r from a point near the middle and end at 0.86 r.
        const float a = glm::radians(-80.0f + 30.0f * static_cast<float>(i));
        const vec2 d(std::cos(a), std::sin(a));
        const vec2 from = o + vec2(0.1f, -0.2f) * r + d * (0.7f * r), to = o + vec2(0.1f, -0.2f) * r + d * (0.86f * r);
        Outline(c, Capsule(from, to, r * 0.035f), 2.5f);
        c.Fill(Capsule(from, to, r * 0.035f), palette::kGold.light);
    }
}

void Jetpack(Canvas& c, vec2 o, float r) {
    // Both flames come before the tanks, so that tanks and nozzles cover the flames' upper ends.
    for (float side : {-1.0f, 1.0f}) {
        const vec2 at = o + vec2(side * 0.26f, 0.28f) * r;
        const Shape flame = Union(Ellipse(at + vec2(0.0f, 0.28f) * r, vec2(0.13f, 0.26f) * r), Circle(at + vec2(0.0f, 0.1f) * r, 0.12f * r));
        c.Fill(Grow(flame, 2.0f), palette::kOrange.dark);
        c.Fill(flame, Vertical(at.y, palette::kGold.light, at.y + 0.5f * r, palette::kOrange.mid));
        c.Fill(Ellipse(at + vec2(0.0f, 0.16f) * r, vec2(0.06f, 0.13f) * r), WithAlpha(palette::kWhite, 0.9f));
    }
    for (float side : {-1.0f, 1.0f}) {
        const Shape tank = RoundBox(o + vec2(side * 0.26f, -0.06f) * r, vec2(0.19f, 0.4f) * r, 0.18f * r);
        CastShadow(c, tank, vec2(0.0f, 4.0f), 4.0f);
        Body(c, tank, palette::kSilver, o.y - 0.46f * r, o.y + 0.34f * r, 5.0f);
        // Overlaps the tank's lower end by 0.02 r, so no gap opens between them.
        const Shape nozzle = RoundBox(o + vec2(side * 0.26f, 0.38f) * r, vec2(0.12f, 0.06f) * r, 0.03f * r);
        Outline(c, nozzle, 4.0f);
        c.Fill(nozzle, palette::kGrey.dark);
        // The red band is 0.01 r wider than the tank on each side, so it reaches right across.
        c.Fill(RoundBox(o + vec2(side * 0.26f, -0.12f) * r, vec2(0.2f, 0.05f) * r, 0.02f * r), palette::kRed.mid);
    }
    // Bridges the 0.14 r gap between the tanks and overlaps each by 0.05 r; it has to be painted
    // last to lie in front.
    const Shape strap = RoundBox(o + vec2(0.0f, -0.02f) * r, vec2(0.12f, 0.22f) * r, 0.06f * r);
    Outline(c, strap, 4.0f);
    c.Fill(strap, palette::kBlue.mid);
}

void Helmet(Canvas& c, vec2 o, float r) {
    // The normal points down, so the dome above the cut stays. The rim, from 0.16 to 0.36 r, later
    // covers the cut edge at 0.22.
    const Shape shell = Intersect(Circle(o + vec2(0.0f, 0.08f) * r, 0.6f * r), HalfPlane(o + vec2(0.0f, 0.22f) * r, {0.0f, 1.0f}));
    const Shape rim = RoundBox(o + vec2(0.0f, 0.26f) * r, vec2(0.66f, 0.1f) * r, 0.08f * r);
    const Shape whole = Union(shell, rim);
    CastShadow(c, whole, vec2(0.0f, 4.0f), 4.0f);
    // Shell and rim are outlined together, which is why the shell's own Body call passes an
    // outline of 0: an ink line of its own would run between the two.
    Outline(c, whole, 5.0f);
    Body(c, shell, palette::kBlue, o.y - 0.52f * r, o.y + 0.22f * r, 0.0f);
    c.Fill(RoundBox(o + vec2(0.0f, -0.2f) * r, vec2(0.08f, 0.3f) * r, 0.06f * r), palette::kWhite);
    c.Fill(rim, Vertical(o.y + 0.16f * r, palette::kGold.light, o.y + 0.36f * r, palette::kGold.dark));
    // Clipped to the shell so that it follows the dome's edge. It is painted after the rim and
    // overlaps the rim's upper part.
    const Shape visor = Intersect(Ellipse(o + vec2(0.22f, 0.02f) * r, vec2(0.3f, 0.2f) * r), shell);
    c.Fill(visor, Vertical(o.y - 0.16f * r, Hex(0x5a6a9a), o.y + 0.22f * r, Hex(0x20284a)));
    c.Fill(Capsule(o + vec2(0.08f, -0.06f) * r, o + vec2(0.32f, -0.1f) * r, 0.035f * r), WithAlpha(palette::kWhite, 0.7f));
}

void Hoverboard(Canvas& c, vec2 o, float r) {
    const vec2 a = o + vec2(-0.58f, 0.2f) * r, b = o + vec2(0.58f, -0.14f) * r;
    // The glow goes first, 0.26 r below the deck, so that the deck covers its upper part.
    c.Soft(Capsule(a + vec2(0.0f, 0.26f * r), b + vec2(0.0f, 0.26f * r), 0.08f * r), Hex(0x5ff0ff, 0.8f), 0.12f * r);
    const Shape deck = Capsule(a, b, 0.2f * r);
    CastShadow(c, deck, vec2(0.0f, 6.0f), 5.0f);
    Body(c, deck, palette::kPink, o.y - 0.4f * r, o.y + 0.4f * r, 5.0f);
    // Starts 0.16 r in from each end. The 0.04 r shifts in y roughly follow the board's slope
    // (0.34 over 1.16, or 0.047 for 0.16), so the stripe stays close to parallel with the deck.
    c.FillInside(Capsule(a + vec2(0.16f, -0.04f) * r, b + vec2(-0.16f, 0.04f) * r, 0.05f * r), deck, Flat(palette::kWhite));
    c.FillInside(Capsule(o + vec2(-0.1f, 0.06f) * r, o + vec2(0.14f, -0.02f) * r, 0.11f * r), deck, Flat(palette::kGold.mid));
    for (float t : {0.25f, 0.75f}) {
        // A quarter and three quarters of the way along the deck, then 0.24 r down, so the pads
        // straddle its lower edge.
        const vec2 at = glm::mix(a, b, t) + vec2(0.0f, 0.24f * r);
        const Shape pad = Ellipse(at, vec2(0.12f, 0.06f) * r);
        Outline(c, pad, 3.0f);
        c.Fill(pad, Hex(0x9ff8ff));
    }
}

void Rocket(Canvas& c, vec2 o, float r) {
    const float turn = 45.0f;
    // The parts are described upright and then turned 45 degrees about the same point, so they
    // stay aligned. The paints are not turned: their gradients still run straight down the canvas,
    // as if lit from above. A new part must go through T as well.
    auto T = [&](const Shape& s) { return Turn(s, o, turn); };
    const Shape flame = T(Union(Ellipse(o + vec2(0.0f, 0.5f) * r, vec2(0.14f, 0.26f) * r), Circle(o + vec2(0.0f, 0.36f) * r, 0.14f * r)));
    c.Fill(Grow(flame, 2.0f), palette::kOrange.dark);
    c.Fill(flame, Flat(palette::kGold.mid));
    const Shape fins = T(Polygon({o + vec2(-0.36f, 0.38f) * r, o + vec2(-0.14f, 0.0f) * r, o + vec2(0.14f, 0.0f) * r,
                                  o + vec2(0.36f, 0.38f) * r, o + vec2(0.0f, 0.26f) * r},
                                 0.04f * r));
    Outline(c, fins, 5.0f);
    c.Fill(fins, palette::kBlue.mid);
    // The box squares off the ellipse's lower end to give the rocket a tail. It is painted after
    // the flame and the fins, whose inner ends it hides.
    const Shape hull = T(SmoothUnion(Ellipse(o + vec2(0.0f, -0.1f) * r, vec2(0.2f, 0.5f) * r),
                                     RoundBox(o + vec2(0.0f, 0.18f) * r, vec2(0.17f, 0.16f) * r, 0.06f * r), 0.05f * r));
    CastShadow(c, hull, vec2(0.0f, 4.0f), 4.0f);
    Body(c, hull, palette::kRed, o.y - 0.6f * r, o.y + 0.5f * r, 5.0f);
    const Shape window = T(Circle(o + vec2(0.0f, -0.14f) * r, 0.1f * r));
    Outline(c, window, 3.5f);
    c.Fill(window, Vertical(o.y - 0.3f * r, Hex(0xcff4ff), o.y, Hex(0x58b8ee)));
}

void Glider(Canvas& c, vec2 o, float r) {
    // Nose, right tip, rear notch, left tip: the notch at -0.02 r gives the wing its swept shape.
    const Shape wing = Polygon({o + vec2(0.0f, -0.46f) * r, o + vec2(0.7f, 0.14f) * r, o + vec2(0.0f, -0.02f) * r,
                                o + vec2(-0.7f, 0.14f) * r},
                               0.05f * r);
    CastShadow(c, wing, vec2(0.0f, 5.0f), 5.0f);
    Outline(c, wing, 5.0f);
    c.Fill(wing, Vertical(o.y - 0.5f * r, palette::kTeal.light, o.y + 0.2f * r, palette::kTeal.mid));
    // The right half again as a triangle, shaded so that the wing seems folded along its middle.
    // Clipping to the wing keeps the shade off the outline.
    c.FillInside(Polygon({o + vec2(0.0f, -0.46f) * r, o + vec2(0.7f, 0.14f) * r, o + vec2(0.0f, -0.02f) * r}), wing,
                 Flat(WithAlpha(palette::kTeal.dark, 0.6f)));
    c.FillInside(Stroke({o + vec2(-0.36f, -0.1f) * r, o + vec2(0.0f, -0.28f) * r, o + vec2(0.36f, -0.1f) * r}, 0.06f * r), wing,
                 Flat(palette::kGold.light));
    // The post starts at the rear notch and ends on the grip bar at 0.4 r.
    c.Fill(Stroke({o + vec2(0.0f, -0.02f) * r, o + vec2(0.0f, 0.4f) * r}, 0.03f * r), palette::kInk);
    c.Fill(Stroke({o + vec2(-0.2f, 0.4f) * r, o + vec2(0.2f, 0.4f) * r}, 0.035f * r), palette::kInk);
}

void Present(Canvas& c, vec2 o, float r) {
    const Shape box = RoundBox(o + vec2(0.0f, 0.2f) * r, vec2(0.5f, 0.38f) * r, 0.06f * r);
    // The lid's lower edge lies 0.07 r below the box's top, so painting the lid after the box
    // hides the join.
    const Shape lid = RoundBox(o + vec2(0.0f, -0.24f) * r, vec2(0.58f, 0.13f) * r, 0.06f * r);
    CastShadow(c, Union(box, lid), vec2(0.0f, 4.0f), 4.0f);
    Body(c, box, palette::kRed, o.y - 0.2f * r, o.y + 0.58f * r, 5.0f);
    Body(c, lid, palette::kRed, o.y - 0.38f * r, o.y - 0.1f * r, 5.0f);
    // The ribbon is longer than box and lid together, and the clip to their union trims it flush
    // at both ends.
    c.FillInside(RoundBox(o + vec2(0.0f, 0.1f) * r, vec2(0.1f, 0.6f) * r, 0.0f), Union(box, lid),
                 Vertical(o.y - 0.4f * r, palette::kGold.light, o.y + 0.6f * r, palette::kGold.mid));
    for (float side : {-1.0f, 1.0f}) {
        const vec2 at = o + vec2(side * 0.2f, -0.48f) * r;
        // The hole takes the same centre and turn as the loop, so the band narrows evenly; side
        // mirrors the tilt for the other loop.
        const Shape loop = Subtract(Turn(Ellipse(at, vec2(0.22f, 0.13f) * r), at, side * -25.0f), Turn(Ellipse(at, vec2(0.1f, 0.04f) * r), at, side * -25.0f));
        Outline(c, loop, 4.0f);
        c.Fill(loop, Vertical(at.y - 0.15f * r, palette::kGold.light, at.y + 0.15f * r, palette::kGold.mid));
    }
    // Painted last to cover the middle, where the two loops come together.
    const Shape knot = Circle(o + vec2(0.0f, -0.42f) * r, 0.09f * r);
    Outline(c, knot, 4.0f);
    c.Fill(knot, palette::kGold.light);
}

void AddIcons(Book& book) {
    // Kept as a pointer so that [=] copies the pointer into the lambdas. They still read the
    // book's own typeface, which must outlive them.
    const TypeFace* face = &book.Display();
    const vec2 o(64.0f, 64.0f);
    const float r = 56.0f;
    book.Add("powerup_coin_multiplier", 128, 128, [=](Canvas& c) {
        // Moved up and left to make room for the tag at lower right, which reaches x 120 and y
        // 122. The score multiplier places its tag at the same spot, so the two match.
        picture::Coin(c, o + vec2(-8.0f, -6.0f), 44.0f);
        TimesTwo(c, *face, o + vec2(30.0f, 32.0f), 26.0f, palette::kRed);
    });
    // The sizes passed here differ because the objects fill different shares of their r. The
    // glider, for example, is 1.4 r wide, so 80 gives 112 px. Changing a shape's proportions means
    // checking its size and offset here.
    book.Add("powerup_magnet", 128, 128, [=](Canvas& c) { Magnet(c, o + vec2(-4.0f, 8.0f), 74.0f); });
    book.Add("powerup_score_multiplier", 128, 128, [=](Canvas& c) {
        picture::GoldStar(c, o + vec2(-6.0f, -6.0f), 46.0f, palette::kPurple);
        TimesTwo(c, *face, o + vec2(30.0f, 32.0f), 26.0f, palette::kOrange);
    });
    book.Add("powerup_double_jump", 128, 128, [=](Canvas& c) {
        picture::Badge(c, o, 52.0f, palette::kGreen);
        // Two equal chevrons 28 px apart, one above the other, stand for the two jumps.
        Emboss(c, symbol::Chevron(o + vec2(0.0f, -14.0f), 64.0f, 270.0f), 4.0f);
        Emboss(c, symbol::Chevron(o + vec2(0.0f, 14.0f), 64.0f, 270.0f), 4.0f);
    });
    book.Add("powerup_mystery_box", 128, 128, [=](Canvas& c) { picture::MysteryBox(c, o + vec2(0.0f, 2.0f), r, face); });
    book.Add("powerup_helmet", 128, 128, [=](Canvas& c) { Helmet(c, o + vec2(0.0f, 10.0f), 86.0f); });
    book.Add("powerup_jetpack", 128, 128, [=](Canvas& c) { Jetpack(c, o + vec2(0.0f, -14.0f), 96.0f); });
    book.Add("powerup_hoverboard", 128, 128, [=](Canvas& c) { Hoverboard(c, o + vec2(0.0f, -6.0f), 88.0f); });
    book.Add("powerup_letter", 128, 128, [=](Canvas& c) {
        const Shape tile = RoundBox(o, vec2(42.0f), 14.0f);
        CastShadow(c, tile, vec2(0.0f, 5.0f), 5.0f);
        // The gradient's ends, 22 and 106, are the tile's own top and bottom (64 - 42 and 64 +
        // 42), so they must follow its size.
        Body(c, tile, palette::kGold, 22.0f, 106.0f, 5.0f);
        Emboss(c, face->Text("A", o + vec2(0.0f, 1.0f), 50.0f), 4.5f);
    });
    book.Add("powerup_present", 128, 128, [=](Canvas& c) { Present(c, o + vec2(0.0f, 6.0f), 88.0f); });
    book.Add("powerup_death_rocket", 128, 128, [=](Canvas& c) { Rocket(c, o + vec2(4.0f, -2.0f), 84.0f); });
    book.Add("powerup_super_boost", 128, 128, [=](Canvas& c) {
        picture::Badge(c, o, 52.0f, palette::kOrange);
        Emboss(c, symbol::Bolt(o, 86.0f), 4.5f, palette::kGold.light);
    });
    book.Add("powerup_glider", 128, 128, [=](Canvas& c) { Glider(c, o + vec2(0.0f, 8.0f), 80.0f); });
}

// The slot behind a running power-up and its timer: a ring that empties clockwise from the
// top, one frame per step, which the HUD plays over the power-up's time.
void AddSlot(Book& book) {
    // Shared by the slot and the timer frames, which also share a canvas size, so the ring lies on
    // the disc's edge when one is drawn over the other.
    const vec2 o(54.0f, 52.0f);
    book.Add("powerup_slot", 108, 108, [=](Canvas& c) {
        const Shape disc = Circle(o, 45.0f);
        CastShadow(c, disc, vec2(0.0f, 4.0f), 4.0f);
        Outline(c, disc, 4.0f);
        c.Fill(disc, Vertical(7.0f, Hex(0x3b4f8a, 0.85f), 97.0f, Hex(0x24305a, 0.85f)));
    });
    constexpr int kFrames = 20;
    for (int i = 0; i < kFrames; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "powerup_timer_%02d", i);
        // Frame 0 is full and frame 19 still shows a twentieth; there is no empty frame.
        const float left = 1.0f - static_cast<float>(i) / static_cast<float>(kFrames);
        book.Add(name, 108, 108, [=](Canvas& c) {
            const Shape ring = Ring(o, 45.0f, 5.5f);
            // The full ring is laid down dark first, so the spent part stays visible as a track.
            // Frame 0 then uses the whole ring without a cut, since the cut's distance falls to
            // zero at the top and would leave a hairline there.
            c.Fill(ring, Hex(0x000000, 0.3f));
            // Angle measured clockwise from straight up; the part still left is shown.
            const Shape remaining = i == 0 ? ring : Intersect(ring, [=](vec2 p) {
                const vec2 d = p - o;
                // Swapping the arguments and negating y puts zero at the top: a point to the right
                // gives pi / 2. atan2 returns negative angles for the left half, and the next line
                // moves those up to between pi and 2 pi.
                float a = std::atan2(d.x, -d.y);
                if (a < 0.0f) a += 2.0f * kPi;
                // The lit arc runs clockwise from the top to this angle. In frame 5, left is 0.75
                // and the edge lies at 270 degrees, so the upper left quarter is dark.
                const float edge = left * 2.0f * kPi;
                // Negative inside the lit arc. The size is the angle to the nearer of the two
                // cuts, the moving edge or the top, times the distance from the centre; that turns
                // it into pixels along the ring, so both cuts get even edges.
                return (a <= edge ? -1.0f : 1.0f) * std::min(std::abs(a - edge), std::min(a, 2.0f * kPi - a)) * glm::length(d);
            });
            c.Fill(remaining, Vertical(2.0f, palette::kGreen.light, 106.0f, palette::kGreen.mid));
        });
    }
}

}  // namespace

// AddSlot's frame names are numbered from 00 to 19, so whatever plays them has to agree with
// kFrames.
void AddPowerups(Book& book) {
    AddIcons(book);
    AddSlot(book);
}

}  // namespace uiart
