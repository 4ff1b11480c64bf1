#pragma once

#include <glm/glm.hpp>

// One gesture of the swipe controller: where and when the finger started and where it is now.
// Positions are screen pixels with depth 0.
class Swipe {
public:
    enum class SwipeDirection : int { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

    // How far apart, in world units 2 in front of the main camera, the start and the current
    // point must lie for the gesture to be a swipe.
    static constexpr float minSwipeDistance = 0.1f;

    glm::vec3 swipeStart{0.0f};
    glm::vec3 swipeEnd{0.0f};
    double swipeStartTime = 0.0;
    double swipeEndTime = 0.0;
    // The finger the gesture follows; another finger never continues it.
    int fingerId = 0;
};
