// The menus' art: the logo, the paint splat behind the main menu, backdrops, the starburst and
// the white pictograms that go on round buttons.
#include <cmath>
#include <functional>

#include <stb_perlin.h>

#include "Pictures.h"
#include "Symbols.h"

namespace uiart {

namespace {

constexpr float kPi = 3.14159265358979f;

// The game's name in chunky letters on a gentle upward arc: gold to orange to red, a white
// rim inside an ink outline, a drop below for depth and a shine across the top.
void Logo(Canvas& c, const TypeFace& face) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // Raised 8 px to make room for the drop and the shadow, which hang up to 16 px lower than the
    // letters.
    const vec2 centre(w * 0.5f, h * 0.5f - 8.0f);
    const Shape flat = face.Text("VELLORA", centre, 150.0f, w - 90.0f, 6.0f, 48.0f);
    // Bends the flat text by sampling it higher toward the sides: at the canvas edges x is 1 or -1
    // and the letters sit 34 px lower, while the middle stays put. The slope stays small, 0.17 at
    // most on an 800 px canvas, so growing the word still gives nearly even rims.
    const Shape word = [=](vec2 p) {
        const float x = (p.x - centre.x) / (w * 0.5f);
        return flat(vec2(p.x, p.y - 34.0f * x * x));
    };
    const float top = centre.y - 75.0f, bottom = centre.y + 100.0f;
    // The layers go from back to front, and the order makes the rims. Ink grown by 20 shows 7 px
    // beyond the white at 13, the white shows 8 px beyond the ink at 5, and the letters cover the
    // rest. Painting a wider layer later would hide the narrower ones.
    c.Soft(Move(Grow(word, 24.0f), vec2(0.0f, 16.0f)), Hex(0x140c30, 0.35f), 10.0f);
    c.Fill(Move(Grow(word, 20.0f), vec2(0.0f, 12.0f)), Shade(palette::kInk, -0.3f));
    c.Fill(Grow(word, 20.0f), palette::kInk);
    c.Fill(Grow(word, 13.0f), Vertical(top, palette::kWhite, bottom, Hex(0xd9e6ff)));
    c.Fill(Move(Grow(word, 5.0f), vec2(0.0f, 6.0f)), Hex(0xa8321e));
    c.Fill(Grow(word, 5.0f), palette::kInk);
    // Two blends joined at t = 0.5, each stretched back to 0..1. At t = 0.75 the second is halfway
    // from orange to red.
    const Paint warm = [=](vec2 p) {
        const float t = std::clamp((p.y - top) / (bottom - top), 0.0f, 1.0f);
        return t < 0.5f ? glm::mix(Hex(0xfff27a), Hex(0xffa424), t * 2.0f) : glm::mix(Hex(0xffa424), Hex(0xf0463e), (t - 0.5f) * 2.0f);
    };
    c.Fill(word, warm);
    c.FillInside(Grow(word, -4.0f), [=](vec2 p) { return p.y - (top + 52.0f) - 10.0f * std::sin(p.x * 0.02f); },
                 Vertical(top, WithAlpha(palette::kWhite, 0.75f), top + 60.0f, WithAlpha(palette::kWhite, 0.15f)));
    picture::Glint(c, vec2(w * 0.16f, top + 6.0f), 26.0f);
    picture::Glint(c, vec2(w * 0.86f, top + 24.0f), 20.0f);
    picture::Glint(c, vec2(w * 0.6f, bottom - 6.0f), 14.0f, 0.8f);
}

// A splash of paint: a blob with a wavy edge, a few drops thrown off it and drips.
void PaintSplat(Canvas& c, const Swatch& sw) {
    const vec2 o(static_cast<float>(c.Width()) * 0.5f, static_cast<float>(c.Height()) * 0.5f);
    // The margin holds what reaches past the blob. On the 560 x 380 canvas the radii are 210 and
    // 130, and the longest drip ends about 166 px below the centre, within the 190 px half height.
    const vec2 radii = o - vec2(70.0f, 60.0f);
    const Shape blob = Normalised([=](vec2 p) {
        const vec2 d = (p - o) / radii;
        const float a = std::atan2(d.y, d.x);
        // The noise is read along a circle, not along the angle itself, so the edge closes without
        // a seam where atan2 jumps from pi to -pi. The slow layer shapes the lobes and the faster,
        // weaker one roughens them. The fixed third coordinate gives the same splat on each run.
        const float n = stb_perlin_noise3(std::cos(a) * 1.6f, std::sin(a) * 1.6f, 2.3f, 0, 0, 0) * 0.12f +
                        stb_perlin_noise3(std::cos(a) * 6.0f, std::sin(a) * 6.0f, 3.5f, 0, 0, 0) * 0.07f;
        // Scales the unit ellipse back to pixels by the smaller radius. Along the wider axis that
        // understates the distance, so the field is not a true one before it goes through
        // Normalised.
        return (glm::length(d) - (1.0f + n)) * std::min(radii.x, radii.y);
    });
    std::vector<Shape> parts{blob};
    // Offsets in units of the radii, so a length above 1 lies outside the plain ellipse. sizes
    // pairs with them by index, and the loop's count of 6 must change with both arrays.
    const vec2 drops[] = {{0.94f, -0.7f}, {-0.95f, 0.55f}, {1.02f, 0.4f}, {-0.82f, -0.86f}, {0.2f, 1.1f}, {-0.3f, -1.08f}};
    const float sizes[] = {16.0f, 20.0f, 11.0f, 13.0f, 12.0f, 9.0f};
    for (int i = 0; i < 6; ++i) parts.push_back(Circle(o + drops[i] * radii, sizes[i]));
    // The drips start inside the lower edge so that they merge with the blob, and grow longer away
    // from the middle: 37 px at 0.1, 49 px at 0.5.
    for (float x : {-0.4f, 0.1f, 0.5f}) {
        const vec2 base = o + vec2(x * radii.x, radii.y * 0.82f);
        parts.push_back(Capsule(base, base + vec2(0.0f, 34.0f + 30.0f * std::abs(x)), 10.0f));
    }
    // Joined into one shape so that shadow, gradient and lower shade run across blob, drops and
    // drips without inner edges.
    const Shape splat = Union(parts);
    c.Soft(Move(splat, vec2(0.0f, 8.0f)), Hex(0x140c30, 0.25f), 8.0f);
    c.Fill(splat, Radial(o + vec2(-radii.x * 0.3f, -radii.y * 0.4f), radii.x * 1.4f, sw.light, sw.mid));
    c.Fill(Subtract(splat, Move(splat, vec2(0.0f, -5.0f))), WithAlpha(sw.dark, 0.35f));
}

void Starburst(Canvas& c) {
    // Uses the width for both axes, so the canvas has to be square.
    const vec2 o(static_cast<float>(c.Width()) * 0.5f);
    const float r = o.x - 4.0f;
    constexpr int kRays = 14;
    const Shape rays = [=](vec2 p) {
        const vec2 d = p - o;
        const float a = std::atan2(d.y, d.x);
        const float sector = 2.0f * kPi / kRays;
        // Folds the angle into one sector, from minus half to plus half. Adding a full turn keeps
        // the fmod argument positive, since fmod keeps the sign of its input. A whole number of
        // rays fits the circle, so the pattern meets itself.
        const float local = std::fmod(a + 2.0f * kPi + sector * 0.25f, sector) - sector * 0.5f;
        // Rays widen outward: half their sector at the rim, a point at the centre.
        return (std::abs(local) - sector * 0.24f) * glm::length(d);
    };
    c.Fill(Intersect(rays, Circle(o, r)), [=](vec2 p) {
        // Opacity falls from 0.85 at the centre to 0 at the rim, so the circle that clips the rays
        // leaves no visible edge.
        const float t = glm::length(p - o) / r;
        return WithAlpha(Hex(0xfff4b0), std::clamp(1.0f - t, 0.0f, 1.0f) * 0.85f);
    });
    c.Soft(Circle(o, r * 0.22f), Hex(0xfffbe0, 0.8f), r * 0.2f);
}

void AddBackdrops(Book& book) {
    // The lambda holds a pointer to the book's typeface, not a copy, so the typeface must still
    // exist when the picture is drawn.
    book.Add("logo", 800, 320, [face = &book.Display()](Canvas& c) { Logo(c, *face); });
    book.Add("paint_splat", 560, 380, [](Canvas& c) { PaintSplat(c, palette::kPink); });
    book.Add("starburst", 320, 320, [](Canvas& c) { Starburst(c); });
    // Soft enough to be drawn larger than it is.
    book.Add("glow", 128, 128, [](Canvas& c) { c.Soft(Circle(vec2(64.0f), 28.0f), Hex(0xffffff, 0.9f), 32.0f); });
    // Dims the screen behind a popup, darker toward the edges; stretched over the whole screen.
    book.AddSliced("shadow_backdrop", 64, 64, {0, 0, 0, 0}, [](Canvas& c) {
        // A constant negative distance counts as inside everywhere, so the fill covers the canvas
        // right to its borders. The radius of 46 just passes the corners, which are 45.3 px from
        // the centre.
        c.Fill([](vec2) { return -100.0f; }, Radial(vec2(32.0f), 46.0f, Hex(0x0c0820, 0.5f), Hex(0x0c0820, 0.72f)));
    });
}

void AddMenuIcons(Book& book) {
    using Make = std::function<Shape(vec2, float)>;
    // Pairs a picture name with a maker that takes centre and size. The "off" icons cut a widened
    // slash out of the symbol before adding the slash itself, which leaves a gap of about 4 px on
    // either side of it.
    const struct {
        const char* name;
        Make shape;
    } icons[] = {
        {"icon_settings", symbol::Gear},
        {"icon_missions", symbol::Clipboard},
        {"icon_friends", symbol::People},
        {"icon_characters", symbol::Person},
        {"icon_shop", symbol::Bag},
        {"icon_more_games", symbol::Grid},
        {"icon_home", symbol::House},
        {"icon_play", [](vec2 c, float s) { return symbol::Play(c + vec2(s * 0.05f, 0.0f), s); }},
        {"icon_info", symbol::Info},
        {"icon_lock", symbol::Lock},
        {"icon_music_on", symbol::Note},
        {"icon_music_off", [](vec2 c, float s) { return Union(Subtract(symbol::Note(c, s), Grow(symbol::Slash(c, s), s * 0.06f)), symbol::Slash(c, s)); }},
        {"icon_sound_on", [](vec2 c, float s) { return Union(symbol::Speaker(c, s), symbol::Waves(c, s)); }},
        {"icon_sound_off", [](vec2 c, float s) { return Union(Subtract(Union(symbol::Speaker(c, s), symbol::Waves(c, s)), Grow(symbol::Slash(c, s), s * 0.06f)), symbol::Slash(c, s)); }},
        {"icon_heart", symbol::Heart},
    };
    for (const auto& icon : icons) {
        // Copied out of the local table so that the lambda owns its maker.
        const Make make = icon.shape;
        book.Add(icon.name, 96, 96, [make](Canvas& c) { Emboss(c, make(vec2(48.0f, 46.0f), 74.0f), 5.0f); });
    }
    book.Add("icon_whats_new", 96, 96, [face = &book.Display()](Canvas& c) {
        const Shape burst = Star(vec2(48.0f, 46.0f), 42.0f, 33.0f, 12, 2.0f);
        CastShadow(c, burst, vec2(0.0f, 4.0f), 4.0f);
        Body(c, burst, palette::kRed, 4.0f, 88.0f, 4.0f);
        Emboss(c, face->Text("NEW", vec2(48.0f, 46.0f), 22.0f, 60.0f), 3.0f, palette::kWhite, 2.0f);
    });
    book.Add("icon_robot", 96, 96, [](Canvas& c) {
        const Shape head = RoundBox(vec2(48.0f, 52.0f), vec2(30.0f, 24.0f), 10.0f);
        const Shape antenna = Union(Capsule(vec2(48.0f, 28.0f), vec2(48.0f, 16.0f), 3.0f), Circle(vec2(48.0f, 14.0f), 6.0f));
        const Shape ears = Union(RoundBox(vec2(15.0f, 52.0f), vec2(5.0f, 10.0f), 3.0f), RoundBox(vec2(81.0f, 52.0f), vec2(5.0f, 10.0f), 3.0f));
        const Shape eyes = Union(Circle(vec2(37.0f, 48.0f), 7.0f), Circle(vec2(59.0f, 48.0f), 7.0f));
        const Shape mouth = RoundBox(vec2(48.0f, 64.0f), vec2(12.0f, 3.0f), 2.0f);
        // Eyes and mouth are cut out of the head first; the eyes alone are then filled in teal.
        Emboss(c, Subtract(Union({head, antenna, ears}), Union(eyes, mouth)), 5.0f);
        c.Fill(eyes, palette::kTeal.mid);
    });
    book.Add("icon_trophy", 96, 96, [](Canvas& c) {
        // Keeps the part of the circle below y 22. The box above reaches down to y 26, so the two
        // overlap and join without a gap.
        const Shape cup = Union(Intersect(Circle(vec2(48.0f, 30.0f), 28.0f), HalfPlane(vec2(48.0f, 22.0f), {0.0f, -1.0f})),
                                RoundBox(vec2(48.0f, 18.0f), vec2(28.0f, 8.0f), 3.0f));
        const Shape handles = Union(Ring(vec2(20.0f, 32.0f), 10.0f, 3.5f), Ring(vec2(76.0f, 32.0f), 10.0f, 3.5f));
        const Shape stem = Union(RoundBox(vec2(48.0f, 66.0f), vec2(6.0f, 10.0f), 2.0f), RoundBox(vec2(48.0f, 80.0f), vec2(20.0f, 6.0f), 3.0f));
        // Merged before painting, so one outline runs round the whole trophy instead of round each
        // part.
        const Shape trophy = Union({cup, handles, stem});
        CastShadow(c, trophy, vec2(0.0f, 4.0f), 4.0f);
        Body(c, trophy, palette::kGold, 8.0f, 88.0f, 4.5f);
    });
}

}  // namespace

void AddMenuArt(Book& book) {
    AddBackdrops(book);
    AddMenuIcons(book);
}

}  // namespace uiart
