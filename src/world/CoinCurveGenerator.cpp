#include "world/CoinCurveGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>

#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "world/GameCoinManager.h"
#include "world/stCell.h"

namespace {

struct ArcShape {
    float lengthFactor;
    float height;
};

ArcShape ShapeFor(CoinCurveGenerator::JumpType type) {
    using Type = CoinCurveGenerator::JumpType;
    switch (type) {
        case Type::STANDARD:
            CoinCurveGenerator::curveStartOffset = 0.0f;
            CoinCurveGenerator::curveEndOffset = 0.0f;
            return {GameConstants::CoinCurveLengthJump, GameConstants::CoinCurveHeightJump};
        case Type::SPRING:
            CoinCurveGenerator::curveStartOffset = GameConstants::CoinCurveOffsetStartSpring;
            CoinCurveGenerator::curveEndOffset = GameConstants::CoinCurveOffsetEndSpring;
            return {GameConstants::CoinCurveLengthSpring, GameConstants::CoinCurveHeightSpring};
        case Type::RAMP:
            CoinCurveGenerator::curveStartOffset = GameConstants::CoinCurveOffsetStartRamp;
            CoinCurveGenerator::curveEndOffset = GameConstants::CoinCurveOffsetEndRamp;
            return {GameConstants::CoinCurveLengthRamp, GameConstants::CoinCurveHeightRamp};
    }
    // Any other value keeps the offsets of the arc before.
    return {GameConstants::CoinCurveLengthJump, GameConstants::CoinCurveHeightJump};
}

}  // namespace

int CoinCurveGenerator::CoinCount(int minimumCoins, int maximumCoins, float boostMultiplier) {
    // A boost multiplier of 0 or below would divide by nothing: the run speed stands alone then.
    const float speed = boostMultiplier > 0.0f ? GameData::PlayerRunSpeed / boostMultiplier : GameData::PlayerRunSpeed;
    // From a tenth of the range at the slowest run speed to 1.1 of it at the fastest.
    const float share = (speed - GameConstants::MinSpeed) * 5.7142854f + 0.1f;
    minimumCoins = std::clamp(minimumCoins, 0, MaxCoinsPerArc);
    maximumCoins = std::clamp(maximumCoins, 0, MaxCoinsPerArc);
    const float spread = share * static_cast<float>(maximumCoins - minimumCoins);
    // A speed far beyond the run's range (a boost multiplier near 0) must not overflow the count.
    constexpr float limit = static_cast<float>(MaxCoinsPerArc);
    const int extra = std::isfinite(spread) ? static_cast<int>(std::clamp(spread, -limit, limit)) : 0;
    return std::min(minimumCoins + extra, MaxCoinsPerArc);
}

void CoinCurveGenerator::GenerateCurve(glm::vec3 start, float length, stCell* cell, GameCoinManager* coinManager,
                                       int minimumCoins, int maximumCoins, JumpType jumpType, bool fromCenter,
                                       float boostMultiplier) {
    const ArcShape shape = ShapeFor(jumpType);
    length *= shape.lengthFactor;
    if (fromCenter) start.z -= length * 0.5f;
    const int count = CoinCount(minimumCoins, maximumCoins, boostMultiplier);
    if (count <= 0 || !cell || !coinManager) return;
    const glm::vec3 end = start + glm::vec3(0.0f, 0.0f, length);
    const glm::vec3 up(0.0f, shape.height, 0.0f);
    const std::array<glm::vec3, 4> points{start, glm::mix(start, end, 0.33f) + up, glm::mix(start, end, 0.66f) + up,
                                          end};
    const float usable = 1.0f - (curveStartOffset + curveEndOffset);
    const float spacing = count > 1 ? usable / static_cast<float>(count - 1) : 0.0f;
    // One coin alone sits half way along the usable part of the curve.
    const float first = count > 1 ? curveStartOffset : curveStartOffset + usable * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float t = spacing * static_cast<float>(i) + first;
        Coin* coin = coinManager->SpawnCoin(ZKUtility::Bezier(points, t));
        if (!coin) return;
        coin->FromCurve = true;
        cell->m_Coins.emplace_back(coin);
    }
}
