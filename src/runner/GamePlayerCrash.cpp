/*
 * Decides what a crash costs the runner and plays out the result. KillPlayer sorts each crash into
 * a lost shield, a rocket rescue, a death or an abandoned run. Deaths and rocket rescues continue
 * as timed routines, each in its own slot, and both lead to AfterDeathWait, which either revives
 * the runner or opens the offer. A revival passes through WaitForResurrection, which restores the
 * running state and has new track cells made. The routines share the player state, the revival
 * flags in GameData and the run state, and they stop without further effect when the run is left.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/SaturatingAdd.h"
#include "menus/NMenuManager.h"
#include "progression/Achievements.h"
#include "progression/DailyTaskManager.h"
#include "progression/Mission.h"
#include "runner/GameCamera.h"
#include "runner/GamePlayer.h"
#include "runner/HelmetController.h"
#include "runner/PlayerAnimation.h"
#include "runner/PlayerMovement.h"
#include "runner/RunWait.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

// The old routine must be stopped before the slot is overwritten, because the slot holds the
// handle needed to stop it.
void GamePlayer::Restart(engine::RoutineHandle& slot, engine::Routine routine) {
    if (slot) StopRoutine(slot);
    slot = StartRoutine(std::move(routine));
}

// Emptying each slot as well keeps a later Restart from trying to stop a routine that is already
// gone.
void GamePlayer::StopRunRoutines() {
    for (engine::RoutineHandle* slot : {&deathRoutine_, &rocketUpRoutine_, &endRocketRoutine_, &resurrectRoutine_,
                                        &openGliderRoutine_, &stopFlyingRoutine_, &springRoutine_}) {
        if (*slot) StopRoutine(*slot);
        *slot = {};
    }
}

void GamePlayer::CheckWhichCharacterUsed() {
    static constexpr MissionType kRideAs[] = {MissionType::RideAsMax, MissionType::RideAsLeon, MissionType::RideAsJosh,
                                              MissionType::RideAsAmy};
    // The character number indexes the table above, so its order matters: 0 counts for the first
    // mission and 3 for the last. Other numbers count for nothing.
    const int used = GameData::CharacterUsedOnRun;
    if (used >= 0 && used < 4) Mission::AddProgressToMissions(kRideAs[used], 1.0f);
}

// forceDeath abandons the run at once, even for a dead runner. instantKill, or an object tagged
// Wall, defeats both the shield and the rocket. Any other hit is survived with an active helmet or
// during the rocket ride, and may still be turned into a rocket rescue if neither applies.
void GamePlayer::KillPlayer(bool forceDeath, engine::Transform* hitObject, bool instantKill) {
    // A crash is counted once: a dead runner only answers the pause menu's way out.
    const bool alreadyDead = currentPlayerState == PlayerState::Dead;
    if (alreadyDead && !forceDeath) return;
    const bool instant = instantKill || (hitObject && hitObject->gameObject()->CompareTag("Wall"));
    if (!alreadyDead) {
        CheckWhichCharacterUsed();
        Achievements::AddProgressToAchievements(AchievementType::Crash, 1.0f);
    }
    const HelmetController* helmet = helmetController.Get();
    const bool shielded = helmet && helmet->isActive;
    // For example, an untagged obstacle hit with an active helmet gives false here, while the same
    // helmet against a wall gives true.
    const bool fatal = forceDeath || instant || !(shielded || currentPlayerState == PlayerState::DeathRocket);
    if (!fatal) {
        if (playerMovement) playerMovement->m_PlayerSlide = 0.0f;
        // During the rocket ride a hit costs nothing, so an active helmet is kept.
        if (currentPlayerState != PlayerState::DeathRocket) CrashThroughShield();
        return;
    }
    // Adds the distance covered in the current cell, cut to a whole number: a PlayerTimer of 0.5
    // gives 12. A dead runner's share was already added by the first crash.
    if (!alreadyDead) GameData::AddDistanceToRun(static_cast<int>(GameData::PlayerTimer * 25.0f));
    if (forceDeath) {
        // Routines go first so that none resumes on a run being taken apart. One-run progress is
        // reset before the saves below, so the reset values are what gets stored.
        StopRunRoutines();
        ResetOneRunProgress();
        ResetPlayerData();
        SaveToPrefs();
        // An abandoned run's own coins and score count for nothing, but what it did towards
        // the long missions and achievements stays, as it would had the run ended.
        Mission::SaveAll();
        Achievements::SaveAll();
        if (DailyTaskManager* words = DailyTaskManager::Manager.Get()) words->Save();
        CleanupPlayerObjects();
        return;
    }
    if (instant && GameData::ShouldDeathRocket) {
        // Walls and water are not the rocket's to take: the player keeps it.
        GameData::ShouldDeathRocket = false;
        GameData::SetDeathRocketQuantity(SaturatingAdd(GameData::DeathRocketQuantity(), 1));
        PlayerData::SetDeathRocket(GameData::DeathRocketQuantity());
    } else if (!instant && playerMovement && playerMovement->CheckDeathRocket(currentPlayerState, playerAnim.get())) {
        // The rescue replaces the death: the routine takes over, and the cell's obstacles are
        // removed from the runner's way.
        Restart(rocketUpRoutine_, StartRocketUp());
        if (stCell* cell = CurrentCell()) cell->RemoveObstacles();
        if (engine::ParticleSystem* smoke = SmokeParticles.Get()) smoke->Play();
        if (csKorrin* korrin = Korrin()) korrin->DestroyAndCreate();
        return;
    }
    // Reached by instant deaths and by crashes for which no rocket was launched.
    Restart(deathRoutine_, PlayDeathAnimation());
}

// The shield is spent in place of the run. The cell's obstacles go too, so the runner is not
// stopped by the same ones again, and the runner is left stumbling.
void GamePlayer::CrashThroughShield() {
    if (stCell* cell = CurrentCell()) cell->RemoveObstacles();
    if (engine::ParticleSystem* smoke = SmokeParticles.Get()) smoke->Play();
    if (PlayerData::CompletedTutorial()) {
        if (csKorrin* korrin = Korrin()) korrin->DestroyAndCreate();
    }
    HideHoverboard();
    if (HelmetController* helmet = helmetController.Get()) helmet->HideHelmet();
    stumbleRot = 0.0f;
    m_Stumble = 1.0f;
    GameAudioController::PlayHelmetLost();
}

void GamePlayer::Drown(const engine::RaycastHit& hit) {
    if (currentPlayerState == PlayerState::Dead) return;
    // Must be set before KillPlayer, because the death routine started there plays whichever
    // animation is stored here.
    deathAnim = AnimationType::SWIM;
    SetShadowVisible(false);
    // Passing true for instantKill means neither helmet nor rocket helps in water. While
    // IsInvincible is set the runner only makes the splash.
    if (!GameData::IsInvincible) KillPlayer(false, hit.transform(), true);
    for (const auto& splash : SplashParticles) {
        if (engine::ParticleSystem* particles = splash.Get()) {
            particles->transform()->SetPosition(hit.point);
            particles->Play();
        }
    }
}

engine::Routine GamePlayer::PlayDeathAnimation() {
    SetShadowVisible(false);
    // From here on KillPlayer ignores further crashes unless the death is forced.
    currentPlayerState = PlayerState::Dead;
    if (PlayerAnimation* anim = playerAnim.get()) anim->PlayDeathAnim(deathAnim);
    if (csKorrin* korrin = Korrin()) korrin->StopObstacleMovement();
    bool abandoned = false;
    co_await RunWait(1.6f, abandoned);
    // The wait also ends when the run is left; going on would open a revival offer for a run that
    // is over.
    if (abandoned) co_return;
    AfterDeathWait();
}

void GamePlayer::AfterDeathWait() {
    if (GameData::IsResurrectionActive || GameData::IsSuperResurrectionActive) {
        // Marks the cell only when a revival is already in force; one chosen in the menu goes
        // through OnMenuResurrect and leaves the mark alone.
        if (stCell* cell = CurrentCell()) cell->RezUsedOnCell = true;
        Restart(resurrectRoutine_, WaitForResurrection());
    } else {
        OpenResurrectionPrompt();
    }
}

// Lift-off takes 1.25 s at a low rocket speed. The rest of the ride is handed to EndRocket in a
// separate slot, so it carries on after this routine finishes.
engine::Routine GamePlayer::StartRocketUp() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->ShowDeathRocketTilt();
    rocketSpeed = 4.0f;
    GameAudioController::PlayDeathRocketStart();
    bool abandoned = false;
    co_await RunWait(1.25f, abandoned);
    if (abandoned) co_return;
    Restart(endRocketRoutine_, EndRocket());
    // The board stays behind where the rocket lifts off.
    if (engine::GameObject* board = m_PlayerHoverBoard.Get()) board->transform()->SetParent(nullptr, true);
    if (playerMovement) playerMovement->m_PlayerJumpVelocity = 10.0f;
}

engine::Routine GamePlayer::EndRocket() {
    // Each phase counts its own time in timeInDeathRocket; the coin rings read it.
    auto phase = [this]() -> bool {
        if (!RunStands(GameData::GameState)) timeInDeathRocket += engine::Time::DeltaTime();
        return RunIsOn(GameData::GameState);
    };
    NMenuManager* menus = NMenuManager::Manager.Get();
    // Four waits in a row: 10 s of flight, 0.05 s of braking, 2 s of coming down and 1.6 s lying
    // dead, 13.65 s in all. The branch after each wait sets up the next one.
    for (int step = 0; step < 4; ++step) {
        static constexpr float kLengths[] = {10.0f, 0.05f, 2.0f, 1.6f};
        timeInDeathRocket = 0.0f;
        while (timeInDeathRocket < kLengths[step]) {
            if (!phase()) co_return;
            co_await engine::EndOfFrame{};
        }
        if (step == 0) {
            rocketSpeed = 0.1f;
            if (playerMovement) playerMovement->EndDeathRocket(currentPlayerState, playerAnim.get());
        } else if (step == 1) {
            // Fetched again because the menus may have gone away during the waits.
            if ((menus = NMenuManager::Manager.Get())) menus->HideDeathRocketTilt();
            if (playerMovement) playerMovement->m_PlayerJumpVelocity = -5.4f;
        } else if (step == 2) {
            // Landing ends the run unless it is revived, with a bonus of a tenth of the score so
            // far: 2000 points add 200.
            currentPlayerState = PlayerState::Dead;
            GameData::AddScoreToRun(GameData::ScoreThisRun * 0.1f);
            GameAudioController::PlayDeathRocketLand();
        }
    }
    AfterDeathWait();
}

void GamePlayer::OnMenuResurrect() { Restart(resurrectRoutine_, WaitForResurrection()); }

// The white screen covers the half second before the runner is put back. The state, height and
// direction are restored before the new cells are made, and the sweep flag is raised last for the
// next collision pass.
engine::Routine GamePlayer::WaitForResurrection() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->OpenResurrectionWhiteBack();
    bool abandoned = false;
    co_await RunWait(0.5f, abandoned);
    if (abandoned) co_return;
    GameData::SpawnBoostTiles = false;
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = false;
    SetShadowVisible(true);
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->CloseResurrectionWhiteBack();
    m_IsInResurrectionMenu = false;
    currentPlayerState = PlayerState::Running;
    ActivatePaidResurrection();
    if (csKorrin* korrin = Korrin()) korrin->CreateResurrectionCells();
    restartSweep_ = true;
}

void GamePlayer::OpenResurrectionPrompt() {
    // Set before the menu opens, since declining below ends the run in the same call.
    m_IsInResurrectionMenu = true;
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (menus) menus->OpenResurrectionMenu();
    // Without a revival offer on screen nobody could answer it: the run ends as if declined.
    if (!menus || !menus->m_MenuResurrection) SendToDeathMenu();
}

void GamePlayer::ActivatePaidResurrection() {
    GameData::IsResurrectionActive = true;
    // The runner faces along the cell it stands on, whichever way it was heading when it crashed.
    if (const stCell* cell = CurrentCell()) m_PlayerDirection = cell->CellDirection;
    // The rocket's lift-off detached the board, so it is hung on the runner again and centred
    // there.
    if (engine::GameObject* board = m_PlayerHoverBoard.Get(); board && PlayerTransform) {
        board->transform()->SetParent(PlayerTransform.Get(), false);
        board->transform()->SetLocalPosition(glm::vec3(0.0f));
    }
    ResetPlayerHeight();
    if (PlayerAnimation* anim = playerAnim.get()) anim->m_playerAnimationState = PlayerAnimation::AnimationState::RUNNING;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->OnResurrectionUsed();
}

// Time running out does not always end the revival at once. It is switched off only when
// PlayerTimer is below 0.3; at 0.8, say, the cell is marked and the revival stays in force until a
// later call finds the value low enough.
void GamePlayer::UpdateResurrectionTimers() {
    if (!GameData::IsResurrectionActive) return;
    GameData::ResurrectionTimeLeft -= engine::Time::DeltaTime();
    if (GameData::ResurrectionTimeLeft > 0.0f) return;
    if (GameData::PlayerTimer < 0.3f) {
        GameData::IsResurrectionActive = false;
    } else if (stCell* cell = CurrentCell()) {
        cell->RezUsedOnCell = true;
    }
}

// Both flags must be cleared, because AfterDeathWait revives for free while either one is set.
void GamePlayer::OnUsedResurrection() {
    GameData::ResurrectionTimeLeft = 0.0f;
    GameData::IsResurrectionActive = false;
    GameData::IsSuperResurrectionActive = false;
    if (engine::GameObject* rocket = m_PlayerDeathRocket.Get()) rocket->SetActive(false);
}
