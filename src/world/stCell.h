#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/CarSceneryObjectManager.h"
#include "world/Coin.h"
#include "world/CoinCircleGenerator.h"
#include "world/KXBreakableObject.h"
#include "world/KXObstacle.h"
#include "world/PowerUpObject.h"
#include "world/ZKManagedSceneObject.h"
#include "world/enCellDir.h"
#include "world/enCellTheme.h"
#include "world/enCellType.h"

class ZKTile;

// One placed piece of track, 39.99 long, built from one tile definition: its place, its
// neighbours and everything placed on it, so that releasing it hands all of that back to the
// pools in one call. The per-frame and obstacle relays are virtual so a cell's contents can be
// stood in for in tests.
class stCell {
public:
    enum class CellSetType : int { NONE = 0, JUNCTION_LEFT = 1, JUNCTION_RIGHT = 2, JUNCTION_FORWARD = 3 };
    // A set of cells inserted at a junction. Nothing in the game makes one yet.
    class CellSet {
    public:
        explicit CellSet(CellSetType type) : Type(type) {}
        stCell* AddCellToSet(stCell* cell);
        // None until a cell is added.
        const std::vector<stCell*>* Cells() const { return cells_.get(); }
        void Release();
        CellSetType Type;

    private:
        std::unique_ptr<std::vector<stCell*>> cells_;
    };

    static constexpr int CloudChance = 25;
    static inline int idIndex = 0;

    stCell(const glm::vec3& cellPosition, enCellDir cellDirection, enCellType cellType, stCell* previous);
    // A blank cell kept for reuse; Reuse makes it a new cell.
    stCell() = default;
    // Forgets itself in its neighbours, so no cell keeps pointing at one that is gone.
    virtual ~stCell();
    stCell(const stCell&) = delete;
    stCell& operator=(const stCell&) = delete;

    // Every obstacle, then every coin ring, steps one frame, last first.
    virtual void OnUpdate();
    virtual void StopSounds();
    virtual void StopMovement();
    virtual void Mute(bool mute);
    virtual void Pause(bool paused);
    // The transform of the first obstacle of this cell (last first) that pos touches, or none.
    virtual engine::Transform* CheckIfCollideWithAnObstacle(const glm::vec3& pos);
    // Hands everything on the cell back to its pools; the cell is then undressed.
    virtual void Release();
    // A released cell made a new one, as construction makes it (a new id, its own clouds); its
    // lists keep their storage, so a reused cell's dressing allocates nothing.
    void Reuse(const glm::vec3& cellPosition, enCellDir cellDirection, enCellType cellType, stCell* previous);
    // Forgets itself in its neighbours and forgets them, as a cell taken off the track must.
    void Unlink();
    // Room in the lists for the most one cell can hold.
    struct Capacity {
        std::size_t coins, obstacles, powerUps, clouds, rings;
    };
    void Reserve(const Capacity& room);
    // Power-ups, scenery cars, obstacles, coin rings and coins back to their pools (every coin
    // still on the cell counts as missed); the flags stay.
    void RemoveObstacles();
    // Obstacles less than 60 units from the runner along z back to their pools.
    void RemoveObstaclesIfNear();

    // The stored previous cell, or else the neighbour behind the direction of travel (then stored).
    stCell* Previous();
    void SetPrevious(stCell* previous) { previous_ = previous; }
    void SetPreviousCell();
    // The neighbour in the direction of travel, or none.
    stCell* GetNextCell() const;
    bool IsCorner() const;

    const ZKManagedSceneObject& CellModel() const { return cellModel_; }
    // Takes the model and puts every breakable prop in it back in its first pose.
    void SetCellModel(ZKManagedSceneObject model);

    CellSet* CreateNewInsertionSet(CellSetType type);
    const std::vector<stCell*>* GetInsertionCellSet() const;
    void CleanUpCellSets();
    void DetermineInsertionSetCellLink() {}

    ZKTile* TileDefinition = nullptr;
    glm::vec3 CellPosition{0.0f};
    enCellDir CellDirection = enCellDir::North;
    enCellDir CellDirectionSecondary = enCellDir::None;
    enCellDir CellDirectionTertiary = enCellDir::None;
    enCellType CellType = enCellType::StartTile;
    bool CheckedForMission = false;
    enCellTheme CellTheme = enCellTheme::NewYork;
    stCell* NeighbourN = nullptr;
    stCell* NeighbourS = nullptr;
    stCell* NeighbourE = nullptr;
    stCell* NeighbourW = nullptr;
    std::vector<ZKManagedSceneObject> m_deco;
    std::vector<ZKManagedSceneObject> m_Clouds;
    std::vector<engine::Ref<Coin>> m_Coins;
    std::vector<std::unique_ptr<KXObstacle>> m_ObstacleList;
    std::vector<std::unique_ptr<CoinCircleGenerator>> m_CoinCircles;
    std::vector<PowerUpObject> PowerUps;
    engine::Ref<CarSceneryObjectManager> CarManager;
    std::vector<engine::Ref<KXBreakableObject>> Breakables;
    bool Visited = false;
    bool RezUsedOnCell = false;
    int id = 0;
    bool HasInitialized = false;
    bool HasInitializedObstacles = false;
    bool HasInitializedPowerups = false;
    std::unique_ptr<std::vector<std::unique_ptr<CellSet>>> CellSets;
    CellSetType InsertionCellSetType = CellSetType::NONE;

private:
    void RollClouds();

    stCell* previous_ = nullptr;
    ZKManagedSceneObject cellModel_;
};
