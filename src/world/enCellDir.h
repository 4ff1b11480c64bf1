#pragma once

// The direction of travel through a track cell.
enum class enCellDir : int {
    North = 0,
    East = 1,
    West = 2,
    South = 3,
    NorthSouth = 4,
    EastWest = 5,
    None = 6,
};
