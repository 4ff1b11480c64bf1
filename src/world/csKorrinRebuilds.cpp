// The run controller's rebuilds of the track: after a crash survived, a revival, the end of a
// flight or boost, and at the end of a run.
#include "foundation/state/GameData.h"
#include "leveldata/ZKTile.h"
#include "world/KXTrashDumperManager.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace {

// Releases and removes, from the last cell to the first, every cell the test picks.
template <class Pick>
void ReleaseCells(csKorrin& korrin, Pick pick) {
    for (std::size_t i = korrin.m_cells.size(); i-- > 0;) {
        if (pick(korrin.m_cells[i].get())) korrin.RetireCell(i);
    }
}

// The cell a rebuild keeps: the runner's, or the first live cell when the runner has none.
stCell* KeptCell(const std::vector<std::unique_ptr<stCell>>& cells) {
    for (const auto& cell : cells) {
        if (cell.get() == GameData::PlayerCurrentCell) return cell.get();
    }
    return cells.empty() ? nullptr : cells.front().get();
}

}  // namespace

void csKorrin::ClearUninitilized() {
    GameData::TileSpawnList.clear();
    KXTrashDumperManager::Release();
    stCell* kept = KeptCell(m_cells);
    ReleaseCells(*this, [kept](stCell* cell) { return cell != kept && !cell->HasInitialized; });
    GameData::TileSpawnList.clear();
    CreateNewCellsIfNeeded(true);
}

void csKorrin::DestroyAndCreate() {
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = false;
    GameData::SpawnBoostTiles = false;
    GameData::TileSpawnList.clear();
    KXTrashDumperManager::Release();
    stCell* kept = KeptCell(m_cells);
    ReleaseCells(*this, [kept](stCell* cell) { return cell != kept; });
    GameData::TileSpawnList.clear();
    GameData::TileSpawnList.push_back(&ZKTile::StraightEmpty());
    CreateNewCellsIfNeeded(true);
}

void csKorrin::CreateResurrectionCells() {
    const stCell* old = KeptCell(m_cells);
    const enCellTheme theme = old ? old->CellTheme : GameData::CurrentTheme;
    DestroyAllCells();
    GameData::TileSpawnList.clear();
    std::unique_ptr<stCell> first = MakeCell(glm::vec3(0.0f), enCellDir::North, enCellType::Run, nullptr);
    first->CellTheme = theme;
    m_cells.push_back(std::move(first));
    GameData::TileSpawnList.push_back(&ZKTile::StraightEmpty());
    CreateNewCellsIfNeeded(true);
    GameData::PlayerCurrentCell = m_cells.front().get();
}

void csKorrin::DestroyAllCells() {
    GameData::TileSpawnList.clear();
    KXTrashDumperManager::Release();
    ReleaseCells(*this, [](stCell*) { return true; });
    m_cells.clear();
}

void csKorrin::RecreateCells() {
    DestroyAllCells();
    CreateCells();
}

void csKorrin::RecycleCell(stCell* cell) {
    if (cell) cell->Release();
}
