/*
 * Turns the game's state into calls on every registered AnimationSpeed. Update takes one branch a
 * frame at most, in order of weight: standing still, resuming, a changed time multiplier, then the
 * tutorial. The list is class-wide, while the paused flag and the last multiplier belong to the
 * controller and make the first three act on changes only.
 */
#include "runner/AnimationSpeedController.h"

#include <algorithm>

#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "runner/AnimationSpeed.h"

std::vector<engine::Ref<AnimationSpeed>>& AnimationSpeedController::AnimationPauseList() {
    static std::vector<engine::Ref<AnimationSpeed>> list;
    return list;
}

void AnimationSpeedController::Register(AnimationSpeed* speed) {
    auto& list = AnimationPauseList();
    // Entries whose object is gone are swept out on each join, and a second join of the same
    // object adds nothing.
    std::erase_if(list, [](const engine::Ref<AnimationSpeed>& r) { return !r; });
    if (std::none_of(list.begin(), list.end(), [speed](const auto& r) { return r.Get() == speed; })) {
        list.emplace_back(speed);
    }
}

void AnimationSpeedController::Unregister(AnimationSpeed* speed) {
    std::erase_if(AnimationPauseList(), [speed](const engine::Ref<AnimationSpeed>& r) {
        AnimationSpeed* live = r.Get();
        return !live || live == speed;
    });
}

template <class Fn>
void AnimationSpeedController::ForEach(Fn fn) {
    // The callback must not register or unregister anything, as changing the vector would
    // invalidate this loop.
    for (const auto& ref : AnimationPauseList()) {
        if (AnimationSpeed* speed = ref.Get()) fn(*speed);
    }
}

void AnimationSpeedController::Update() {
    if (RunStands(GameData::GameState)) {
        if (!paused) {
            paused = true;
            ForEach([](AnimationSpeed& s) { s.PauseAnimations(); });
        }
    } else if (paused) {
        paused = false;
        ForEach([](AnimationSpeed& s) { s.ResumeAnimations(); });
    } else if (currentSpeed != GameData::UpdateTimeMultiplier) {
        // A multiplier changed during a pause is noticed late: the first running frame resumes the
        // clips, and the next one lands here.
        currentSpeed = GameData::UpdateTimeMultiplier;
        ForEach([](AnimationSpeed& s) { s.SlowMoAnimations(); });
    } else if (!PlayerData::CompletedTutorial()) {
        if (GameData::TutorialSpeed == 1.0f) {
            ForEach([](AnimationSpeed& s) { s.UpdateNormalSpeed(); });
        } else {
            ForEach([](AnimationSpeed& s) { s.UpdateTutorialSpeed(); });
        }
    }
}
