#pragma once

#include <glm/vec3.hpp>

class stCell;
class GameCoinManager;

// Lays a tile's coin arcs along the jump the runner will make: a cubic curve over the jump's
// length that rises to the jump's height, with more coins the faster the run goes.
class CoinCurveGenerator {
public:
    enum class JumpType : int { STANDARD = 0, SPRING = 1, RAMP = 2 };

    // More coins than the longest jump has room for; level data asking for more is refused, and
    // the count never goes beyond it whatever the run speed.
    static constexpr int MaxCoinsPerArc = 100;

    // The share of the curve left free at its start and end, set from the last arc's jump type.
    static inline float curveStartOffset = 0.0f;
    static inline float curveEndOffset = 0.0f;

    // The number of coins an arc of minimum..maximum holds at the current run speed; the minimum
    // and maximum are taken within 0..MaxCoinsPerArc, and the count is at most MaxCoinsPerArc.
    static int CoinCount(int minimumCoins, int maximumCoins, float boostMultiplier);

    // Lays one arc from start over length, handing each coin out from the coin pool and adding
    // it to the cell; an arc that comes to one coin puts it at the top of the jump.
    static void GenerateCurve(glm::vec3 start, float length, stCell* cell, GameCoinManager* coinManager,
                              int minimumCoins, int maximumCoins, JumpType jumpType, bool fromCenter,
                              float boostMultiplier);
};
