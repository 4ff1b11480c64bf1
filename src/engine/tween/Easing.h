#pragma once

namespace engine {

// How a tween moves from its start to its end value over its duration.
enum class TweenMethod { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

// The eased share of the way at time share t: 0 at t = 0 and 1 at t = 1; t outside [0, 1] is
// clamped.
float Ease(TweenMethod method, float t);

}  // namespace engine
