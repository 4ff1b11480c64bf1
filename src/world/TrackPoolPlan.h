#pragma once

#include <functional>

#include "world/KXObstacleType.h"
#include "world/PowerUpType.h"
#include "world/enCellType.h"

class ZKTile;

// How many of each track object the loaded level can have on the live track at once, worked out
// from its segments chained in any order, so the warm-up can make them all before the first run
// and a run under way makes none.
class TrackPoolPlan {
public:
    // Cells dressed with models, coins and pick-ups at once: the first six live cells.
    static constexpr int DressedCells = 6;

    // The most cells the live track holds: the refill stops with six cells or fewer and the
    // queue past six tiles by at most one whole segment, and the whole queue becomes cells.
    static int LiveCells();
    // The most that `count` counts per tile in any `window` consecutive tiles of the segments.
    static int MostInRow(const std::function<int(const ZKTile&)>& count, int window);

    // Obstacles of a kind on the live track (each colour of a bus kind may be drawn every time).
    static int Obstacles(KXObstacleType type);
    static int AllObstacles();
    // Pick-ups of a kind on the dressed cells; a random spot may be any of its three kinds.
    static int Pickups(PowerUpType type);
    // Coins: on the dressed cells (loose and arcs at the fastest run), riding on obstacles, and
    // in the rings the runner throws out.
    static int Coins();
    // Coin rings out at once: made every CoinSpawnTime, each kept until its cell is released,
    // two cells on at the slowest run.
    static int Rings();
    static constexpr int RingCoins = 7;
    // Cells of these types among the dressed cells.
    static int DressedOfTypes(const std::function<bool(enCellType)>& types);
    // The most coins, obstacles and pick-ups one tile holds.
    static int MostCoinsOnATile();
    static int MostObstaclesOnATile();
    static int MostPickupsOnATile();
};
