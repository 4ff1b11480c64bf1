/*
 * Keeps one garbage truck at a time and gives the rest of the game static calls to reach it. Awake
 * registers the component as the live instance and loads its templates; until then, and after
 * OnDestroy, the static calls do nothing. CreateDumper builds the truck and its path for a cell,
 * the static OnUpdate advances it by a frame, and Release gives the truck and its trash back to
 * the pools.
 */
#include "world/KXTrashDumperManager.h"

#include "world/PoolingManager.h"
#include "world/stCell.h"

KXTrashDumperManager::KXTrashDumperManager() = default;

// A copy takes the settings; a truck under way stays with the original.
KXTrashDumperManager::KXTrashDumperManager(const KXTrashDumperManager& other)
    : engine::Behaviour(other),
      DumperTemplate(other.DumperTemplate),
      TrashItemTemplates(other.TrashItemTemplates),
      DustParticles(other.DustParticles),
      Speed(other.Speed) {}

void KXTrashDumperManager::Awake() {
    m_Instance = this;
    DumperTemplate.Load();
    trashTemplates_.clear();
    for (auto& trash : TrashItemTemplates) {
        // Templates that do not resolve are left out, so the random pick for a throw works on real
        // objects only.
        if (const engine::GameObject* t = trash.Get()) trashTemplates_.push_back(t);
    }
}

void KXTrashDumperManager::OnDestroy() {
    // A manager that woke later may have taken the slot, and its registration must survive this
    // one's end.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

void KXTrashDumperManager::CreateDumper(stCell* cell) {
    if (KXTrashDumperManager* manager = m_Instance.Get()) manager->Build(cell);
}

void KXTrashDumperManager::OnUpdate() {
    if (KXTrashDumperManager* manager = m_Instance.Get()) manager->Step();
}

void KXTrashDumperManager::Release() {
    if (KXTrashDumperManager* manager = m_Instance.Get()) manager->_Release();
}

// Uses the direction saved by Build, not the cell itself, so throws during the drive do not depend
// on the cell still being there.
glm::vec3 KXTrashDumperManager::ReOrient(const glm::vec3& v) const {
    switch (startDirection_) {
        case enCellDir::East: return {v.z, v.y, -v.x};
        case enCellDir::West: return {-v.z, v.y, v.x};
        case enCellDir::South: return {-v.x, v.y, -v.z};
        default: return v;
    }
}

glm::vec3 KXTrashDumperManager::RotReOrient(const glm::vec3& v) const {
    switch (startDirection_) {
        case enCellDir::East: return {v.x, v.y + 90.0f, v.z};
        case enCellDir::West: return {v.x, v.y + 270.0f, v.z};
        case enCellDir::South: return {v.x, v.y + 180.0f, v.z};
        default: return v;
    }
}

glm::vec3 KXTrashDumperManager::PositionForNode(int index) const {
    if (index < 0 || index >= static_cast<int>(PositionNodes.size())) return glm::vec3(0.0f);
    return ReOrient(PositionNodes[static_cast<std::size_t>(index)]);
}

glm::vec3 KXTrashDumperManager::RotationForNode(int index) const {
    if (index < 0 || index >= static_cast<int>(RotationNodes.size())) return RotReOrient(glm::vec3(0.0f));
    return RotReOrient(RotationNodes[static_cast<std::size_t>(index)]);
}

// Ends a drive at any point and restores the state Build starts from. Objects go back to the pool
// before their handles are dropped, as nothing else here could return them afterwards.
void KXTrashDumperManager::_Release() {
    PoolingManager::Recycle(m_DumperSceneObject);
    m_DumperSceneObject = ZKManagedSceneObject();
    for (auto& trash : m_ObstacleObjects) PoolingManager::Recycle(trash.ObstacleMesh);
    m_ObstacleObjects.clear();
    m_AnimationPosition = glm::vec3(0.0f);
    m_AnimationRotation = glm::vec3(0.0f);
    m_StartCell = nullptr;
    PositionNodes.clear();
    RotationNodes.clear();
    m_HasHitPlayerCell = false;
    // Raised here because a throw may still be in its wait; otherwise the next truck would have to
    // sit that wait out.
    m_CanSpawnObstacle = true;
    // The truck is created on node 0, so its first target is node 1.
    m_CurrentNode = 1;
}
