/*
 * Finds what the runner touched during a frame by walking the straight line from last frame's
 * position to this one in small samples. At each sample, coins, coin rings, power-ups and forward
 * obstacles are tested in that order, and the power-up and helmet timers and the distance run once
 * after the walk. Coins and rings live in the track cells, so the current cell and its two
 * neighbours along the track are searched. The end point is stored as the next frame's start,
 * which keeps the sampled path unbroken from frame to frame. New coin rings are also placed ahead
 * of the runner here.
 */
#include <cmath>
#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "progression/Mission.h"
#include "runner/GamePlayer.h"
#include "runner/HelmetController.h"
#include "runner/PlayerMovement.h"
#include "runner/PlayerPowerups.h"
#include "world/CoinCircleGenerator.h"
#include "world/GameCoinManager.h"
#include "world/stCell.h"

namespace {

// The limit itself counts as within. Applied per axis, this makes the pick-up areas boxes rather
// than spheres.
bool Within(float a, float b, float limit) { return std::abs(a - b) <= limit; }

}  // namespace

// One sample per 0.016 s, rounded: a 0.033 s frame gives 2, and a 0.005 s frame gives 0, which the
// caller must handle.
int GamePlayer::SampleCount(float frameTime) { return ZKUtility::RoundFloatToInt(frameTime / 0.016f); }

// Expects to run once per frame, since it consumes the path since the previous call and advances
// the timers by a full frame's time.
void GamePlayer::UpdateCollisions() {
    const glm::vec3 p = CharacterPosition();
    if (restartSweep_) {
        // After a revival the runner stands somewhere new: nothing lies along the way from the
        // crash to here.
        m_PreviousPositionForCoinCalc = p;
        previousPlayerPos = glm::vec3(0.0f);
        restartSweep_ = false;
    }
    const float dt = engine::Time::DeltaTime();
    const int n = SampleCount(dt);
    // A count of 0 would divide by zero, so the step falls back to 1.
    const float step = n > 0 ? 1.0f / static_cast<float>(n) : 1.0f;
    // The first pass runs even when n is 0. With n = 2 the samples lie at 0 and 0.5 of the way;
    // the end point is left for the next frame, which starts there.
    for (int i = 0; i == 0 || i < n; ++i) {
        const float f = static_cast<float>(i) * step;
        const glm::vec3 point = m_PreviousPositionForCoinCalc + (p - m_PreviousPositionForCoinCalc) * f;
        UpdateCoins(point);
        UpdateCoinRings(point);
        if (currentPlayerState != PlayerState::DeathRocket && playerPowerups) playerPowerups->UpdatePowerUpCollisions(point);
        CalculateForwardCollisionForPosition(point);
    }
    if (playerPowerups) playerPowerups->UpdatePowerups(dt);
    if (HelmetController* helmet = helmetController.Get()) {
        // A true result from the helmet's update means the board has to disappear too.
        if (helmet->UpdateHelmet(dt)) HideHoverboard();
    }
    m_PreviousPositionForCoinCalc = p;
    UpdateDistance();
}

// Coins near a cell's edge can be in reach from the cell beside it, so both neighbours are
// searched as well.
void GamePlayer::UpdateCoins(const glm::vec3& point) {
    stCell* cell = CurrentCell();
    if (!cell) return;
    if (stCell* previous = cell->Previous()) CheckCoins(point, previous);
    CheckCoins(point, cell);
    if (stCell* next = cell->GetNextCell()) CheckCoins(point, next);
}

