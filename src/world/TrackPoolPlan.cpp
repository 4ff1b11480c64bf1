/*
 * Computes upper bounds for the object pools from the loaded segments. Most public counts pass a
 * per-tile counter and a window length to MostInRow, which finds the worst run of tiles over every
 * chaining of segments. Nothing is cached, so each call scans the segment lists again, and they
 * must be filled before the first call.
 */
#include "world/TrackPoolPlan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "leveldata/ZKTile.h"
#include "world/CoinCurveGenerator.h"
#include "world/KXSegmentManager.h"

namespace {

// LiveCells adds this twice: once for the cells still standing at a refill, once for the tiles
// still queued.
constexpr int ShortQueue = 6;
// The fastest a cell can be dressed at, for a coin arc's count: a hill at its steepest.
constexpr float FastestDressingSpeed = 1.0f;

// Returns borrowed pointers, good only while the segment lists stay unchanged. Segments without
// tiles are left out because MostInRow relies on each segment using up at least one tile of the
// window.
std::vector<const KXSegmentManager::KXSegment*> AllSegments() {
    using M = KXSegmentManager;
    std::vector<const M::KXSegment*> out;
    for (const M::SegmentList* list : {&M::CitySegments, &M::ParkSegments, &M::BoostSegments, &M::GliderSegments,
                                       &M::GliderSegments2, &M::FromParkTransitionSegments,
                                       &M::FromCityTransitionSegments, &M::MegaRampSegments, &M::TutorialSegments}) {
        for (const auto& segment : *list) {
            if (!segment->Definitions.empty()) out.push_back(segment.get());
        }
    }
    return out;
}

// The run speed is a global, so it is swapped for the call and then put back. The result is never
// below the arc's own bounds, nor below 0.
int ArcMost(const ZKCoinCurveDefinition& arc) {
    // The generator's own count at the fastest dressing speed.
    const float speed = GameData::PlayerRunSpeed;
    GameData::PlayerRunSpeed = FastestDressingSpeed;
    const int most = CoinCurveGenerator::CoinCount(arc.MinCoins, arc.MaxCoins, 1.0f);
    GameData::PlayerRunSpeed = speed;
    return std::max({most, arc.MinCoins, arc.MaxCoins, 0});
}

int DressedCoins(const ZKTile& tile) {
    int n = static_cast<int>(tile.CoinLocations.size());
    for (const ZKCoinCurveDefinition& arc : tile.CoinCurves) n += ArcMost(arc);
    return n;
}

// Kept apart from DressedCoins because coins on obstacles are counted over all live cells, the
// others only over the dressed ones.
int RidingCoins(const ZKTile& tile) {
    int n = 0;
    for (const KXObstacleDefinition& o : tile.Obstacles) n += static_cast<int>(o.CoinLocations.size());
    return n;
}

}  // namespace

// With a longest segment of 10 tiles this gives 6 + 6 + 10 = 22; with no segments loaded, 12.
int TrackPoolPlan::LiveCells() {
    std::size_t longest = 0;
    for (const auto* segment : AllSegments()) longest = std::max(longest, segment->Definitions.size());
    return ShortQueue + ShortQueue + static_cast<int>(longest);
}

