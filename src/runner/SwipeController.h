#pragma once

#include <limits>
#include <optional>

#include "runner/Swipe.h"

class InputManager;

// The input manager's default detector: it compares the start and the current point of the
// first touch in world units and tells taps and double taps from swipes.
class SwipeController {
public:
    static constexpr double doubleTapTime = 0.3;

    // One frame: raises tap and double tap on the manager itself and returns the swipe it found,
    // or None.
    Swipe::SwipeDirection HandleControls(InputManager& manager);

    const std::optional<Swipe>& CurrentSwipe() const { return currentSwipe; }

private:
    std::optional<Swipe> currentSwipe;
    // No tap yet: the first tap of a launch is never the second half of a double tap.
    double tapTime = -std::numeric_limits<double>::infinity();
    bool warnedNoCamera_ = false;
};
