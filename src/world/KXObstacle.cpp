#include "world/KXObstacle.h"

#include "world/PoolingManager.h"

void KXObstacle::Release() {
    PoolingManager::Recycle(ObjectMesh);
    ObjectMesh = ZKManagedSceneObject();
    ObstacleDefinition = nullptr;
    m_ParentCell = nullptr;
}
