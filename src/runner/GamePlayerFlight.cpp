/*
 * Runs the timed parts of a glide, the spring launch and the sideways correction on a curved
 * grind. The routines advance frame by frame, stop their clocks while RunStands holds and give up
 * once the run is no longer on. StopFlyingRoutine counts the glide down, passes the living seconds
 * to FinishGlide and then switches the flight-tile flags in two later stages. OpenGliderRoutine
 * runs under its own handle, so both can be in progress together.
 */
#include <cstddef>

#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "progression/Mission.h"
#include "runner/GamePlayer.h"
#include "runner/PlayerAnimation.h"
#include "runner/PlayerMovement.h"
#include "runner/RunWait.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace {

// Looks one cell ahead as well as at the current one, so a glide is prolonged before the runner
// reaches the bridge. Without a current cell the answer is false.
bool OverBrokenBridge() {
    const stCell* cell = GameData::PlayerCurrentCell;
    if (!cell) return false;
    const stCell* next = cell->GetNextCell();
    return cell->CellType == enCellType::Broken_Bridge || (next && next->CellType == enCellType::Broken_Bridge);
}

bool RunLeft() { return !RunIsOn(GameData::GameState); }

}  // namespace

float GamePlayer::GliderLength() {
    const auto& lengths = PlayerData::GliderLengths;
    const int level = GameData::GliderLevel;
    // A level outside the list, negative ones included, takes the last entry: with three entries,
    // level 5 uses the third. The list must not be empty, since back() has nothing to return then.
    const float extra = level >= 0 && static_cast<std::size_t>(level) < lengths.size() ? lengths[static_cast<std::size_t>(level)]
                                                                                        : lengths.back();
    return GameData::BaseGlider + GameData::GliderPower * extra;
}

void GamePlayer::OpenGlider() { Restart(openGliderRoutine_, OpenGliderRoutine()); }

// Despite the immediate sound of the call, the glide goes on for its whole length first; the
// routine ends it when the time is up.
void GamePlayer::StopFlying() { Restart(stopFlyingRoutine_, StopFlyingRoutine()); }

engine::Routine GamePlayer::OpenGliderRoutine() {
    gliderTimeRemaining = GliderLength();
    for (float length : {0.1f, 0.2f}) {
        // Each wait lasts its length and then for as long as a broken bridge is under or ahead.
        float t = 0.0f;
        // Time counts from zero for each wait and any overshoot is dropped. With frames of 0.06 s
        // the first wait takes two frames (0.12) and the second four (0.24), unless a bridge holds
        // them longer.
        while (t < length || OverBrokenBridge()) {
            if (!RunStands(GameData::GameState)) t += engine::Time::DeltaTime();
            if (RunLeft()) co_return;
            co_await engine::EndOfFrame{};
        }
    }
    GameAudioController::PlayGliderOpen();
}

engine::Routine GamePlayer::StopFlyingRoutine() {
    const float length = GliderLength();
    gliderTimeRemaining = length;
    float t = 0.0f;
    float aliveSeconds = 0.0f;
    // A bridge can hold the loop past the length, and gliderTimeRemaining then goes below zero: a
    // length of 10 s held until 11.5 s ends at -1.5.
    while (t < length || OverBrokenBridge()) {
        if (!RunStands(GameData::GameState)) {
            const float dt = engine::Time::DeltaTime();
            t += dt;
            // Kept apart from t because the countdown goes on after a death, while the mission is
            // credited only for time alive.
            if (currentPlayerState != PlayerState::Dead) aliveSeconds += dt;
        }
        gliderTimeRemaining = length - t;
        // Leaving the run here skips FinishGlide, so neither the mission progress nor the hiding
        // of the glider menus happens.
        if (RunLeft()) co_return;
        co_await engine::EndOfFrame{};
    }
    FinishGlide(aliveSeconds);
    bool abandoned = false;
    co_await RunWait(3.0f, abandoned);
    if (abandoned) co_return;
    // The flags change in stages: the first gives way to the second 3 s after the glide, and the
    // second goes off 15 s later, 18 s after the glide in all. An abandoned wait leaves them as
    // they stand.
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = true;
    if (csKorrin* korrin = Korrin()) korrin->ClearUninitilized();
    co_await RunWait(15.0f, abandoned);
    if (abandoned) co_return;
    GameData::SpawnFlightTiles2 = false;
    if (csKorrin* korrin = Korrin()) korrin->ClearUninitilized();
}

void GamePlayer::FinishGlide(float aliveSeconds) {
    // The clouds count the time actually glided while alive.
    Mission::AddProgressToMissions(MissionType::SecondsInClouds, aliveSeconds);
    // A runner who died in the air must stay Dead; setting Running here would revive them. The
    // menus below are hidden in both cases.
    if (currentPlayerState != PlayerState::Dead) {
        currentPlayerState = PlayerState::Running;
        if (PlayerAnimation* anim = playerAnim.get()) anim->StopGlide();
        if (playerMovement) playerMovement->m_TargetTilt = 0.0f;
    }
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->HideGliderMeter();
        menus->HideTapGlider();
        menus->HiderTiltGlider();
    }
    // Saved once: later glides find both set and write (and flush) nothing mid-run.
    if (!PlayerData::BeenOnHill()) PlayerData::SetBeenOnHill(true);
    if (!PlayerData::Glided()) PlayerData::SetGlided(true);
    GameAudioController::PlayGliderClose();
}

void GamePlayer::SpringLaunch() {
    // The same spring can be hit again before the runner has left it. The flag lets one launch and
    // one mission point through until ResetSpring reopens it after 0.5 s.
    if (!canSpring) return;
    Mission::AddProgressToMissions(MissionType::Spring, 1.0f);
    GameAudioController::PlaySpring();
    ApplyJumpForce(false, 2.0f);
    canSpring = false;
    Restart(springRoutine_, ResetSpring());
}

engine::Routine GamePlayer::ResetSpring() {
    bool abandoned = false;
    co_await RunWait(0.5f, abandoned);
    // canSpring then stays false until ResetGameValues sets it for the next run.
    if (abandoned) co_return;
    canSpring = true;
}

void GamePlayer::CheckGrindCurve(float dt) {
    Mission::AddProgressToMissions(MissionType::GrindForSeconds, dt);
    if (!IsOnGround() || !playerMovement) return;
    engine::RaycastHit hit;
    const glm::vec3 at = CharacterPosition();
    // The second ray is cast only when the first misses, and both fill the same hit. If neither
    // finds the curve, the tilt target and grindMod keep their last values.
    if (!engine::Physics::Raycast(at + PLAYER_RAY_OFFSET_GRIND, Vec3Right(), 100.0f, m_GrindCurveCheckCollisionMask, &hit) &&
        !engine::Physics::Raycast(at + PLAYER_RAY_OFFSET_GRIND2, Vec3Right(), 100.0f, m_GrindCurveCheckCollisionMask, &hit)) {
        return;
    }
    PlayerMovement& movement = *playerMovement;
    const float x = hit.point.x + 0.01f;
    // The target moves by at most one TiltRange per call, and only beyond 0.75; the rest goes into
    // grindMod. With a target of 0 and a hit at 0.49, x is 0.5, so the target stays and grindMod
    // becomes 0.5.
    if (x < movement.m_TargetTilt - 0.75f) {
        movement.m_TargetTilt -= GameConstants::TiltRange;
    } else if (x > movement.m_TargetTilt + 0.75f) {
        movement.m_TargetTilt += GameConstants::TiltRange;
    }
    movement.grindMod = x - movement.m_TargetTilt;
}
