// A cell's neighbours along the track and its insertion sets.
#include "world/stCell.h"

// A link already stored wins even if the neighbours have changed since. While the lookup finds
// nothing, previous_ stays null and each call looks again.
stCell* stCell::Previous() {
    if (!previous_) SetPreviousCell();
    return previous_;
}

void stCell::SetPreviousCell() {
    switch (CellDirection) {
        case enCellDir::North: previous_ = NeighbourS; break;
        case enCellDir::East: previous_ = NeighbourW; break;
        case enCellDir::West: previous_ = NeighbourE; break;
        case enCellDir::South: previous_ = NeighbourN; break;
        // Any other direction has no side to look behind, so previous_ keeps the value it had.
        default: break;
    }
}

stCell* stCell::GetNextCell() const {
    switch (CellDirection) {
        case enCellDir::North: return NeighbourN;
        case enCellDir::East: return NeighbourE;
        case enCellDir::West: return NeighbourW;
        case enCellDir::South: return NeighbourS;
        default: return nullptr;
    }
}

// A neighbour to the side of travel makes the corner: a North cell with NeighbourE set is one, a
// North cell with only NeighbourN and NeighbourS is not.
bool stCell::IsCorner() const {
    switch (CellDirection) {
        case enCellDir::East:
        case enCellDir::West: return NeighbourN || NeighbourS;
        case enCellDir::North:
        case enCellDir::South: return NeighbourE || NeighbourW;
        default: return false;
    }
}

stCell* stCell::CellSet::AddCellToSet(stCell* cell) {
    if (!cells_) cells_ = std::make_unique<std::vector<stCell*>>();
    cells_->push_back(cell);
    return cell;
}

void stCell::CellSet::Release() {
    if (!cells_) return;
    for (stCell* cell : *cells_) cell->Release();
    // The set doesn't own its cells, so only the list goes, and a second Release does nothing.
    cells_.reset();
}

stCell::CellSet* stCell::CreateNewInsertionSet(CellSetType type) {
    if (!CellSets) CellSets = std::make_unique<std::vector<std::unique_ptr<CellSet>>>();
    CellSets->push_back(std::make_unique<CellSet>(type));
    // Each set has its own allocation, so this pointer survives later additions, until
    // CleanUpCellSets destroys the sets.
    return CellSets->back().get();
}

const std::vector<stCell*>* stCell::GetInsertionCellSet() const {
    if (InsertionCellSetType == CellSetType::NONE || !CellSets) return nullptr;
    for (const auto& set : *CellSets) {
        if (set->Type == InsertionCellSetType) return set->Cells();
    }
    return nullptr;
}

void stCell::CleanUpCellSets() {
    if (!CellSets) return;
    for (const auto& set : *CellSets) {
        // With JUNCTION_LEFT chosen, the cells of a JUNCTION_RIGHT set are released and those of
        // the left set stay dressed. The set objects themselves all go below, the chosen one too.
        if (set->Type != InsertionCellSetType) set->Release();
    }
    CellSets.reset();
}
