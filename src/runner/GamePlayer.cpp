#include "runner/GamePlayer.h"

PlayerState GamePlayer::GamePlayerPlayerState() {
    GamePlayer* player = m_GamePlayer.Get();
    return player ? player->currentPlayerState : PlayerState::Running;
}

void GamePlayer::Awake() { m_GamePlayer.Reset(this); }
