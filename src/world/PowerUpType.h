#pragma once

// The kinds of pick-up placed on the track.
enum class PowerUpType : int {
    CoinMultiplier = 0,
    Magnet = 1,
    ScoreMultiplier = 2,
    DailyTaskLetter = 3,
    Random = 4,
    MonthlyCollectable = 5,
    MysteryBox = 6,
    DoubleJump = 7,
    Helmet = 8,
    ChristmasPresent = 9,
};
