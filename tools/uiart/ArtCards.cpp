// The mystery cards' two faces, the glow behind a won card, the more-games tiles, the letter
// tiles of the word of the day, and the plain white shapes that scenes tint.
#include <string>

#include "Pictures.h"
#include "Symbols.h"

namespace uiart {

namespace {

// Half the card's size, so a card is 192 x 272. Centred at (104, 146) in a 208 x 296 sprite, it
// leaves 8 at the sides, 10 above and 14 below, where the shadow falls.
const vec2 kCardHalf(96.0f, 136.0f);

Shape CardShape(vec2 o) { return RoundBox(o, kCardHalf, 22.0f); }

// Paints from back to front: shadow, outline, then the face over both. Both sides of the card
// start from this, so their silhouettes match and can be swapped in place.
void CardBase(Canvas& c, vec2 o, const Swatch& rim) {
    const Shape card = CardShape(o);
    CastShadow(c, card, vec2(0.0f, 8.0f), 8.0f);
    Outline(c, card, 6.0f);
    c.Fill(card, Vertical(o.y - kCardHalf.y, rim.light, o.y + kCardHalf.y, rim.mid));
    // Taking away a copy of the card moved 4 down leaves a thin sliver along the top edge, which
    // reads as a highlight.
    c.Fill(Subtract(card, Move(card, vec2(0.0f, 4.0f))), WithAlpha(palette::kWhite, 0.6f));
}

}  // namespace

void AddCards(Book& book) {
    const vec2 o(104.0f, 146.0f);
    // The painter keeps a pointer to the display face, not a copy, so the face must still exist
    // when the painter runs.
    book.Add("card_back", 208, 296, [o, face = &book.Display()](Canvas& c) {
        CardBase(c, o, palette::kPurple);
        // Inset by 14 on each side. The dark border grows back 3 of that, which leaves 11 of the
        // rim colour showing.
        const Shape inner = RoundBox(o, kCardHalf - vec2(14.0f), 14.0f);
        c.Fill(Grow(inner, 3.0f), palette::kPurple.dark);
        c.Fill(inner, Vertical(o.y - 120.0f, Hex(0x6a34c8), o.y + 120.0f, Hex(0x3e1a8a)));
        // A lattice of small diamonds over the back.
        c.FillInside([=](vec2 p) {
            // Folds the plane into cells of 24 and measures from the nearest cell centre; at p = o
            // this gives zero, so one diamond sits exactly in the middle of the card. The next
            // line is negative where q.x + q.y is under 5, and its 0.7 is about 1 / sqrt(2), which
            // turns that sum into a distance across the slanted edge.
            const vec2 q = glm::abs(glm::mod(p - o + vec2(12.0f), vec2(24.0f)) - vec2(12.0f));
            return (q.x + q.y - 5.0f) * 0.7f;
        }, inner, Flat(WithAlpha(palette::kPurple.light, 0.35f)));
        picture::Badge(c, o, 50.0f, palette::kGold);
        const Shape mark = face->Text("?", o + vec2(0.0f, 1.0f), 52.0f);
        Emboss(c, mark, 4.5f);
    });
    book.Add("card_front", 208, 296, [o](Canvas& c) {
        CardBase(c, o, palette::kGold);
        const Shape inner = RoundBox(o, kCardHalf - vec2(14.0f), 14.0f);
        c.Fill(Grow(inner, 3.0f), palette::kGold.dark);
        c.Fill(inner, Vertical(o.y - 120.0f, palette::kWhite, o.y + 120.0f, palette::kCream));
        c.Soft(Circle(o + vec2(0.0f, -24.0f), 50.0f), Hex(0xfff1a8, 0.9f), 30.0f);
        c.Fill(RoundBox(o + vec2(0.0f, 86.0f), vec2(70.0f, 22.0f), 16.0f), Hex(0xffe9b0));
    });
    // At half the card's size: a glow this soft loses nothing when drawn twice as large.
    book.Add("card_glow", 150, 190, [](Canvas& c) {
        // Half the card's size and corner radius, leaving 27 free on every side for the blur to
        // fade out before the sprite's edge.
        c.Soft(RoundBox(vec2(75.0f, 95.0f), kCardHalf * 0.5f, 11.0f), Hex(0xfff4a0, 0.85f), 13.0f);
    });
    // The slice borders must clear the rounded corners. The tile starts at x = 10 with radius 30,
    // so its corners end at 40, inside the border of 44.
    book.AddSliced("moregames_tile", 160, 160, {44, 48, 44, 44}, [](Canvas& c) {
        const Shape tile = RoundBox(vec2(80.0f, 78.0f), vec2(70.0f), 30.0f);
        CastShadow(c, tile, vec2(0.0f, 6.0f), 6.0f);
        Outline(c, tile, 5.0f);
        c.Fill(tile, palette::kWhite);
        // Removing the tile shrunk by 8 leaves a blue band 8 wide and keeps the middle white.
        c.Fill(Subtract(tile, Grow(tile, -8.0f)), Vertical(8.0f, palette::kSky.light, 148.0f, palette::kSky.mid));
    });
    book.Add("moregames_tile_placeholder", 200, 200, [](Canvas& c) {
        const Shape tile = RoundBox(vec2(100.0f, 98.0f), vec2(90.0f), 30.0f);
        CastShadow(c, tile, vec2(0.0f, 6.0f), 6.0f);
        Body(c, tile, palette::kSky, 8.0f, 188.0f, 5.0f);
        Emboss(c, symbol::Grid(vec2(100.0f, 96.0f), 110.0f), 5.0f);
    });
}

void AddLetters(Book& book) {
    const vec2 o(48.0f, 46.0f);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // The sprite name keeps the small letter and the picture shows the capital: "letter_c"
        // draws C. The painter below copies this string, as it is gone after each turn of the
        // loop.
        const std::string upper(1, static_cast<char>(letter - 'a' + 'A'));
        book.Add(std::string("letter_") + letter, 96, 96, [o, upper, face = &book.Display()](Canvas& c) {
            const Shape tile = RoundBox(o, vec2(40.0f), 14.0f);
            CastShadow(c, tile, vec2(0.0f, 4.0f), 4.0f);
            Body(c, tile, palette::kGold, 6.0f, 86.0f, 4.5f);
            Emboss(c, face->Text(upper, o + vec2(0.0f, 1.0f), 46.0f, 62.0f), 4.0f);
        });
    }
    book.Add("letter_empty", 96, 96, [o](Canvas& c) {
        const Shape tile = RoundBox(o, vec2(40.0f), 14.0f);
        Outline(c, tile, 4.0f, WithAlpha(palette::kInk, 0.7f));
        c.Fill(tile, Hex(0x1c1840, 0.55f));
        // The same trick as the highlight on the cards, but in black, so the empty slot looks
        // sunken.
        c.Fill(Subtract(tile, Move(tile, vec2(0.0f, 5.0f))), Hex(0x000000, 0.3f));
    });
}

