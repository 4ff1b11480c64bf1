/*
 * Keeps the looping board sounds in step with what the player is doing. PlayRiding turns the
 * ground contact and player state into one RideState through TargetRideState, then calls
 * EnterRideState, which records the state and starts or stops loops. The last state is shared
 * through m_CurrentRideState, so repeated calls with an unchanged state do not restart a loop.
 */
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameData.h"
#include "world/stCell.h"

using G = GameAudioController;

namespace {

// Past this share of the cell before a mega ramp the wooden-ramp loop starts.
constexpr float kMegaRampLeadIn = 0.3f;

// Looks exactly one cell ahead; with no current cell or no next cell the answer is false.
bool NextCellIsMegaRamp() {
    const stCell* current = GameData::PlayerCurrentCell;
    const stCell* next = current ? current->GetNextCell() : nullptr;
    return next && next->CellType == enCellType::Mega_Ramp;
}

}  // namespace

G::RideState G::TargetRideState(bool onGround, PlayerState state) {
    if (state == PlayerState::Dead || state == PlayerState::DeathRocket) return RideState::NONE;
    if (onGround) {
        // Tested before the hill and grind states, so an approaching ramp wins over both. With a
        // ramp in the next cell, a player OnHill gets MEGA_HILL at a PlayerTimer of 0.3 and
        // MEGA_RAMP at 0.31, because the comparison is strict.
        if (state == PlayerState::MegaRamp || (NextCellIsMegaRamp() && GameData::PlayerTimer > kMegaRampLeadIn)) {
            return RideState::MEGA_RAMP;
        }
        if (state == PlayerState::OnHill) return RideState::MEGA_HILL;
        if (state == PlayerState::Grinding) return RideState::GRINDING;
        return RideState::NORMAL;
    }
    return state == PlayerState::Flying ? RideState::FLYING : RideState::INAIR;
}

void G::PlayRiding(bool onGround, PlayerState state) {
    G* self = Instance.Get();
    if (!self) return;
    const RideState target = TargetRideState(onGround, state);
    // NONE always stops everything; any other state is entered only on a change.
    if (target != RideState::NONE && target == self->m_CurrentRideState) return;
    self->EnterRideState(target);
}

// Takes member pointers, so each field is read at the moment of the call. For CurrentGrind that
// means the clip most recently stored by PlayGrind.
void G::StopClips(std::initializer_list<ClipField> fields) {
    AudioManager* pool = AudioManager::Manager.Get();
    if (!pool) return;
    for (ClipField field : fields) pool->StopSound(this->*field);
}

void G::PlayGrind() {
    G* self = Instance.Get();
    if (!self) return;
    // The choice is kept in CurrentGrind because stopping goes by clip; without it a later
    // StopClips could not tell which grind is looping.
    self->CurrentGrind = RandomClip(self->Grinds);
    if (AudioManager* pool = AudioManager::Manager.Get()) pool->PlaySoundLooping(self->CurrentGrind);
}

void G::EnterRideState(RideState target) {
    // Recorded before the manager is checked, so the state advances even when there is nothing to
    // play through.
    m_CurrentRideState = target;
    AudioManager* pool = AudioManager::Manager.Get();
    switch (target) {
        case RideState::NONE:
            StopClips({&G::RideFreewheel, &G::RideNormal, &G::RidePower, &G::Flying, &G::WoodRamp, &G::CurrentGrind});
            break;
        case RideState::MEGA_RAMP:
            if (pool) pool->PlaySoundLooping(WoodRamp);
            StopClips({&G::RideFreewheel, &G::RideNormal, &G::Flying, &G::CurrentGrind});
            break;
        case RideState::MEGA_HILL:
            StopClips({&G::RideFreewheel, &G::RideNormal, &G::Flying, &G::WoodRamp, &G::CurrentGrind});
            break;
        case RideState::GRINDING:
            // Must come before PlayGrind, which overwrites CurrentGrind; afterwards the earlier
            // grind loop could no longer be named and would keep running.
            StopClips({&G::CurrentGrind});
            PlayGrind();
            // CurrentGrind is left out on purpose here, since stopping it would silence the grind
            // just started.
            StopClips({&G::RideFreewheel, &G::RideNormal, &G::Flying, &G::WoodRamp, &G::RidePower});
            break;
        case RideState::NORMAL:
            StopClips({&G::RideFreewheel, &G::RidePower, &G::Flying, &G::WoodRamp, &G::CurrentGrind});
            break;
        case RideState::FLYING:
            if (pool) pool->PlaySoundLooping(Flying);
            StopClips({&G::RidePower, &G::RideNormal, &G::RideFreewheel, &G::WoodRamp, &G::CurrentGrind});
            break;
        case RideState::INAIR:
            StopClips({&G::RideNormal, &G::RidePower, &G::Flying, &G::WoodRamp, &G::CurrentGrind});
            break;
    }
}

void G::ResetSounds() {
    // With NONE stored, the next riding state other than NONE counts as a change, so its loop
    // starts again.
    m_CurrentRideState = RideState::NONE;
    StopClips({&G::RideFreewheel, &G::RideNormal, &G::RidePower, &G::Flying, &G::WoodRamp, &G::CurrentGrind});
}
