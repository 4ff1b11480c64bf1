// Buttons, toggles and scroll arrows.
#include <string>

#include "Book.h"
#include "Style.h"
#include "Symbols.h"

namespace uiart {

namespace {

struct Named {
    const char* name;
    Swatch swatch;
};

// These names become the endings of sprite names. The aliases in AddButtons rely on "green" and
// "blue", so renaming those two means changing the aliases as well.
const Named kColours[] = {{"green", palette::kGreen}, {"blue", palette::kBlue}, {"orange", palette::kOrange},
                          {"red", palette::kRed}, {"purple", palette::kPurple}};

// Where a raised box sits inside a sprite of w x h: room for the outline and the shadow.
struct BoxFit {
    // half is half the width and height, measured from centre, as RoundBox and RaisedBox take it.
    vec2 centre, half;
    float depth, outline, radius;
};

BoxFit FitBox(int w, int h, float radius, float depth, float outline) {
    // The bottom margin is larger because the box's depth and its shadow lie below the face. For
    // 300 x 120 with depth 10 and outline 5, the margins are 9 at the sides, 7 above and 24 below,
    // giving half = (141, 44.5) and centre = (150, 51.5). A sprite smaller than its margins would
    // give a negative half.
    const float side = outline + 4.0f, top = outline + 2.0f, bottom = outline + depth + 9.0f;
    BoxFit f;
    f.half = vec2(static_cast<float>(w) * 0.5f - side, (static_cast<float>(h) - top - bottom) * 0.5f);
    f.centre = vec2(static_cast<float>(w) * 0.5f, top + f.half.y);
    f.depth = depth;
    f.outline = outline;
    f.radius = radius;
    return f;
}

std::array<int, 4> SliceOf(const BoxFit& f, int h) {
    // Each border reaches past the rounded corner by a few pixels, so stretching affects straight
    // edges alone. The large button with radius 32 gets 9 + 32 + 4 = 45 at the sides, 41 at the
    // top and 58 at the bottom, leaving 21 of its 120 rows to stretch. The order returned is side,
    // bottom, side, top.
    const int side = static_cast<int>(f.centre.x - f.half.x + f.radius) + 4;
    const int top = static_cast<int>(f.centre.y - f.half.y + f.radius) + 2;
    const int bottom = h - static_cast<int>(f.centre.y + f.half.y - f.radius) + 2;
    return {side, bottom, side, top};
}

void AddBoxSkin(Book& book, const std::string& name, int w, int h, float radius, float depth, float outline, Swatch sw) {
    const BoxFit f = FitBox(w, h, radius, depth, outline);
    book.AddSliced(name, w, h, SliceOf(f, h),
                   [=](Canvas& c) { RaisedBox(c, f.centre, f.half, f.radius, sw, f.depth, f.outline); });
}

// A round button with a symbol embossed on it.
void AddRoundButton(Book& book, const std::string& name, int size, Swatch sw, std::function<Shape(vec2, float)> symbol) {
    const float s = static_cast<float>(size);
    const float r = s * 0.5f - 10.0f, depth = s * 0.07f;
    // The disc sits above the middle to make room for its depth. At size 116, r is 48 and depth
    // 8.12, so the centre is at y = 50.94, and the sprite is 4 taller than wide.
    const vec2 centre(s * 0.5f, s * 0.5f - depth * 0.5f - 3.0f);
    book.Add(name, size, size + 4, [=](Canvas& c) {
        RaisedDisc(c, centre, r, sw, depth, 5.0f);
        // An empty function is allowed and gives a plain disc; the coloured round buttons pass
        // nullptr for this.
        if (symbol) Emboss(c, symbol(centre, r * 1.25f), 4.0f);
    });
}

// A wide button with a symbol on its left and a word on its right.
void AddWordButton(Book& book, const std::string& name, Swatch sw, std::function<Shape(vec2, float)> symbol,
                   const std::string& word) {
    const int w = 240, h = 108;
    const BoxFit f = FitBox(w, h, 28.0f, 9.0f, 5.0f);
    const TypeFace& face = book.Display();
    // With a symbol the word moves 26 to the right of the centre to make room; without one it
    // stays in the middle.
    const float tx = symbol ? f.centre.x + 26.0f : f.centre.x;
    // The lettering is made here, once, and the painter keeps its own copy of the shape. An empty
    // word leaves an empty Shape, which the painter tests before embossing.
    const Shape text = word.empty() ? Shape() : face.Text(word, vec2(tx, f.centre.y), 40.0f, 120.0f, 1.0f);
    book.Add(name, w, h, [=](Canvas& c) {
        RaisedBox(c, f.centre, f.half, f.radius, sw, f.depth, f.outline);
        // Beside a word the symbol sits 46 in from the box's left edge: here 120 - 111 + 46 = 55,
        // with the word centred at 146. Alone, it takes the centre.
        const float sx = word.empty() ? f.centre.x : f.centre.x - f.half.x + 46.0f;
        if (symbol) Emboss(c, symbol(vec2(sx, f.centre.y), 62.0f), 4.0f);
        if (text) Emboss(c, text, 4.0f);
    });
}

void AddButtons(Book& book) {
    for (const Named& n : kColours) {
        AddBoxSkin(book, std::string("button_large_") + n.name, 300, 120, 32.0f, 10.0f, 5.0f, n.swatch);
        AddBoxSkin(book, std::string("button_small_") + n.name, 190, 90, 24.0f, 8.0f, 4.5f, n.swatch);
        AddRoundButton(book, std::string("button_round_") + n.name, 116, n.swatch, nullptr);
    }
    // Names without a colour stand for one of the coloured skins, so these lines come after the
    // loop that adds them.
    book.Alias("button_large", "button_large_green");
    book.Alias("button_small", "button_small_green");
    book.Alias("button_round", "button_round_blue");

    AddRoundButton(book, "button_close", 96, palette::kRed, [](vec2 c, float s) { return symbol::Cross(c, s * 0.85f); });
    AddRoundButton(book, "button_back", 104, palette::kBlue, [](vec2 c, float s) { return symbol::Arrow(c, s * 0.9f, 180.0f); });
    AddRoundButton(book, "button_pause", 104, palette::kBlue, [](vec2 c, float s) { return symbol::Pause(c, s); });
    AddRoundButton(book, "button_settings", 104, palette::kPurple, [](vec2 c, float s) { return symbol::Gear(c, s); });
    // A triangle centred by its box looks too far left, so it moves right by 4% of its size: r is
    // 56, s is 70, and the shift is 2.8.
    AddRoundButton(book, "button_play", 132, palette::kGreen, [](vec2 c, float s) { return symbol::Play(vec2(c.x + s * 0.04f, c.y), s); });
    AddWordButton(book, "button_yes", palette::kGreen, [](vec2 c, float s) { return symbol::Check(c, s * 0.8f); }, "YES");
    AddWordButton(book, "button_no", palette::kRed, [](vec2 c, float s) { return symbol::Cross(c, s * 0.7f); }, "NO");
    AddWordButton(book, "button_ok", palette::kBlue, nullptr, "OK");
    AddWordButton(book, "button_play_advert", palette::kOrange,
                  [](vec2 c, float s) {
                      const Shape screen = RoundBox(c, vec2(s * 0.42f, s * 0.32f), s * 0.1f);
                      // The triangle is cut out of the screen shape, so the button's own colour
                      // shows through the hole.
                      return Subtract(screen, symbol::Play(vec2(c.x + s * 0.03f, c.y), s * 0.5f));
                  },
                  "FREE");

    // Laid over any skin while pressed: it darkens the face, and stretches like the skins.
    const BoxFit f = FitBox(120, 120, 32.0f, 10.0f, 5.0f);
    // Made with the same radius, depth and outline as the large skins, so its margins match
    // theirs. It covers the face alone and leaves the depth and shadow below untouched.
    book.AddSliced("button_pressed_overlay", 120, 120, SliceOf(f, 120),
                   [=](Canvas& c) { c.Fill(RoundBox(f.centre, f.half, f.radius), Hex(0x000000, 0.22f)); });
}

void AddToggles(Book& book) {
    const float s = 72.0f;
    // Two above the middle, leaving more room for the shadow under the box.
    const vec2 mid(s * 0.5f, s * 0.5f - 2.0f);
    book.Add("toggle_box", 72, 72, [=](Canvas& c) {
        RaisedBox(c, mid, vec2(25.0f), 12.0f, palette::kCreamFace, 4.0f, 4.0f);
        c.Fill(RoundBox(mid + vec2(0.0f, 2.0f), vec2(17.0f), 7.0f), Hex(0xd8cbb4));
    });
    // Same box and same sprite size as toggle_box, so changing state swaps the colour without a
    // jump. The tick below is a separate sprite on the same 72 x 72 area, so it lines up when
    // drawn at the same place.
    book.Add("toggle_box_on", 72, 72, [=](Canvas& c) { RaisedBox(c, mid, vec2(25.0f), 12.0f, palette::kGreen, 4.0f, 4.0f); });
    book.Add("toggle_check", 72, 72, [=](Canvas& c) { Emboss(c, symbol::Check(mid + vec2(2.0f, -2.0f), 56.0f), 4.0f); });
    book.Alias("check_box", "toggle_box");

    // A sliding switch: the track in two states and the knob that rides it.
    for (bool on : {false, true}) {
        book.Add(on ? "switch_on" : "switch_off", 128, 72, [=](Canvas& c) {
            // The corner radius equals half the height, so both ends are full half circles.
            const Shape track = RoundBox(vec2(64.0f, 34.0f), vec2(54.0f, 24.0f), 24.0f);
            CastShadow(c, track, vec2(0.0f, 4.0f), 4.0f);
            Outline(c, track, 4.0f);
            const Swatch sw = on ? palette::kGreen : palette::kGrey;
            // Dark at the top and lighter below, the reverse of the raised shapes, which makes the
            // track look hollow. The strip of ink under its top edge adds to that.
            c.Fill(track, Vertical(10.0f, sw.dark, 58.0f, sw.mid));
            c.Fill(Subtract(track, Move(track, vec2(0.0f, 5.0f))), WithAlpha(palette::kInk, 0.3f));
        });
    }
    // Radius 21 against the track's 24, so the knob stays within the track's height.
    book.Add("switch_knob", 64, 64, [](Canvas& c) { RaisedDisc(c, vec2(32.0f, 29.0f), 21.0f, palette::kCreamFace, 3.0f, 4.0f); });
}

void AddArrows(Book& book) {
    const struct {
        const char* name;
        // Zero points right and the angle grows clockwise, because y runs down the sprite: 90 is
        // down and 270 is up.
        float degrees;
    } arrows[] = {{"arrow_right", 0.0f}, {"arrow_down", 90.0f}, {"arrow_left", 180.0f}, {"arrow_up", 270.0f}};
    for (const auto& a : arrows) {
        const float deg = a.degrees;
        AddRoundButton(book, a.name, 80, palette::kOrange, [deg](vec2 c, float s) { return symbol::Chevron(c, s * 0.9f, deg); });
    }
}

}  // namespace

void AddControls(Book& book) {
    AddButtons(book);
    AddToggles(book);
    AddArrows(book);
}

}  // namespace uiart
