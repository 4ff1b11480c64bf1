#pragma once

#include <string>

#include "world/enCellType.h"

// A run-time tile definition read from the level data. So far it holds its name and cell type,
// and the built-in empty straight the run controller queues where the track must stay clear.
class ZKTile {
public:
    static ZKTile& StraightEmpty();

    float MinSpawn = 0.0f;
    float MaxSpawn = 0.0f;
    std::string Segment;
    std::string Name;
    enCellType Type = enCellType::Run;
};
