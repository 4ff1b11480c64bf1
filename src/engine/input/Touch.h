#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are pixels with y up from the bottom.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    // How far it moved since the last frame.
    glm::vec2 deltaPosition{0.0f};
    // Seconds since the touch last changed (began or moved): about a frame while it keeps
    // moving, longer after it rested; 0 when it began.
    float deltaTime = 0.0f;
    // 1 for a fresh touch, 2 for the second of a quick double tap at the same place, and so on.
    int tapCount = 1;
};

}  // namespace engine