void AddShapes(Book& book) {
    // A constant distance far below zero puts each pixel well inside the shape, so the fill
    // reaches the sprite's border without a softened edge.
    const auto everywhere = [](vec2) { return -100.0f; };
    book.AddSliced("white_pixel", 4, 4, {0, 0, 0, 0}, [=](Canvas& c) { c.Fill(everywhere, palette::kWhite); });
    book.AddSliced("white_cover", 16, 16, {0, 0, 0, 0}, [=](Canvas& c) { c.Fill(everywhere, palette::kWhite); });
    book.Add("white_circle", 64, 64, [](Canvas& c) { c.Fill(Circle(vec2(32.0f), 31.0f), palette::kWhite); });
    // Radius 16 plus a softness of 15 makes 31, just inside the sprite's half width of 32.
    book.Add("white_soft_circle", 64, 64, [](Canvas& c) { c.Soft(Circle(vec2(32.0f), 16.0f), palette::kWhite, 15.0f); });
    book.Add("white_ring", 64, 64, [](Canvas& c) { c.Fill(Ring(vec2(32.0f), 27.0f, 4.0f), palette::kWhite); });
    // The corners end at 1 + 24 = 25, so a border of 26 keeps them out of the stretched part. The
    // small one follows the same rule: 1 + 10 = 11, border 12.
    book.AddSliced("white_rounded", 64, 64, {26, 26, 26, 26},
                   [](Canvas& c) { c.Fill(RoundBox(vec2(32.0f), vec2(31.0f), 24.0f), palette::kWhite); });
    book.AddSliced("white_rounded_small", 32, 32, {12, 12, 12, 12},
                   [](Canvas& c) { c.Fill(RoundBox(vec2(16.0f), vec2(15.0f), 10.0f), palette::kWhite); });
}

}  // namespace uiart
