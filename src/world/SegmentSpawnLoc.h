#pragma once

// Where on the track a segment may be placed.
enum class SegmentSpawnLoc : int {
    Anywhere = 0,
    City = 1,
    Park = 2,
    Glider = 3,
    Glider2 = 4,
    Boost = 5,
    GliderOrBoost = 6,
    TransitionFromCity = 7,
    TransitionFromPark = 8,
    TransitionGeneric = 9,
    GliderStart = 10,
    Tutorial = 11,
};
