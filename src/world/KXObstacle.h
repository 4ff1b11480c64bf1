#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "world/KXObstacleDefinition.h"
#include "world/ZKManagedSceneObject.h"

class stCell;

// One obstacle placed on a cell: its pooled template instance, its shared definition and its
// cell. So far it only holds its instance and gives it back to the pool when released; its
// motion, sounds and collision test come with the obstacle code.
class KXObstacle {
public:
    KXObstacle(ZKManagedSceneObject mesh, const KXObstacleDefinition* definition, stCell* cell)
        : ObjectMesh(std::move(mesh)), ObstacleDefinition(definition), m_ParentCell(cell) {}

    void OnUpdate() {}
    void Mute() {}
    void UnMute() {}
    void Pause() {}
    void UnPause() {}
    void StopIdleSounds() {}
    void StopMovement() { canMove = false; }
    engine::Transform* CheckIfCollides(const glm::vec3& /*point*/) const { return nullptr; }
    // Gives the instance back to its pool and drops the references.
    void Release();

    ZKManagedSceneObject ObjectMesh;
    const KXObstacleDefinition* ObstacleDefinition = nullptr;
    stCell* m_ParentCell = nullptr;
    bool canMove = true;
};
