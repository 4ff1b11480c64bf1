#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "world/enCellDir.h"
#include "world/enCellTheme.h"
#include "world/enCellType.h"

class ZKTile;

// One placed piece of track, built from one tile definition. So far it holds its place in the
// track; what stands on it is placed and released once the dressing code exists. The per-frame
// and obstacle relays are virtual so a cell's contents can be stood in for in tests.
class stCell {
public:
    stCell(const glm::vec3& cellPosition, enCellDir cellDirection, enCellType cellType, stCell* previous);
    virtual ~stCell() = default;
    stCell(const stCell&) = delete;
    stCell& operator=(const stCell&) = delete;

    // Every obstacle, then every coin ring, steps one frame.
    virtual void OnUpdate() {}
    virtual void StopSounds() {}
    virtual void StopMovement() {}
    virtual void Mute(bool /*mute*/) {}
    virtual void Pause(bool /*paused*/) {}
    // The transform of the first obstacle of this cell that pos touches, or none.
    virtual engine::Transform* CheckIfCollideWithAnObstacle(const glm::vec3& /*pos*/) { return nullptr; }
    // Hands everything on the cell back to its pools.
    virtual void Release();

    static inline int idIndex = 0;

    ZKTile* TileDefinition = nullptr;
    glm::vec3 CellPosition{0.0f};
    enCellDir CellDirection = enCellDir::North;
    enCellType CellType = enCellType::StartTile;
    enCellTheme CellTheme = enCellTheme::NewYork;
    stCell* NeighbourN = nullptr;
    stCell* NeighbourS = nullptr;
    stCell* NeighbourE = nullptr;
    stCell* NeighbourW = nullptr;
    stCell* Previous = nullptr;
    int id = 0;
    bool HasInitialized = false;
    bool HasInitializedObstacles = false;
    bool HasInitializedPowerups = false;
};
