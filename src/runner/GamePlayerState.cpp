/*
 * Decides which state the player is in and triggers what that state needs, such as glider
 * displays, coin rings, the mega ramp's shield and centring in the lane. States that end by other
 * means, like flying or grinding, are kept and only serviced. The remaining ones are worked out
 * afresh from the current cell on each call, so leaving a hill or half pipe needs no exit step.
 */
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "runner/GamePlayer.h"
#include "runner/HelmetController.h"
#include "runner/PlayerAnimation.h"
#include "runner/PlayerMovement.h"
#include "world/stCell.h"

namespace {

// The hill and helicopter states hold the runner in the middle lane, turning it back from a side.
void CentreLane(GamePlayer& player) {
    PlayerMovement* movement = player.playerMovement.get();
    if (!movement) return;
    if (PlayerAnimation* anim = player.playerAnim.get()) {
        // A positive target is the right side, so the turn back plays as a move to the left, and
        // the other way round.
        if (movement->m_TargetTilt > 0.0f) {
            anim->ChangeLane(true, player.IsOnGround());
        } else if (movement->m_TargetTilt < 0.0f) {
            anim->ChangeLane(false, player.IsOnGround());
        }
    }
    // Once the target is zero, repeated calls play no further lane change.
    movement->m_TargetTilt = 0.0f;
}

}  // namespace

void GamePlayer::CheckState() {
    NMenuManager* menus = NMenuManager::Manager.Get();
    switch (currentPlayerState) {
        case PlayerState::Dead: return;
        case PlayerState::Flying:
            if (menus) {
                menus->ShowTiltGlider();
                menus->HideTapGlider();
                menus->ShowGliderDisplay();
            }
            // Rings wait until the upward jump velocity is spent; without a movement object there
            // is nothing to wait for.
            if (!playerMovement || playerMovement->m_PlayerJumpVelocity <= 0.0f) CreateCoinRings(false);
            return;
        case PlayerState::DeathRocket: {
            const PlayerAnimation* anim = playerAnim.get();
            if (anim && anim->m_playerAnimationState == PlayerAnimation::AnimationState::RIDE_DEATH_ROCKET &&
                !anim->IsPlaying(PlayerAnimation::END_DEATH_ROCKET) && timeInDeathRocket >= 2.0f) {
                CreateCoinRings(true);
            }
            return;
        }
        case PlayerState::BoostHelicopter:
        case PlayerState::BoostHelicopterStart: CentreLane(*this); return;
        case PlayerState::Grinding: CheckGrindCurve(0.0f); return;
        default: break;
    }
    // Running and the ground states follow the cell under the runner.
    currentPlayerState = PlayerState::Running;
    const stCell* cell = CurrentCell();
    if (!cell) return;
    switch (cell->CellType) {
        case enCellType::Hill_Down:
        case enCellType::Mega_Ramp_Start:
            GameData::CanUpdateGlider = true;
            if (cell->CellType == enCellType::Mega_Ramp_Start) {
                // This repeats on each check while the runner is on the cell, so the shield's time
                // is refilled to full each time.
                if (HelmetController* helmet = helmetController.Get()) helmet->ShowHelmetForMegaRamp();
                SetupHoverboardHolder();
            } else if (menus) {
                menus->ShowGliderDisplay();
                menus->ShowTapGlider();
            }
            // A ramp start also counts as OnHill, but UpdateRunSpeed tests the cell type and keeps
            // it at the ordinary running speed.
            currentPlayerState = PlayerState::OnHill;
            CentreLane(*this);
            break;
        case enCellType::Mega_Ramp: currentPlayerState = PlayerState::MegaRamp; break;
        case enCellType::Half_Pipe:
        case enCellType::Half_Pipe_End: currentPlayerState = PlayerState::Halfpipe; break;
        default: break;
    }
}
