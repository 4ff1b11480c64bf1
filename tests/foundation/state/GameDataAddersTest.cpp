/*
 * Adds coins, distance and score to a run and checks both the GameData totals and what Mission was
 * told about them. The two are class-wide state, which the base fixture puts back to launch values
 * before each test. Powerup timers, the runner's state, the selected board and the upgrade flags
 * decide which missions hear of a gain, so a test sets those first, then calls an adder, then
 * reads the reports. Tests that loop over cases clear the reports on each pass, because the
 * fixture does so just once per test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/persistence/SavedProgressFixture.h"
#include "foundation/state/GameData.h"
#include "progression/Mission.h"
#include "runner/GamePlayer.h"

namespace {

using foundationtest::SavedProgressTest;

class GameDataAddersTest : public SavedProgressTest {
protected:
    // A runner in the scene, in the given state.
    void RunnerIn(PlayerState state) {
        // GamePlayerPlayerState is asked without an instance, so the assertion proves that the new
        // component is the runner that GameData will find.
        auto* player = engine::GameObject::Create("Player")->AddComponent<GamePlayer>();
        player->currentPlayerState = state;
        ASSERT_EQ(GamePlayer::GamePlayerPlayerState(), state);
    }
};

// One pickup: coins taken, whether the doubler is owned, the multiplier in force, and the coins
// that should be credited.
struct CoinCase {
    int coins;
    bool doubler;
    int multiplier;
    int credited;
};

TEST_F(GameDataAddersTest, CoinsAreDoubledThenMultipliedAndFeedTheCoinMission) {
    // Three coins with the doubler and x2 give 3 * 2 * 2 = 12; five without it at x3 give 15.
    for (const CoinCase c : {CoinCase{1, true, 1, 2}, CoinCase{1, false, 1, 1}, CoinCase{3, true, 2, 12},
                             CoinCase{5, false, 3, 15}, CoinCase{0, true, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, doubler " << c.doubler << ", x" << c.multiplier);
        // Starting from 10 rather than 0 shows that the credit is added to the run's coins and
        // does not replace them.
        GameData::CoinsCollectedOnRun = 10;
        GameData::HasDoubleCoinsUpgrade = c.doubler;
        GameData::CoinMultiplier = c.multiplier;
        Mission::ClearReports();
        GameData::AddCoinsToRun(c.coins);
        EXPECT_EQ(GameData::CoinsCollectedOnRun, 10 + c.credited);
        EXPECT_EQ(Mission::ReportedAmount(MissionType::CollectCoins), static_cast<float>(c.credited));
        // The zero-coin case also expects one report, with an amount of 0.
        EXPECT_EQ(Mission::ReportCount(MissionType::CollectCoins), 1);
    }
}

TEST_F(GameDataAddersTest, ACoinOnFootWithNoPowerupFeedsOnlyTheCoinMission) {
    GameData::AddCoinsToRun(1);
    EXPECT_EQ(Mission::ReportCount(MissionType::CollectCoins), 1);
    EXPECT_EQ(Mission::ReportCount(MissionType::PickupWithMagnet), 0);
    EXPECT_EQ(Mission::ReportCount(MissionType::PickupWithCoinMultiplier), 0);
    EXPECT_EQ(Mission::ReportCount(MissionType::PickupWithGlider), 0);
}

TEST_F(GameDataAddersTest, ACoinTakenGlidingUnderTheMagnetFeedsAllThreeOfItsMissions) {
    RunnerIn(PlayerState::Flying);
    // The doubler makes the credit 2, and the missions receive that credited amount, not the
    // single coin touched. Owning the doubler does not feed the coin multiplier mission, which
    // depends on its own timer.
    GameData::HasDoubleCoinsUpgrade = true;
    GameData::MagnetTimeRemaining = 4.0f;
    GameData::AddCoinsToRun(1);
    EXPECT_EQ(Mission::ReportedAmount(MissionType::CollectCoins), 2.0f);
    EXPECT_EQ(Mission::ReportedAmount(MissionType::PickupWithMagnet), 2.0f);
    EXPECT_EQ(Mission::ReportedAmount(MissionType::PickupWithGlider), 2.0f);
    EXPECT_EQ(Mission::ReportCount(MissionType::PickupWithCoinMultiplier), 0);
}

// A timer runs only while above 0.
TEST_F(GameDataAddersTest, TimersAtZeroAreOff) {
    // Launch leaves these timers far below 0, so the boundary itself has to be set here.
    GameData::MagnetTimeRemaining = 0.0f;
    GameData::CoinMultiplierTimeRemaining = 0.0f;
    GameData::ScoreMultiplierTimeRemaining = 0.0f;
    GameData::AddCoinsToRun(1);
    GameData::AddScoreToRun(10.0f);
    EXPECT_EQ(Mission::ReportCount(MissionType::PickupWithMagnet), 0);
    EXPECT_EQ(Mission::ReportCount(MissionType::PickupWithCoinMultiplier), 0);
    EXPECT_EQ(Mission::ReportCount(MissionType::GainPointsWithMultiplier), 0);
}

TEST_F(GameDataAddersTest, ACoinUnderTheCoinMultiplierIsReportedOnce) {
    // The timer opens the mission and CoinMultiplier sets the amount, 1 * 2 = 2, so both are
    // needed to see a report of 2.
    GameData::CoinMultiplierTimeRemaining = 2.0f;
    GameData::CoinMultiplier = 2;
    GameData::AddCoinsToRun(1);
    EXPECT_EQ(Mission::ReportCount(MissionType::PickupWithCoinMultiplier), 1);
    EXPECT_EQ(Mission::ReportedAmount(MissionType::PickupWithCoinMultiplier), 2.0f);
}

TEST_F(GameDataAddersTest, GrindingIsNotGliding) {
    // PickupWithGlider needs the Flying state; another special movement state must not count.
    RunnerIn(PlayerState::Grinding);
    GameData::AddCoinsToRun(1);
    EXPECT_EQ(Mission::ReportCount(MissionType::PickupWithGlider), 0);
}

// A selected board index and the number of reports expected for each of the two board missions.
struct BoardCase {
    int board;
    int zizReports;
    int chopperReports;
};

TEST_F(GameDataAddersTest, DistanceFeedsTheBoardMissionOfBoardsZeroAndOneOnly) {
    for (const BoardCase c : {BoardCase{0, 1, 0}, BoardCase{1, 0, 1}, BoardCase{2, 0, 0}, BoardCase{3, 0, 0},
                              BoardCase{4, 0, 0}}) {
        SCOPED_TRACE(c.board);
        // The selection goes through PlayerData and the next AddDistanceToRun follows it, with no
        // reload in between.
        PlayerData::SetBikeSelected(c.board);
        Mission::ClearReports();
        GameData::AddDistanceToRun(25);
        EXPECT_EQ(Mission::ReportCount(MissionType::DistanceWithZIZ), c.zizReports);
        EXPECT_EQ(Mission::ReportCount(MissionType::DistanceWithChopper), c.chopperReports);
    }
}

TEST_F(GameDataAddersTest, DistanceCountsIntoTheRunAndItsMissions) {
    // With no powerup and no coin taken yet, the same 25 reaches all three distance missions.
    GameData::AddDistanceToRun(25);
    EXPECT_EQ(GameData::DistanceThisRun, 25);
    EXPECT_EQ(Mission::ReportedAmount(MissionType::RunDistance), 25.0f);
    EXPECT_EQ(Mission::ReportedAmount(MissionType::DistanceWithoutPowerup), 25.0f);
    EXPECT_EQ(Mission::ReportedAmount(MissionType::DistanceWithoutCoins), 25.0f);

    // From here on the run has a powerup and a coin, so the next 7 raise the run to 25 + 7 = 32
    // while the two "without" missions stay at 25.
    GameData::PowerupsCollected = 1;
    GameData::CoinsCollectedOnRun = 1;
    GameData::AddDistanceToRun(7);
    EXPECT_EQ(GameData::DistanceThisRun, 32);
    EXPECT_EQ(Mission::ReportedAmount(MissionType::RunDistance), 32.0f);
    EXPECT_EQ(Mission::ReportedAmount(MissionType::DistanceWithoutPowerup), 25.0f);
    EXPECT_EQ(Mission::ReportedAmount(MissionType::DistanceWithoutCoins), 25.0f);
}

TEST_F(GameDataAddersTest, ScoreCountsIntoTheRunAndMarksTheChange) {
    // 12.5, 4 and 16.5 are exact in binary, so the sums can be compared with EXPECT_EQ.
    GameData::AddScoreToRun(12.5f);
    EXPECT_TRUE(GameData::ScoreChanged);
    EXPECT_EQ(GameData::ScoreThisRun, 12.5f);
    EXPECT_EQ(Mission::ReportedAmount(MissionType::GainPoints), 12.5f);
    EXPECT_EQ(Mission::ReportCount(MissionType::GainPointsWithMultiplier), 0);

    // The multiplier mission gets the 4 points gained while the timer runs, not the 12.5 from
    // before. The timer alone does not scale the score: 12.5 + 4 = 16.5.
    GameData::ScoreMultiplierTimeRemaining = 5.0f;
    GameData::AddScoreToRun(4.0f);
    EXPECT_EQ(GameData::ScoreThisRun, 16.5f);
    EXPECT_EQ(Mission::ReportedAmount(MissionType::GainPoints), 16.5f);
    EXPECT_EQ(Mission::ReportedAmount(MissionType::GainPointsWithMultiplier), 4.0f);
}

TEST_F(GameDataAddersTest, TheScoreMultiplierAddsTheRankMultiplierBeforeThePickupDoubles) {
    GameData::InnerScoreMultiplier = 1;
    Mission::CurrentMultiplier = 3;
    GameData::PickupMultipier = 2;
    // (1 + 3) * 2 = 8, and without the pickup factor 1 + 3 = 4. Multiplying before adding would
    // give 1 * 2 + 3 = 5.
    EXPECT_EQ(GameData::ScoreMultiplier(), 8);
    EXPECT_EQ(GameData::ScoreMultipluerNoDouble(), 4);
    GameData::SetScoreMultiplier(2);
    EXPECT_EQ(GameData::InnerScoreMultiplier, 2);
    // Raising the inner multiplier to 2 gives (2 + 3) * 2 = 10.
    EXPECT_EQ(GameData::ScoreMultiplier(), 10);
}

}  // namespace
