/*
 * Moves a screen's parts along y between their rest positions and an offset. Add records pointers
 * to the caller's objects and rests, so later changes to either are picked up by the next slide.
 * In and Out wrap the movement in a flag that stays set until the time is up.
 */
#include "menus/screens/ScreenSlide.h"

#include "engine/core/Transform.h"
#include "foundation/util/ZKUtility.h"

void ScreenSlide::Add(const engine::Ref<engine::GameObject>& object, const glm::vec3& rest, float away) {
    if (count_ < kMaxParts) parts_[count_++] = Part{&object, &rest, away};
}

void ScreenSlide::PlaceAway(float offset) const {
    for (std::size_t i = 0; i < count_; ++i) {
        const Part& part = parts_[i];
        if (engine::GameObject* go = part.object->Get()) {
            // With a rest y of 40, Down and an offset of 300, the part lands at 40 - 300 = -260.
            go->transform()->SetLocalPosition(*part.rest + glm::vec3(0.0f, part.away * offset, 0.0f));
        }
    }
}

void ScreenSlide::SlideAway(float offset, float time) const {
    for (std::size_t i = 0; i < count_; ++i) {
        const Part& part = parts_[i];
        ZKUtility::TweenPositionEaseInOut(part.object->Get(), time, *part.rest + glm::vec3(0.0f, part.away * offset, 0.0f));
    }
}

// The flag is held by reference across the wait, so it must outlive the routine.
engine::Routine ScreenSlide::In(bool& animating, float offset, float time) const {
    animating = true;
    PlaceAway(offset);
    SlideAway(0.0f, time);
    co_await engine::WaitSeconds{time};
    animating = false;
}

engine::Routine ScreenSlide::Out(bool& animating, float offset, float time, std::function<void()> finish) const {
    animating = true;
    SlideAway(offset, time);
    co_await engine::WaitSeconds{time};
    animating = false;
    if (finish) finish();
}
