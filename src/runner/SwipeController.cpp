/*
 * Turns the first touch of a frame into a swipe direction, or into tap and double-tap calls on the
 * manager. A Began touch opens currentSwipe, later phases of the same finger update its end point,
 * and the gesture closes once it is long enough in world units. Length is measured through the
 * main camera, but the direction comes from the screen pixels.
 */
#include "runner/SwipeController.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "runner/InputManager.h"

using engine::Input;
using engine::TouchPhase;
using Direction = Swipe::SwipeDirection;

namespace {
// The depth in front of the main camera at which swipe lengths are measured.
constexpr float kMeasureDepth = 2.0f;

// The larger axis wins and a tie goes to the vertical: (30, -30) gives Down, (-40, 10) gives Left,
// and (0, 0) gives None.
Direction DirectionOf(const glm::vec2& d) {
    const Direction vertical = d.y == 0.0f ? Direction::None : (d.y > 0.0f ? Direction::Up : Direction::Down);
    if (std::fabs(d.x) > std::fabs(d.y)) return d.x > 0.0f ? Direction::Right : Direction::Left;
    return vertical;
}
}  // namespace

Swipe::SwipeDirection SwipeController::HandleControls(InputManager& manager) {
    if (manager.CurrentTouchCount() == 0) return Direction::None;
    const engine::Touch touch = manager.CurrentTouch(0);
    const double now = engine::Time::UnscaledTime();
    if (Input::IsTouchClaimed(touch.fingerId)) {
        // The touch belongs to a button: it is never a swipe or a tap.
        currentSwipe.reset();
        return Direction::None;
    }
    if (touch.phase == TouchPhase::Began) {
        Swipe swipe;
        swipe.swipeStart = glm::vec3(touch.position, 0.0f);
        swipe.swipeStartTime = now;
        swipe.fingerId = touch.fingerId;
        currentSwipe = swipe;
    }
    const bool moving = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended ||
                        touch.phase == TouchPhase::Canceled;
    if (!moving || !currentSwipe || currentSwipe->fingerId != touch.fingerId) return Direction::None;
    currentSwipe->swipeEndTime = now;
    currentSwipe->swipeEnd = glm::vec3(touch.position, 0.0f);

    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        if (!warnedNoCamera_) engine::Log::Warning("InputManager: no main camera to measure swipes with");
        warnedNoCamera_ = true;
        return Direction::None;
    }
    const glm::vec3 start = camera->ScreenToWorldPoint({currentSwipe->swipeStart.x, currentSwipe->swipeStart.y, kMeasureDepth});
    const glm::vec3 end = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, kMeasureDepth});
    if (glm::distance(start, end) >= Swipe::minSwipeDistance) {
        const glm::vec2 d = glm::vec2(currentSwipe->swipeEnd - currentSwipe->swipeStart);
        // Dropping the gesture makes one touch give at most one swipe and keeps its release from
        // counting as a tap.
        currentSwipe.reset();
        return DirectionOf(d);
    }
    if (touch.phase == TouchPhase::Ended) {
        manager.OnTouchTap(touch);
        // Taps ending at 10.0 and 10.2 make a double tap, since 10.2 is below 10.3; a third at
        // 10.4 makes another.
        if (now < tapTime + doubleTapTime) manager.OnTouchDoubleTap(touch);
        tapTime = now;
    }
    return Direction::None;
}
