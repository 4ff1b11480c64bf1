/*
 * Takes the helicopter through a boost as a chain of flags, set by timed routines and read by
 * OnUpdate. FlyIn allows the arrival, the arrival starts HelicopterStop, and that one's end makes
 * OnUpdate release the runner and start StopHeliTiles. Update puts all flags back through OnStart
 * once no boost is running.
 */
#include "runner/BoostHelicopter.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "runner/PlayerAnimation.h"
#include "world/csKorrin.h"

namespace {

bool RunLeft() { return !RunIsOn(GameData::GameState); }

// Runs the clock up to `until` seconds of unpaused frame time, one step at once and then one at
// the end of every frame; false when the run was left on the way.
engine::Routine RunClock(float& clock, float until, bool& left) {
    // With frames of 0.5 s and a limit of 1.5, the clock reads 0.5, 1.0 and 1.5, and the wait ends
    // after the third frame's end. The references stay valid because the calling routine, which
    // owns both variables, is suspended meanwhile.
    while (clock < until) {
        if (!RunStands(GameData::GameState)) clock += engine::Time::DeltaTime();
        if (RunLeft()) {
            left = true;
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}

void ClearUnbuiltCells() {
    if (csKorrin* korrin = csKorrin::Instance.Get()) korrin->ClearUninitilized();
}

}  // namespace

// The live references, flags and routine handles keep their defaults. Sharing the helicopter
// reference would let one copy's OnDestroy destroy the other's helicopter.
BoostHelicopter::BoostHelicopter(const BoostHelicopter& other)
    : engine::Behaviour(other), HelicopterPrefab(other.HelicopterPrefab.Path()), heliSound(other.heliSound) {}

void BoostHelicopter::Start() {
    if (const engine::GameObject* prefab = HelicopterPrefab.Get()) {
        engine::GameObject* heli = engine::Instantiate(prefab, ParkedPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        Helicopter = heli;
        HelicopterTransform = heli->transform();
        helicopterAnim = heli->GetComponentInChildren<engine::Animation>(true);
    } else {
        engine::Log::Error("BoostHelicopter on '" + Name() + "' has no helicopter template; boosts fly without one");
    }
    stopHelicopter = false;
    stopped = false;
}

void BoostHelicopter::Update() {
    // The Armed test keeps the reset from running on every frame between boosts.
    if (!GameData::IsSuperBoosting && !Armed()) OnStart();
}

bool BoostHelicopter::Armed() const {
    return !stopHelicopter && !stopped && !canStartHelicopter && !startedFlyIn && !started && !startedAnim;
}

void BoostHelicopter::OnDestroy() {
    if (engine::GameObject* heli = Helicopter.Get()) engine::Destroy(heli);
}

void BoostHelicopter::OnStart() {
    // Routines end before the flags are cleared; a FlyIn still running could otherwise set
    // canStartHelicopter on the newly armed helicopter.
    for (engine::RoutineHandle* handle : {&flyIn_, &helicopterStop_, &stopHeliTiles_}) {
        if (*handle) StopRoutine(*handle);
        *handle = {};
    }
    stopHelicopter = false;
    stopped = false;
    canStartHelicopter = false;
    startedFlyIn = false;
    started = false;
    startedAnim = false;
    Park();
}

void BoostHelicopter::Park() {
    if (engine::Transform* t = HelicopterTransform.Get()) t->SetPosition(ParkedPosition);
}

void BoostHelicopter::Restart(engine::RoutineHandle& handle, engine::Routine routine) {
    if (handle && engine::RoutineScheduler::Get().IsRunning(handle)) StopRoutine(handle);
    handle = StartRoutine(std::move(routine));
}

void BoostHelicopter::OnUpdate(const glm::vec3& playerPosition, float dt, PlayerState& state, PlayerAnimation* anim) {
    if (engine::AudioSource* sound = heliSound.Get()) sound->SetEnabled(false);
    // Tested first because started stays true after the ride, and Carry would go on holding the
    // helicopter to the runner.
    if (stopHelicopter) return Release(playerPosition, dt, state, anim);
    if (started) {
        Carry(playerPosition);
    } else if (!canStartHelicopter) {
        if (!startedFlyIn) {
            startedFlyIn = true;
            Restart(flyIn_, FlyIn());
        }
        // Leaving here keeps the player state unchanged until the helicopter has arrived.
        return;
    } else {
        Arrive(playerPosition);
    }
    if (!startedAnim) {
        startedAnim = true;
        state = PlayerState::BoostHelicopterStart;
    }
}

void BoostHelicopter::Arrive(const glm::vec3& playerPosition) {
    started = true;
    if (engine::Animation* clips = helicopterAnim.Get()) {
        clips->Rewind(ArrivalClip);
        clips->Play(ArrivalClip);
    }
    if (engine::Transform* t = HelicopterTransform.Get()) t->SetPosition(playerPosition);
    Restart(helicopterStop_, HelicopterStop());
}

void BoostHelicopter::Carry(const glm::vec3& playerPosition) {
    if (engine::Animation* clips = helicopterAnim.Get()) {
        // The idle clip waits for the arrival clip to end, and is not started again while it
        // plays.
        if (!clips->IsPlaying(IdleClip) && !clips->IsPlaying(ArrivalClip)) clips->Play(IdleClip);
    }
    if (engine::Transform* t = HelicopterTransform.Get()) t->SetPosition(playerPosition);
}

void BoostHelicopter::Release(const glm::vec3&, float dt, PlayerState& state, PlayerAnimation* anim) {
    // The hand-back happens once per boost, while the flight below goes on with every call. At a
    // run speed of 0.15 and a dt of 0.02, the helicopter moves 0.3 units.
    if (!stopped) {
        state = PlayerState::Running;
        if (anim != nullptr) anim->StopHelicopter();
        Restart(stopHeliTiles_, StopHeliTiles());
        stopped = true;
    }
    // Off ahead of the runner, faster than it runs.
    if (engine::Transform* t = HelicopterTransform.Get()) {
        t->Translate(glm::vec3(0.0f, 0.0f, dt * 100.0f * GameData::PlayerRunSpeed), true);
    }
}

engine::Routine BoostHelicopter::FlyIn() {
    float clock = 0.0f;
    bool left = false;
    co_await RunClock(clock, FlyInSeconds, left);
    // Giving up leaves the flags as they stand; Update clears them when no boost is running.
    if (left) co_return;
    canStartHelicopter = true;
}

engine::Routine BoostHelicopter::HelicopterStop() {
    float clock = 0.0f;
    bool left = false;
    co_await RunClock(clock, ClearCellsSeconds, left);
    if (left) co_return;
    if (PlayerData::CompletedTutorial()) ClearUnbuiltCells();
    // The same clock runs on: the ride is 10 s from the arrival, pauses left out.
    co_await RunClock(clock, RideSeconds, left);
    if (left) co_return;
    GameData::HelicopterMod = 1.0f;
    // Only a flag is set here, as the player state and animation are at hand in OnUpdate, which
    // does the release on its next call.
    stopHelicopter = true;
}

// Counts from the release, and clears the cells whether or not the tutorial is completed, unlike
// the clearing during the ride.
engine::Routine BoostHelicopter::StopHeliTiles() {
    float clock = 0.0f;
    bool left = false;
    co_await RunClock(clock, StopTilesSeconds, left);
    if (left) co_return;
    GameData::SpawnBoostTiles = false;
    ClearUnbuiltCells();
}
