#include "world/stCell.h"

#include <cmath>

#include "foundation/state/GameData.h"
#include "world/PoolingManager.h"

stCell::stCell(const glm::vec3& cellPosition, enCellDir cellDirection, enCellType cellType, stCell* previous)
    : CellPosition(cellPosition), CellDirection(cellDirection), CellType(cellType), id(idIndex++), previous_(previous) {}

void stCell::OnUpdate() {
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) m_ObstacleList[i]->OnUpdate();
}

void stCell::StopSounds() {
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) m_ObstacleList[i]->StopIdleSounds();
}

void stCell::StopMovement() {
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) m_ObstacleList[i]->StopMovement();
}

void stCell::Mute(bool mute) {
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) mute ? m_ObstacleList[i]->Mute() : m_ObstacleList[i]->UnMute();
}

void stCell::Pause(bool paused) {
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) paused ? m_ObstacleList[i]->Pause() : m_ObstacleList[i]->UnPause();
}

engine::Transform* stCell::CheckIfCollideWithAnObstacle(const glm::vec3& pos) {
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) {
        if (engine::Transform* hit = m_ObstacleList[i]->CheckIfCollides(pos)) return hit;
    }
    return nullptr;
}

void stCell::RemoveObstacles() {
    while (!PowerUps.empty()) {
        PowerUps.back().Release();
        PowerUps.pop_back();
    }
    while (!m_ObstacleList.empty()) {
        m_ObstacleList.back()->Release();
        m_ObstacleList.pop_back();
    }
}

void stCell::Release() {
    CleanUpCellSets();
    RemoveObstacles();
    for (auto* list : {&m_deco, &m_Clouds}) {
        while (!list->empty()) {
            PoolingManager::Recycle(list->back());
            list->pop_back();
        }
    }
    PoolingManager::Recycle(cellModel_);
    cellModel_ = ZKManagedSceneObject();
    HasInitialized = false;
    HasInitializedObstacles = false;
}

void stCell::RemoveObstaclesIfNear() {
    const float runnerZ = GameData::PlayerPosition.z;
    for (std::size_t i = m_ObstacleList.size(); i-- > 0;) {
        engine::Transform* t = m_ObstacleList[i]->ObjectMesh.transform();
        if (!t || std::fabs(t->Position().z - runnerZ) >= 60.0f) continue;
        m_ObstacleList[i]->Release();
        m_ObstacleList.erase(m_ObstacleList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
