/*
 * Checks what the runner picks up along the way: coins, coin rings and power-ups, with and without
 * the magnet, and the rings laid out during a glide. Items are put straight into a cell's lists at
 * positions relative to the runner, and a frame or two lets the collision pass find them. The
 * results are read from the run's counters in GameData and from whether the item has left its
 * cell.
 */
#include <gtest/gtest.h>

#include "runner/GamePlayerFixture.h"
#include "world/CoinCircleGenerator.h"
#include "world/PowerUpObject.h"

namespace playertest {
namespace {

// A runner in the middle of a three-cell track, a few frames into its run.
class PickupTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        BuildScene();
        Ground();
        Track({enCellType::Run, enCellType::Run, enCellType::Run});
        StartRun();
        // The middle cell leaves a neighbour on both sides, which the tests of coins and rings in
        // other cells rely on.
        PlaceAt(0.5f, 1);
        Frames(2);
    }
    // Where the runner will be a frame from now.
    glm::vec3 Ahead(float dz = 0.0f) const { return glm::vec3(0.0f, 0.0f, RunnerZ() + dz); }
    // Held for the whole test because the pool is handed a bare pointer to it.
    std::shared_ptr<engine::GameObject> pickupTemplate = engine::GameObject::CreateTemplate("Pickup");
};

TEST_F(PickupTest, ACoinOnThePathIsTakenOnceAndCounted) {
    Coin* coin = PutCoin(Cell(1), Ahead() + glm::vec3(0.5f, 0.5f, 0.0f), 2);
    const float score = GameData::ScoreThisRun;
    Frames(2);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 2);
    EXPECT_EQ(GameData::CoinHUDString, "2");
    EXPECT_FALSE(coin->IsActive);
    EXPECT_TRUE(Cell(1)->m_Coins.empty());
    // At least 10 rather than exactly, since other scoring may add to it during the two frames.
    EXPECT_GE(GameData::ScoreThisRun - score, 10.0f);
    Frames(2);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 2);
}

// Both coins lie in the runner's path and differ only in the cell that lists them, so this shows
// that the neighbours' lists are searched too.
TEST_F(PickupTest, CoinsInTheCellsBeforeAndAfterAreTakenToo) {
    PutCoin(Cell(0), Ahead());
    PutCoin(Cell(2), Ahead(0.1f));
    Frames(2);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 2);
}

TEST_F(PickupTest, OnTheGroundACoinBelowTheRunnerIsLeftButInTheAirItIsTaken) {
    Coin* low = PutCoin(Cell(1), Ahead() + glm::vec3(0.0f, -0.5f, 0.0f));
    Frames(2);
    EXPECT_TRUE(low->IsActive);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
    // Ten frames carry the runner about 2.5 units on, so the coin left behind cannot be the one
    // counted after the jump.
    Frames(10);  // well past it

    player->OnSwipeReceived(nullptr, Swipe::SwipeDirection::Up);
    Frames(20);
    // Makes sure the jump is still under way; back on the ground the low coin would rightly be
    // left.
    ASSERT_FALSE(player->IsOnGround());
    PutCoin(Cell(1), player->PlayerTransform->Position() + glm::vec3(0.0f, -0.5f, 0.3f));
    Frames(2);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 1);
}

TEST_F(PickupTest, ACoinJustOutOfReachStays) {
    PutCoin(Cell(1), Ahead() + glm::vec3(1.2f, 0.5f, 0.0f));
    Frames(3);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
}

TEST_F(PickupTest, TheMagnetDrawsInCoinsWithinTenOnEachAxis) {
    GameData::MagnetTimeRemaining = 5.0f;
    // 9.9 on two axes is about 14 away in a straight line and still in range: the limit applies to
    // each axis separately. The other coin is level on two axes and fails on height alone.
    Coin* near = PutCoin(Cell(1), Ahead() + glm::vec3(9.9f, 0.0f, 9.9f));
    Coin* far = PutCoin(Cell(1), Ahead() + glm::vec3(0.0f, 10.2f, 0.0f));
    const glm::vec3 farAt = far->Position;
    Frames(1);
    EXPECT_TRUE(near->Magnetised);
    EXPECT_FALSE(far->Magnetised);
    EXPECT_EQ(far->Position, farAt);
}

