#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

// Lets the run pause, slow and speed the clips of an animated scene object. It notes every clip
// of its object's clip player as it wakes (so an object made at a run's start and first shown
// mid-run notes nothing then), and on its first frame joins the class-wide list the
// AnimationSpeedController works through.
class AnimationSpeed : public engine::Behaviour {
public:
    struct InternalAnimationStates {
        bool animationPaused = false;
        std::string state;  // the clip's name; looked up on use, so a replaced clip is never stale
        float prevSpeed = 0.0f;
    };

    void Awake() override;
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
    // Notes the clips of the object's clip player; false when it has none to note yet.
    bool NoteClips();

    bool noted_ = false;
};
