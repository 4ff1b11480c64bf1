#pragma once

// What the runner is doing; the runner re-derives it every frame.
enum class PlayerState : int {
    Dead = 0,
    Running = 1,
    Flying = 2,
    Halfpipe = 3,
    OnHill = 4,
    MegaRamp = 5,
    DeathRocket = 6,
    BoostHelicopter = 7,
    BoostHelicopterStart = 8,
    Grinding = 9,
};
