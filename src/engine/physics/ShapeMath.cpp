/*
 * Stateless geometry on plain vectors: entry tests for rays against boxes, balls, capsules and
 * triangles, and closest-point functions for boxes, segments and triangles. RayCapsule builds on
 * the others, using ClosestOnSegment to reject origins inside it and RaySphere for its rounded
 * ends. The tests that fill a Hit write it only when they return true.
 */
#include "engine/physics/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::shapes {

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();

// The fallback covers vectors too short to give a direction, such as the offset from the centre of
// a ball of radius 0.
glm::vec3 UnitOr(const glm::vec3& v, const glm::vec3& fallback) {
    const float len = glm::length(v);
    return len > 1e-20f ? v / len : fallback;
}
}  // namespace

// Clips the ray against the box's three pairs of parallel planes and keeps the latest entry and
// the earliest exit. For half sizes of 1 around the origin and a ray from (-3, 0, 0) along +X, the
// X planes give 2 and 4, so the hit is at 2 with normal -X.
bool RayBox(const glm::vec3& origin, const glm::vec3& dir, const OrientedBox& box, Hit& hit) {
    const glm::vec3 p = origin - box.center;
    float enter = -kInf;
    float exit = kInf;
    glm::vec3 normal(0.0f);
    for (int i = 0; i < 3; ++i) {
        const float e = glm::dot(box.axes[i], p);
        const float f = glm::dot(box.axes[i], dir);
        const float h = box.half[i];
        // Parallel to this pair of planes: the ray either misses outright or is not limited by
        // them, and dividing by f would blow up.
        if (std::fabs(f) < 1e-12f) {
            if (e < -h || e > h) return false;
            continue;
        }
        float tNear = (-h - e) / f;
        float tFar = (h - e) / f;
        if (tNear > tFar) std::swap(tNear, tFar);
        if (tNear > enter) {
            enter = tNear;
            normal = f > 0.0f ? -box.axes[i] : box.axes[i];
        }
        exit = std::min(exit, tFar);
        if (enter > exit) return false;
    }
    // Starting inside: the ray leaves the box and has no entry point.
    if (exit < 0.0f || enter < 0.0f) return false;
    // Adding 0.0f turns a negative zero into plain zero, as when a ray starts on the +X face and
    // heads along -X.
    hit = {enter + 0.0f, normal};
    return true;
}

bool RaySphere(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& center, float radius, Hit& hit) {
    const glm::vec3 m = origin - center;
    const float b = glm::dot(m, dir);
    const float c = glm::dot(m, m) - radius * radius;
    // c is negative when the origin is inside the ball, and b is positive when the ray heads away
    // from the centre. From (-3, 0, 0) along +X to a unit ball at the origin, b is -3, c is 8 and
    // disc is 1, so t is 2.
    if (c < 0.0f || b > 0.0f) return false;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    // Rounding can put a start on the surface slightly below 0, hence the clamp.
    const float t = std::max(0.0f, -b - std::sqrt(disc));
    hit = {t, UnitOr(m + dir * t, -dir)};
    return true;
}

bool RayCapsule(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& a, const glm::vec3& b,
                float radius, Hit& hit) {
    const glm::vec3 toAxis = origin - ClosestOnSegment(origin, a, b);
    if (glm::dot(toAxis, toAxis) < radius * radius) return false;
    // The capsule is the union of its side and its two end balls: the entry is the earliest of theirs.
    bool found = false;
    const glm::vec3 seg = b - a;
    const float length = glm::length(seg);
    if (length > 1e-6f) {
        const glm::vec3 u = seg / length;
        const glm::vec3 m = origin - a;
        const float md = glm::dot(m, u);
        const float dd = glm::dot(dir, u);
        const glm::vec3 mPerp = m - u * md;
        // With the parts along the axis removed, the side becomes a circle, and the hit solves a
        // quadratic in t. For a segment from (0, 0, 0) to (0, 2, 0), radius 0.5 and a ray from
        // (-3, 1, 0) along +X, qa is 1, qb is -3 and qc is 8.75, so t is 2.5 and `along` is 1,
        // within the side.
        const glm::vec3 dPerp = dir - u * dd;
        const float qa = glm::dot(dPerp, dPerp);
        const float qb = glm::dot(mPerp, dPerp);
        const float qc = glm::dot(mPerp, mPerp) - radius * radius;
        const float disc = qb * qb - qa * qc;
        // A ray parallel to the axis has qa near 0 and can only enter through an end ball.
        if (qa > 1e-12f && disc >= 0.0f) {
            const float t = (-qb - std::sqrt(disc)) / qa;
            const float along = md + dd * t;
            if (t >= 0.0f && along >= 0.0f && along <= length) {
                hit = {t, UnitOr(mPerp + dPerp * t, -dir)};
                found = true;
            }
        }
    }
    for (const glm::vec3* end : {&a, &b}) {
        Hit cap{};
        if (RaySphere(origin, dir, *end, radius, cap) && (!found || cap.distance < hit.distance)) {
            hit = cap;
            found = true;
        }
    }
    return found;
}

bool RayTriangleFront(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& a, const glm::vec3& b,
                      const glm::vec3& c, float& t) {
    const glm::vec3 e1 = b - a;
    const glm::vec3 e2 = c - a;
    const glm::vec3 p = glm::cross(dir, e2);
    // Positive when the ray runs against the front normal, that is, enters through the front.
    const float det = glm::dot(e1, p);
    // Written as a negation so that NaN is refused along with edge-on rays and back faces.
    if (!(det > 0.0f)) return false;
    const glm::vec3 s = origin - a;
    // u and v are the weights of b and c at the crossing point; inside the triangle neither is
    // negative and their sum is at most 1.
    const float u = glm::dot(s, p) / det;
    if (u < 0.0f || u > 1.0f) return false;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(dir, q) / det;
    if (v < 0.0f || u + v > 1.0f) return false;
    // `t` is written even when it is negative and the result is false, so callers must check the
    // result first.
    t = glm::dot(e2, q) / det;
    return t >= 0.0f;
}

glm::vec3 ClosestOnBox(const glm::vec3& p, const OrientedBox& box) {
    const glm::vec3 d = p - box.center;
    glm::vec3 q = box.center;
    for (int i = 0; i < 3; ++i) {
        // Clamping the offset along each axis leaves a point inside the box where it is. With half
        // sizes of 1, (3, 0.5, 0) becomes (1, 0.5, 0).
        q += box.axes[i] * std::clamp(glm::dot(d, box.axes[i]), -box.half[i], box.half[i]);
    }
    return q;
}

glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Both ends coincide, and the division below would be 0 by 0.
    if (len2 <= 0.0f) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// By the regions of the triangle's plane around its corners and edges.
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // d1 to d6 project the point, seen from each corner, onto the edges ab and ac. Corners are
    // tried first, then edges, then the inside; va, vb and vc are the unscaled weights of a, b and
    // c, and one that is not positive points to the opposite edge.
    const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 is the squared length of ab, so the quotient is the fraction along it: 1 and -3 give
    // 0.25.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denom = va + vb + vc;
    // Weights that sum to zero or NaN cannot be scaled, so corner a is the answer.
    if (!(std::fabs(denom) > 0.0f)) return a;
    return a + ab * (vb / denom) + ac * (vc / denom);
}

}  // namespace engine::shapes
