/*
 * Bounds a coin count and spreads that many points along a line or a curve, placing point i at the
 * parameter Step gives.
 */
#include "leveldata/RECoinGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/util/ZKUtility.h"

int RECoinGeometry::ClampCount(double count) {
    // NaN would pass through clamp, and casting it to int is undefined. Clamping before the cast
    // likewise keeps huge counts within int.
    if (std::isnan(count)) return 0;
    return static_cast<int>(std::clamp(count, 0.0, static_cast<double>(MaxCoins)));
}

float RECoinGeometry::Step(int n, int i) {
    // Avoids dividing by zero for a lone coin. Five coins get 0, 0.25, 0.5, 0.75 and 1.
    if (n <= 1) return 0.0f;
    const float step = 1.0f / static_cast<float>(n - 1);
    return step * static_cast<float>(i);
}

glm::vec3 RECoinGeometry::Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

std::vector<glm::vec3> RECoinGeometry::Line(const glm::vec3& start, const glm::vec3& end, int n) {
    // A negative n cast directly to size_t would ask for an enormous vector.
    std::vector<glm::vec3> points(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) points[i] = Lerp(start, end, std::clamp(Step(n, i), 0.0f, 1.0f));
    return points;
}

std::vector<glm::vec3> RECoinGeometry::Curve(const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2,
                                             const glm::vec3& c3, int n) {
    const std::array<glm::vec3, 4> controls{c0, c1, c2, c3};
    std::vector<glm::vec3> points(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) points[i] = ZKUtility::Bezier(controls, Step(n, i));
    return points;
}
