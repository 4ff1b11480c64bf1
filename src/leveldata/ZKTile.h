#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "world/CoinCurveGenerator.h"
#include "world/KXObstacleDefinition.h"
#include "world/PowerUpType.h"
#include "world/enCellType.h"

// One coin arc of a tile; the coin-arc generator lays its coins at run time from the run speed.
struct ZKCoinCurveDefinition {
    CoinCurveGenerator::JumpType JumpType = CoinCurveGenerator::JumpType::STANDARD;
    glm::vec3 Position{0.0f};  // relative to the cell
    int MinCoins = 6;
    int MaxCoins = 10;
    bool FromCenter = false;
};

// One power-up spot of a tile.
struct ZKPowerupDefinition {
    PowerUpType Type = PowerUpType::CoinMultiplier;
    glm::vec3 Position{0.0f};  // relative to the cell
    float Chance = 100.0f;     // percent
    bool UseGlobalChance = true;
};

// A run-time tile definition read from the tiles file: the cell type of the cells built from it
// and what stands on them. One object is shared by every segment, queue entry and cell that uses
// it; after loading only the segment chooser (the last segment that queued it) and the power-up
// placement write to it.
class ZKTile {
public:
    // The built-in empty straight, queued where the track must stay clear.
    static ZKTile& StraightEmpty();

    float MinSpawn = 0.0f;
    float MaxSpawn = 0.0f;
    std::string Segment;
    std::string Name;
    enCellType Type = enCellType::Run;
    std::vector<glm::vec3> CoinLocations;  // loose coins, relative to the cell
    std::vector<ZKCoinCurveDefinition> CoinCurves;
    std::vector<ZKPowerupDefinition> Powerups;
    std::vector<KXObstacleDefinition> Obstacles;
    std::string CameraEffect;
};
