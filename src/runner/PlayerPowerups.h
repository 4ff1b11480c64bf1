#pragma once

#include <glm/vec3.hpp>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "runner/HelmetController.h"
#include "runner/JetpackController.h"
#include "world/PowerUpObject.h"

// The runner's timed power-ups for one run: it takes the pickups of the current cell that the
// runner passes, starts their timers (kept in the run state), counts them down once a frame and
// ends each effect when its time is up. The gear controllers of the character model show the
// magnet helmet and the jetpack; a model without one is logged and the gear skipped.
class PlayerPowerups {
public:
    void Start(HelmetController* helmet, JetpackController* jetpack, engine::ParticleSystem* particles);
    // One sample point of the runner's path: every pickup of the current cell within 1 across,
    // 1 along and 2 up or down is taken.
    void UpdatePowerUpCollisions(const glm::vec3& point);
    // The frame's count-down of every timer.
    void UpdatePowerups(float dt);

    engine::Ref<HelmetController> helmetController;
    engine::Ref<JetpackController> jetpackController;
    // A double-jump power-up is running.
    bool CanDoubleJump = false;
    engine::Ref<engine::ParticleSystem> multiplierParticles;

private:
    void Take(const PowerUpObject& powerUp);
    void TakeMagnet();
    void TakeScoreMultiplier();
    void TakeDoubleJump();
    void TakeChristmasPresent();
    void CheckAllPowerupsUsed();
    HelmetController* Helmet(const char* use);
    JetpackController* Jetpack(const char* use);
    void UpdateScoreMultiplier(float dt);
};
