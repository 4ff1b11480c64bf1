#pragma once

#include "engine/core/Component.h"
#include "world/KXObstacleDefinition.h"

// On an obstacle template: the death animation and sounds a hit plays, and the idle loop. The
// Default... values are the template's own; a placement may override the live ones for itself.
class ObstacleOverride : public engine::Component {
public:
    using AnimationType = KXObstacleDefinition::AnimationType;
    using HitSound = KXObstacleDefinition::HitSound;
    using IdleSound = KXObstacleDefinition::IdleSound;

    void ResetAnimationToDefault() { animationToPlay = DefaultAnimationToPlay; }
    void ResetHitSoundToDefault() { hitSoundToPlay = DefaultHitSoundToPlay; }
    void ResetIdleSoundToDefault() { idleSoundToPlay = DefaultIdleSoundToPlay; }

    AnimationType animationToPlay = AnimationType::DEFAULT;
    AnimationType DefaultAnimationToPlay = AnimationType::DEFAULT;
    HitSound hitSoundToPlay = HitSound::DEFAULT;
    HitSound DefaultHitSoundToPlay = HitSound::DEFAULT;
    IdleSound idleSoundToPlay = IdleSound::DEFAULT;
    IdleSound DefaultIdleSoundToPlay = IdleSound::DEFAULT;
};
