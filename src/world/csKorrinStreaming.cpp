// The run controller's cell streaming: the tile queue becomes cells ahead of the runner and the
// cells behind it go back to the pools.
#include "foundation/state/GameData.h"
#include "leveldata/ZKTile.h"
#include "runner/GamePlayer.h"
#include "world/KXSegmentManager.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace {

constexpr float CellLength = 39.99f;
constexpr float HillDrop = 10.0f;
// Refilling goes on only while the tile queue and the live cell list both hold six or fewer, so a
// seventh entry in either stops it.
constexpr std::size_t ShortQueue = 6;
// Bounds the refill loop in case AddSegments leaves the queue no longer than before.
constexpr int MaxRefills = 100;
constexpr std::size_t DressedCells = 6;

// The current cell's index in the live list, or -1 when it is not there.
int CurrentIndex(const std::vector<std::unique_ptr<stCell>>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].get() == GameData::PlayerCurrentCell) return static_cast<int>(i);
    }
    return -1;
}

glm::vec3 Along(enCellDir direction) {
    switch (direction) {
        case enCellDir::East: return {1.0f, 0.0f, 0.0f};
        case enCellDir::West: return {-1.0f, 0.0f, 0.0f};
        case enCellDir::South: return {0.0f, 0.0f, -1.0f};
        // NorthSouth, EastWest and None count as North here, and the default in Link does the
        // same.
        default: return {0.0f, 0.0f, 1.0f};
    }
}

void Link(stCell& previous, stCell& next) {
    switch (previous.CellDirection) {
        case enCellDir::South: previous.NeighbourS = &next; next.NeighbourN = &previous; break;
        case enCellDir::East: previous.NeighbourE = &next; next.NeighbourW = &previous; break;
        case enCellDir::West: previous.NeighbourW = &next; next.NeighbourE = &previous; break;
        default: previous.NeighbourN = &next; next.NeighbourS = &previous; break;
    }
}

bool InDeathRocket() { return GamePlayer::GamePlayerPlayerState() == PlayerState::DeathRocket; }

}  // namespace

// A short queue is topped up even on calls that build nothing. Cells are built only when forced,
// or when the runner has left the first cell and PlayerTimer is past 0.5. A forced call retires
// nothing behind the runner.
void csKorrin::CreateNewCellsIfNeeded(bool ForceCreate) {
    auto& queue = GameData::TileSpawnList;
    for (int i = 0; i < MaxRefills && queue.size() <= ShortQueue && m_cells.size() <= ShortQueue; ++i) {
        if (InDeathRocket()) {
            queue.push_back(&ZKTile::StraightEmpty());
        } else {
            KXSegmentManager::AddSegments(1);
        }
    }
    const int current = CurrentIndex(m_cells);
    const bool due = current >= 1 && GameData::PlayerTimer > 0.5f;
    if ((!ForceCreate && !due) || m_cells.empty()) return;
    if (!ForceCreate) {
        // With current at 3, cells 2, 1 and 0 go in that order, so a removal does not shift the
        // indexes still to come, and the runner's cell ends up first.
        for (int i = current - 1; i >= 0; --i) RetireCell(static_cast<std::size_t>(i));
    }
    // Taken after retirement and before growth, so it marks where the new cells start; only cells
    // from there on are given obstacles.
    const std::size_t count = m_cells.size();
    CreateNextCell(m_cells.back().get(), static_cast<int>(count));
    // Dressing may rebuild the track ahead, so the list is read afresh at every step.
    for (std::size_t i = 0; i < DressedCells && i < m_cells.size(); ++i) InitializeTile(m_cells[i].get());
    for (std::size_t i = count; i < m_cells.size(); ++i) InitializeTileObstacles(m_cells[i].get());
}

bool csKorrin::CreateNextCell(stCell* previous, int /*cellCount*/) {
    auto& queue = GameData::TileSpawnList;
    bool made = false;
    while (!queue.empty() && previous) {
        ZKTile* tile = queue.front();
        queue.erase(queue.begin());
        // North from z 0 gives 39.99, then 79.98. The direction is copied from the previous cell,
        // so the track runs straight.
        glm::vec3 position = previous->CellPosition + Along(previous->CellDirection) * CellLength;
        // The drop is applied to the cell after the hill. During the death rocket that cell stays
        // level and tileOffsetY is unchanged.
        if (previous->CellType == enCellType::Hill_Down && !InDeathRocket()) {
            position.y -= HillDrop;
            GameData::tileOffsetY -= HillDrop;
        }
        std::unique_ptr<stCell> cell = MakeCell(position, previous->CellDirection, tile->Type, previous);
        cell->TileDefinition = tile;
        cell->CellTheme = GameData::CurrentTheme;
        Link(*previous, *cell);
        // The raw pointer is taken before the move empties cell, and it stays valid when m_cells
        // grows because only the owning pointers are moved.
        previous = cell.get();
        m_cells.push_back(std::move(cell));
        made = true;
    }
    return made;
}

void csKorrin::InitializeTile(stCell* cell) {
    if (cell->HasInitialized) return;
    // Set first: placing the model may rebuild the undressed track ahead, and this cell stays.
    cell->HasInitialized = true;
    CreateCellModel(cell);
    CreateCoins(cell);
    InitializeTilePowerups(cell);
}

void csKorrin::InitializeTilePowerups(stCell* cell) {
    if (cell->HasInitializedPowerups) return;
    CreatePowerups(cell);
    cell->HasInitializedPowerups = true;
}

void csKorrin::InitializeTileObstacles(stCell* cell) {
    if (cell->HasInitializedObstacles) return;
    CreateObstacles(cell);
    cell->HasInitializedObstacles = true;
}
