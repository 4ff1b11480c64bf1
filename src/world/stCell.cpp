#include "world/stCell.h"

stCell::stCell(const glm::vec3& cellPosition, enCellDir cellDirection, enCellType cellType, stCell* previous)
    : CellPosition(cellPosition), CellDirection(cellDirection), CellType(cellType), Previous(previous), id(idIndex++) {}

void stCell::Release() {
    HasInitialized = false;
    HasInitializedObstacles = false;
}
