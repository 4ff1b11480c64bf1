#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "runner/PlayerState.h"

// The one runner of the game scene. So far only what the run state reads is here: the runner's
// state, and the class-wide handle to the current runner.
class GamePlayer : public engine::Behaviour {
public:
    // The current runner; set when one is created, none once it is destroyed.
    static inline engine::Ref<GamePlayer> m_GamePlayer;

    // The state of the current runner; Running when there is none.
    static PlayerState GamePlayerPlayerState();

    void Awake() override;

    PlayerState currentPlayerState = PlayerState::Running;
};
