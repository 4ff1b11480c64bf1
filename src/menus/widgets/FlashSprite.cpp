/*
 * Cycles through a list of objects by hiding the current one and activating the next. Start hides
 * them all first, so one is visible from then on.
 */
#include "menus/widgets/FlashSprite.h"

#include "engine/time/Time.h"

void FlashSprite::SetShown(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(ButtonsToFlashBetween.size())) return;
    if (engine::GameObject* object = ButtonsToFlashBetween[static_cast<std::size_t>(index)].Get()) object->SetActive(shown);
}

void FlashSprite::Start() {
    for (int i = 0; i < static_cast<int>(ButtonsToFlashBetween.size()); ++i) SetShown(i, false);
    SetShown(currentFrame, true);
}

void FlashSprite::Update() {
    const int count = static_cast<int>(ButtonsToFlashBetween.size());
    // Nothing to flash between: no modulo by an empty list.
    if (count == 0) return;
    const float now = static_cast<float>(engine::Time::CurrentTime());
    // timeSinceFlash holds the moment of the last switch, not a duration.
    if (now - timeSinceFlash <= TimeBetweenFlashes) return;
    timeSinceFlash = now;
    SetShown(currentFrame, false);
    // With 3 objects the frames run 0, 1, 2, 0.
    currentFrame = (currentFrame + 1) % count;
    SetShown(currentFrame, true);
}
