#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The coin pool of the game scene. So far it keeps the common spin angle; the coins themselves
// come with the coin objects.
class GameCoinManager : public engine::Behaviour {
public:
    static constexpr float RotationSpeed = 180.0f;
    static inline engine::Ref<GameCoinManager> m_Instance;
    static GameCoinManager* GetInstance() { return m_Instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // Makes maxCoins more free coins.
    void CreateCoins(int maxCoins);
    // The spin step of the coins near the runner.
    virtual void OnUpdate();

    // The common spin angle in degrees, kept within one turn so it never loses precision.
    float rot = 0.0f;
};
