/*
 * Turns touches into movement of this object's local x and reports which item is nearest the
 * centre. Each Update first feeds the touch to the drag code, then advances either a fling or a
 * glide, then compares the nearest item with the last one reported. Lifting after a drag starts a
 * fling, even a slow one; the fling's end hands over to a glide that settles on an item. Items
 * must be laid out by Start before a position is computed, which is why MoveToIndex calls it when
 * needed.
 */
#include "menus/widgets/ZKScrollPage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace {

// The finger's speed a fling may take over, in x units per frame.
constexpr float kMaxSwipeSpeed = 0.65f;
// Input is ignored this long after enabling, so the tap that showed the pager does not drag it.
constexpr double kInputPauseAfterEnable = 0.2;
constexpr float kRayLength = 100.0f;

}  // namespace

void ZKScrollPage::NearestObjectChanged(engine::Transform* trans, int index) { nearestObjectChanged_.Invoke(trans, index); }

void ZKScrollPage::ObjectSelected(engine::Transform* trans, int index) { objectSelected_.Invoke(trans, index); }

float ZKScrollPage::LayerX() const { return transform()->LocalPosition().x; }

void ZKScrollPage::SetLayerX(float x) {
    glm::vec3 at = transform()->LocalPosition();
    at.x = x;
    transform()->SetLocalPosition(at);
}

float ZKScrollPage::ItemX(int index) const {
    const engine::Transform* item = selectableObjects[static_cast<std::size_t>(index)].Get();
    return item != nullptr ? item->LocalPosition().x : 0.0f;
}

void ZKScrollPage::Start() {
    // MoveToIndex may have run Start already; a second pass would reset the touch state and the
    // last reported index.
    if (hasStarted) return;
    hasStarted = true;
    for (int i = 0; i < Count(); ++i) {
        if (engine::Transform* item = selectableObjects[static_cast<std::size_t>(i)].Get()) {
            item->SetLocalPosition({static_cast<float>(i) * objSpacing, 0.0f, 0.0f});
        }
    }
    touchActive = false;
    previousLayerXPos = 0.0f;
    previousClosestObj = 0;
    if (Count() == 0) return;
    // The layer moves opposite to the items, so the "min" points are the larger values. With 5
    // items 2.8 apart the manual range is 0 down to -11.2, and an overscroll of 2 lets a fling run
    // from 2 down to -13.2.
    minManualScrollPoint = -ItemX(0);
    maxManualScrollPoint = -ItemX(Count() - 1);
    minScrollPoint = minManualScrollPoint + maxOverScroll;
    maxScrollPoint = maxManualScrollPoint - maxOverScroll;
}

void ZKScrollPage::OnEnable() { onEnableTime = static_cast<float>(engine::Time::CurrentTime()); }

void ZKScrollPage::Update() {
    // An empty row has nothing to page through.
    if (!EnableScroll || Count() == 0) return;
    if (engine::Time::CurrentTime() - onEnableTime < kInputPauseAfterEnable) return;
    if (engine::Input::TouchCount() > 0) {
        const glm::vec2 at = engine::Input::GetTouch(0).position;
        TouchUpdateAtPosition({at.x, at.y, 0.0f});
    } else if (touchActive) {
        TouchUp();
    }
    // A fling takes precedence over a glide, and a glide waits until the finger is up.
    if (autoScrollActive) {
        Fling();
    } else if (!touchActive && animateTimePlayed <= animationTime) {
        Glide();
    }
    const int index = FindClosestObjectIndex();
    // Item 0 counts as already reported after Start, so only a change from it raises the event.
    // Jumps made by MoveToIndex are reported here too, on a later Update.
    if (index != previousClosestObj) {
        previousClosestObj = index;
        NearestObjectChanged(selectableObjects[static_cast<std::size_t>(index)].Get(), index);
    }
}

void ZKScrollPage::Fling() {
    // The speed is added once a frame, so a fling runs further at a higher frame rate.
    SetLayerX(LayerX() + lastSwipeSpeed);
    // With a resistance of 50 and frames of 0.01 s the slowdown is 0.5: a speed of 0.65 moves the
    // layer 0.65, then 0.15, and then reaches 0. Clamping at 0 keeps the speed from changing sign.
    const float slowdown = swipeResistance * engine::Time::DeltaTime();
    if (lastSwipeSpeed < 0.0f) {
        lastSwipeSpeed = std::min(lastSwipeSpeed + slowdown, 0.0f);
    } else if (lastSwipeSpeed > 0.0f) {
        lastSwipeSpeed = std::max(lastSwipeSpeed - slowdown, 0.0f);
    }
    // The direction of travel decides which end counts, so a fling heading back into the row from
    // beyond an end is not cut short.
    const bool pastEnd = lastSwipeSpeed >= 0.0f ? LayerX() > minScrollPoint : LayerX() < maxScrollPoint;
    if (std::abs(lastSwipeSpeed) <= speedBeforeSnap || pastEnd) EndAutoScroll();
}

void ZKScrollPage::Glide() {
    animateTimePlayed += engine::Time::DeltaTime();
    // Without a duration, 2 stands for "finished" and avoids a division by zero.
    const double t = animationTime > 0.0 ? animateTimePlayed / animationTime : 2.0;
    if (t <= 1.0) {
        // A quarter sine wave starts fast and eases out: halfway through the time, about 71% of
        // the distance is covered.
        const double eased = std::sin(t * 0.5 * std::numbers::pi);
        SetLayerX(animationOriginXPosition + static_cast<float>(eased) * (targetXPosition - animationOriginXPosition));
    } else {
        // The frame that passes the end lands exactly on the target; animateTimePlayed then
        // exceeds animationTime and Update stops calling this.
        SetLayerX(targetXPosition);
    }
}

