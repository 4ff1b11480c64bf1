/*
 * Each frame Update runs one of two swipe detectors and then the key check. In the summed-movement
 * path FollowTouch adds up one finger's movement, DetectSwipe judges the sum, and the result waits
 * in m_SwipeQueue until the drain loop raises it, usually in the same frame. m_Tracking lets one
 * drag give one swipe, and ResetTracking arms it again when the finger lifts. Everything found
 * leaves through the OnTouch methods, which skip events without subscribers.
 */
#include "runner/InputManager.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "menus/DrawingSettings.h"

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using Direction = Swipe::SwipeDirection;

// Members left out of this list take their in-class defaults, so a new setting must be added here
// to be copied.
InputManager::InputManager(const InputManager& other)
    : Behaviour(other),
      MinXSwipeDelta(other.MinXSwipeDelta),
      MinYSwipeDelta(other.MinYSwipeDelta),
      useSwipeMethod1(other.useSwipeMethod1) {}

void InputManager::Awake() {
    Instance = this;
    swipeController = SwipeController();
    // Room for the swipes of one frame, so the queue never grows during play.
    m_SwipeQueue.reserve(16);
}

void InputManager::Start() {
    DrawingSettings::DetectDimensions();
    // Scaling starts from the default constants, so on a short screen it replaces values set
    // earlier; a multiplier of 0.5 gives 15 and 10 pixels. Taller screens keep the members as they
    // are.
    if (engine::Screen::Height() < static_cast<int>(DrawingSettings::TargetHeight)) {
        MinXSwipeDelta = DefaultXSwipeDelta * DrawingSettings::HeightMultiplier();
        MinYSwipeDelta = DefaultYSwipeDelta * DrawingSettings::HeightMultiplier();
    }
}

void InputManager::OnDestroy() {
    // A later manager may have taken over Instance in its Awake; its registration must survive
    // this one's end.
    if (Instance.Get() == this) Instance.Reset();
}

void InputManager::Update() {
    if (useSwipeMethod1) {
        UpdateSummedMovement();
    } else {
        const Direction d = swipeController.HandleControls(*this);
        if (d != Direction::None) OnTouchSwipe(d);
    }
    UpdateKeys();
}

void InputManager::UpdateSummedMovement() {
    if (m_DoubleTapCountdown > 0.0f) m_DoubleTapCountdown -= engine::Time::DeltaTime();
    const int count = CurrentTouchCount();
    // Only the first listed touch is followed, so other fingers cannot add to the sum.
    if (count > 0) m_FirstTouchIndex = CurrentTouch(0).fingerId;
    for (int i = 0; i < count; ++i) {
        const Touch touch = CurrentTouch(i);
        if (touch.fingerId == m_FirstTouchIndex) FollowTouch(touch);
    }
    // Raise what was found, up to the first None (which is used up); the rest waits.
    while (true) {
        // With Up, None, Left queued, Up is raised, None is removed and Left waits for the next
        // frame.
        const Direction d = GetSwipeData();
        if (d == Direction::None) break;
        OnTouchSwipe(d);
    }
}

void InputManager::FollowTouch(const Touch& touch) {
    // A claimed touch still raises the raw begin, move and end events; only swipes and double taps
    // are withheld.
    const bool claimed = Input::IsTouchClaimed(touch.fingerId);
    if (!claimed && m_DoubleTapCountdown <= 0.0f && touch.tapCount >= 2) {
        m_HasDoubleTapped = true;
        OnTouchDoubleTap(touch);
        m_DoubleTapCountdown = DoubleTapLockout;
    }
    switch (touch.phase) {
        case TouchPhase::Began:
            OnTouchBegin(touch);
            break;
        case TouchPhase::Moved:
            OnTouchMoved(touch);
            if (m_Tracking && !claimed) {
                m_PositionTrack += touch.deltaPosition;
                const Direction d = DetectSwipe(m_PositionTrack.x, m_PositionTrack.y);
                if (d != Direction::None) {
                    m_SwipeQueue.push_back(d);
                    // The rest of this drag can queue nothing more until the finger lifts.
                    m_Tracking = false;
                }
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            OnTouchEnded(touch);
            // A tap or a drag too short for a swipe queues None here, which stops the drain loop
            // once.
            if (m_Tracking && !claimed) m_SwipeQueue.push_back(DetectSwipe(m_PositionTrack.x, m_PositionTrack.y));
            ResetTracking();
            break;
        case TouchPhase::Stationary:
            break;
    }
}

// Fractions are dropped and the threshold itself is not enough: with 30 and 20, x = 30.9 gives
// None and x = 31 gives Right. Only the larger axis is tested, so (25, 22) gives None although 22
// exceeds the vertical threshold.
Swipe::SwipeDirection InputManager::DetectSwipe(float x, float y) const {
    const float ax = std::trunc(std::fabs(x));
    const float ay = std::trunc(std::fabs(y));
    if (ax > ay) {
        if (ax > MinXSwipeDelta) return x > 0.0f ? Direction::Right : Direction::Left;
        return Direction::None;
    }
    if (ay > MinYSwipeDelta) return y > 0.0f ? Direction::Up : Direction::Down;
    return Direction::None;
}

Swipe::SwipeDirection InputManager::GetSwipeData() {
    if (m_SwipeQueue.empty()) return Direction::None;
    const Direction d = m_SwipeQueue.front();
    m_SwipeQueue.erase(m_SwipeQueue.begin());
    return d;
}

bool InputManager::HasDoubleTapped() {
    const bool was = m_HasDoubleTapped;
    m_HasDoubleTapped = false;
    return was;
}

void InputManager::ResetTracking() {
    m_Tracking = true;
    m_PositionTrack = glm::vec2(0.0f);
}

int InputManager::CurrentTouchCount() const { return Input::TouchCount(); }

Touch InputManager::CurrentTouch(int index) const { return Input::GetTouch(index); }

void InputManager::OnTouchBegin(const Touch& touch) {
    if (!TouchBegin.Empty()) TouchBegin.Invoke(this, touch);
}
void InputManager::OnTouchMoved(const Touch& touch) {
    if (!TouchMoved.Empty()) TouchMoved.Invoke(this, touch);
}
void InputManager::OnTouchEnded(const Touch& touch) {
    if (!TouchEnded.Empty()) TouchEnded.Invoke(this, touch);
}
void InputManager::OnTouchSwipe(Direction direction) {
    if (!TouchSwipe.Empty()) TouchSwipe.Invoke(this, direction);
}
// UpdateKeys raises its taps here; the summed-movement path raises double taps but no single ones.
void InputManager::OnTouchTap(const Touch& touch) {
    if (!TouchTap.Empty()) TouchTap.Invoke(this, touch);
}
void InputManager::OnTouchDoubleTap(const Touch& touch) {
    if (!TouchDoubleTap.Empty()) TouchDoubleTap.Invoke(this, touch);
}
