/*
 * Maps a tween's progress from 0 to 1 onto an eased curve with the same end points.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kHalfPi = 1.57079632679f;
constexpr float kPi = 3.14159265359f;

// Four arcs of falling height, like a ball dropped on the end value.
float BounceOut(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    // Since 7.5625 is 2.75 squared, this arc reaches exactly 1 at its end.
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        // Centres the arc on its lowest point; the constant added below is the height there.
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

}  // namespace

float Ease(TweenMethod method, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (method) {
        case TweenMethod::Linear:
            return t;
        case TweenMethod::EaseIn:
            return 1.0f - std::cos(t * kHalfPi);
        case TweenMethod::EaseOut:
            return std::sin(t * kHalfPi);
        case TweenMethod::EaseInOut:
            return 0.5f - 0.5f * std::cos(t * kPi);
        case TweenMethod::BounceIn:
            // The bounce played backwards and upside down: at 0 it gives 1 - BounceOut(1), which
            // is 0.
            return 1.0f - BounceOut(1.0f - t);
        case TweenMethod::BounceOut:
            return BounceOut(t);
    }
    return t;
}

}  // namespace engine