void ZKScrollPage::TouchUpdateAtPosition(const glm::vec3& pos) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    const glm::vec3 w = camera->ScreenToWorldPoint(pos);
    if (!touchActive) {
        // Set before the bounds test, so a refused touch is not tested again on later frames and
        // cannot become accepted by sliding onto the region.
        touchActive = true;
        touchAccepted = false;
        touchHasScrolled = false;
        // A touch that began off the region is ignored until the finger lifts.
        if (!CheckTouchIsWithinBounds(pos)) return;
        previousLayerXPos = LayerX();
        touchOrigin = w;
        previousTouchPosition = w;
        touchTimeBegun = engine::Time::CurrentTime();
        touchAccepted = true;
    }
    if (!touchAccepted) return;
    // Only the last frame's movement survives to the fling, so a finger that rests before lifting
    // leaves a speed of 0 and the row goes on to its glide.
    lastSwipeSpeed = std::clamp(w.x - previousTouchPosition.x, -kMaxSwipeSpeed, kMaxSwipeSpeed);
    previousTouchPosition = w;
    if (!touchHasScrolled) {
        const bool moved = std::abs(w.x - touchOrigin.x) >= distanceToScroll;
        // Holding long enough also counts as a drag, so lifting after a long press selects
        // nothing.
        const bool held = engine::Time::CurrentTime() - touchTimeBegun >= timeToScroll;
        if (!moved && !held) return;
        touchHasScrolled = true;
    }
    // Measured from where the touch began rather than frame by frame, so rounding does not build
    // up. Halving the part beyond an end gives the resistance: with an end at 0, a wanted x of 3
    // becomes 1.5.
    const float a = w.x - touchOrigin.x + previousLayerXPos;
    float excess = 0.0f;
    if (a < maxManualScrollPoint) {
        excess = (a - maxManualScrollPoint) * 0.5f;
    } else if (a > minManualScrollPoint) {
        excess = (a - minManualScrollPoint) * 0.5f;
    }
    SetLayerX(a - excess);
}

void ZKScrollPage::TouchUp() {
    touchActive = false;
    // Covers touches that began off the region and those cancelled by MoveToIndex or
    // EndAutoScroll.
    if (!touchAccepted) return;
    if (touchHasScrolled) {
        autoScrollActive = true;
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    // previousTouchPosition is in world space and goes back to screen space for the ray. The first
    // hit that belongs to an item wins, so a tap selects at most one.
    for (const engine::RaycastHit& hit : HitsAt(camera->WorldToScreenPoint(previousTouchPosition))) {
        const engine::GameObject* object = hit.gameObject();
        for (int i = 0; i < Count(); ++i) {
            engine::Transform* item = selectableObjects[static_cast<std::size_t>(i)].Get();
            if (item != nullptr && object != nullptr && item->gameObject() == object) {
                ObjectSelected(item, i);
                return;
            }
        }
    }
}

void ZKScrollPage::EndAutoScroll() {
    autoScrollActive = false;
    touchAccepted = false;
    animationOriginXPosition = LayerX();
    // Restarting the clock is what lets Update run the glide.
    animateTimePlayed = 0.0;
    targetXPosition = -ItemX(FindClosestObjectIndex());
}

int ZKScrollPage::FindClosestObjectIndex() const {
    int best = 0;
    float bestDistance = 999999.0f;
    const float layer = LayerX();
    for (int i = 0; i < Count(); ++i) {
        // An item is centred when the layer's x is minus its own, so the sum is its offset from
        // the centre. With the layer at -3, items at 0, 2.8 and 5.6 are 3, 0.2 and 2.6 away, and
        // index 1 wins.
        const float distance = std::abs(layer + ItemX(i));
        // Only a strictly nearer item wins, so a tie goes to the lower index.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

bool ZKScrollPage::CheckTouchIsWithinBounds(const glm::vec3& pos) {
    const engine::BoxCollider* region = draggableRegion.Get();
    // Without a region no touch is accepted, which turns off both dragging and tapping.
    if (region == nullptr) return false;
    for (const engine::RaycastHit& hit : HitsAt(pos)) {
        if (hit.gameObject() == region->gameObject()) return true;
    }
    return false;
}

const std::vector<engine::RaycastHit>& ZKScrollPage::HitsAt(const glm::vec3& screen) {
    // The buffer is reused, so a returned list holds only until the next call; with no main camera
    // it is empty.
    hits_.clear();
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        engine::Physics::RaycastAll(ray.origin, ray.direction, kRayLength, engine::Physics::AllLayers, hits_);
    }
    return hits_;
}

void ZKScrollPage::MoveToIndex(int index, bool animated) {
    if (!hasStarted) Start();
    if (index < 0 || index >= Count()) return;
    autoScrollActive = false;
    // Takes control from a finger still down: its further movement is ignored and lifting it
    // starts no fling.
    touchAccepted = false;
    targetXPosition = -ItemX(index);
    if (animated) {
        animationOriginXPosition = LayerX();
        animateTimePlayed = 0.0;
    } else {
        animationOriginXPosition = targetXPosition;
        // Puts the clock past the end so that Update does not start a glide after the jump.
        animateTimePlayed = animationTime + 1.0;
        SetLayerX(targetXPosition);
    }
}
