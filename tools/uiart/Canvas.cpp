/*
 * Rasterises shapes, given as functions returning a signed distance that is negative inside, into
 * premultiplied float pixels. Fill and Soft visit the pixels near a shape through ForEachPixel,
 * turn distance into coverage and lay the colour down with Blend. Later calls cover earlier ones,
 * so the order of calls is the order of layers. Bytes converts the result to straight colour at
 * the end.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace uiart {

namespace {

// Sample offsets inside a pixel for the 2 x 2 grid.
constexpr float kSub[2] = {-0.25f, 0.25f};
// A sample a quarter pixel wide: its coverage ramps over half a pixel of distance.
float SampleCoverage(float d) { return std::clamp(0.5f - d * 2.0f, 0.0f, 1.0f); }

// Eases between 0 and 1 with no slope at either end: 0.25 gives about 0.16, 0.5 stays 0.5.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

Color Hex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Color Shade(Color c, float t) {
    const glm::vec3 target = t > 0.0f ? glm::vec3(1.0f) : glm::vec3(0.0f);
    return Color(glm::mix(glm::vec3(c), target, std::abs(t)), c.a);
}

Paint Flat(Color c) {
    return [=](vec2) { return c; };
}

// `y0` and `y1` must differ, as their difference is the divisor.
Paint Vertical(float y0, Color top, float y1, Color bottom) {
    return [=](vec2 p) { return glm::mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

Paint Linear(vec2 from, Color a, vec2 to, Color b) {
    const vec2 axis = to - from;
    // The lower bound keeps the division defined when both points coincide; the paint is then `a`
    // everywhere.
    const float len2 = std::max(glm::dot(axis, axis), 1e-6f);
    return [=](vec2 p) { return glm::mix(a, b, std::clamp(glm::dot(p - from, axis) / len2, 0.0f, 1.0f)); };
}

Paint Radial(vec2 centre, float radius, Color inner, Color outer) {
    return [=](vec2 p) { return glm::mix(inner, outer, std::clamp(glm::length(p - centre) / radius, 0.0f, 1.0f)); };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, glm::vec4(0.0f)) {}

// Lays a straight colour over the premultiplied pixel. Half-transparent white over opaque black
// gives 0.5 grey with alpha 1. There is no bounds check, so x and y must lie on the canvas, as
// ForEachPixel ensures.
void Canvas::Blend(int x, int y, Color straight, float coverage) {
    const float a = std::clamp(straight.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    glm::vec4& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
    dst = glm::vec4(glm::vec3(straight) * a, a) + dst * (1.0f - a);
}

template <class Fn>
void Canvas::ForEachPixel(const Shape& shape, float reach, Fn&& fn) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_;) {
            const vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float d = shape(centre);
            // With d = 11 and reach = 1 the step is 8 pixels. It is at least 1, so the row always
            // advances.
            if (d > reach) {
                // Nothing of the shape lies nearer than d, so the next pixels in the row
                // within that distance are outside too (with a margin for shapes whose distance is only
                // an estimate).
                x += std::max(1, static_cast<int>((d - reach) * 0.8f));
                continue;
            }
            fn(x, y, centre, d);
            ++x;
        }
    }
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    // Samples lie about 0.35 pixels from the centre and fade out 0.25 beyond the edge, so a reach
    // of 1 misses none. Deeper than 1 inside, all four would be full and are not evaluated.
    ForEachPixel(shape, 1.0f, [&](int x, int y, vec2 centre, float d) {
        float coverage = 1.0f;
        if (d > -1.0f) {
            coverage = 0.0f;
            for (float sy : kSub)
                for (float sx : kSub) coverage += SampleCoverage(shape(centre + vec2(sx, sy)));
            coverage *= 0.25f;
        }
        // The paint is read once, at the pixel's centre; only the coverage is supersampled.
        Blend(x, y, paint(centre), coverage);
    });
}

void Canvas::Soft(const Shape& shape, Color color, float softness) {
    const float s = std::max(softness, 0.5f);
    // Coverage is 1 at s inside the edge, 0.5 on it and 0 at s outside, which is why s is also the
    // reach.
    ForEachPixel(shape, s, [&](int x, int y, vec2, float d) { Blend(x, y, color, Smooth(0.5f - d / (2.0f * s))); });
}

void Canvas::FillInside(const Shape& shape, const Shape& mask, const Paint& paint) {
    Fill(Intersect(shape, mask), paint);
}

void Canvas::Draw(const Canvas& other, vec2 at) {
    // The offset is rounded to whole pixels, so the picture is copied without resampling; parts
    // off the canvas are skipped.
    const int ox = static_cast<int>(std::lround(at.x)), oy = static_cast<int>(std::lround(at.y));
    for (int y = 0; y < other.height_; ++y) {
        const int ty = y + oy;
        if (ty < 0 || ty >= height_) continue;
        for (int x = 0; x < other.width_; ++x) {
            const int tx = x + ox;
            if (tx < 0 || tx >= width_) continue;
            const glm::vec4 src = other.Premultiplied(x, y);
            glm::vec4& dst = pixels_[static_cast<std::size_t>(ty) * width_ + tx];
            dst = src + dst * (1.0f - src.a);
        }
    }
}

std::vector<unsigned char> Canvas::Bytes() const {
    std::vector<unsigned char> out(pixels_.size() * 4);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const glm::vec4 p = pixels_[i];
        // Undoes the premultiplication. Almost clear pixels become black rather than being divided
        // by a tiny alpha.
        const glm::vec3 rgb = p.a > 1e-5f ? glm::vec3(p) / p.a : glm::vec3(0.0f);
        const glm::vec4 straight(rgb, p.a);
        for (int c = 0; c < 4; ++c)
            out[i * 4 + c] = static_cast<unsigned char>(std::lround(std::clamp(straight[c], 0.0f, 1.0f) * 255.0f));
    }
    return out;
}

}  // namespace uiart
