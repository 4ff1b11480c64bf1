#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "runner/PlayerState.h"

// The one runner of the game scene. It has no frame callback of its own: the run controller
// drives it once per frame while a run is playing and not paused, and sets it up for each run.
// The hooks the run controller calls are virtual so the runner's parts can be swapped in tests.
class GamePlayer : public engine::Behaviour {
public:
    // The live runner; none once its object is gone.
    static inline engine::Ref<GamePlayer> m_GamePlayer;
    // The live runner's state; Running when there is no runner.
    static PlayerState GamePlayerPlayerState();

    void Awake() override;
    void OnDestroy() override;

    // The frame update of a run.
    virtual void OnUpdate();
    // Builds the runner for a new run.
    virtual void CreatePlayer();
    // Builds (or keeps) the character and hoverboard models; for the menus when fromMenu is set.
    virtual void CreateCharacterModel(bool fromMenu);
    // The death rocket's sound off or on.
    virtual void MuteRocket(bool mute);
    // Puts the runner's values and the run state back to a run's start.
    void ResetGameValues();

    PlayerState currentPlayerState = PlayerState::Running;
    bool createdMenuPlayer = false;
};
