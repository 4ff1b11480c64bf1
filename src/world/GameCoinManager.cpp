#include "world/GameCoinManager.h"

#include <cmath>

#include "engine/time/Time.h"

void GameCoinManager::Awake() { m_Instance = this; }

void GameCoinManager::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance.Reset();
}

void GameCoinManager::CreateCoins(int /*maxCoins*/) {}

void GameCoinManager::OnUpdate() {
    rot = std::fmod(rot + RotationSpeed * engine::Time::DeltaTime(), 360.0f);
}
