// Signed-distance shapes in sprite pixels (x right, y down, origin at the sprite's top-left):
// negative inside, positive outside, about one unit per pixel, so an edge can be shaded
// smoothly from its distance alone and outlines are the same shape grown.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace uiart {

using glm::vec2;
using Shape = std::function<float(vec2)>;

Shape Circle(vec2 centre, float radius);
Shape Ellipse(vec2 centre, vec2 radii);
// A box of the given half size whose corners are rounded by `radius`.
Shape RoundBox(vec2 centre, vec2 halfSize, float radius);
// A box with a corner radius each: top-left, top-right, bottom-right, bottom-left.
Shape RoundBox4(vec2 centre, vec2 halfSize, glm::vec4 radii);
Shape Capsule(vec2 a, vec2 b, float radius);
// A closed polygon through the points (either winding); `round` rounds it by growing.
Shape Polygon(std::vector<vec2> points, float round = 0.0f);
// An n-pointed star with its first point at `turn` degrees clockwise from straight up.
Shape Star(vec2 centre, float outer, float inner, int points, float round = 0.0f, float turn = 0.0f);
Shape Ring(vec2 centre, float radius, float halfWidth);
// A thick polyline with round joins and ends.
Shape Stroke(std::vector<vec2> points, float halfWidth);
// A quadratic curve drawn as a thick stroke.
Shape Curve(vec2 a, vec2 control, vec2 b, float halfWidth, int steps = 24);
// The part of a shape on one side of the line through `at` facing `normal` (inside = behind).
Shape HalfPlane(vec2 at, vec2 normal);

Shape Union(Shape a, Shape b);
Shape Union(std::vector<Shape> shapes);
Shape SmoothUnion(Shape a, Shape b, float k);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape cut);
// Grown by `d` pixels (shrunk when negative).
Shape Grow(Shape s, float d);
Shape Move(Shape s, vec2 by);
// Turned by `degrees` clockwise (on screen) about `pivot`.
Shape Turn(Shape s, vec2 pivot, float degrees);
// Scaled about `pivot`; distances scale with it.
Shape Scale(Shape s, vec2 pivot, float factor);
// A field that is only roughly a distance (warped by noise), divided by its slope so edges
// shade evenly and the search for pixels never steps over them.
Shape Normalised(Shape s);
// Mirrored left to right about the vertical line x = `axis`, and kept whole on both sides.
Shape MirrorX(Shape s, float axis);

}  // namespace uiart
