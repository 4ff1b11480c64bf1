/*
 * Runs the coin pool as two lists, Coins for those in play and InactiveCoins for free ones.
 * SpawnCoin takes from the front of the free list and DestroyCoin appends to its back, so the coin
 * that has been free longest goes out first. InFreeList on the coin mirrors which list it is in
 * and has to change together with the lists. OnUpdate keeps one shared angle and passes it to the
 * coins of three cells.
 */
#include "world/GameCoinManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKDebug.h"
#include "world/stCell.h"

void GameCoinManager::Awake() { m_Instance = this; }

void GameCoinManager::OnDestroy() {
    // Another manager may have taken over the instance in its own Awake; only the current holder
    // clears it.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

void GameCoinManager::RecycleCoin(Coin* coin, CoinDestroyReason reason) {
    if (GameCoinManager* manager = GetInstance()) manager->DestroyCoin(coin, reason);
}

// New coins go straight onto the free list, so the flag is set by hand here rather than through
// DestroyCoin. Without a template nothing is added.
void GameCoinManager::CreateCoins(int maxCoins) {
    const engine::GameObject* original = CoinTemplate.Get();
    if (!original) return;
    for (int i = 0; i < maxCoins; ++i) {
        engine::GameObject* object = engine::Instantiate(original, transform());
        Coin* coin = object->GetComponent<Coin>();
        if (!coin) coin = object->AddComponent<Coin>();
        coin->Reset();
        coin->InFreeList = true;
        InactiveCoins.emplace_back(coin);
    }
}

void GameCoinManager::ReserveCoins(int total) {
    const int have = static_cast<int>(Coins.size() + InactiveCoins.size());
    if (total > have) CreateCoins(total - have);
    // Either list may come to hold every coin, so both get room for all. With 40 out and 60 free,
    // a total of 150 makes 50 more and reserves 150 in each.
    const std::size_t all = std::max(static_cast<std::size_t>(std::max(total, 0)), Coins.size() + InactiveCoins.size());
    Coins.reserve(all);
    InactiveCoins.reserve(all);
}

Coin* GameCoinManager::SpawnCoin(const glm::vec3& pos, engine::GameObject* parentObject) {
    // A coin destroyed from outside the pool is dropped from the free list, never handed out.
    while (!InactiveCoins.empty() && !InactiveCoins.front()) InactiveCoins.erase(InactiveCoins.begin());
    if (InactiveCoins.empty()) CreateCoins(1);
    if (InactiveCoins.empty()) return nullptr;
    Coin* coin = InactiveCoins.front().Get();
    InactiveCoins.erase(InactiveCoins.begin());
    coin->InFreeList = false;
    ActivateCoin(coin, pos, parentObject);
    return coin;
}

void GameCoinManager::ActivateCoin(Coin* coin, const glm::vec3& pos, engine::GameObject* parentObject) {
    if (!coin) return;
    // The count is taken before this coin is appended, so the first coin out gets 0.
    coin->Activate(pos, parentObject, static_cast<float>(Coins.size()));
    coin->MonetaryValue = 1;
    // Cleared on every outing because coins are reused; a caller laying an arc has to set it after
    // the spawn.
    coin->FromCurve = false;
    Coins.emplace_back(coin);
}

void GameCoinManager::DestroyCoin(Coin* coin, CoinDestroyReason reason) {
    if (!coin) return;
    const engine::Ref<Coin> ref(coin);
    // A second return must stop here, or the coin would be listed free twice and be handed out to
    // two owners.
    if (coin->InFreeList) {
        ZKDebug::LogWarning("Inactive coins already has this coin!");
        return;
    }
    coin->Deactivate(reason);
    // Back under the pool: a coin left on a ring's holder would turn with it once out again.
    coin->transform()->SetParent(transform(), true);
    if (auto it = std::find(Coins.begin(), Coins.end(), ref); it != Coins.end()) Coins.erase(it);
    coin->InFreeList = true;
    InactiveCoins.push_back(ref);
}

namespace {

void SpinCoinsOf(stCell* cell, float dt, const glm::quat& spin, float angle) {
    if (!cell) return;
    // Going down from the end, removing the entry at i does not shift those still to be visited.
    for (std::size_t i = cell->m_Coins.size(); i-- > 0;) {
        if (Coin* coin = cell->m_Coins[i].Get()) coin->UpdateCoin(dt, spin, angle);
    }
}

}  // namespace

void GameCoinManager::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    // Advances even when there is no current cell. At 359 degrees, a 0.02 s frame adds 3.6 and
    // wraps to 2.6.
    rot = std::fmod(rot + RotationSpeed * dt, 360.0f);
    const glm::quat spin = glm::angleAxis(glm::radians(rot), glm::vec3(0.0f, 1.0f, 0.0f));
    stCell* current = GameData::PlayerCurrentCell;
    if (!current) return;
    SpinCoinsOf(current->Previous(), dt, spin, rot);
    SpinCoinsOf(current, dt, spin, rot);
    SpinCoinsOf(current->NeighbourN, dt, spin, rot);
}
