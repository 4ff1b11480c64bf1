#pragma once

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "runner/Swipe.h"
#include "runner/SwipeController.h"

class InputManager;

using TouchBeginEventHandler = engine::Event<InputManager*, engine::Touch>;
using TouchMovedEventHandler = engine::Event<InputManager*, engine::Touch>;
using TouchEndedEventHandler = engine::Event<InputManager*, engine::Touch>;
using TouchSwipeEventHandler = engine::Event<InputManager*, Swipe::SwipeDirection>;
using TouchTapEventHandler = engine::Event<InputManager*, engine::Touch>;
using TouchDoubleTapEventHandler = engine::Event<InputManager*, engine::Touch>;

// Turns the screen's touches into the events that steer the runner: swipes in four directions,
// taps and double taps, and the raw touch events scrolling widgets follow. One of two detectors
// runs, chosen by useSwipeMethod1 for the scene's life: the summed-movement detector (finger
// movement in pixels against thresholds scaled to the screen) or the swipe controller (world
// distance between the start and the current point). On a desktop the arrow keys raise the same
// swipes and the space bar the same taps. A touch that starts on a UI button is the button's
// and never becomes a swipe, a tap or a double tap.
class InputManager : public engine::Behaviour {
public:
    static constexpr float DefaultXSwipeDelta = 30.0f;
    static constexpr float DefaultYSwipeDelta = 20.0f;
    // How long after a double tap the summed-movement detector raises no other.
    static constexpr float DoubleTapLockout = 0.5f;

    static inline engine::Ref<InputManager> Instance;

    TouchBeginEventHandler TouchBegin;
    TouchMovedEventHandler TouchMoved;
    TouchEndedEventHandler TouchEnded;
    TouchSwipeEventHandler TouchSwipe;
    TouchTapEventHandler TouchTap;
    TouchDoubleTapEventHandler TouchDoubleTap;

    float MinXSwipeDelta = 20.0f;
    float MinYSwipeDelta = 20.0f;
    bool useSwipeMethod1 = false;
    SwipeController swipeController;

    InputManager() = default;
    // A copy takes the settings; subscribers and touches under way stay with the original.
    InputManager(const InputManager& other);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The raisers; the detectors raise events only through them.
    virtual void OnTouchBegin(const engine::Touch& touch);
    virtual void OnTouchMoved(const engine::Touch& touch);
    virtual void OnTouchEnded(const engine::Touch& touch);
    virtual void OnTouchSwipe(Swipe::SwipeDirection direction);
    virtual void OnTouchTap(const engine::Touch& touch);
    virtual void OnTouchDoubleTap(const engine::Touch& touch);

    // The summed-movement test: the axis with the larger whole-pixel movement wins (the
    // vertical one on a tie) when it exceeds its threshold.
    Swipe::SwipeDirection DetectSwipe(float x, float y) const;
    // The oldest queued direction, taken off the queue; None when it is empty.
    Swipe::SwipeDirection GetSwipeData();
    int SwipeDataAvailable() const { return static_cast<int>(m_SwipeQueue.size()); }
    void ClearSwipeData() { m_SwipeQueue.clear(); }
    // Whether a double tap was raised by the summed-movement detector; reading clears it.
    bool HasDoubleTapped();
    void ResetTracking();

    // This frame's touches, the engine's unless a derived manager feeds its own.
    virtual int CurrentTouchCount() const;
    virtual engine::Touch CurrentTouch(int index) const;

private:
    void UpdateSummedMovement();
    void UpdateKeys();
    void FollowTouch(const engine::Touch& touch);

    std::vector<Swipe::SwipeDirection> m_SwipeQueue;
    glm::vec2 m_PositionTrack{0.0f};
    bool m_Tracking = true;
    bool m_HasDoubleTapped = false;
    float m_DoubleTapCountdown = 0.0f;
    int m_FirstTouchIndex = 0;
    double keyTapTime_ = -std::numeric_limits<double>::infinity();
};
