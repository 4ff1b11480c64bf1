// Mission stars and the rank badges: ten ranks in bronze, silver, gold and a crowned top rank,
// each tier counting up in chevrons, and the badge for ranks still to come.
#include <cstdio>

#include "Pictures.h"
#include "Symbols.h"

namespace uiart {

namespace {

// Points are in units of r, with o at the origin. The 0.14 rounding adds to the outline, which is
// why RankBadge runs its gradient from -0.76 (-0.62 - 0.14) to 0.88 (0.74 + 0.14).
Shape Shield(vec2 o, float r) {
    return Polygon({o + vec2(-0.62f, -0.62f) * r, o + vec2(0.62f, -0.62f) * r, o + vec2(0.62f, 0.02f) * r,
                    o + vec2(0.0f, 0.74f) * r, o + vec2(-0.62f, 0.02f) * r},
                   0.14f * r);
}

void RankBadge(Canvas& c, vec2 o, float r, const Swatch& sw, int chevrons, bool crown) {
    const Shape shield = Shield(o, r);
    CastShadow(c, shield, vec2(0.0f, 5.0f), 5.0f);
    Body(c, shield, sw, o.y - 0.76f * r, o.y + 0.88f * r, 5.0f);
    const Shape inner = Grow(Shield(o + vec2(0.0f, 0.02f) * r, r * 0.78f), -0.02f * r);
    c.Fill(Grow(inner, 2.5f), WithAlpha(sw.dark, 0.9f));
    c.Fill(inner, Vertical(o.y - 0.6f * r, palette::kBlue.mid, o.y + 0.6f * r, palette::kBlue.dark));
    for (int i = 0; i < chevrons; ++i) {
        // Chevrons sit 0.24 r apart and are centred on 0.16 r whatever their number: one lies at
        // 0.16, two at 0.04 and 0.28, three at -0.08, 0.16 and 0.40. With none the loop is
        // skipped.
        const float y = o.y + (0.16f - 0.24f * static_cast<float>(chevrons - 1) * 0.5f + 0.24f * static_cast<float>(i)) * r;
        const Shape chevron = Stroke({vec2(o.x - 0.3f * r, y), vec2(o.x, y - 0.18f * r), vec2(o.x + 0.3f * r, y)}, 0.075f * r);
        Emboss(c, chevron, 3.0f, sw.light, 2.0f);
    }
    if (crown) {
        picture::GoldStar(c, o + vec2(0.0f, 0.02f) * r, 0.34f * r);
        // The crown's base is level with the shield's upper points, inside the rounded top edge,
        // so it overlaps the shield and has to be painted after it.
        const Shape top = Polygon({o + vec2(-0.4f, -0.62f) * r, o + vec2(-0.4f, -0.9f) * r, o + vec2(-0.2f, -0.74f) * r,
                                   o + vec2(0.0f, -0.96f) * r, o + vec2(0.2f, -0.74f) * r, o + vec2(0.4f, -0.9f) * r,
                                   o + vec2(0.4f, -0.62f) * r},
                                  0.03f * r);
        Body(c, top, palette::kGold, o.y - 0.96f * r, o.y - 0.6f * r, 4.0f);
    }
}

}  // namespace

void AddMissions(Book& book) {
    book.Add("star_filled", 72, 72, [](Canvas& c) { picture::GoldStar(c, vec2(36.0f, 35.0f), 31.0f); });
    // Same centre and radius as the filled star, so swapping one for the other does not shift it.
    // The small pair does likewise.
    book.Add("star_empty", 72, 72, [](Canvas& c) { picture::EmptyStar(c, vec2(36.0f, 35.0f), 31.0f); });
    book.Add("star_small_filled", 40, 40, [](Canvas& c) { picture::GoldStar(c, vec2(20.0f, 19.5f), 17.0f); });
    book.Add("star_small_empty", 40, 40, [](Canvas& c) { picture::EmptyStar(c, vec2(20.0f, 19.5f), 17.0f); });
    book.Add("check_mark", 64, 64, [](Canvas& c) {
        picture::Badge(c, vec2(32.0f, 30.0f), 26.0f, palette::kGreen);
        Emboss(c, symbol::Check(vec2(32.0f, 30.0f), 36.0f), 3.0f, palette::kWhite, 2.0f);
    });
    book.Add("cross_mark", 64, 64, [](Canvas& c) {
        picture::Badge(c, vec2(32.0f, 30.0f), 26.0f, palette::kRed);
        Emboss(c, symbol::Cross(vec2(32.0f, 30.0f), 34.0f), 3.0f, palette::kWhite, 2.0f);
    });

    const Swatch tiers[] = {palette::kBronze, palette::kSilver, palette::kGold};
    // Set 4 px below the canvas centre to leave room for the crown, which rises 0.96 r, about 52
    // px, above this point.
    const vec2 o(64.0f, 68.0f);
    for (int rank = 1; rank <= 10; ++rank) {
        char name[32];
        std::snprintf(name, sizeof name, "badge_rank_%02d", rank);
        const bool top = rank == 10;
        // The top rank is tested first because (10 - 1) / 3 = 3 would read past the three tiers.
        // Rank 4 gives 1, silver; rank 9 gives 2, gold.
        const Swatch sw = top ? palette::kPurple : tiers[(rank - 1) / 3];
        // Restarts in each tier: ranks 1, 4 and 7 get one chevron, ranks 3, 6 and 9 get three.
        const int chevrons = top ? 0 : (rank - 1) % 3 + 1;
        book.Add(name, 128, 128, [=](Canvas& c) { RankBadge(c, o, 54.0f, sw, chevrons, top); });
    }
    book.Add("badge_more_coming_soon", 128, 128, [o, face = &book.Display()](Canvas& c) {
        // No chevrons and no crown, which leaves the field free for the question mark.
        RankBadge(c, o, 54.0f, palette::kGrey, 0, false);
        Emboss(c, face->Text("?", o + vec2(0.0f, -2.0f), 44.0f), 4.0f);
    });
}

}  // namespace uiart
