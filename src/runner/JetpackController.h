#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The two flames of the jetpack template, named on it so the controller can find them.
class JetpackParticles : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> LeftFlame;
    engine::Ref<engine::ParticleSystem> RightFlame;
};

// The double-jump gear of a character model: a jetpack on the back that shows while the
// double-jump power-up runs (in place of the cape) and fires its flames on each double jump.
// A jetpack that cannot be loaded is logged once per set-up and stays absent.
class JetpackController : public engine::Behaviour {
public:
    static constexpr const char* JetpackPath = "Powerups/Jetpack";
    // How long the flames of one double jump burn: the push of the jump, not the whole flight.
    static constexpr float FlameBurnTime = 0.4f;

    // Loads the jetpack onto the jetpack bone, hidden. A jetpack still held from an earlier
    // set-up of this model is used again.
    void Setup(engine::Transform* playerTransform);
    void ShowJetpack();
    void HideJetpack();
    // Both flames fire for FlameBurnTime, counted again from each double jump.
    void Jump();
    void Update() override;
    // The runner is torn down: the jetpack goes with it.
    void Cleanup();
    bool IsActive() const { return isActive; }

    engine::Ref<engine::Transform> JetpackBone;
    engine::Ref<engine::ParticleSystem> leftFlame;
    engine::Ref<engine::ParticleSystem> rightFlame;
    engine::Ref<engine::GameObject> Cape;
    engine::Ref<engine::GameObject> Jetpack;
    bool isActive = false;

private:
    engine::GameObject* CreateJetpack();

    float burnLeft_ = 0.0f;
};
