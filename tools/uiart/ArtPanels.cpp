// Frames that hold a screen's content: panels, the message box, ribbons, tabs and list rows.
// All stretch as 9-slice, so one small picture frames any size.
#include "Book.h"
#include "Style.h"

namespace uiart {

namespace {

// A framed panel: a coloured rim round a light inner card, which is recessed by a shade at
// its top edge.
void Frame(Canvas& c, vec2 centre, vec2 half, float radius, const Swatch& rim, float inset, Color cardTop, Color cardBottom) {
    const Shape outer = RoundBox(centre, half, radius);
    CastShadow(c, Move(outer, vec2(0.0f, 4.0f)), vec2(0.0f, 6.0f), 8.0f);
    // Outlines the face together with its copy 6 px lower, so the ink runs round the panel and its
    // lip as one body.
    Outline(c, Move(Union(outer, Move(outer, vec2(0.0f, 6.0f))), vec2(0.0f, 0.0f)), 5.0f);
    // The face is painted over this next and leaves just the lowest 6 px in view as a darker lip.
    c.Fill(Move(outer, vec2(0.0f, 6.0f)), rim.dark);
    c.Fill(outer, Vertical(centre.y - half.y, rim.light, centre.y + half.y, rim.mid));
    c.FillInside(Subtract(outer, Move(outer, vec2(0.0f, 3.0f))), outer, Flat(WithAlpha(palette::kWhite, 0.55f)));
    // The inset must stay below half the panel's size, and 0.6 of it below the outer radius, or
    // the card's size or corner would turn negative. With radius 40 and inset 16 the card's corner
    // is 30.4.
    const Shape card = RoundBox(centre, half - vec2(inset), radius - inset * 0.6f);
    c.Fill(Grow(card, 3.0f), WithAlpha(rim.dark, 0.75f));
    c.Fill(card, Vertical(centre.y - half.y + inset, cardTop, centre.y + half.y - inset, cardBottom));
    c.Fill(Subtract(card, Move(card, vec2(0.0f, 6.0f))), WithAlpha(palette::kInk, 0.16f));
}

void AddPanelFrames(Book& book) {
    // The bottom border is 6 px deeper than the top to take in the lip. The card's corners end at
    // about x 56, inside the 64 px border, so rim and card both keep their curves while the middle
    // 32 columns stretch.
    book.AddSliced("panel", 160, 160, {64, 70, 64, 64}, [](Canvas& c) {
        Frame(c, vec2(80.0f, 76.0f), vec2(70.0f, 66.0f), 40.0f, palette::kBlue, 16.0f, palette::kPaper, palette::kWhite);
    });
    book.AddSliced("panel_purple", 160, 160, {64, 70, 64, 64}, [](Canvas& c) {
        // Same geometry and borders as "panel", so the two can replace each other without moving
        // the content.
        Frame(c, vec2(80.0f, 76.0f), vec2(70.0f, 66.0f), 40.0f, palette::kPurple, 16.0f, palette::kCream, palette::kWhite);
    });
    book.AddSliced("panel_inner", 120, 120, {36, 36, 36, 36}, [](Canvas& c) {
        // No outline or lip here, just a faint grown rim. The corners end 32 px in, inside the 36
        // px borders.
        const Shape card = RoundBox(vec2(60.0f), vec2(54.0f), 26.0f);
        c.Fill(Grow(card, 3.0f), Hex(0x1d5bb8, 0.35f));
        c.Fill(card, Vertical(6.0f, Hex(0xdcecff), 114.0f, Hex(0xf4f9ff)));
        c.Fill(Subtract(card, Move(card, vec2(0.0f, 5.0f))), WithAlpha(palette::kInk, 0.18f));
    });
    // The message box: a coloured header band over the text card, the band's height kept by the
    // top border.
    book.AddSliced("message_box", 300, 300, {64, 70, 64, 136}, [](Canvas& c) {
        // The box spans y 10 to 282, and its lip reaches 288 on the 300 px canvas.
        const vec2 centre(150.0f, 146.0f), half(140.0f, 136.0f);
        const Shape outer = RoundBox(centre, half, 44.0f);
        CastShadow(c, outer, vec2(0.0f, 10.0f), 10.0f);
        Outline(c, Union(outer, Move(outer, vec2(0.0f, 6.0f))), 5.0f);
        c.Fill(Move(outer, vec2(0.0f, 6.0f)), palette::kPurple.dark);
        c.Fill(outer, Vertical(10.0f, palette::kPurple.light, 282.0f, palette::kPurple.mid));
        c.FillInside(Subtract(outer, Move(outer, vec2(0.0f, 3.0f))), outer, Flat(WithAlpha(palette::kWhite, 0.55f)));
        // Glosses the header band alone: it ends at y 96, clear of the card that starts at 116.
        Gloss(c, RoundBox(vec2(150.0f, 56.0f), vec2(126.0f, 40.0f), 32.0f), 16.0f, 96.0f, 0.35f);
        const Shape card = RoundBox(vec2(150.0f, 190.0f), vec2(122.0f, 74.0f), 28.0f);
        c.Fill(Grow(card, 3.0f), WithAlpha(palette::kPurple.dark, 0.8f));
        c.Fill(card, Vertical(116.0f, palette::kCream, 264.0f, palette::kWhite));
        c.Fill(Subtract(card, Move(card, vec2(0.0f, 6.0f))), WithAlpha(palette::kInk, 0.16f));
    });
    book.AddSliced("panel_header", 240, 96, {48, 40, 48, 40}, [](Canvas& c) {
        RaisedBox(c, vec2(120.0f, 40.0f), vec2(110.0f, 30.0f), 26.0f, palette::kOrange, 7.0f, 5.0f);
    });
}

void AddRibbon(Book& book) {
    // A banner whose folded tails stay as drawn while its middle stretches.
    book.AddSliced("ribbon", 360, 120, {96, 44, 96, 44}, [](Canvas& c) {
        const Swatch sw = palette::kRed;
        for (float side : {-1.0f, 1.0f}) {
            // side mirrors the drawing: the tails centre on x 30 and x 330. On the right the ends
            // lie at x 354 with the notch cut back to 336. The tails and the band's corners fit
            // within the 96 px side borders.
            const float x = 180.0f + side * 150.0f;
            const Shape tail = Polygon({{x - side * 44.0f, 40.0f}, {x + side * 24.0f, 40.0f}, {x + side * 6.0f, 68.0f},
                                        {x + side * 24.0f, 96.0f}, {x - side * 44.0f, 96.0f}},
                                       3.0f);
            Outline(c, tail, 5.0f);
            c.Fill(tail, sw.dark);
            // The small triangle runs from the tail's inner edge to the band's end, x 286 to 310
            // on the right. The band covers it down to y 90, so it shows as a dark sliver below,
            // where the cloth turns back.
            const Shape fold = Polygon({{x - side * 44.0f, 84.0f}, {x - side * 20.0f, 96.0f}, {x - side * 44.0f, 96.0f}}, 0.0f);
            c.Fill(fold, Shade(sw.dark, -0.35f));
        }
        // Painted after both tails so that it hides their inner ends.
        const Shape band = RoundBox(vec2(180.0f, 56.0f), vec2(130.0f, 34.0f), 10.0f);
        CastShadow(c, band, vec2(0.0f, 6.0f), 6.0f);
        Body(c, band, sw, 22.0f, 90.0f, 5.0f);
    });
}

void AddTabs(Book& book) {
    // Tabs sit on the top edge of a panel: rounded above, square below so they join it.
    const glm::vec4 corners(26.0f, 26.0f, 0.0f, 0.0f);
    book.AddSliced("tab_on", 180, 84, {36, 12, 36, 40}, [=](Canvas& c) {
        // The tab reaches y 84, the canvas's own bottom, so the outline below it is cropped and no
        // ink line parts the tab from the panel.
        const Shape tab = RoundBox4(vec2(90.0f, 46.0f), vec2(80.0f, 38.0f), corners);
        Outline(c, tab, 5.0f);
        c.Fill(tab, Vertical(8.0f, palette::kPaper, 84.0f, palette::kWhite));
        Gloss(c, tab, 8.0f, 84.0f, 0.4f);
    });
    book.AddSliced("tab_off", 180, 84, {36, 12, 36, 40}, [=](Canvas& c) {
        // Starts 12 px lower and is 4 px narrower on each side than the active tab, so it looks
        // set back. Canvas and borders are the same, so switching state does not move the layout.
        const Shape tab = RoundBox4(vec2(90.0f, 52.0f), vec2(76.0f, 32.0f), corners);
        Outline(c, tab, 5.0f);
        c.Fill(tab, Vertical(20.0f, palette::kBlue.mid, 84.0f, palette::kBlue.dark));
        c.Fill(Subtract(tab, Move(tab, vec2(0.0f, 3.0f))), WithAlpha(palette::kWhite, 0.35f));
    });
}

void AddRows(Book& book) {
    // The corners end 30 px in, inside the 40 px borders, and 16 rows are left to stretch.
    book.AddSliced("row", 160, 96, {40, 40, 40, 40}, [](Canvas& c) {
        const Shape row = RoundBox(vec2(80.0f, 46.0f), vec2(74.0f, 40.0f), 24.0f);
        CastShadow(c, row, vec2(0.0f, 3.0f), 3.0f, Hex(0x1d5bb8, 0.3f));
        Outline(c, row, 3.5f, Hex(0x9cc0e8));
        c.Fill(row, Vertical(6.0f, palette::kWhite, 86.0f, Hex(0xe8f2ff)));
    });
    book.AddSliced("row_highlight", 160, 96, {40, 40, 40, 40}, [](Canvas& c) {
        // Must match the plain row's box, or a row would jump when it is highlighted.
        const Shape row = RoundBox(vec2(80.0f, 46.0f), vec2(74.0f, 40.0f), 24.0f);
        CastShadow(c, row, vec2(0.0f, 3.0f), 3.0f, Hex(0xc9800c, 0.35f));
        Outline(c, row, 3.5f, Hex(0xe0a020));
        c.Fill(row, Vertical(6.0f, Hex(0xfffbe0), 86.0f, Hex(0xffe58a)));
    });
    book.AddSliced("divider", 64, 12, {8, 4, 8, 4}, [](Canvas& c) {
        c.Fill(Capsule(vec2(6.0f, 5.0f), vec2(58.0f, 5.0f), 2.0f), Hex(0x9cc0e8));
        // The light line just under the darker one makes the divider look engraved. The 8 px side
        // borders keep the round ends from stretching.
        c.Fill(Capsule(vec2(6.0f, 8.0f), vec2(58.0f, 8.0f), 1.2f), WithAlpha(palette::kWhite, 0.9f));
    });
}

}  // namespace

// Add a new kind of frame as its own function and call it from here, since the helpers cannot be
// reached from other files.
void AddPanels(Book& book) {
    AddPanelFrames(book);
    AddRibbon(book);
    AddTabs(book);
    AddRows(book);
}

}  // namespace uiart
