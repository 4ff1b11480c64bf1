// A sprite's picture being drawn: premultiplied RGBA floats, shapes laid on one over another.
// Every fill is supersampled (2 x 2 per pixel) and each sample shades the edge from the shape's
// distance, so edges come out smooth at any angle and thin lines keep their weight.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "Shapes.h"

namespace uiart {

// Straight (not premultiplied) colour.
using Color = glm::vec4;
// A colour at a point of the sprite: flat, gradients, patterns.
using Paint = std::function<Color(vec2)>;

Color Hex(unsigned rgb, float alpha = 1.0f);
Color WithAlpha(Color c, float alpha);
// Lighter toward white (t > 0) or darker toward black (t < 0).
Color Shade(Color c, float t);

Paint Flat(Color c);
// From `top` at y = y0 to `bottom` at y = y1, held beyond.
Paint Vertical(float y0, Color top, float y1, Color bottom);
Paint Linear(vec2 from, Color a, vec2 to, Color b);
Paint Radial(vec2 centre, float radius, Color inner, Color outer);

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Color color) { Fill(shape, Flat(color)); }
    // A fill whose edge fades over `softness` pixels each side: glows and cast shadows.
    void Soft(const Shape& shape, Color color, float softness);
    // Only where `mask` is inside: highlights and shading kept within a body.
    void FillInside(const Shape& shape, const Shape& mask, const Paint& paint);
    // Whole pictures drawn in one go.
    void Draw(const Canvas& other, vec2 at = vec2(0.0f));

    glm::vec4 Premultiplied(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // The picture as straight RGBA bytes, top row first.
    std::vector<unsigned char> Bytes() const;

private:
    void Blend(int x, int y, Color straight, float coverage);
    // The pixels a shape can touch: its distance bounds the search row by row.
    template <class Fn>
    void ForEachPixel(const Shape& shape, float reach, Fn&& fn);

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
};

}  // namespace uiart
