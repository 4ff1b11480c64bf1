/*
 * Builds the vertices, texture coordinates and indices that cover a sprite's rectangle: stretched,
 * sliced, tiled or partly filled. Each builder splits a UISpriteShape into pieces and appends them
 * to the caller's UIGeometry, so several shapes can gather there until Clear. A clip must be set
 * before quads are added, since each is cut as it arrives, and Clear removes the clip too.
 */
#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UIGeometry::Clear() {
    vertices.clear();
    uvs.clear();
    indices.clear();
    clip.reset();
}

void UIGeometry::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) {
    if (clip) {
        const glm::vec2 lo(clip->x, clip->y), hi(clip->XMax(), clip->YMax());
        const glm::vec2 cutMin = glm::max(min, lo), cutMax = glm::min(max, hi);
        if (cutMin.x >= cutMax.x || cutMin.y >= cutMax.y) return;
        const glm::vec2 span = max - min;
        // How far a point lies across the uncut quad: with x from 0 to 10 and a clip starting at
        // 4, the share is 0.4, so texture coordinates 0..1 now start at 0.4.
        const auto share = [&](glm::vec2 p) { return glm::vec2(span.x > 0 ? (p.x - min.x) / span.x : 0.0f, span.y > 0 ? (p.y - min.y) / span.y : 0.0f); };
        const glm::vec2 uvSpan = uvMax - uvMin;
        // Both ends are worked out before min is overwritten below, because share reads it by
        // reference.
        const glm::vec2 newUvMin = uvMin + uvSpan * share(cutMin), newUvMax = uvMin + uvSpan * share(cutMax);
        min = cutMin;
        max = cutMax;
        uvMin = newUvMin;
        uvMax = newUvMax;
    }
    // Indices count from the vertices already present, so earlier shapes stay intact.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.emplace_back(min.x, min.y, 0.0f);
    vertices.emplace_back(min.x, max.y, 0.0f);
    vertices.emplace_back(max.x, max.y, 0.0f);
    vertices.emplace_back(max.x, min.y, 0.0f);
    uvs.emplace_back(uvMin.x, uvMin.y);
    uvs.emplace_back(uvMin.x, uvMax.y);
    uvs.emplace_back(uvMax.x, uvMax.y);
    uvs.emplace_back(uvMax.x, uvMin.y);
    // Clockwise seen by a camera looking along +Z: the front faces it.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

void UIGeometry::AddTriangle(const glm::vec2 (&corners)[3], const glm::vec2 (&uv)[3]) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 3; ++i) {
        vertices.emplace_back(corners[i], 0.0f);
        uvs.push_back(uv[i]);
        indices.push_back(base + static_cast<std::uint32_t>(i));
    }
}

namespace {

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

// The texture coordinate of a point of the rectangle, the picture stretched over it.
glm::vec2 UvAt(const UISpriteShape& s, glm::vec2 p) {
    const glm::vec2 size(s.rect.width, s.rect.height);
    const glm::vec2 t((size.x > 0 ? (p.x - s.rect.x) / size.x : 0.0f), (size.y > 0 ? (p.y - s.rect.y) / size.y : 0.0f));
    return Lerp(s.uvMin, s.uvMax, t);
}

// Where a ray from the middle at `degrees` (clockwise from straight up) leaves the rectangle.
glm::vec2 EdgePoint(const Rect& r, float degrees) {
    const float a = glm::radians(degrees);
    // Sine goes to x and cosine to y because the angle starts at straight up: 90 degrees gives (1,
    // 0), to the right.
    const glm::vec2 dir(std::sin(a), std::cos(a));
    const glm::vec2 half(r.width * 0.5f, r.height * 0.5f);
    float t = 1e30f;
    // t ends as the distance to the nearer of the side and the top or bottom edge. A direction
    // almost parallel to an edge skips it, avoiding a division by nearly zero.
    if (std::abs(dir.x) > 1e-6f) t = std::min(t, half.x / std::abs(dir.x));
    if (std::abs(dir.y) > 1e-6f) t = std::min(t, half.y / std::abs(dir.y));
    return r.Center() + dir * t;
}

// Draws the swept share as a fan of triangles around the middle, split at each corner the sweep
// passes. In a square the stops are 45, 135, 225 and 315 degrees; an amount of 0.25 sweeps 90,
// giving slices 0..45 and 45..90.
void BuildRadial(UIGeometry& g, const UISpriteShape& s, float amount, bool invert) {
    if (s.rect.width <= 0.0f || s.rect.height <= 0.0f) return;
    const glm::vec2 c = s.rect.Center();
    const glm::vec2 half(s.rect.width * 0.5f, s.rect.height * 0.5f);
    // The corners' angles, so each triangle of the fan runs along one edge only.
    const float corner = glm::degrees(std::atan2(half.x, half.y));
    const float stops[] = {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner};
    const float sweep = amount * 360.0f;
    const float sign = invert ? -1.0f : 1.0f;
    float from = 0.0f;
    const auto addSlice = [&](float to) {
        const glm::vec2 a = EdgePoint(s.rect, sign * from), b = EdgePoint(s.rect, sign * to);
        g.AddTriangle({c, a, b}, {UvAt(s, c), UvAt(s, a), UvAt(s, b)});
        from = to;
    };
    for (float stop : stops) {
        // A stop equal to the sweep is left to the last slice, so no empty triangle follows it.
        if (stop >= sweep) break;
        addSlice(stop);
    }
    if (sweep > from) addSlice(sweep);
}

}  // namespace

