#pragma once

#include <glm/glm.hpp>

namespace engine {

// Scene-wide look: ambient light, linear distance fog and the gradient sky that cameras clearing
// to the sky draw behind everything.
class RenderSettings {
public:
    static glm::vec4 AmbientLight() { return ambient_; }
    static void SetAmbientLight(const glm::vec4& c) { ambient_ = c; }

    static bool Fog() { return fog_; }
    static void SetFog(bool on) { fog_ = on; }
    static glm::vec4 FogColor() { return fogColor_; }
    static void SetFogColor(const glm::vec4& c) { fogColor_ = c; }
    // Linear fog: none before the start distance, full from the end distance on.
    static float FogStartDistance() { return fogStart_; }
    static void SetFogStartDistance(float d) { fogStart_ = d; }
    static float FogEndDistance() { return fogEnd_; }
    static void SetFogEndDistance(float d) { fogEnd_ = d; }
    // How much fog covers a surface this far from the camera (0..1).
    static float FogFactor(float distance);

    // The sky blends from the horizon colour straight ahead to the top colour straight up (and to
    // the bottom colour straight down).
    static glm::vec4 SkyTopColor() { return skyTop_; }
    static void SetSkyTopColor(const glm::vec4& c) { skyTop_ = c; }
    static glm::vec4 SkyHorizonColor() { return skyHorizon_; }
    static void SetSkyHorizonColor(const glm::vec4& c) { skyHorizon_ = c; }
    static glm::vec4 SkyBottomColor() { return skyBottom_; }
    static void SetSkyBottomColor(const glm::vec4& c) { skyBottom_ = c; }
    // The sky's colour seen along a world direction.
    static glm::vec4 SkyColor(const glm::vec3& direction);

    static void Reset();

private:
    static inline glm::vec4 ambient_{0.45f, 0.45f, 0.5f, 1.0f};
    static inline bool fog_ = false;
    static inline glm::vec4 fogColor_{0.75f, 0.85f, 0.95f, 1.0f};
    static inline float fogStart_ = 30.0f;
    static inline float fogEnd_ = 120.0f;
    static inline glm::vec4 skyTop_{0.25f, 0.5f, 0.9f, 1.0f};
    static inline glm::vec4 skyHorizon_{0.75f, 0.85f, 0.95f, 1.0f};
    static inline glm::vec4 skyBottom_{0.55f, 0.6f, 0.65f, 1.0f};
};

}  // namespace engine