void GamePlayer::CheckCoins(const glm::vec3& point, stCell* cell) {
    const bool onGround = IsOnGround();
    const bool magnet = GameData::MagnetTimeRemaining > 0.0f;
    const float dt = engine::Time::DeltaTime();
    bool took = false;
    bool fromCurve = false;
    // Runs backwards because a taken coin is erased on the spot: only entries already visited
    // shift down, so none is skipped.
    for (std::size_t i = cell->m_Coins.size(); i-- > 0;) {
        Coin* coin = cell->m_Coins[i].Get();
        if (!coin || !coin->IsActive) continue;
        const glm::vec3 at = coin->Position;
        // On the ground a coin must be level with the sample point or above it; in the air the
        // height may differ either way.
        if (Within(point.x, at.x, GameConstants::CoinPickupDistance) && Within(point.z, at.z, GameConstants::CoinPickupDistance) &&
            Within(point.y, at.y, GameConstants::CoinPickupDistanceY) && (!onGround || point.y <= at.y)) {
            GameData::AddCoinsToRun(coin->MonetaryValue);
            if (currentPlayerState == PlayerState::Flying) {
                Mission::AddProgressToMissions(MissionType::CollectCoinsWithGlider, static_cast<float>(coin->MonetaryValue));
            }
            if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->UpdateCoinDisplay();
            GameData::CoinHUDString = std::to_string(GameData::CoinsCollectedOnRun);
            // Ten points per coin times the multiplier, whatever the coin is worth: at a
            // multiplier of 3 a coin adds 30.
            GameData::AddScoreToRun(10.0f * static_cast<float>(GameData::ScoreMultiplier()));
            fromCurve = fromCurve || coin->FromCurve;
            took = true;
            cell->m_Coins.erase(cell->m_Coins.begin() + static_cast<std::ptrdiff_t>(i));
            if (engine::Transform* particles = m_CoinParticlesTransform.Get()) particles->SetPosition(at);
            if (GameCoinManager* coins = CoinManager.Get()) {
                coins->DestroyCoin(coin, CoinDestroyReason::PLAYER_PICKUP);
            } else {
                GameCoinManager::RecycleCoin(coin, CoinDestroyReason::PLAYER_PICKUP);
            }
            if (engine::ParticleSystem* sparkle = CoinParticles.Get()) sparkle->Emit(1);
            continue;
        }
        const float reach = GameConstants::MagnetDistance;
        if (magnet && Within(point.x, at.x, reach) && Within(point.y, at.y, reach) && Within(point.z, at.z, reach)) {
            engine::Transform* object = coin->transform();
            const glm::vec3 toward = point - object->Position();
            // Normalising a zero vector would give an invalid position, so a coin already at the
            // point stays put.
            if (glm::dot(toward, toward) > 0.0f) object->SetPosition(object->Position() + glm::normalize(toward) * 20.0f * dt);
            // The pick-up test reads this stored position, so it has to follow the moved object.
            coin->Position = object->Position();
            coin->Magnetised = true;
        }
    }
    // One sound per call however many coins were taken; a single curve coin among them selects the
    // curve variant.
    if (took) GameAudioController::PlayCoin(fromCurve);
}

void GamePlayer::UpdateCoinRings(const glm::vec3& point) {
    stCell* cell = CurrentCell();
    if (!cell) return;
    for (stCell* owner : {cell, cell->Previous(), cell->GetNextCell()}) {
        if (!owner) continue;
        for (const auto& ring : owner->m_CoinCircles) {
            if (!ring || !ring->active) continue;
            // Signed offsets: a ring mirrored across the track's centre line is somewhere else.
            const glm::vec3 at = ring->GetRingPos();
            if (Within(at.x, point.x, GameConstants::RingCheckDistance) &&
                Within(at.z, point.z, GameConstants::RingCheckDistanceZ) &&
                Within(at.y, point.y, GameConstants::RingCheckDistanceY)) {
                ring->CollectAllCoins(CoinManager.Get());
                if (engine::ParticleSystem* sparkle = CoinParticles.Get()) sparkle->Emit(1);
            }
        }
    }
}

void GamePlayer::CreateCoinRings(bool fromDeathRocket) {
    timeSinceLastCoin += engine::Time::DeltaTime();
    // The timer restarts before the cell is checked, so a missing cell or tile costs a whole
    // interval rather than causing a retry next frame.
    if (timeSinceLastCoin <= GameData::CoinSpawnTime) return;
    timeSinceLastCoin = 0.0f;
    stCell* cell = CurrentCell();
    if (!cell || !cell->TileDefinition) return;
    // The ring starts 45 units ahead of the runner during the rocket and 35 otherwise, at a random
    // place across the track.
    const glm::vec3 start(engine::Random::Range(-1.875f, 1.875f), GameData::PlayerPosition.y + 0.4f,
                          GameData::PlayerPosition.z + 25.0f + (fromDeathRocket ? 20.0f : 10.0f));
    // From halfway through the cell on, the ring is given to the northern neighbour if there is
    // one.
    stCell* owner = GameData::PlayerTimer >= 0.5f && cell->NeighbourN ? cell->NeighbourN : cell;
    std::unique_ptr<CoinCircleGenerator> ring = CoinCircleGenerator::Spares().Take();
    // The cell's list takes ownership in the move below, so the plain pointer is kept to start the
    // ring afterwards.
    CoinCircleGenerator* made = ring.get();
    owner->m_CoinCircles.push_back(std::move(ring));
    made->OnStart(owner, CoinManager.Get(), 7, start);
}