void BuildSimple(UIGeometry& g, const UISpriteShape& s) {
    g.AddQuad({s.rect.x, s.rect.y}, {s.rect.XMax(), s.rect.YMax()}, s.uvMin, s.uvMax);
}

void BuildSliced(UIGeometry& g, const UISpriteShape& s) {
    // Without a picture size, border pixels cannot be turned into texture coordinates.
    if (s.pictureSize.x <= 0.0f || s.pictureSize.y <= 0.0f) return BuildSimple(g, s);
    // Borders shrink together when the rectangle is narrower (or lower) than both of them.
    glm::vec4 b = s.border;
    const float wide = b.x + b.z, tall = b.y + b.w;
    // Borders of 64 and 64 in a width of 96 are scaled by 96 / 128 to 48 each, which leaves no
    // middle column.
    if (wide > s.rect.width && wide > 0.0f) b.x *= s.rect.width / wide, b.z *= s.rect.width / wide;
    if (tall > s.rect.height && tall > 0.0f) b.y *= s.rect.height / tall, b.w *= s.rect.height / tall;
    const float xs[4] = {s.rect.x, s.rect.x + b.x, s.rect.XMax() - b.z, s.rect.XMax()};
    const float ys[4] = {s.rect.y, s.rect.y + b.y, s.rect.YMax() - b.w, s.rect.YMax()};
    const glm::vec2 uvSize = s.uvMax - s.uvMin;
    const glm::vec2 perPixel = uvSize / s.pictureSize;
    // These use the full border, not the shrunk one, so a squeezed corner still shows its whole
    // picture.
    const float us[4] = {s.uvMin.x, s.uvMin.x + s.border.x * perPixel.x, s.uvMax.x - s.border.z * perPixel.x, s.uvMax.x};
    const float vs[4] = {s.uvMin.y, s.uvMin.y + s.border.y * perPixel.y, s.uvMax.y - s.border.w * perPixel.y, s.uvMax.y};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Skips columns and rows with no extent, such as those of a zero border.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            g.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
    }
}

void BuildTiled(UIGeometry& g, const UISpriteShape& s) {
    glm::vec2 tile = s.pictureSize;
    if (tile.x <= 0.0f || tile.y <= 0.0f || s.rect.width <= 0.0f || s.rect.height <= 0.0f) return BuildSimple(g, s);
    const float count = std::ceil(s.rect.width / tile.x) * std::ceil(s.rect.height / tile.y);
    // The count falls with the square of the tile size, hence the root. Tiles of 10 in 1000 x 1000
    // would need 10000; they grow by about 3.128 to 31.28, which gives 32 x 32 = 1024.
    if (count > static_cast<float>(kMaxTiles)) tile *= std::sqrt(count / static_cast<float>(kMaxTiles)) * 1.001f;
    for (float y = s.rect.y; y < s.rect.YMax(); y += tile.y) {
        for (float x = s.rect.x; x < s.rect.XMax(); x += tile.x) {
            const glm::vec2 max(std::min(x + tile.x, s.rect.XMax()), std::min(y + tile.y, s.rect.YMax()));
            // A cut tile shows only its share of the picture: with tiles of 10 in a width of 25,
            // the last column is 5 wide and shows the left half.
            const glm::vec2 share = (max - glm::vec2(x, y)) / tile;
            g.AddQuad({x, y}, max, s.uvMin, Lerp(s.uvMin, s.uvMax, share));
        }
    }
}

void BuildFilled(UIGeometry& g, const UISpriteShape& s, UIFillMethod method, float amount, bool invert) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (method == UIFillMethod::Radial) return BuildRadial(g, s, amount, invert);
    glm::vec2 min(s.rect.x, s.rect.y), max(s.rect.XMax(), s.rect.YMax());
    const int axis = method == UIFillMethod::Horizontal ? 0 : 1;
    const float length = (max[axis] - min[axis]) * amount;
    if (invert) {
        // For x from 0 to 100 and an amount of 0.3, the normal fill covers 0..30 and the inverted
        // one 70..100.
        min[axis] = max[axis] - length;
    } else {
        max[axis] = min[axis] + length;
    }
    // Texture coordinates come from the whole rectangle, so the picture is uncovered gradually
    // rather than squeezed into the filled part.
    g.AddQuad(min, max, UvAt(s, min), UvAt(s, max));
}

}  // namespace engine
