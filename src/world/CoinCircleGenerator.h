#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/Coin.h"
#include "world/GameCoinManager.h"
#include "world/SpareList.h"
#include "world/ZKManagedSceneObject.h"

class stCell;

// A ring of coins the runner throws out ahead of itself while it glides or rides the rocket: it
// opens, turns, and once the runner meets it closes and pays every coin still on it at once. It
// belongs to the cell it was made for, whose coin list also holds its coins.
class CoinCircleGenerator {
public:
    // Room for a full ring's coins from the start, so a kept ring thrown out again makes nothing.
    CoinCircleGenerator();
    CoinCircleGenerator(const CoinCircleGenerator&) = delete;
    CoinCircleGenerator& operator=(const CoinCircleGenerator&) = delete;
    ~CoinCircleGenerator();

    // Released rings kept for the next ones the runner throws out.
    static SpareList<CoinCircleGenerator>& Spares();
    // The empty object a ring's coins turn on, pooled like every track object.
    static const engine::GameObject* HolderTemplate();

    void OnStart(stCell* cell, GameCoinManager* coinManager, int amount, const glm::vec3& startPosition);
    void OnUpdate();
    glm::vec3 GetRingPos() const;
    // The runner met the ring: it closes and pays out shortly after.
    void CollectAllCoins(GameCoinManager* coinManager);
    // The pay-out, once.
    void CollectAllCoins();
    void MoveAtAngle(Coin* coin, float angle);
    void Release();

    engine::Ref<engine::GameObject> coin;
    std::vector<engine::Ref<Coin>> coins;
    int coinsInCircle = 30;
    float ringSpeed = 5.0f;
    float radius = 0.55f;
    float moveTarget = 0.0f;
    float currentMoveAmount = 0.0f;
    engine::Ref<engine::GameObject> coinHolder;
    ZKManagedSceneObject pooledHolder;
    engine::Transform* coinHolderTran = nullptr;
    bool collected = false;
    bool active = false;
    engine::Ref<GameCoinManager> m_CoinManager;
    float collectTime = 0.0f;
    float timeTillCollect = 0.5f;

private:
    // The ring's coin at i, or none once it has gone back to the pool (taken on its own, or
    // with its cell) and perhaps been put out again for someone else.
    Coin* Own(std::size_t i) const;

    std::vector<std::uint32_t> outings_;  // each coin's outing when the ring took it
    stCell* cell_ = nullptr;
    bool paidOut_ = false;
};
