/*
 * Builds pictograms by combining simple shapes with union, subtraction and intersection.
 * Coordinates and thicknesses are fractions of `s` measured from `c`, with y growing downward, so
 * a symbol scales and moves as a whole. Points are first placed through the two local helpers,
 * then the parts are joined, cut and, for directional symbols, turned. The result is a shape for
 * the caller to paint; nothing is drawn here and no state is shared, so calls may come in any
 * order.
 */
#include "Symbols.h"

#include <cmath>

namespace uiart::symbol {

namespace {

// Points given in units of the symbol's size about its centre.
vec2 At(vec2 c, float s, float x, float y) { return c + vec2(x, y) * s; }

// Keeps the order given, because callers list the points in sequence along a line or round an
// outline.
std::vector<vec2> Points(vec2 c, float s, std::initializer_list<vec2> unit) {
    std::vector<vec2> out;
    for (vec2 u : unit) out.push_back(c + u * s);
    return out;
}

}  // namespace

Shape Check(vec2 c, float s) { return Stroke(Points(c, s, {{-0.36f, 0.0f}, {-0.12f, 0.25f}, {0.38f, -0.28f}}), 0.12f * s); }

Shape Cross(vec2 c, float s) {
    const float k = 0.3f;
    return Union(Capsule(At(c, s, -k, -k), At(c, s, k, k), 0.12f * s), Capsule(At(c, s, k, -k), At(c, s, -k, k), 0.12f * s));
}

// Modelled pointing right and turned about `c` only after joining, so both parts move together.
// The shaft runs to x = 0.10 and the head starts at 0, an overlap that leaves no seam.
Shape Arrow(vec2 c, float s, float degrees) {
    const Shape shaft = RoundBox(At(c, s, -0.16f, 0.0f), vec2(0.26f, 0.12f) * s, 0.06f * s);
    const Shape head = Polygon(Points(c, s, {{0.0f, -0.33f}, {0.38f, 0.0f}, {0.0f, 0.33f}}), 0.05f * s);
    return Turn(Union(shaft, head), c, degrees);
}

Shape Chevron(vec2 c, float s, float degrees) {
    return Turn(Stroke(Points(c, s, {{-0.12f, -0.3f}, {0.16f, 0.0f}, {-0.12f, 0.3f}}), 0.12f * s), c, degrees);
}

// Each tooth is made at the top and turned about `c` in steps of 45 degrees, so i = 2 gives 90. A
// tooth spans y -0.46 to -0.26, its root 0.04 inside the 0.3 disc, which keeps it attached.
Shape Gear(vec2 c, float s) {
    std::vector<Shape> parts{Circle(c, 0.3f * s)};
    for (int i = 0; i < 8; ++i)
        parts.push_back(Turn(RoundBox(At(c, s, 0.0f, -0.36f), vec2(0.075f, 0.1f) * s, 0.03f * s), c, 45.0f * i));
    return Subtract(Union(parts), Circle(c, 0.13f * s));
}

Shape Pause(vec2 c, float s) {
    return Union(RoundBox(At(c, s, -0.15f, 0.0f), vec2(0.09f, 0.3f) * s, 0.06f * s),
                 RoundBox(At(c, s, 0.15f, 0.0f), vec2(0.09f, 0.3f) * s, 0.06f * s));
}

Shape Play(vec2 c, float s) { return Polygon(Points(c, s, {{-0.22f, -0.3f}, {0.34f, 0.0f}, {-0.22f, 0.3f}}), 0.06f * s); }

Shape Plus(vec2 c, float s) {
    return Union(Capsule(At(c, s, -0.3f, 0.0f), At(c, s, 0.3f, 0.0f), 0.11f * s),
                 Capsule(At(c, s, 0.0f, -0.3f), At(c, s, 0.0f, 0.3f), 0.11f * s));
}

Shape House(vec2 c, float s) {
    const Shape roof = Polygon(Points(c, s, {{-0.42f, -0.02f}, {0.0f, -0.4f}, {0.42f, -0.02f}}), 0.04f * s);
    const Shape body = RoundBox(At(c, s, 0.0f, 0.16f), vec2(0.28f, 0.24f) * s, 0.05f * s);
    // Reaches y = 0.42, just past the wall's bottom at 0.40, so the doorway is open below instead
    // of leaving a sliver.
    const Shape door = RoundBox(At(c, s, 0.0f, 0.28f), vec2(0.08f, 0.14f) * s, 0.04f * s);
    return Subtract(Union(roof, body), door);
}

Shape Person(vec2 c, float s) {
    const Shape head = Circle(At(c, s, 0.0f, -0.2f), 0.17f * s);
    // The half plane keeps what lies above y = 0.4, leaving shoulders with a flat base.
    const Shape body = Intersect(Ellipse(At(c, s, 0.0f, 0.36f), vec2(0.32f, 0.3f) * s), HalfPlane(At(c, s, 0.0f, 0.4f), {0.0f, 1.0f}));
    return Union(head, body);
}

Shape People(vec2 c, float s) {
    const Shape back = Person(At(c, s, 0.2f, -0.06f), s * 0.8f);
    const Shape front = Person(At(c, s, -0.12f, 0.04f), s * 0.95f);
    // The front figure is grown before being cut from the back one. This leaves a gap of 0.05 * s
    // between them; without it the two would merge into one silhouette.
    return Union(Subtract(back, Grow(front, 0.05f * s)), front);
}

Shape Bag(vec2 c, float s) {
    const Shape body = RoundBox4(At(c, s, 0.0f, 0.12f), vec2(0.34f, 0.28f) * s, glm::vec4(0.05f, 0.05f, 0.14f, 0.14f) * s);
    const Shape handle = Intersect(Ring(At(c, s, 0.0f, -0.16f), 0.17f * s, 0.055f * s), HalfPlane(At(c, s, 0.0f, -0.1f), {0.0f, 1.0f}));
    return Union(body, handle);
}

Shape Grid(vec2 c, float s) {
    std::vector<Shape> tiles;
    // Tiles reach 0.15 from centres at 0.2, leaving a gap of 0.1 * s: 4 pixels when `s` is 40.
    for (float y : {-0.2f, 0.2f})
        for (float x : {-0.2f, 0.2f}) tiles.push_back(RoundBox(At(c, s, x, y), vec2(0.15f) * s, 0.06f * s));
    return Union(tiles);
}

Shape Note(vec2 c, float s) {
    // Each head tilts about its own centre, so the turn does not shift it away from its stem.
    const Shape heads = Union(Turn(Ellipse(At(c, s, -0.22f, 0.26f), vec2(0.14f, 0.1f) * s), At(c, s, -0.22f, 0.26f), -20.0f),
                              Turn(Ellipse(At(c, s, 0.22f, 0.18f), vec2(0.14f, 0.1f) * s), At(c, s, 0.22f, 0.18f), -20.0f));
    const Shape stems = Union(RoundBox(At(c, s, -0.1f, -0.04f), vec2(0.04f, 0.3f) * s, 0.02f * s),
                              RoundBox(At(c, s, 0.34f, -0.12f), vec2(0.04f, 0.3f) * s, 0.02f * s));
    const Shape beam = Polygon(Points(c, s, {{-0.14f, -0.3f}, {0.38f, -0.42f}, {0.38f, -0.28f}, {-0.14f, -0.16f}}), 0.01f * s);
    return Union({heads, stems, beam});
}

Shape Speaker(vec2 c, float s) {
    const Shape box = RoundBox(At(c, s, -0.26f, 0.0f), vec2(0.1f, 0.12f) * s, 0.03f * s);
    const Shape cone = Polygon(Points(c, s, {{-0.2f, -0.12f}, {0.06f, -0.32f}, {0.06f, 0.32f}, {-0.2f, 0.12f}}), 0.03f * s);
    return Union(box, cone);
}

Shape Waves(vec2 c, float s) {
    const vec2 o = At(c, s, 0.02f, 0.0f);
    // Negative inside, like the other shapes: an offset of (10, 5) gives 5 - 9 = -4 and is kept,
    // (10, 10) gives 1 and is cut, as is everything left of `o`. The value grows faster than true
    // distance. `o` is captured by copy because the shape outlives this call.
    const Shape wedge = [o](vec2 p) {
        const vec2 d = p - o;
        return std::abs(d.y) - d.x * 0.9f;
    };
    return Intersect(Union(Ring(o, 0.17f * s, 0.045f * s), Ring(o, 0.32f * s, 0.045f * s)), wedge);
}

Shape Slash(vec2 c, float s) { return Capsule(At(c, s, -0.38f, -0.38f), At(c, s, 0.38f, 0.38f), 0.07f * s); }

Shape Lock(vec2 c, float s) {
    const Shape body = RoundBox(At(c, s, 0.0f, 0.14f), vec2(0.3f, 0.24f) * s, 0.07f * s);
    const Shape arch = Intersect(Ring(At(c, s, 0.0f, -0.12f), 0.18f * s, 0.06f * s), HalfPlane(At(c, s, 0.0f, -0.12f), {0.0f, 1.0f}));
    // Straight legs continue the half ring at its own radius, 0.18, and run down into the body,
    // whose top is at y = -0.10.
    const Shape legs = Union(RoundBox(At(c, s, -0.18f, -0.04f), vec2(0.06f, 0.1f) * s, 0.0f),
                             RoundBox(At(c, s, 0.18f, -0.04f), vec2(0.06f, 0.1f) * s, 0.0f));
    const Shape hole = Union(Circle(At(c, s, 0.0f, 0.1f), 0.07f * s), RoundBox(At(c, s, 0.0f, 0.2f), vec2(0.03f, 0.08f) * s, 0.02f * s));
    return Subtract(Union({body, arch, legs}), hole);
}

Shape Info(vec2 c, float s) {
    return Union(Circle(At(c, s, 0.0f, -0.28f), 0.09f * s), RoundBox(At(c, s, 0.0f, 0.12f), vec2(0.08f, 0.24f) * s, 0.04f * s));
}

Shape Clipboard(vec2 c, float s) {
    const Shape board = RoundBox(At(c, s, 0.0f, 0.05f), vec2(0.3f, 0.4f) * s, 0.07f * s);
    Shape lines = RoundBox(At(c, s, 0.0f, -0.08f), vec2(0.17f, 0.035f) * s, 0.03f * s);
    lines = Union(lines, RoundBox(At(c, s, 0.0f, 0.08f), vec2(0.17f, 0.035f) * s, 0.03f * s));
    // Shorter but shifted left, so it starts at x = -0.17 like the two lines above.
    lines = Union(lines, RoundBox(At(c, s, -0.05f, 0.24f), vec2(0.12f, 0.035f) * s, 0.03f * s));
    const Shape clip = RoundBox(At(c, s, 0.0f, -0.36f), vec2(0.15f, 0.07f) * s, 0.04f * s);
    return Union(Subtract(board, lines), Grow(clip, 0.02f * s));
}

Shape Bolt(vec2 c, float s) {
    return Polygon(Points(c, s, {{0.12f, -0.48f}, {-0.28f, 0.08f}, {-0.02f, 0.08f}, {-0.12f, 0.48f}, {0.28f, -0.1f}, {0.02f, -0.1f}}),
                   0.03f * s);
}

Shape Heart(vec2 c, float s) {
    // A plain union keeps the notch between the lobes sharp; only the join with the tip is
    // blended.
    const Shape lobes = Union(Circle(At(c, s, -0.18f, -0.1f), 0.21f * s), Circle(At(c, s, 0.18f, -0.1f), 0.21f * s));
    const Shape tip = Polygon(Points(c, s, {{-0.37f, -0.02f}, {0.37f, -0.02f}, {0.0f, 0.4f}}), 0.02f * s);
    return SmoothUnion(lobes, tip, 0.04f * s);
}

}  // namespace uiart::symbol