// Takes the best window over all starting tiles, letting any segment follow any other, itself
// included. With segments [1, 3] and [2] and a window of 3, fromStart becomes 2, 4, 6 for widths 1
// to 3. Starting on the 3 leaves two tiles, worth 4, so the answer is 7.
int TrackPoolPlan::MostInRow(const std::function<int(const ZKTile&)>& count, int window) {
    const auto segments = AllSegments();
    if (segments.empty() || window <= 0) return 0;
    std::vector<std::vector<int>> counts;
    for (const auto* segment : segments) {
        std::vector<int> c;
        for (const auto& tile : segment->Definitions) c.push_back(count(*tile));
        counts.push_back(std::move(c));
    }
    // fromStart[w]: the most in the first w tiles of whole segments chained from a segment's start.
    const auto sum = [](const std::vector<int>& c, std::size_t from, std::size_t n) {
        int s = 0;
        for (std::size_t i = from; i < from + n && i < c.size(); ++i) s += c[i];
        return s;
    };
    std::vector<int> fromStart(static_cast<std::size_t>(window) + 1, 0);
    for (std::size_t w = 1; w < fromStart.size(); ++w) {
        for (const auto& c : counts) {
            // A segment shorter than w leaves a smaller remainder, whose entry is already final
            // because widths are filled in rising order.
            const int here = c.size() >= w ? sum(c, 0, w) : sum(c, 0, c.size()) + fromStart[w - c.size()];
            fromStart[w] = std::max(fromStart[w], here);
        }
    }
    // A window may start anywhere inside a segment and run on into whole segments.
    int most = 0;
    const auto w = static_cast<std::size_t>(window);
    for (const auto& c : counts) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const std::size_t rest = c.size() - i;
            most = std::max(most, rest >= w ? sum(c, i, w) : sum(c, i, rest) + fromStart[w - rest]);
        }
    }
    return most;
}

int TrackPoolPlan::Obstacles(KXObstacleType type) {
    return MostInRow(
        [type](const ZKTile& tile) {
            return static_cast<int>(std::count_if(tile.Obstacles.begin(), tile.Obstacles.end(),
                                                  [type](const KXObstacleDefinition& o) { return o.Type == type; }));
        },
        LiveCells());
}

int TrackPoolPlan::AllObstacles() {
    return MostInRow([](const ZKTile& tile) { return static_cast<int>(tile.Obstacles.size()); }, LiveCells());
}

int TrackPoolPlan::Pickups(PowerUpType type) {
    // One mystery box at most is out at a time: it is only placed while its one instance is free.
    if (type == PowerUpType::MysteryBox) return 1;
    // A random spot counts in full towards each of these three kinds, since every such spot could
    // turn out to be the same one.
    const bool fromRandom =
        type == PowerUpType::Magnet || type == PowerUpType::ScoreMultiplier || type == PowerUpType::DoubleJump;
    return MostInRow(
        [type, fromRandom](const ZKTile& tile) {
            return static_cast<int>(std::count_if(tile.Powerups.begin(), tile.Powerups.end(), [&](const ZKPowerupDefinition& p) {
                return p.Type == type || (fromRandom && p.Type == PowerUpType::Random);
            }));
        },
        DressedCells);
}

// Rounds up and adds one for the ring made just as the oldest is due to go: a life of 2.5 spawn
// intervals gives 3 + 1 = 4.
int TrackPoolPlan::Rings() {
    const float ringLife = 2.0f / GameConstants::MinSpeed;
    return static_cast<int>(std::ceil(ringLife / GameData::CoinSpawnTime)) + 1;
}

// The three parts peak independently, so their sum may exceed what any one stretch of track holds,
// but never falls short of it.
int TrackPoolPlan::Coins() {
    return MostInRow(DressedCoins, DressedCells) + MostInRow(RidingCoins, LiveCells()) + Rings() * RingCoins;
}

int TrackPoolPlan::DressedOfTypes(const std::function<bool(enCellType)>& types) {
    return MostInRow([&types](const ZKTile& tile) { return types(tile.Type) ? 1 : 0; }, DressedCells);
}

// Adds both sorts of coin per tile before taking the maximum: tiles with 5 loose and 4 riding
// coins give 5, not 9.
int TrackPoolPlan::MostCoinsOnATile() {
    return MostInRow([](const ZKTile& tile) { return DressedCoins(tile) + RidingCoins(tile); }, 1);
}

int TrackPoolPlan::MostObstaclesOnATile() {
    return MostInRow([](const ZKTile& tile) { return static_cast<int>(tile.Obstacles.size()); }, 1);
}

int TrackPoolPlan::MostPickupsOnATile() {
    return MostInRow([](const ZKTile& tile) { return static_cast<int>(tile.Powerups.size()); }, 1);
}
