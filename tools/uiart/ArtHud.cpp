// The run's HUD: the score and coin read-out bars, progress bars with their caps, the revival
// clock and the drop-down notification.
#include <cmath>
#include <string>

#include "Pictures.h"

namespace uiart {

namespace {

const Color kReadout = Hex(0x1c1840, 0.62f);

// The read-out behind the score and the coins: a pill in three parts, so the middle can
// stretch with the number while the ends stay round.
void AddScoreBar(Book& book) {
    const float h = 64.0f, r = 28.0f;
    // Takes the left and right edges. The radius equals half the height, so both ends are half
    // circles 28 px deep.
    auto pill = [=](float left, float right) { return RoundBox(vec2((left + right) * 0.5f, h * 0.5f), vec2((right - left) * 0.5f, r), r); };
    auto paint = [=](Canvas& c, const Shape& s) {
        // The halo fills the whole grown pill, not just a rim, so the translucent readout colour
        // painted over it comes out lighter too.
        c.Fill(Grow(s, 3.0f), WithAlpha(palette::kWhite, 0.5f));
        c.Fill(s, kReadout);
        // The pill minus itself moved 4 px down leaves a thin strip along the top edge, which
        // reads as an inner shadow.
        c.FillInside(Subtract(s, Move(s, vec2(0.0f, 4.0f))), s, Flat(Hex(0x000000, 0.2f)));
    };
    // The pill is far longer than the canvas, which crops it. Its round end runs from x 5 to 33
    // and the last 7 columns are straight, so they meet the centre part without a step. The right
    // part mirrors this, with its end at 35.
    book.Add("hud_score_bar_left", 40, 64, [=](Canvas& c) { paint(c, pill(5.0f, 200.0f)); });
    book.Add("hud_score_bar_center", 16, 64, [=](Canvas& c) { paint(c, pill(-100.0f, 116.0f)); });
    book.Add("hud_score_bar_right", 40, 64, [=](Canvas& c) { paint(c, pill(-160.0f, 35.0f)); });
    // Borders go left, bottom, right, top. The curve ends at x 33, inside the 36 px side border,
    // so widening the bar leaves the ends round.
    book.AddSliced("hud_score_bar", 120, 64, {36, 30, 36, 30}, [=](Canvas& c) { paint(c, pill(5.0f, 115.0f)); });
}

struct BarStyle {
    // Prefix of the picture names that AddBar registers, such as "_back" and "_fill" added to it.
    std::string name;
    Swatch fill;
    bool vertical;
};

// A progress bar: its sunken track, its fill (whole, as 9-slice, and as two caps and a middle)
// drawn to sit inside the track with the track's rim showing round it.
void AddBar(Book& book, const BarStyle& bar) {
    // The fill's inset is deeper than the track's 3 px pad, so 4 px of track stay in view round
    // the fill.
    const float thick = 44.0f, inset = 7.0f;
    const int along = 200;
    const int w = bar.vertical ? static_cast<int>(thick) : along, h = bar.vertical ? along : static_cast<int>(thick);
    // from and to lie along the bar; pad comes off the ends and the sides alike. box(0, 200, 7)
    // spans 7 to 193 along and 7 to 37 across, with ends of radius 15.
    auto box = [=](float from, float to, float pad) {
        const float r = thick * 0.5f - pad;
        if (bar.vertical) return RoundBox(vec2(thick * 0.5f, (from + to) * 0.5f), vec2(r, (to - from) * 0.5f - pad), r);
        return RoundBox(vec2((from + to) * 0.5f, thick * 0.5f), vec2((to - from) * 0.5f - pad, r), r);
    };
    // The round ends stay whole along the bar; across it nothing needs to stretch.
    const int end = static_cast<int>(thick * 0.5f) + 2, across = static_cast<int>(thick * 0.5f);
    // A round end finishes at pad + (22 - pad) = 22 px whatever the pad, so the 24 px end border
    // holds it for both track and fill.
    const std::array<int, 4> border = bar.vertical ? std::array<int, 4>{across, end, across, end}
                                                   : std::array<int, 4>{end, across, end, across};
    book.AddSliced(bar.name + "_back", w, h, border, [=](Canvas& c) {
        const Shape track = box(0.0f, static_cast<float>(along), 3.0f);
        Outline(c, track, 3.0f);
        c.Fill(track, Hex(0x1c1840, 0.78f));
        c.FillInside(Subtract(track, Move(track, bar.vertical ? vec2(3.0f, 0.0f) : vec2(0.0f, 4.0f))), track, Flat(Hex(0x000000, 0.35f)));
    });
    // Gradient, shine and shade are set by the position across the bar, so the caps, the centre
    // and the whole fill match where their straight stretches meet.
    auto paintFill = [=](Canvas& c, const Shape& s) {
        const vec2 a = bar.vertical ? vec2(inset, 0.0f) : vec2(0.0f, inset);
        const vec2 b = bar.vertical ? vec2(thick - inset, 0.0f) : vec2(0.0f, thick - inset);
        c.Fill(s, Linear(a, bar.fill.light, b, bar.fill.mid));
        // A half plane keeps what lies against its normal: here the upper or left 45% of the
        // thickness, up to 19.8 px.
        const Shape shine = bar.vertical ? Intersect(s, HalfPlane(vec2(thick * 0.45f, 0.0f), {1.0f, 0.0f}))
                                         : Intersect(s, HalfPlane(vec2(0.0f, thick * 0.45f), {0.0f, 1.0f}));
        c.FillInside(Grow(shine, -3.0f), s, Flat(WithAlpha(palette::kWhite, 0.4f)));
        c.Fill(Subtract(s, Move(s, bar.vertical ? vec2(-3.0f, 0.0f) : vec2(0.0f, -3.0f))), WithAlpha(bar.fill.dark, 0.7f));
    };
    book.AddSliced(bar.name + "_fill", w, h, border,
                   [=](Canvas& c) { paintFill(c, box(0.0f, static_cast<float>(along), inset)); });
    const int cap = static_cast<int>(thick * 0.5f);
    const float a = static_cast<float>(along);
    const std::string first = bar.vertical ? "_cap_top" : "_cap_left", last = bar.vertical ? "_cap_bottom" : "_cap_right";
    const int cw = bar.vertical ? w : cap, ch = bar.vertical ? cap : h;
    book.Add(bar.name + first, cw, ch, [=](Canvas& c) { paintFill(c, box(0.0f, a, inset)); });
    // The box reaches from -193 to 193, so its round ends lie far outside the 8 px canvas and only
    // the straight stretch shows.
    book.Add(bar.name + "_fill_center", bar.vertical ? w : 8, bar.vertical ? 8 : h,
             [=](Canvas& c) { paintFill(c, bar.vertical ? box(-a, a, inset) : box(-a, a, inset)); });
    book.Add(bar.name + last, cw, ch, [=](Canvas& c) {
        // 22 - 200 = -178 brings the bar's far end into the cap's canvas. The fill's tip at 193
        // lands on 15, 7 px short of the edge, just as the first cap starts 7 px in.
        const float shift = static_cast<float>(cap) - a;
        paintFill(c, bar.vertical ? Move(box(0.0f, a, inset), vec2(0.0f, shift)) : Move(box(0.0f, a, inset), vec2(shift, 0.0f)));
    });
}

void AddBars(Book& book) {
    AddBar(book, {"bar_xp", palette::kPurple, false});
    AddBar(book, {"bar_loading", palette::kGreen, false});
    AddBar(book, {"bar_glider", palette::kOrange, true});
    // The flame that rides the glider bar's top.
    book.Add("bar_glider_marker", 72, 72, [](Canvas& c) {
        const vec2 o(36.0f, 40.0f);
        const Shape flame = SmoothUnion(Circle(o + vec2(0.0f, 8.0f), 20.0f),
                                        Polygon({o + vec2(-18.0f, 4.0f), o + vec2(4.0f, -34.0f), o + vec2(18.0f, 4.0f)}, 2.0f), 6.0f);
        c.Soft(flame, Hex(0xffb020, 0.5f), 6.0f);
        Outline(c, flame, 4.0f);
        c.Fill(flame, Vertical(4.0f, palette::kGold.light, 66.0f, palette::kOrange.mid));
        c.Fill(SmoothUnion(Circle(o + vec2(0.0f, 12.0f), 10.0f), Polygon({o + vec2(-9.0f, 10.0f), o + vec2(2.0f, -12.0f), o + vec2(9.0f, 10.0f)}), 4.0f),
               Hex(0xfff6c0));
    });
}

// The revival clock: a face with its rim and ticks, the disc the game uncovers as time runs
// out, and a hand drawn about the sprite's centre so it turns about the clock's centre.
void AddClock(Book& book) {
    // Two pixels above the canvas centre, which leaves more room below for the shadow: the rim
    // ends at y 208 and its shadow is moved 6 px down.
    const vec2 o(110.0f, 108.0f);
    book.Add("clock_face", 220, 220, [=](Canvas& c) {
        const Shape rim = Circle(o, 100.0f);
        CastShadow(c, rim, vec2(0.0f, 6.0f), 6.0f);
        Outline(c, rim, 6.0f);
        c.Fill(rim, Vertical(8.0f, palette::kBlue.light, 208.0f, palette::kBlue.dark));
        Gloss(c, rim, 8.0f, 208.0f, 0.35f);
        const Shape dial = Circle(o, 82.0f);
        c.Fill(Grow(dial, 4.0f), palette::kBlue.dark);
        c.Fill(dial, Vertical(26.0f, palette::kPaper, 190.0f, palette::kWhite));
        for (int i = 0; i < 12; ++i) {
            const float a = glm::radians(30.0f * static_cast<float>(i));
            // Angle 0 points up and grows clockwise, because y runs down the canvas: i = 3 gives
            // (1, 0), three o'clock.
            const vec2 d(std::sin(a), -std::cos(a));
            const float len = i % 3 == 0 ? 12.0f : 6.0f;
            c.Fill(Capsule(o + d * 76.0f, o + d * (76.0f - len), i % 3 == 0 ? 3.5f : 2.5f), WithAlpha(palette::kInk, 0.8f));
        }
    });
    book.Add("clock_fill", 152, 152, [](Canvas& c) {
        const vec2 m(76.0f);
        c.Fill(Circle(m, 72.0f), Radial(m + vec2(-16.0f, -20.0f), 90.0f, palette::kGreen.light, palette::kGreen.mid));
        // The ring's last number is half its thickness, so it covers 68 to 72 and ends flush with
        // the disc.
        c.Fill(Ring(m, 70.0f, 2.0f), WithAlpha(palette::kGreen.dark, 0.8f));
    });
    book.Add("clock_hand", 40, 200, [](Canvas& c) {
        // Must stay at the exact middle of the 40 x 200 canvas, or the hand would wobble when the
        // sprite is turned.
        const vec2 hub(20.0f, 100.0f);
        const Shape hand = Union(Polygon({hub + vec2(-7.0f, 0.0f), hub + vec2(0.0f, -82.0f), hub + vec2(7.0f, 0.0f)}, 2.0f), Circle(hub, 12.0f));
        CastShadow(c, hand, vec2(0.0f, 3.0f), 3.0f);
        Outline(c, hand, 3.5f);
        c.Fill(hand, palette::kRed.mid);
        c.Fill(Circle(hub, 5.0f), palette::kGold.light);
    });
}

void AddBanners(Book& book) {
    // The box's corners end 38 px in from the left and top, inside the 44 px borders, so they keep
    // their shape at other sizes.
    book.AddSliced("notification", 240, 96, {44, 44, 44, 44}, [](Canvas& c) {
        const Shape b = RoundBox(vec2(120.0f, 46.0f), vec2(112.0f, 38.0f), 30.0f);
        CastShadow(c, b, vec2(0.0f, 5.0f), 5.0f);
        Outline(c, b, 4.0f, palette::kGold.mid);
        c.Fill(Grow(b, 4.0f), Flat(Hex(0x000000, 0.0f)));
        c.Fill(b, Vertical(8.0f, Hex(0x3a3a8a, 0.94f), 84.0f, Hex(0x1e1e56, 0.94f)));
        Gloss(c, b, 8.0f, 84.0f, 0.25f);
    });
    book.Add("count_circle", 160, 160, [](Canvas& c) {
        const Shape disc = Circle(vec2(80.0f, 78.0f), 66.0f);
        c.Soft(disc, Hex(0x000000, 0.3f), 8.0f);
        c.Fill(disc, Hex(0x1c1840, 0.55f));
        c.Fill(Ring(vec2(80.0f, 78.0f), 66.0f, 3.0f), WithAlpha(palette::kWhite, 0.8f));
    });
}

}  // namespace

// The one function here that other files can call. A new group of HUD pictures needs its own call
// in this list.
void AddHud(Book& book) {
    AddScoreBar(book);
    AddBars(book);
    AddClock(book);
    AddBanners(book);
}

}  // namespace uiart
