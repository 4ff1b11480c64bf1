#pragma once

// The generator that lays a tile's coin arcs along the jump the runner will make. So far it
// names the kinds of jump an arc follows, which the level data and the editor store.
class CoinCurveGenerator {
public:
    enum class JumpType : int { STANDARD = 0, SPRING = 1, RAMP = 2 };
};
