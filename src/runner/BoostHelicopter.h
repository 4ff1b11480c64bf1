#pragma once

#include <glm/vec3.hpp>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "runner/PlayerState.h"
#include "world/TemplateAsset.h"

class PlayerAnimation;

// The super boost's helicopter. While a boost runs the runner updates it on every motion
// sub-step: 1.5 s after the first update it arrives and lifts the runner, carries it until 10 s
// after its arrival, lets go and flies off ahead, and 1.5 s later the boost tiles stop. Its
// clocks count only unpaused time and give up when the run is left. Whenever no boost is under
// way it arms itself again, so every boost of the scene finds it ready.
class BoostHelicopter : public engine::Behaviour {
public:
    static constexpr float FlyInSeconds = 1.5f;
    static constexpr float ClearCellsSeconds = 7.0f;
    static constexpr float RideSeconds = 10.0f;
    static constexpr float StopTilesSeconds = 1.5f;
    // Where the helicopter waits out of sight.
    static constexpr glm::vec3 ParkedPosition{0.0f, 1000.0f, 0.0f};
    static constexpr const char* ArrivalClip = "Chopper";
    static constexpr const char* IdleClip = "Chopper_Idle";

    BoostHelicopter() = default;
    // A copy takes the settings only; it makes a helicopter of its own when it starts.
    BoostHelicopter(const BoostHelicopter& other);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // One sub-step of the boost, after the sub-step's motion.
    void OnUpdate(const glm::vec3& playerPosition, float dt, PlayerState& state, PlayerAnimation* anim);
    // Arms the helicopter for a new boost.
    void OnStart();
    bool Armed() const;

    // The timed steps.
    engine::Routine FlyIn();
    engine::Routine HelicopterStop();
    engine::Routine StopHeliTiles();

    TemplateAsset HelicopterPrefab;
    engine::Ref<engine::AudioSource> heliSound;

    engine::Ref<engine::Animation> helicopterAnim;
    engine::Ref<engine::GameObject> Helicopter;
    engine::Ref<engine::Transform> HelicopterTransform;
    bool canStartHelicopter = false;
    bool startedFlyIn = false;
    bool started = false;
    bool startedAnim = false;
    bool stopHelicopter = false;
    bool stopped = false;

private:
    // Starts a timed step, ending the one already running in that place first.
    void Restart(engine::RoutineHandle& handle, engine::Routine routine);
    void Release(const glm::vec3& playerPosition, float dt, PlayerState& state, PlayerAnimation* anim);
    void Arrive(const glm::vec3& playerPosition);
    void Carry(const glm::vec3& playerPosition);
    void Park();

    engine::RoutineHandle flyIn_;
    engine::RoutineHandle helicopterStop_;
    engine::RoutineHandle stopHeliTiles_;
};
