#include <gtest/gtest.h>

#include "world/ChooserFixture.h"
#include "world/TrackPoolPlan.h"

namespace worldtest {
namespace {

using Kind = KXObstacleType;

// Segments whose tiles the test dresses with buses and pick-up spots; the plan must hold
// whatever order the chooser strings them in, the same segment twice included.
class TrackPoolPlanTest : public ChooserTest {
protected:
    static void Buses(const std::shared_ptr<M::KXSegment>& segment, std::size_t tile, int n) {
        KXObstacleDefinition bus;
        bus.Type = Kind::BUS;
        for (int i = 0; i < n; ++i) segment->Definitions.at(tile)->Obstacles.push_back(bus);
    }
    static void Spot(const std::shared_ptr<M::KXSegment>& segment, std::size_t tile, PowerUpType type) {
        ZKPowerupDefinition spot;
        spot.Type = type;
        segment->Definitions.at(tile)->Powerups.push_back(spot);
    }
};

TEST_F(TrackPoolPlanTest, CountsTheMostAnyRunOfTilesCanHoldWithSegmentsInAnyOrder) {
    auto a = Add(M::CitySegments, "A", 0.0f, 0.0f, 0.0f, 2);
    auto b = Add(M::ParkSegments, "B", 0.0f, 0.0f, 0.0f, 3);
    Buses(a, 0, 2);  // A: 2 0
    Buses(b, 2, 1);  // B: 0 0 1
    const auto buses = [](const ZKTile& t) { return static_cast<int>(t.Obstacles.size()); };

    EXPECT_EQ(TrackPoolPlan::MostInRow(buses, 1), 2);
    EXPECT_EQ(TrackPoolPlan::MostInRow(buses, 2), 3) << "the end of B then A: 1 2";
    EXPECT_EQ(TrackPoolPlan::MostInRow(buses, 3), 4) << "A then A again: 2 0 2";
    EXPECT_EQ(TrackPoolPlan::MostInRow(buses, 4), 5) << "1 2 0 2";
    EXPECT_EQ(TrackPoolPlan::MostInRow(buses, 5), 6) << "A A A: 2 0 2 0 2";
    EXPECT_EQ(TrackPoolPlan::MostInRow(buses, 0), 0);
    // Six cells, a queue past six tiles and one more whole segment.
    EXPECT_EQ(TrackPoolPlan::LiveCells(), 6 + 6 + 3);
    EXPECT_EQ(TrackPoolPlan::Obstacles(Kind::BUS), TrackPoolPlan::MostInRow(buses, 15));
    EXPECT_EQ(TrackPoolPlan::Obstacles(Kind::TAXI), 0);
    EXPECT_EQ(TrackPoolPlan::MostObstaclesOnATile(), 2);
}

TEST_F(TrackPoolPlanTest, PickupsCountTheRandomSpotsForEachKindTheyCanBeAndOneMysteryBox) {
    auto a = Add(M::CitySegments, "A", 0.0f, 0.0f, 0.0f, 2);
    Spot(a, 0, PowerUpType::Random);
    Spot(a, 1, PowerUpType::Magnet);
    Spot(a, 1, PowerUpType::DailyTaskLetter);
    // Six dressed cells of A A A: three of each.
    EXPECT_EQ(TrackPoolPlan::Pickups(PowerUpType::Magnet), 6);
    EXPECT_EQ(TrackPoolPlan::Pickups(PowerUpType::DoubleJump), 3);
    EXPECT_EQ(TrackPoolPlan::Pickups(PowerUpType::ChristmasPresent), 0);
    EXPECT_EQ(TrackPoolPlan::Pickups(PowerUpType::MysteryBox), 1) << "only one is ever out";
    EXPECT_EQ(TrackPoolPlan::MostPickupsOnATile(), 2);
}

TEST_F(TrackPoolPlanTest, CoinsCountTheDressedCellsTheRidersOnTheTrackAndTheRings) {
    auto a = Add(M::CitySegments, "A", 0.0f, 0.0f, 0.0f, 1);
    a->Definitions[0]->CoinLocations.assign(5, glm::vec3(0.0f));
    KXObstacleDefinition bus;
    bus.Type = Kind::BUS;
    bus.CoinLocations.assign(2, glm::vec3(0.0f));
    a->Definitions[0]->Obstacles.push_back(bus);
    // Five loose coins on each of six dressed cells, two riders on each of 13 live cells.
    EXPECT_EQ(TrackPoolPlan::Coins(), 5 * 6 + 2 * 13 + TrackPoolPlan::Rings() * TrackPoolPlan::RingCoins);
    EXPECT_EQ(TrackPoolPlan::MostCoinsOnATile(), 7);
    // A ring lasts two cells at the slowest run, one made every 0.65 s.
    EXPECT_EQ(TrackPoolPlan::Rings(), 10);
}

TEST_F(TrackPoolPlanTest, NoLevelDataPlansNothing) {
    const auto one = [](const ZKTile&) { return 1; };
    EXPECT_EQ(TrackPoolPlan::MostInRow(one, 6), 0);
    EXPECT_EQ(TrackPoolPlan::LiveCells(), 12);
    EXPECT_EQ(TrackPoolPlan::AllObstacles(), 0);
}

}  // namespace
}  // namespace worldtest
