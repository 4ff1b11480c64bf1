#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/Coin.h"
#include "world/CoinDestroyReason.h"
#include "world/TemplateAsset.h"

// The coin pool of the game scene: it owns every coin, hands free ones out at a position, takes
// them back, and spins the coins of the cells around the runner in step. The pool grows one
// coin at a time when it runs dry and never shrinks.
class GameCoinManager : public engine::Behaviour {
public:
    static constexpr float RotationSpeed = 180.0f;
    static inline engine::Ref<GameCoinManager> m_Instance;
    static GameCoinManager* GetInstance() { return m_Instance.Get(); }
    // Back to the live pool; nothing when there is none.
    static void RecycleCoin(Coin* coin, CoinDestroyReason reason);

    GameCoinManager() { InactiveCoins.reserve(150); }
    GameCoinManager(const GameCoinManager& other) : engine::Behaviour(other), CoinTemplate(other.CoinTemplate) {
        InactiveCoins.reserve(150);
    }

    void Awake() override;
    void OnDestroy() override;

    // Makes maxCoins more free coins.
    void CreateCoins(int maxCoins);
    // Makes free coins until the pool holds `total`, with room in both lists for all of them.
    void ReserveCoins(int total);
    Coin* SpawnCoin(float x, float y, float z) { return SpawnCoin(glm::vec3(x, y, z)); }
    // The front free coin put out at pos (relative to the parent, which it then follows); none
    // only when no coin can be made (no coin template).
    Coin* SpawnCoin(const glm::vec3& pos, engine::GameObject* parentObject = nullptr);
    void ActivateCoin(Coin* coin, const glm::vec3& pos, engine::GameObject* parentObject = nullptr);
    void DestroyCoin(Coin* coin) { DestroyCoin(coin, CoinDestroyReason::DEFAULT); }
    void DestroyCoin(Coin* coin, CoinDestroyReason reason);
    // The spin step of the coins near the runner.
    virtual void OnUpdate();
    void CheckCoinLists() {}

    // The common spin angle in degrees, kept within one turn so it never loses precision.
    float rot = 0.0f;
    TemplateAsset CoinTemplate{"Coins/Coin"};
    std::vector<engine::Ref<Coin>> Coins;
    std::vector<engine::Ref<Coin>> InactiveCoins;
};
