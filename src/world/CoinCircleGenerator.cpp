/*
 * Spawns a ring of coins around a turning holder, opens it to its radius and, once collected,
 * pulls it shut and pays it out. OnStart borrows the coins and holder, and OnUpdate drives the
 * ring each frame. CollectAllCoins with a manager only starts the closing; the version without one
 * pays after the delay. The ring doesn't own its coins, so Own checks each before use, and Release
 * hands everything back.
 */
#include "world/CoinCircleGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "progression/Mission.h"
#include "runner/GamePlayer.h"
#include "world/GameCoinManager.h"
#include "world/PoolingManager.h"
#include "world/stCell.h"

CoinCircleGenerator::CoinCircleGenerator() {
    coins.reserve(static_cast<std::size_t>(coinsInCircle));
    outings_.reserve(static_cast<std::size_t>(coinsInCircle));
}

CoinCircleGenerator::~CoinCircleGenerator() { Release(); }

SpareList<CoinCircleGenerator>& CoinCircleGenerator::Spares() {
    static SpareList<CoinCircleGenerator> spares;
    return spares;
}

const engine::GameObject* CoinCircleGenerator::HolderTemplate() {
    // One template shared by all rings, so the pool is given the same original each time.
    static const std::shared_ptr<engine::GameObject> holder = engine::GameObject::CreateTemplate("CoinRing");
    return holder.get();
}

void CoinCircleGenerator::OnStart(stCell* cell, GameCoinManager* coinManager, int amount, const glm::vec3& p) {
    cell_ = cell;
    coinsInCircle = amount;
    pooledHolder = PoolingManager::Create(HolderTemplate(), p);
    // Without a pool manager (tests of the ring alone) the ring makes its own holder.
    engine::GameObject* holder = pooledHolder ? pooledHolder.sceneObject() : engine::GameObject::Create("CoinRing");
    holder->transform()->SetPosition(p);
    coinHolder = holder;
    coinHolderTran = holder->transform();
    coins.clear();
    outings_.clear();
    for (int i = 0; coinManager && i < amount; ++i) {
        Coin* c = coinManager->SpawnCoin(p);
        // A pool that runs out leaves a smaller ring, which OnUpdate still spaces evenly.
        if (!c) break;
        coins.emplace_back(c);
        // Must stay in step with coins: Own compares the entries at the same index.
        outings_.push_back(c->Outing());
        if (cell) cell->m_Coins.emplace_back(c);
        // Makes the coins turn with the holder.
        c->transform()->SetParent(coinHolderTran, true);
    }
    collectTime = 0.0f;
    collected = false;
    paidOut_ = false;
    active = true;
    moveTarget = radius;
    ringSpeed = 3.0f;
}

void CoinCircleGenerator::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    // Covers a share of the remaining way: at speed 3 a frame of 0.02 seconds covers 6 percent.
    // The clamp keeps a long frame from overshooting.
    currentMoveAmount = glm::mix(currentMoveAmount, moveTarget, std::clamp(dt * ringSpeed, 0.0f, 1.0f));
    // One degree a frame about the run direction, whatever the frame time.
    if (coinHolder) coinHolderTran->Rotate(glm::vec3(0.0f, 0.0f, 1.0f), true);
    if (collected) {
        // Leaves time for the ring to close before the payout.
        if (collectTime > timeTillCollect) {
            if (!paidOut_) CollectAllCoins();
        } else {
            collectTime += dt;
        }
    }
    const std::size_t n = coins.size();
    // Eight coins stand 45 degrees apart. The count includes coins already lost, so the others
    // keep their places and a gap remains.
    for (std::size_t i = 0; i < n; ++i) MoveAtAngle(Own(i), 360.0f / static_cast<float>(n) * static_cast<float>(i));
}

// Gives the coin only while it is active and still on the outing the ring recorded; otherwise the
// pool may have put it to another use.
Coin* CoinCircleGenerator::Own(std::size_t i) const {
    Coin* c = i < coins.size() ? coins[i].Get() : nullptr;
    if (!c || !c->IsActive || i >= outings_.size() || c->Outing() != outings_[i]) return nullptr;
    return c;
}

void CoinCircleGenerator::MoveAtAngle(Coin* c, float angle) {
    if (!c || !c->IsActive) return;
    engine::Transform* t = c->transform();
    // Within 0.1 of the target the local places are left as they are, and only the holder's
    // turning still moves the coins.
    if (std::fabs(currentMoveAmount - moveTarget) > 0.1f) {
        const float a = glm::radians(angle);
        t->SetLocalPosition(glm::vec3(currentMoveAmount * std::cos(a), currentMoveAmount * std::sin(a), 0.0f));
    }
    // Coin writes Position back to its transform, so without this the coin would jump back to
    // where it was.
    c->Position = t->Position();
}

// Without a holder the answer is a point high above the track. The reference is tested first
// because coinHolderTran is a bare pointer into that object.
glm::vec3 CoinCircleGenerator::GetRingPos() const {
    return coinHolder ? coinHolderTran->Position() : glm::vec3(0.0f, 1000.0f, 0.0f);
}

void CoinCircleGenerator::CollectAllCoins(GameCoinManager* coinManager) {
    // A second call must not start the collection again.
    if (collected) return;
    moveTarget = 0.0f;
    m_CoinManager = coinManager;
    collected = true;
    ringSpeed = 5.0f;
}

void CoinCircleGenerator::CollectAllCoins() {
    if (paidOut_) return;
    // Set before the loop, so the ring can pay only once.
    paidOut_ = true;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        Coin* c = Own(i);
        if (!c) continue;
        GameData::AddCoinsToRun(c->MonetaryValue);
        if (GamePlayer::GamePlayerPlayerState() == PlayerState::Flying) {
            Mission::AddProgressToMissions(MissionType::CollectCoinsWithGlider, static_cast<float>(c->MonetaryValue));
        }
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->UpdateCoinDisplay();
        GameData::CoinHUDString = std::to_string(GameData::CoinsCollectedOnRun);
        // Scored per coin, whatever its MonetaryValue: a multiplier of 3 gives 30.
        GameData::AddScoreToRun(static_cast<float>(GameData::ScoreMultiplier() * 10));
        // The ring's coins are listed on the ring's own cell, wherever the runner is now.
        if (cell_) std::erase(cell_->m_Coins, engine::Ref<Coin>(c));
        // Comes last, after the value is read and the cell's entry erased, because from here the
        // coin belongs to the pool again.
        GameCoinManager::RecycleCoin(c, CoinDestroyReason::PLAYER_PICKUP);
        // Tied to the last index, so a whole ring makes at most one sound.
        if (i + 1 == coins.size()) GameAudioController::PlayCoin(false);
    }
    active = false;
}

void CoinCircleGenerator::Release() {
    GameCoinManager* manager = GameCoinManager::GetInstance();
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // The coins belong to the pool, not to the ring: they must outlive its holder. Those
        // already back in the pool are under it.
        if (Coin* c = Own(i)) c->transform()->SetParent(manager ? manager->transform() : nullptr, true);
    }
    // A pooled holder goes back to its pool; one the ring created itself is destroyed.
    if (pooledHolder) {
        PoolingManager::Recycle(pooledHolder);
    } else if (engine::GameObject* holder = coinHolder.Get()) {
        engine::Destroy(holder);
    }
    // With the handles and lists emptied, a second Release, such as the destructor's, finds
    // nothing left to return.
    pooledHolder = ZKManagedSceneObject();
    coinHolder.Reset();
    coinHolderTran = nullptr;
    coins.clear();
    outings_.clear();
    cell_ = nullptr;
    active = false;
}
