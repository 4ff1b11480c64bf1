#include "runner/GamePlayer.h"

#include "foundation/state/GameData.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

PlayerState GamePlayer::GamePlayerPlayerState() {
    GamePlayer* player = m_GamePlayer.Get();
    return player ? player->currentPlayerState : PlayerState::Running;
}

void GamePlayer::Awake() { m_GamePlayer = this; }

void GamePlayer::OnDestroy() {
    if (m_GamePlayer.Get() == this) m_GamePlayer.Reset();
}

void GamePlayer::OnUpdate() {}

void GamePlayer::CreatePlayer() {
    ResetGameValues();
    CreateCharacterModel(false);
    csKorrin* korrin = csKorrin::Instance.Get();
    GameData::PlayerCurrentCell = korrin && !korrin->m_cells.empty() ? korrin->m_cells.front().get() : nullptr;
    GameData::PlayerTimer = 0.348f;
}

void GamePlayer::CreateCharacterModel(bool fromMenu) { createdMenuPlayer = fromMenu; }

void GamePlayer::MuteRocket(bool /*mute*/) {}

void GamePlayer::ResetGameValues() {
    currentPlayerState = PlayerState::Running;
    GameData::ResetData();
}
