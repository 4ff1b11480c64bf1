// The primitive builders of Mesh. Every triangle is wound clockwise seen from outside, which for
// corners p0..p3 of a face with outward normal n, "up" v and "right" u = cross(n, v) means the
// triangles (p0, p1, p2) and (p0, p2, p3) with p0 = -u-v, p1 = -u+v, p2 = +u+v, p3 = +u-v.
#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/Mesh.h"

namespace engine {

namespace {

constexpr float kTwoPi = glm::two_pi<float>();

// Appends vertices and triangles straight into a mesh's own arrays through references, so the mesh
// must outlive it. Add() returns the index that Tri() and Quad() take, and the larger pieces are
// built on these. Call Finish() last: it fills the colours and updates bounds and version.
struct Builder {
    explicit Builder(Mesh& m) : v(m.EditVertices()), n(m.EditNormals()), uv(m.EditUvs()), idx(m.EditIndices()), mesh(m) {}

    // Grows the three arrays together, so one index serves position, normal and texture
    // coordinate.
    std::uint32_t Add(const glm::vec3& p, const glm::vec3& normal, const glm::vec2& t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<std::uint32_t>(v.size() - 1);
    }
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { idx.insert(idx.end(), {a, b, c}); }
    void Quad(std::uint32_t p0, std::uint32_t p1, std::uint32_t p2, std::uint32_t p3) {
        Tri(p0, p1, p2);
        Tri(p0, p2, p3);
    }
    // Expects up to be of unit length and perpendicular to normal, since only the right vector is
    // normalised. Each face adds four vertices of its own, which keeps the edges between faces
    // hard.
    void Face(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& up, float halfRight, float halfUp) {
        // For normal -Z and up +Y the cross product is +X, so p0 is the lower left corner for a
        // viewer looking along +Z.
        const glm::vec3 u = glm::normalize(glm::cross(normal, up)) * halfRight;
        const glm::vec3 w = up * halfUp;
        const std::uint32_t p0 = Add(center - u - w, normal, {0, 0});
        const std::uint32_t p1 = Add(center - u + w, normal, {0, 1});
        const std::uint32_t p2 = Add(center + u + w, normal, {1, 1});
        const std::uint32_t p3 = Add(center + u - w, normal, {1, 0});
        Quad(p0, p1, p2, p3);
    }
    // A ring of segments + 1 vertices (the seam twice, for texture coordinates) at height y.
    std::uint32_t Ring(float y, float radius, int segments, float normalY, float vCoord) {
        const std::uint32_t first = static_cast<std::uint32_t>(v.size());
        // Horizontal part of the unit normal: normalY 0 gives 1, a purely radial normal, and 0.6
        // gives 0.8. The max() keeps a normalY rounded just past 1 from making the root NaN.
        const float horizontal = std::sqrt(std::max(0.0f, 1.0f - normalY * normalY));
        for (int k = 0; k <= segments; ++k) {
            const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(segments);
            const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
            Add({dir.x * radius, y, dir.z * radius}, glm::normalize(glm::vec3(dir.x * horizontal, normalY, dir.z * horizontal)),
                {static_cast<float>(k) / static_cast<float>(segments), vCoord});
        }
        return first;
    }
    // Joins two rings, `lower` below `upper`. Triangles that collapse at a pole are left out.
    void Band(std::uint32_t lower, std::uint32_t upper, int segments, bool lowerIsPole, bool upperIsPole) {
        for (int k = 0; k < segments; ++k) {
            // The angle grows from +X towards +Z, which is "right" for an outward normal of +X, so
            // these corners follow the p0..p3 order of a face.
            const std::uint32_t p0 = lower + k, p1 = upper + k, p2 = upper + k + 1, p3 = lower + k + 1;
            // At an upper pole p1 and p2 coincide, so the first triangle has no area; at a lower
            // pole p0 and p3 coincide and the second one goes.
            if (!upperIsPole) Tri(p0, p1, p2);
            if (!lowerIsPole) Tri(p0, p2, p3);
        }
    }
    // A flat disc at height y facing up (+Y) or down.
    void Cap(float y, float radius, int segments, bool up) {
        const glm::vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
        const std::uint32_t center = Add({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
        // The rim has its own vertices, even where a wall ring has the same positions, because its
        // normals are vertical and its texture coordinates map the disc into the unit square.
        const std::uint32_t first = static_cast<std::uint32_t>(v.size());
        for (int k = 0; k <= segments; ++k) {
            const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(segments);
            Add({std::cos(a) * radius, y, std::sin(a) * radius}, normal, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (int k = 0; k < segments; ++k) {
            // Since cross(+X, +Z) is -Y, the order center, k, k + 1 faces down; the upward disc
            // swaps the two rim corners.
            if (up) {
                Tri(center, first + k + 1, first + k);
            } else {
                Tri(center, first + k, first + k + 1);
            }
        }
    }
    void Finish() {
        // Sized after all vertices are in, so there is one colour for each.
        mesh.EditColors().assign(v.size(), glm::vec4(1.0f));
        mesh.RecalculateBounds();
        mesh.MarkChanged();
    }

    std::vector<glm::vec3>& v;
    std::vector<glm::vec3>& n;
    std::vector<glm::vec2>& uv;
    std::vector<std::uint32_t>& idx;
    Mesh& mesh;
};

}  // namespace

std::shared_ptr<Mesh> Mesh::Box(const glm::vec3& size) {
    auto mesh = std::make_shared<Mesh>("Box");
    Builder b(*mesh);
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 up(0, 1, 0), forward(0, 0, 1);
    b.Face({0, 0, -h.z}, {0, 0, -1}, up, h.x, h.y);
    b.Face({0, 0, h.z}, {0, 0, 1}, up, h.x, h.y);
    // On the X faces right runs along Z, so h.z is the half width. On the top and bottom, up runs
    // along Z and h.z moves to the last argument.
    b.Face({-h.x, 0, 0}, {-1, 0, 0}, up, h.z, h.y);
    b.Face({h.x, 0, 0}, {1, 0, 0}, up, h.z, h.y);
    b.Face({0, h.y, 0}, {0, 1, 0}, forward, h.x, h.z);
    // The negated up vector keeps right at +X, as on the top face.
    b.Face({0, -h.y, 0}, {0, -1, 0}, -forward, h.x, h.z);
    b.Finish();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane(const glm::vec2& size, int segments) {
    auto mesh = std::make_shared<Mesh>("Plane");
    Builder b(*mesh);
    const int s = std::clamp(segments, 1, 256);
    const glm::vec3 normal(0, 1, 0);
    for (int j = 0; j <= s; ++j) {
        for (int i = 0; i <= s; ++i) {
            const float fu = static_cast<float>(i) / static_cast<float>(s);
            const float fv = static_cast<float>(j) / static_cast<float>(s);
            b.Add({(fu - 0.5f) * size.x, 0.0f, (fv - 0.5f) * size.y}, normal, {fu, fv});
        }
    }
    // Each row holds s + 1 vertices: with s = 2, at(1, 2) is 2 * 3 + 1 = 7, out of 0..8.
    const auto at = [s](int i, int j) { return static_cast<std::uint32_t>(j * (s + 1) + i); };
    for (int j = 0; j < s; ++j) {
        for (int i = 0; i < s; ++i) b.Quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
    }
    b.Finish();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad(const glm::vec2& size) {
    auto mesh = std::make_shared<Mesh>("Quad");
    Builder b(*mesh);
    b.Face({0, 0, 0}, {0, 0, -1}, {0, 1, 0}, size.x * 0.5f, size.y * 0.5f);
    b.Finish();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>("Cylinder");
    Builder b(*mesh);
    const int s = std::clamp(segments, 3, 256);
    const float h = height * 0.5f;
    const std::uint32_t lower = b.Ring(-h, radius, s, 0.0f, 0.0f);
    const std::uint32_t upper = b.Ring(h, radius, s, 0.0f, 1.0f);
    b.Band(lower, upper, s, false, false);
    b.Cap(h, radius, s, true);
    b.Cap(-h, radius, s, false);
    b.Finish();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    auto mesh = std::make_shared<Mesh>("Sphere");
    Builder b(*mesh);
    const int s = std::clamp(segments, 3, 256);
    const int r = std::clamp(rings, 2, 256);
    std::uint32_t previous = 0;
    for (int i = 0; i <= r; ++i) {
        // Latitude climbs from the bottom pole to the top one: with r = 4 the rings lie at -90,
        // -45, 0, 45 and 90 degrees.
        const float phi = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / static_cast<float>(r);
        const std::uint32_t ring = b.Ring(std::sin(phi) * radius, std::cos(phi) * radius, s, std::sin(phi),
                                          static_cast<float>(i) / static_cast<float>(r));
        // The first ring has nothing below it to join. With 16 segments and 12 rings, the two pole
        // bands give 16 triangles each and the other ten 32, 352 in all.
        if (i > 0) b.Band(previous, ring, s, i == 1, i == r);
        previous = ring;
    }
    b.Finish();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments, int rings) {
    auto mesh = std::make_shared<Mesh>("Capsule");
    Builder b(*mesh);
    const int s = std::clamp(segments, 3, 256);
    const int r = std::clamp(rings, 1, 128);
    // Never negative: radius 0.5 and height 2 give 0.5, while height 0.6 gives 0, which leaves a
    // sphere of height 1.
    const float half = std::max(height * 0.5f, radius) - radius;  // half the straight part
    const float total = 2.0f * (half + radius);
    std::uint32_t previous = 0;
    int row = 0;
    // Each hemisphere emits its own equator ring, 2 * (r + 1) rings in all. The band joining the
    // two equators is the straight wall.
    for (int hemi = 0; hemi < 2; ++hemi) {
        for (int i = 0; i <= r; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(r);
            const float phi = hemi == 0 ? -glm::half_pi<float>() * (1.0f - t) : glm::half_pi<float>() * t;
            const float y = std::sin(phi) * radius + (hemi == 0 ? -half : half);
            // The vertical texture coordinate follows height, not angle: with radius 0.5 and
            // height 2, the equators at -0.5 and 0.5 get 0.25 and 0.75.
            const std::uint32_t ring = b.Ring(y, std::cos(phi) * radius, s, std::sin(phi), y / total + 0.5f);
            // row keeps counting across both hemispheres, so the upper one's first ring still
            // joins the lower one's last, and only row 1 counts as touching the bottom pole.
            if (row > 0) b.Band(previous, ring, s, row == 1, hemi == 1 && i == r);
            previous = ring;
            ++row;
        }
    }
    b.Finish();
    return mesh;
}

}  // namespace engine
