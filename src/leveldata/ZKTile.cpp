/*
 * Builds one empty straight tile on first use and returns that same object on later calls.
 */
#include "leveldata/ZKTile.h"

ZKTile& ZKTile::StraightEmpty() {
    static ZKTile tile = [] {
        ZKTile t;
        t.Name = "Straight empty";
        t.Type = enCellType::Run;
        return t;
    }();
    return tile;
}
