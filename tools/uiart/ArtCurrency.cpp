// Coins, gems, the rating star, the mascot and the prize icons.
#include "Pictures.h"
#include "Symbols.h"

namespace uiart {

namespace {

void AddCoins(Book& book) {
    book.Add("icon_coin", 128, 128, [](Canvas& c) { picture::Coin(c, vec2(64.0f, 62.0f), 54.0f); });
    // Drawn afresh for 48 x 48 instead of shrinking the large coin.
    book.Add("icon_coin_small", 48, 48, [](Canvas& c) { picture::Coin(c, vec2(24.0f, 23.0f), 19.0f); });
    // Three sizes of coin prize: a few, a heap, a sack.
    book.Add("icon_coin_stack", 128, 128, [](Canvas& c) {
        picture::Coin(c, vec2(40.0f, 76.0f), 32.0f);
        picture::Coin(c, vec2(88.0f, 76.0f), 32.0f);
        // Painted last so that it overlaps the two lower coins. The order of the calls is what
        // puts it in front.
        picture::Coin(c, vec2(64.0f, 46.0f), 34.0f);
    });
    book.Add("icon_coin_pile", 128, 128, [](Canvas& c) {
        // Listed from the bottom row up, because the loop paints in this order and each higher row
        // must cover the one below. Neighbours in a row are about 34 apart with a radius of 26, so
        // they overlap too.
        const vec2 spots[] = {{30, 92}, {64, 94}, {98, 92}, {46, 62}, {82, 62}, {64, 34}};
        for (vec2 s : spots) picture::Coin(c, s, 26.0f);
    });
    book.Add("icon_coin_sack", 128, 128, [](Canvas& c) {
        // The belly's top is at 84 - 38 = 46 and the neck reaches down to 56, so the two overlap,
        // and the smooth union rounds the join instead of leaving a crease.
        const Shape sack = SmoothUnion(Ellipse(vec2(64.0f, 84.0f), vec2(48.0f, 38.0f)),
                                       Polygon({{44.0f, 40.0f}, {84.0f, 40.0f}, {76.0f, 56.0f}, {52.0f, 56.0f}}, 3.0f), 8.0f);
        CastShadow(c, sack, vec2(0.0f, 4.0f), 4.0f);
        Body(c, sack, palette::kBronze, 36.0f, 122.0f, 5.0f);
        const Shape tie = RoundBox(vec2(64.0f, 50.0f), vec2(20.0f, 5.0f), 4.0f);
        Outline(c, tie, 3.5f);
        c.Fill(tie, palette::kRed.mid);
        // One coin lies on the belly as an emblem. The two after it stand at the mouth and are
        // painted last, over the upper edge of the neck.
        picture::Coin(c, vec2(64.0f, 88.0f), 24.0f);
        picture::Coin(c, vec2(50.0f, 28.0f), 16.0f);
        picture::Coin(c, vec2(78.0f, 26.0f), 18.0f);
    });
}

void AddGems(Book& book) {
    book.Add("icon_gem", 128, 128, [](Canvas& c) { picture::Gem(c, vec2(64.0f, 64.0f), 58.0f); });
    book.Add("icon_gem_small", 48, 48, [](Canvas& c) { picture::Gem(c, vec2(24.0f, 24.0f), 21.0f); });
    book.Add("icon_gem_pile", 128, 128, [](Canvas& c) {
        picture::Gem(c, vec2(38.0f, 80.0f), 32.0f);
        picture::Gem(c, vec2(90.0f, 80.0f), 32.0f);
        picture::Gem(c, vec2(64.0f, 50.0f), 38.0f);
    });
}

// The heroine in the dark-purple bob the runner wears by default, as a round portrait.
void Mascot(Canvas& c, vec2 o, float r) {
    // Positions and sizes below are fractions of r measured from o, so the portrait is the same at
    // any size: an eye offset of 0.16 is about 9 pixels at r = 56 and 14 at r = 90. Parts are
    // painted from back to front, so moving a call changes what covers what.
    const Color skin = Hex(0xf6d3bd), hair = Hex(0x3b1f4f), hairLight = Hex(0x6a3d88), top = Hex(0x7b3fc4);
    const Shape frame = Circle(o, r);
    picture::Badge(c, o, r, palette::kSky);
    // Clips a part to the frame shrunk by 4%, which keeps the badge's rim visible. The shoulders
    // need it most, as their ellipse reaches 0.95 + 0.42 = 1.37 r below the centre.
    auto inFrame = [&](const Shape& s) { return Intersect(s, Grow(frame, -r * 0.04f)); };
    // Shoulders and collar.
    c.Fill(inFrame(Ellipse(o + vec2(0.0f, 0.95f) * r, vec2(0.62f, 0.42f) * r)), top);
    c.Fill(inFrame(Polygon({o + vec2(-0.16f, 0.56f) * r, o + vec2(0.16f, 0.56f) * r, o + vec2(0.0f, 0.74f) * r})), Hex(0xe6d6ff));
    // Hair behind the face: the bob falls to the jaw.
    const Shape back = RoundBox4(o + vec2(0.0f, -0.02f) * r, vec2(0.5f, 0.52f) * r, glm::vec4(0.5f, 0.5f, 0.16f, 0.16f) * r);
    // The same hair shape grown by 5% and filled with ink first; what sticks out around the hair
    // becomes its outline.
    c.Fill(inFrame(Grow(back, r * 0.05f)), palette::kInk);
    c.Fill(inFrame(back), hair);
    const Shape face = Ellipse(o + vec2(0.0f, 0.08f) * r, vec2(0.38f, 0.4f) * r);
    Outline(c, face, r * 0.04f);
    c.Fill(face, Vertical(o.y - 0.3f * r, skin, o.y + 0.5f * r, Hex(0xf0c2a6)));
    // The fringe, cut straight with a little sweep to one side.
    const Shape fringe = Intersect(Ellipse(o + vec2(0.0f, -0.2f) * r, vec2(0.46f, 0.34f) * r),
                                   HalfPlane(o + vec2(0.0f, -0.12f) * r, vec2(-0.15f, 1.0f)));
    // Comes after the face so that the fringe covers the forehead. The half plane that cuts it is
    // tilted: its edge drops 0.15 for each 1.0 to the right, which gives the sweep.
    c.Fill(Grow(fringe, r * 0.04f), palette::kInk);
    c.Fill(fringe, Vertical(o.y - 0.55f * r, hairLight, o.y - 0.1f * r, hair));
    c.Fill(Capsule(o + vec2(-0.22f, -0.36f) * r, o + vec2(0.02f, -0.42f) * r, r * 0.035f), WithAlpha(palette::kWhite, 0.35f));
    // Mirrors the eye and the blush about the middle line, with -1 for the left side and 1 for the
    // right.
    for (float side : {-1.0f, 1.0f}) {
        const vec2 eye = o + vec2(side * 0.16f, 0.06f) * r;
        c.Fill(Ellipse(eye, vec2(0.075f, 0.1f) * r), palette::kInk);
        // The glint is not mirrored: it sits up and to the left in both eyes, as if lit from one
        // side.
        c.Fill(Circle(eye + vec2(-0.025f, -0.035f) * r, r * 0.03f), palette::kWhite);
        c.Soft(Circle(o + vec2(side * 0.25f, 0.22f) * r, r * 0.06f), Hex(0xff7a8a, 0.45f), r * 0.05f);
    }
    c.Fill(Curve(o + vec2(-0.1f, 0.27f) * r, o + vec2(0.0f, 0.36f) * r, o + vec2(0.1f, 0.27f) * r, r * 0.025f), Hex(0x8a2d3c));
    // A small star clip in her hair, the emblem on her top.
    const vec2 clip = o + vec2(0.3f, -0.3f) * r;
    // Painted after the fringe, so the clip lies on top of the hair.
    const Shape star = Star(clip, r * 0.12f, r * 0.06f, 5, r * 0.015f);
    Outline(c, star, r * 0.03f);
    c.Fill(star, Hex(0xffd84a));
    // Growing the frame by 2% and removing the frame itself leaves a thin ink ring just outside
    // it, 1.8 wide at r = 90.
    c.Fill(Subtract(Grow(frame, r * 0.02f), frame), palette::kInk);
}

void AddPrizeIcons(Book& book) {
    book.Add("icon_rating", 128, 128, [](Canvas& c) { picture::GoldStar(c, vec2(64.0f, 62.0f), 56.0f); });
    book.Add("icon_mascot", 128, 128, [](Canvas& c) { Mascot(c, vec2(64.0f, 62.0f), 56.0f); });
    book.Add("icon_mascot_large", 200, 200, [](Canvas& c) { Mascot(c, vec2(100.0f, 97.0f), 90.0f); });
    book.Add("icon_mystery_box", 128, 128, [face = &book.Display()](Canvas& c) { picture::MysteryBox(c, vec2(64.0f, 66.0f), 56.0f, face); });
    const TypeFace* face = &book.Display();
    book.Add("icon_card", 128, 128, [face](Canvas& c) {
        for (int i = 0; i < 2; ++i) {
            // The first pass paints the back card, tilted by -14 degrees, and the second the front
            // card at (72, 66), tilted by 8, which partly covers it.
            const vec2 at(i == 0 ? 54.0f : 72.0f, i == 0 ? 62.0f : 66.0f);
            const Shape card = Turn(RoundBox(at, vec2(30.0f, 42.0f), 8.0f), at, i == 0 ? -14.0f : 8.0f);
            CastShadow(c, card, vec2(0.0f, 3.0f), 3.0f);
            Outline(c, card, 4.0f);
            c.Fill(card, Vertical(20.0f, palette::kPurple.light, 110.0f, palette::kPurple.mid));
            // Turned about the same point and by the same angle as the card, so the inner frame
            // stays parallel to its edges.
            const Shape inner = Turn(RoundBox(at, vec2(22.0f, 34.0f), 4.0f), at, i == 0 ? -14.0f : 8.0f);
            // Removing the box shrunk by 2.5 leaves just a line of that width.
            c.Fill(Subtract(inner, Grow(inner, -2.5f)), WithAlpha(palette::kWhite, 0.45f));
        }
        // Must match the front card's position above, and the 8 degrees below must match its tilt.
        // Moving that card means changing these too, or the question mark drifts off it.
        const vec2 front(72.0f, 66.0f);
        Emboss(c, Turn(face->Text("?", front, 40.0f), front, 8.0f), 3.5f, palette::kGold.light, 2.0f);
    });
    book.Add("icon_video", 96, 96, [](Canvas& c) {
        const Shape screen = RoundBox(vec2(48.0f, 46.0f), vec2(38.0f, 30.0f), 10.0f);
        CastShadow(c, screen, vec2(0.0f, 3.0f), 3.0f);
        Body(c, screen, palette::kOrange, 16.0f, 76.0f, 4.5f);
        // Set 3 to the right of the screen's centre, for the same reason as on the play button: a
        // triangle looks off balance when centred by its box.
        Emboss(c, symbol::Play(vec2(51.0f, 46.0f), 38.0f), 3.5f);
    });
    book.Add("icon_plus", 64, 64, [](Canvas& c) {
        picture::Badge(c, vec2(32.0f, 30.0f), 24.0f, palette::kGreen);
        // Shares its centre with the badge, so both points have to move together.
        Emboss(c, symbol::Plus(vec2(32.0f, 30.0f), 30.0f), 3.0f, palette::kWhite, 2.0f);
    });
}

}  // namespace

void AddCurrency(Book& book) {
    AddCoins(book);
    AddGems(book);
    AddPrizeIcons(book);
}

}  // namespace uiart
