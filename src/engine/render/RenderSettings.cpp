/*
 * Computes fog cover and sky colour from the shared static settings, which Reset puts back to
 * their defaults.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

float RenderSettings::FogFactor(float distance) {
    if (!fog_) return 0.0f;
    // An empty range becomes a hard step, which also avoids dividing by zero.
    if (fogEnd_ <= fogStart_) return distance >= fogEnd_ ? 1.0f : 0.0f;
    // With fog from 30 to 120, distance 75 gives 45 / 90 = 0.5.
    return std::clamp((distance - fogStart_) / (fogEnd_ - fogStart_), 0.0f, 1.0f);
}

glm::vec4 RenderSettings::SkyColor(const glm::vec3& direction) {
    const float len = glm::length(direction);
    // A zero direction counts as level and gives the horizon colour.
    const float up = len > 0.0f ? direction.y / len : 0.0f;
    // The square root keeps the horizon band narrow, as a real sky's is.
    return up >= 0.0f ? glm::mix(skyHorizon_, skyTop_, std::sqrt(up)) : glm::mix(skyHorizon_, skyBottom_, std::sqrt(-up));
}

void RenderSettings::Reset() {
    // These values repeat the header's initialisers; change both together.
    ambient_ = {0.45f, 0.45f, 0.5f, 1.0f};
    fog_ = false;
    fogColor_ = {0.75f, 0.85f, 0.95f, 1.0f};
    fogStart_ = 30.0f;
    fogEnd_ = 120.0f;
    skyTop_ = {0.25f, 0.5f, 0.9f, 1.0f};
    skyHorizon_ = {0.75f, 0.85f, 0.95f, 1.0f};
    skyBottom_ = {0.55f, 0.6f, 0.65f, 1.0f};
}

}  // namespace engine