TEST_F(PickupTest, ARingOnThePathIsCollectedButItsMirrorImageIsNot) {
    auto ring = std::make_unique<CoinCircleGenerator>();
    ring->OnStart(Cell(2), coins, 7, Ahead(0.3f) + glm::vec3(1.2f, 0.3f, 0.0f));
    // Kept as a bare pointer because ownership moves to the cell on the next line; the cell must
    // outlive its use.
    CoinCircleGenerator* mirrored = ring.get();
    Cell(2)->m_CoinCircles.push_back(std::move(ring));
    ASSERT_TRUE(mirrored->active);
    // Across the centre line, the ring is at x = +1.2; the runner runs in the left lane.
    Movement().m_TargetTilt = -1.5f;
    // The current offset is set along with the target, so the runner is already in the left lane,
    // at the mirror image of the ring's x, when the next frame begins.
    Movement().m_tilt = -1.2f;
    Frames(2);
    EXPECT_FALSE(mirrored->collected);

    auto onPath = std::make_unique<CoinCircleGenerator>();
    onPath->OnStart(Cell(2), coins, 7, player->PlayerTransform->Position() + glm::vec3(0.0f, 0.3f, 0.3f));
    CoinCircleGenerator* hit = onPath.get();
    Cell(2)->m_CoinCircles.push_back(std::move(onPath));
    // The second ring lies just ahead of the runner in the same cell list, which shows that the
    // first was missed for its position and not because rings go unchecked.
    Frames(2);
    EXPECT_TRUE(hit->collected);
}

struct PowerUpCase {
    PowerUpType type;
};
class GamePlayerPowerUp : public PickupTest, public ::testing::WithParamInterface<PowerUpCase> {};

TEST_P(GamePlayerPowerUp, APickupOnThePathIsTakenByThePowerUpPart) {
    ZKManagedSceneObject handle = PoolingManager::Create(pickupTemplate.get(), Ahead(0.2f));
    Cell(1)->PowerUps.emplace_back(handle, GetParam().type);
    Frames(2);
    EXPECT_TRUE(Cell(1)->PowerUps.empty());
    EXPECT_EQ(GameData::PowerupsCollected, 1);
    // The letter has no check of its own; the shared counter and the emptied list cover it.
    if (GetParam().type == PowerUpType::MysteryBox) {
        EXPECT_TRUE(GameData::GotMysteryBoxThisRun);
    } else if (GetParam().type == PowerUpType::Magnet) {
        EXPECT_GT(GameData::MagnetTimeRemaining, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GamePlayerPowerUp,
                         ::testing::Values(PowerUpCase{PowerUpType::DailyTaskLetter}, PowerUpCase{PowerUpType::MysteryBox},
                                           PowerUpCase{PowerUpType::Magnet}));

TEST_F(PickupTest, TheDeathRocketTakesCoinsButNoPickups) {
    player->currentPlayerState = PlayerState::DeathRocket;
    ZKManagedSceneObject handle = PoolingManager::Create(pickupTemplate.get(), Ahead(0.2f));
    Cell(1)->PowerUps.emplace_back(handle, PowerUpType::MysteryBox);
    PutCoin(Cell(1), Ahead(0.2f) + glm::vec3(0.0f, 0.3f, 0.0f));
    // Called directly, so the state set above cannot change first. Pickup and coin are both 0.2
    // ahead, which leaves the state as the reason for the different outcome.
    player->UpdateCollisions();
    EXPECT_FALSE(GameData::GotMysteryBoxThisRun);
    EXPECT_EQ(Cell(1)->PowerUps.size(), 1u);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 1);
}

TEST_F(PickupTest, GlidingLaysACoinRingAheadEveryPointSixFiveSeconds) {
    NameTile(Cell(1), "Straight");
    player->currentPlayerState = PlayerState::Flying;
    GameData::PlayerPosition = glm::vec3(0.0f, 3.0f, 30.0f);
    // Sixty steps of a sixtieth pass 0.65 once and stop short of 1.3, hence exactly one ring.
    for (int i = 0; i < 60; ++i) player->CreateCoinRings(false);  // a second at 60 frames
    // Past the middle of its cell the runner lays the ring on the next one.
    ASSERT_GE(GameData::PlayerTimer, 0.5f);
    ASSERT_EQ(Cell(2)->m_CoinCircles.size(), 1u);
    EXPECT_EQ(Cell(2)->m_CoinCircles.front()->coinsInCircle, 7);
    const glm::vec3 start = Cell(2)->m_CoinCircles.front()->GetRingPos();
    // Laid 35 ahead of the position set above, at about z 65, which is inside the third cell: that
    // one runs from about 60 to 100.
    EXPECT_NEAR(start.z, 30.0f + 35.0f, 1.0f);
    EXPECT_GE(start.x, -1.875f - 0.6f);
    EXPECT_LE(start.x, 1.875f + 0.6f);
}

}  // namespace
}  // namespace playertest
