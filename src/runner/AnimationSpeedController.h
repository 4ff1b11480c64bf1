#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AnimationSpeed;

// Each frame: freezes every registered animated object while the game is paused and gives the
// speeds back on resume, follows the run's time multiplier, and slows the clips with the
// tutorial until it is completed.
class AnimationSpeedController : public engine::Behaviour {
public:
    // Every live AnimationSpeed, in the order they joined.
    static std::vector<engine::Ref<AnimationSpeed>>& AnimationPauseList();
    static void Register(AnimationSpeed* speed);
    static void Unregister(AnimationSpeed* speed);

    void Update() override;

    bool paused = false;
    float currentSpeed = 1.0f;

private:
    template <class Fn>
    static void ForEach(Fn fn);
};
