/*
 * Builds shapes as functions that take a point and return its signed distance. Simple shapes
 * compute it directly; the combinators wrap other shapes and change either the point going in or
 * the distance coming out. Each closure holds its own copies of its inputs, so shapes can be
 * nested, stored and reused freely, and nothing is computed until a point is asked for. The cost
 * of a point therefore grows with the depth of nesting.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace uiart {

namespace {

constexpr float kPi = 3.14159265358979f;

// Clamping the projection makes points past an end measure to that end: for (0,0)-(10,0), the
// point (13, 4) gives 5. A zero-length segment counts as a single point.
float SegmentDistance(vec2 p, vec2 a, vec2 b) {
    const vec2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

// With y down, a positive angle turns clockwise on screen: (1, 0) by 90 degrees becomes (0, 1),
// which points down.
vec2 Rotate(vec2 v, float degrees) {
    const float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

Shape Circle(vec2 centre, float radius) {
    return [=](vec2 p) { return glm::length(p - centre) - radius; };
}

Shape Ellipse(vec2 centre, vec2 radii) {
    // Scaling a circle's distance by the smaller radius keeps the edge within a fraction of a
    // pixel of the true distance for the gentle ellipses we draw.
    return [=](vec2 p) {
        const vec2 q = (p - centre) / radii;
        // The ellipse equation's value is divided by its slope, which turns it into approximate
        // pixels. With radii (20, 10), a point 30 right of the centre has k = 1.5 and grad =
        // 0.075, giving 10.
        const float k = glm::length(q);
        const float grad = glm::length(q / radii);
        // At the centre the slope is zero, so the depth is given directly as the smaller radius.
        return grad > 1e-6f ? (k - 1.0f) * k / grad : -std::min(radii.x, radii.y);
    };
}

Shape RoundBox(vec2 centre, vec2 halfSize, float radius) {
    return RoundBox4(centre, halfSize, glm::vec4(radius));
}

Shape RoundBox4(vec2 centre, vec2 halfSize, glm::vec4 radii) {
    return [=](vec2 p) {
        vec2 d = p - centre;
        // Top is negative y in sprite pixels.
        float r = d.x < 0.0f ? (d.y < 0.0f ? radii.x : radii.w) : (d.y < 0.0f ? radii.y : radii.z);
        // A radius beyond half the shorter side would break the corners, so it is capped: half
        // size (50, 20) with radius 30 uses 20 and gives round ends.
        r = std::min(r, std::min(halfSize.x, halfSize.y));
        const vec2 q = glm::abs(d) - halfSize + vec2(r);
        // The first term measures outside the corner's inner box, the second is the negative depth
        // within it; at most one is non-zero.
        return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}

Shape Capsule(vec2 a, vec2 b, float radius) {
    return [=](vec2 p) { return SegmentDistance(p, a, b) - radius; };
}

Shape Polygon(std::vector<vec2> points, float round) {
    return [pts = std::move(points), round](vec2 p) {
        float best = 1e30f;
        bool inside = false;
        // `j` trails `i` by one, starting at the last point, so the closing edge needs no repeated
        // point. With no points the loop is skipped and everywhere is far outside.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const vec2 a = pts[j], b = pts[i];
            best = std::min(best, SegmentDistance(p, a, b));
            // Counts edges crossed by a ray to the right; an odd count is inside. The first test
            // also rules out level edges, which would divide by zero.
            if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
        }
        return (inside ? -best : best) - round;
    };
}

Shape Star(vec2 centre, float outer, float inner, int points, float round, float turn) {
    std::vector<vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Polygon grows the outline by `round`, so tips are pulled in first: outer 100 with round
        // 14 puts them at 86, and growing brings them back to 100.
        const float r = (i % 2 == 0) ? outer - round : inner - round * 0.5f;
        const float a = glm::radians(turn) + kPi * static_cast<float>(i) / static_cast<float>(points);
        pts.push_back(centre + vec2(std::sin(a), -std::cos(a)) * r);
    }
    return Polygon(std::move(pts), round);
}

Shape Ring(vec2 centre, float radius, float halfWidth) {
    return [=](vec2 p) { return std::abs(glm::length(p - centre) - radius) - halfWidth; };
}

Shape Stroke(std::vector<vec2> points, float halfWidth) {
    return [pts = std::move(points), halfWidth](vec2 p) {
        float best = 1e30f;
        for (std::size_t i = 1; i < pts.size(); ++i) best = std::min(best, SegmentDistance(p, pts[i - 1], pts[i]));
        // A single point has no segments, so it is drawn as a dot.
        if (pts.size() == 1) best = glm::length(p - pts[0]);
        return best - halfWidth;
    };
}

Shape Curve(vec2 a, vec2 control, vec2 b, float halfWidth, int steps) {
    std::vector<vec2> pts;
    // Zero or negative steps fall back to one, a straight line from `a` to `b`.
    const int n = std::max(1, steps);
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        pts.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * control + t * t * b);
    }
    return Stroke(std::move(pts), halfWidth);
}

Shape HalfPlane(vec2 at, vec2 normal) {
    // `normal` may have any length except zero, which cannot be normalised.
    const vec2 n = glm::normalize(normal);
    return [=](vec2 p) { return glm::dot(p - at, n); };
}

Shape Union(Shape a, Shape b) {
    return [=](vec2 p) { return std::min(a(p), b(p)); };
}

Shape Union(std::vector<Shape> shapes) {
    return [s = std::move(shapes)](vec2 p) {
        // An empty list keeps this huge distance, so it draws nothing.
        float best = 1e30f;
        for (const Shape& one : s) best = std::min(best, one(p));
        return best;
    };
}

Shape SmoothUnion(Shape a, Shape b, float k) {
    return [=](vec2 p) {
        const float da = a(p), db = b(p);
        // Blends where the two distances differ by less than `k`, which must be above zero;
        // elsewhere it is a plain union. With da = db = 2 and k = 4 the result is 1, so the joint
        // swells by a quarter of `k`.
        const float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
        return glm::mix(db, da, h) - k * h * (1.0f - h);
    };
}

Shape Intersect(Shape a, Shape b) {
    // Outside a corner the larger distance can fall short of the true one, so growing the result
    // keeps corners sharp instead of rounding them.
    return [=](vec2 p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape cut) {
    // Negating `cut` swaps its inside and outside. Cutting a shape by its own moved copy leaves a
    // crescent on the side away from the move.
    return [=](vec2 p) { return std::max(a(p), -cut(p)); };
}

Shape Grow(Shape s, float d) {
    return [=](vec2 p) { return s(p) - d; };
}

Shape Move(Shape s, vec2 by) {
    return [=](vec2 p) { return s(p - by); };
}

Shape Turn(Shape s, vec2 pivot, float degrees) {
    // The point is turned backwards, which makes the shape appear turned forwards.
    return [=](vec2 p) { return s(pivot + Rotate(p - pivot, -degrees)); };
}

Shape Scale(Shape s, vec2 pivot, float factor) {
    // Multiplying back keeps distances in pixels: a radius 5 circle doubled, sampled 14 from the
    // pivot at its centre, gives (7 - 5) * 2 = 4. `factor` must be above zero.
    return [=](vec2 p) { return s(pivot + (p - pivot) / factor) * factor; };
}

Shape Normalised(Shape s) {
    return [=](vec2 p) {
        const float e = 0.5f;
        const vec2 g((s(p + vec2(e, 0.0f)) - s(p - vec2(e, 0.0f))) / (2.0f * e), (s(p + vec2(0.0f, e)) - s(p - vec2(0.0f, e))) / (2.0f * e));
        // The slope is floored at 1, so steep fields are scaled down but shallow ones are left as
        // they are. Each call samples `s` five times, which multiplies when nested.
        return s(p) / std::max(glm::length(g), 1.0f);
    };
}

Shape MirrorX(Shape s, float axis) {
    // Points right of the axis are folded to the left, so axis + 3 reads axis - 3. Whatever `s`
    // has on the right is replaced by the mirror of its left.
    return [=](vec2 p) { return s(vec2(axis - std::abs(p.x - axis), p.y)); };
}

}  // namespace uiart
