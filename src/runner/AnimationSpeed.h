#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

// Lets the run pause, slow and speed the clips of an animated scene object. On its first frame
// it notes every clip of its object's clip player and joins the class-wide list the
// AnimationSpeedController works through.
class AnimationSpeed : public engine::Behaviour {
public:
    struct InternalAnimationStates {
        bool animationPaused = false;
        std::string state;  // the clip's name; looked up on use, so a replaced clip is never stale
        float prevSpeed = 0.0f;
    };

    void Start() override;
    void OnDestroy() override;

    void PauseAnimations();
    void ResumeAnimations();
    void SlowMoAnimations();
    void UpdateTutorialSpeed();
    void UpdateNormalSpeed();

    engine::Ref<engine::Animation> m_Animation;
    std::vector<InternalAnimationStates> animationStates;

private:
    engine::AnimationState* StateOf(const InternalAnimationStates& record) const;
};
