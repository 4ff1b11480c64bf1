/*
 * Tests how coins are pooled, spun, laid out along jump arcs and opened into rings. Each test
 * starts with a pool of 20 coins and one cell; coins are spawned from the pool, listed in a cell's
 * m_Coins, and handed back with DestroyCoin or by releasing the cell. GameData carries state
 * between the tests and the code under test: the run speed sets how many coins an arc gets, and
 * the current cell decides which coins the manager updates. Time moves only when a test calls
 * Frames, so a frame is advanced before each OnUpdate whose result depends on elapsed time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/state/GameData.h"
#include "world/CoinCircleGenerator.h"
#include "world/CoinCurveGenerator.h"
#include "world/DressingFixture.h"
#include "world/stCell.h"

namespace dressingtest {
namespace {

// Shared fixture for the pool, spin, arc and ring tests. The parameterised and ring fixtures
// derive from it, so they get the same pool, cell and starting speed.
class CoinTest : public DressingTest {
protected:
    void SetUp() override {
        DressingTest::SetUp();
        coins = MakeCoinPool(20);
        cell = std::make_unique<stCell>(glm::vec3(0.0f, 0.0f, 100.0f), enCellDir::North, enCellType::Run, nullptr);
        // At this speed a 4..8 arc comes to its minimum of 4 coins. Tests that need another count
        // set their own speed before generating.
        GameData::PlayerRunSpeed = 0.375f;
    }
    // Undoes SetUp in reverse: the cell goes first, while what the base fixture set up is still
    // there, and the base teardown runs last.
    void TearDown() override {
        cell.reset();
        DressingTest::TearDown();
    }
    // Keeps the order of m_Coins, which the arc tests rely on when they take front() and back() as
    // the two ends of a curve.
    std::vector<glm::vec3> CellCoinPositions() const {
        std::vector<glm::vec3> out;
        for (const auto& c : cell->m_Coins) out.push_back(c->Position);
        return out;
    }

    GameCoinManager* coins = nullptr;
    std::unique_ptr<stCell> cell;
};

// The pool.

TEST_F(CoinTest, APoolRunDryGrowsByOneCoinAtATimeAndNeverShrinks) {
    // Empties the pool exactly, so the next spawn has no free coin to reuse and has to make one.
    for (int i = 0; i < 20; ++i) ASSERT_NE(coins->SpawnCoin(glm::vec3(0.0f)), nullptr);
    EXPECT_TRUE(coins->InactiveCoins.empty());
    Coin* extra = coins->SpawnCoin(glm::vec3(1.0f, 2.0f, 3.0f));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(coins->Coins.size(), 21u);
    EXPECT_TRUE(coins->InactiveCoins.empty()) << "exactly one more coin was made";
    EXPECT_EQ(extra->Position, glm::vec3(1.0f, 2.0f, 3.0f));
    coins->DestroyCoin(extra);
    // A coin is in one list or the other, so the sum is the number that exist. It stays at 21
    // after the return, which shows that the extra coin is kept.
    EXPECT_EQ(coins->Coins.size() + coins->InactiveCoins.size(), 21u);
}

TEST_F(CoinTest, ReturningACoinTwiceKeepsItOnceAndWarnsOnce) {
    Coin* coin = coins->SpawnCoin(glm::vec3(0.0f, 1.0f, 5.0f));
    coins->DestroyCoin(coin, CoinDestroyReason::PLAYER_PICKUP);
    EXPECT_FALSE(coin->IsActive);
    EXPECT_EQ(coin->Position, Coin::ParkedPosition);
    // Cleared between the two returns, so the count below covers the second one alone.
    engine::Log::ClearRecent();
    coins->DestroyCoin(coin);
    EXPECT_EQ(std::count(coins->InactiveCoins.begin(), coins->InactiveCoins.end(), engine::Ref<Coin>(coin)), 1);
    int warnings = 0;
    // The comparison adds 0 or 1 per line, so the sum is the number of log lines holding the
    // warning.
    for (const auto& line : engine::Log::Recent()) warnings += line.text.find("Inactive coins already has this coin!") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(CoinTest, EachCoinHandedOutStands20DegreesFurtherRoundAndRidesItsParent) {
    // Five coins go out first, so the sixth has an offset of 5 * 20 = 100 degrees.
    for (int i = 0; i < 5; ++i) coins->SpawnCoin(glm::vec3(0.0f));
    engine::GameObject* bus = engine::GameObject::Create("Bus");
    bus->transform()->SetPosition({1.5f, 0.0f, 100.0f});
    // With a parent given, the position is an offset from it: (0, 2, 1) on a bus at (1.5, 0, 100)
    // puts the coin at (1.5, 2, 101).
    Coin* riding = coins->SpawnCoin({0.0f, 2.0f, 1.0f}, bus);
    EXPECT_FLOAT_EQ(riding->rotationOffset, 100.0f);
    EXPECT_EQ(riding->Position, glm::vec3(1.5f, 2.0f, 101.0f));

    // The manager reaches coins through the current cell, so the coin has to be listed there and
    // the cell made current before OnUpdate can move it.
    cell->m_Coins.emplace_back(riding);
    GameData::PlayerCurrentCell = cell.get();
    bus->transform()->SetPosition({1.5f, 0.0f, 90.0f});
    coins->OnUpdate();
    EXPECT_EQ(riding->transform()->Position(), glm::vec3(1.5f, 2.0f, 91.0f)) << "it follows the bus";
    // Once magnetised, the coin must ignore its parent. The bus moves on to 80, which would put a
    // following coin at 81, but it has to stay at 91.
    riding->Magnetised = true;
    bus->transform()->SetPosition({1.5f, 0.0f, 80.0f});
    coins->OnUpdate();
    EXPECT_EQ(riding->Position, glm::vec3(1.5f, 2.0f, 91.0f)) << "the magnet has it now";
}

// A NaN would spread through any later arithmetic on the position, so the spawn swaps it for a
// fixed position and still hands out a coin.
TEST_F(CoinTest, APositionThatIsNotANumberParksTheCoinOutOfReach) {
    Coin* coin = coins->SpawnCoin(glm::vec3(std::nanf(""), 0.0f, 0.0f));
    EXPECT_EQ(coin->Position, Coin::UnreachablePosition);
}

// The spin.

TEST_F(CoinTest, OnlyTheCoinsAroundTheRunnerTurnAndTheSharedAngleStaysWithinATurn) {
    // Three cells in a row, linked by hand through NeighbourN, with one coin in each: the runner's
    // cell, the one ahead and the one beyond that.
    stCell next(glm::vec3(0.0f, 0.0f, 139.99f), enCellDir::North, enCellType::Run, cell.get());
    stCell far(glm::vec3(0.0f, 0.0f, 179.98f), enCellDir::North, enCellType::Run, &next);
    cell->NeighbourN = &next;
    next.NeighbourN = &far;
    for (stCell* c : {cell.get(), &next, &far}) c->m_Coins.emplace_back(coins->SpawnCoin(c->CellPosition));
    GameData::PlayerCurrentCell = cell.get();  // the first cell: nothing behind it

    const glm::quat start = far.m_Coins[0]->transform()->Rotation();
    // 5400 frames, long enough for an angle that was never wrapped to reach 16200 degrees.
    for (int i = 0; i < 60 * 90; ++i) {
        Frames(1);
        coins->OnUpdate();
    }
    // 90 s at 180 degrees a second is 45 whole turns.
    EXPECT_GE(coins->rot, 0.0f);
    EXPECT_LT(coins->rot, 360.0f);
    // After whole turns the angle may land just above 0 or just below 360. Adding 1 before the
    // fmod brings both near 1: 0.02 gives 1.02 and 359.98 gives 0.98.
    EXPECT_NEAR(std::fmod(coins->rot + 1.0f, 360.0f), 1.0f, 0.05f);
    EXPECT_EQ(far.m_Coins[0]->transform()->Rotation(), start) << "two cells ahead stands still";
    const glm::quat expected = glm::angleAxis(glm::radians(coins->rot + next.m_Coins[0]->rotationOffset),
                                              glm::vec3(0.0f, 1.0f, 0.0f));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1 instead of comparing components.
    EXPECT_NEAR(std::fabs(glm::dot(next.m_Coins[0]->transform()->Rotation(), expected)), 1.0f, 1e-5f)
        << "the next cell's coin turns with the shared spin and its own offset";
    // next and far are locals that die before the fixture's cell, so the links are cut here to
    // leave no dangling neighbour for teardown.
    cell->NeighbourN = nullptr;
    next.NeighbourN = nullptr;
}

// Arcs.

struct ArcCountCase {
    // The requested range is not a hard limit on the result: 2..12 gives 13 coins at 0.55 and -6
    // at 0.2.
    int minimum;
    int maximum;
    float runSpeed;
    int expected;
};

class CoinArcCountTest : public CoinTest, public ::testing::WithParamInterface<ArcCountCase> {};

// Checks the computed count and the coins actually placed against the same number. A count below
// zero is returned as it is, and GenerateCurve then places nothing.
TEST_P(CoinArcCountTest, TheCountFollowsTheRunSpeed) {
    GameData::PlayerRunSpeed = GetParam().runSpeed;
    EXPECT_EQ(CoinCurveGenerator::CoinCount(GetParam().minimum, GetParam().maximum, 1.0f), GetParam().expected);
    CoinCurveGenerator::GenerateCurve({0.0f, 0.0f, 100.0f}, 10.0f, cell.get(), coins, GetParam().minimum,
                                      GetParam().maximum, CoinCurveGenerator::JumpType::STANDARD, false, 1.0f);
    EXPECT_EQ(static_cast<int>(cell->m_Coins.size()), std::max(GetParam().expected, 0));
    for (const auto& coin : cell->m_Coins) EXPECT_TRUE(coin->FromCurve);
}

INSTANTIATE_TEST_SUITE_P(Speeds, CoinArcCountTest,
                         ::testing::Values(ArcCountCase{4, 8, 0.375f, 4}, ArcCountCase{4, 8, 0.45f, 6},
                                           ArcCountCase{4, 8, 0.55f, 8}, ArcCountCase{2, 12, 0.375f, 3},
                                           ArcCountCase{2, 12, 0.55f, 13}, ArcCountCase{4, 8, 0.2f, 1},
                                           ArcCountCase{2, 12, 0.2f, -6}));

// Feeds extreme ranges, speeds and boosts. The difference between the int limits does not fit in
// an int, and a NaN or huge speed has no valid int conversion, so the count has to be bounded
// before such values reach integer arithmetic.
TEST_F(CoinTest, ArcCountsStayWithinWhatAnArcHoldsWhateverTheyAreGiven) {
    constexpr int most = CoinCurveGenerator::MaxCoinsPerArc;
    constexpr int big = std::numeric_limits<int>::max();
    constexpr int low = std::numeric_limits<int>::min();
    struct {
        int minimum, maximum;
        float runSpeed, boost;
        // An upper bound, not the exact count. It is 0 for the wholly negative range, and 4, the
        // range's minimum, for the hugely negative and NaN speeds.
        int atMost;
    } cases[] = {
        {big, big, 0.55f, 1.0f, most},  {low, big, 0.55f, 1.0f, most},    {big, low, 0.2f, 1.0f, most},
        {1000, 1000, 0.45f, 1.0f, most}, {-50, -10, 0.55f, 1.0f, 0},      {4, 8, 0.55f, 1e-30f, most},
        {4, 8, -1e30f, 1.0f, 4},         {4, 8, std::nanf(""), 1.0f, 4},
    };
    for (const auto& c : cases) {
        GameData::PlayerRunSpeed = c.runSpeed;
        const int count = CoinCurveGenerator::CoinCount(c.minimum, c.maximum, c.boost);
        ASSERT_LE(count, c.atMost) << c.minimum << ".." << c.maximum << " at " << c.runSpeed;
        // The last case's coins go back to the pool and leave the cell, so the size checked below
        // is that of this arc alone.
        for (const auto& coin : cell->m_Coins) coins->DestroyCoin(coin.Get());
        cell->m_Coins.clear();
        CoinCurveGenerator::GenerateCurve({0.0f, 0.0f, 100.0f}, 10.0f, cell.get(), coins, c.minimum, c.maximum,
                                          CoinCurveGenerator::JumpType::STANDARD, false, c.boost);
        EXPECT_EQ(static_cast<int>(cell->m_Coins.size()), std::max(count, 0));
    }
}

// Expected geometry of one jump type, for an arc requested with length 10.
struct ArcShapeCase {
    CoinCurveGenerator::JumpType type;
    float length;  // of the arc for a length of 10
    float height;  // at the inner control points
    float edge;    // the share of the curve left free at each end
};

class CoinArcShapeTest : public CoinTest, public ::testing::WithParamInterface<ArcShapeCase> {};

TEST_P(CoinArcShapeTest, EachJumpTypeHasItsLengthHeightAndFreeEnds) {
    GameData::PlayerRunSpeed = 0.55f;
    const ArcShapeCase& c = GetParam();
    // With minimum and maximum both 10, the arc holds ten coins, so every jump type is sampled
    // equally.
    CoinCurveGenerator::GenerateCurve({0.0f, 0.0f, 100.0f}, 10.0f, cell.get(), coins, 10, 10, c.type, false, 1.0f);
    const std::vector<glm::vec3> at = CellCoinPositions();
    ASSERT_EQ(at.size(), 10u);
    // The offsets are static members shared by all arcs, so they are read straight after the call
    // whose type they should match.
    EXPECT_FLOAT_EQ(CoinCurveGenerator::curveStartOffset, c.edge);
    EXPECT_FLOAT_EQ(CoinCurveGenerator::curveEndOffset, c.edge);
    // A cubic with both inner points at the height: its chord position is linear in t only at
    // the ends, so the first and last coins show the free ends.
    const glm::vec3 p0(0.0f, 0.0f, 100.0f), p3(0.0f, 0.0f, 100.0f + c.length);
    // Evaluates the expected cubic Bezier independently, with inner points 33% and 66% along the
    // chord. For SPRING the first coin is at t = 0.2, so y = 3 * 0.2 * 0.8 * 5.3 = 2.544 and z is
    // about 104.95.
    auto point = [&](float t) {
        const glm::vec3 p1 = glm::mix(p0, p3, 0.33f) + glm::vec3(0.0f, c.height, 0.0f);
        const glm::vec3 p2 = glm::mix(p0, p3, 0.66f) + glm::vec3(0.0f, c.height, 0.0f);
        const float u = 1.0f - t;
        return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
    };
    for (float t : {c.edge, 1.0f - c.edge}) {
        const glm::vec3 expected = point(t);
        // Comparing floats exactly works here because t is a copy of c.edge on the first pass.
        const glm::vec3& got = t == c.edge ? at.front() : at.back();
        EXPECT_NEAR(got.y, expected.y, 1e-3f);
        EXPECT_NEAR(got.z, expected.z, 1e-3f);
    }
    float top = 0.0f;
    for (const auto& p : at) top = std::max(top, p.y);
    // The curve peaks at three quarters of the control height, 0.9375 for STANDARD. Ten coins need
    // not include one at exactly t = 0.5, hence the wide tolerance.
    EXPECT_NEAR(top, point(0.5f).y, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(JumpTypes, CoinArcShapeTest,
                         ::testing::Values(ArcShapeCase{CoinCurveGenerator::JumpType::STANDARD, 10.0f, 1.25f, 0.0f},
                                           ArcShapeCase{CoinCurveGenerator::JumpType::SPRING, 25.0f, 5.3f, 0.2f},
                                           ArcShapeCase{CoinCurveGenerator::JumpType::RAMP, 16.0f, 1.95f, 0.1f}));

// With the flag set, the length of 10 spreads 5 either side of z = 100. Without it, the arc would
// run from 100 to 110.
TEST_F(CoinTest, FromCentreCentresTheChordOnThePosition) {
    GameData::PlayerRunSpeed = 0.55f;
    CoinCurveGenerator::GenerateCurve({0.0f, 0.0f, 100.0f}, 10.0f, cell.get(), coins, 10, 10,
                                      CoinCurveGenerator::JumpType::STANDARD, true, 1.0f);
    const std::vector<glm::vec3> at = CellCoinPositions();
    EXPECT_NEAR(at.front().z, 95.0f, 1e-3f);
    EXPECT_NEAR(at.back().z, 105.0f, 1e-3f);
}

// One coin has no gap to divide the curve by, so a spacing worked out from count - 1 would divide
// by zero. The coin has to land at t = 0.5 instead.
TEST_F(CoinTest, AnArcOfOneCoinPutsItAtTheTopOfTheJumpAndAZeroBoostStillCounts) {
    GameData::PlayerRunSpeed = 0.2f;  // 4..8 comes to one coin
    CoinCurveGenerator::GenerateCurve({0.0f, 0.0f, 100.0f}, 10.0f, cell.get(), coins, 4, 8,
                                      CoinCurveGenerator::JumpType::STANDARD, false, 1.0f);
    ASSERT_EQ(cell->m_Coins.size(), 1u);
    const glm::vec3 p = cell->m_Coins[0]->Position;
    EXPECT_TRUE(std::isfinite(p.y));
    // The inner points at 0.33 and 0.66 put the midpoint at about 104.96, not exactly 105, which
    // the tolerance of 0.05 allows for.
    EXPECT_NEAR(p.z, 105.0f, 0.05f) << "half way along";
    EXPECT_GT(p.y, 0.9f);

    GameData::PlayerRunSpeed = 0.55f;
    EXPECT_EQ(CoinCurveGenerator::CoinCount(4, 8, 0.0f), 8) << "a boost of nothing counts as none";
}

// Rings.

class CoinRingTest : public CoinTest {
protected:
    // The cell owns the ring, so the returned reference holds only until the cell is released.
    // Adding more rings does not move it, since the vector stores pointers.
    CoinCircleGenerator& MakeRing(int amount = 7) {
        cell->m_CoinCircles.push_back(std::make_unique<CoinCircleGenerator>());
        CoinCircleGenerator& ring = *cell->m_CoinCircles.back();
        ring.OnStart(cell.get(), coins, amount, {0.0f, 1.0f, 100.0f});
        return ring;
    }
    // Advances the clock before each ring update, so the update sees the new frame's time step. A
    // different dt shows whether a motion follows frames or seconds.
    void Step(CoinCircleGenerator& ring, int frames, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, dt);
            ring.OnUpdate();
        }
    }
};

TEST_F(CoinRingTest, OpensEvenlySpacedAcrossTheRunAndTurnsADegreeAFrame) {
    CoinCircleGenerator& ring = MakeRing();
    EXPECT_EQ(cell->m_Coins.size(), 7u);
    Step(ring, 60);
    // It stops spreading once within 0.1 of its radius.
    float radius = glm::length(glm::vec2(ring.coins[0]->transform()->LocalPosition()));
    EXPECT_GT(radius, 0.44f);
    EXPECT_LT(radius, 0.46f);
    for (int i = 0; i < 7; ++i) {
        const glm::vec3 local = ring.coins[static_cast<std::size_t>(i)]->transform()->LocalPosition();
        EXPECT_NEAR(local.z, 0.0f, 1e-5f) << "in the plane across the run";
        const float angle = std::atan2(local.y, local.x);
        const float expected = glm::radians(360.0f / 7.0f * static_cast<float>(i));
        // atan2 returns -180 to 180 degrees while the expected angle runs up to about 309. Coin 4
        // reads as -154.3 against 205.7, and the remainder folds that whole turn away.
        EXPECT_NEAR(std::remainder(angle - expected, 2.0f * 3.14159265f), 0.0f, 1e-4f);
    }
    const float before = engine::Transform::ToEuler(ring.coinHolderTran->Rotation()).z;
    // A full second passes in these 30 frames, yet the ring turns 30 degrees and not 60: the turn
    // is counted per frame, not per second.
    Step(ring, 30, 1.0 / 30.0);
    const float after = engine::Transform::ToEuler(ring.coinHolderTran->Rotation()).z;
    EXPECT_NEAR(std::remainder(after - before, 360.0f), 30.0f, 1e-2f) << "30 degrees at 30 frames a second";
}

TEST_F(CoinRingTest, CollectingPaysEveryCoinLeftOnceAndTakesThemOffTheRingsOwnCell) {
    CoinCircleGenerator& ring = MakeRing();
    Step(ring, 30);
    coins->DestroyCoin(ring.coins[2].Get(), CoinDestroyReason::PLAYER_PICKUP);  // taken on its own
    // The test takes the coin out of the cell's list itself, so that what remains there is the six
    // coins the ring still has to pay for.
    std::erase(cell->m_Coins, ring.coins[2]);
    // The runner has moved on to another cell when the ring pays out.
    stCell elsewhere(glm::vec3(0.0f, 0.0f, 139.99f), enCellDir::North, enCellType::Run, nullptr);
    GameData::PlayerCurrentCell = &elsewhere;
    const int coinsBefore = GameData::CoinsCollectedOnRun;

    ring.CollectAllCoins(coins);
    ring.CollectAllCoins(coins);  // already collecting: nothing more
    // 30 frames of 1/60 s reach the payout delay without passing it, so the ring is still active;
    // the two frames after that take it over.
    Step(ring, 30);  // 0.5 s added up is not yet more than 0.5 s
    EXPECT_TRUE(ring.active);
    Step(ring, 2);
    EXPECT_FALSE(ring.active);
    // Seven coins less the one taken separately leaves six, and the second CollectAllCoins call
    // adds nothing.
    EXPECT_EQ(GameData::CoinsCollectedOnRun - coinsBefore, 6);
    EXPECT_EQ(GameData::CoinHUDString, std::to_string(GameData::CoinsCollectedOnRun));
    EXPECT_TRUE(cell->m_Coins.empty()) << "the ring's cell keeps none of its coins";
    for (const auto& c : ring.coins) EXPECT_FALSE(c->IsActive);
    Step(ring, 60);
    EXPECT_EQ(GameData::CoinsCollectedOnRun - coinsBefore, 6) << "paid once";
    // elsewhere is a local, so the global pointer is cleared before it goes out of scope.
    GameData::PlayerCurrentCell = nullptr;
}

// A ring coin the runner takes on its own goes back to the pool and may be put out again on
// another cell before the ring pays out: it is that cell's coin then, not the ring's.
TEST_F(CoinRingTest, ACoinTakenFromTheRingAndPutOutElsewhereIsNoLongerTheRings) {
    CoinCircleGenerator& ring = MakeRing();
    Step(ring, 30);
    // Keeps the pointer so that this same coin can be followed from the ring to the pool and on to
    // the next cell.
    Coin* taken = ring.coins[2].Get();
    std::erase(cell->m_Coins, ring.coins[2]);
    coins->DestroyCoin(taken, CoinDestroyReason::PLAYER_PICKUP);
    EXPECT_EQ(taken->transform()->Parent(), coins->transform()) << "back in the pool, off the ring's holder";
    // The next cell's dressing takes every free coin, the one just taken among them.
    stCell next(glm::vec3(0.0f, 0.0f, 139.99f), enCellDir::North, enCellType::Run, nullptr);
    while (!coins->InactiveCoins.empty()) next.m_Coins.emplace_back(coins->SpawnCoin(glm::vec3(0.0f, 0.5f, 140.0f)));
    // The loop above drained the pool, so the taken coin must be among those put out again.
    // Without this the checks below would prove nothing.
    ASSERT_TRUE(taken->IsActive);
    const glm::vec3 placed = taken->transform()->Position();
    const int coinsBefore = GameData::CoinsCollectedOnRun;
    engine::Log::ClearRecent();

    Step(ring, 30);
    EXPECT_EQ(taken->transform()->Position(), placed) << "the ring no longer moves it";
    ring.CollectAllCoins(coins);
    // Two frames past the half second, enough for the payout to have happened.
    Step(ring, 32);
    EXPECT_EQ(GameData::CoinsCollectedOnRun - coinsBefore, 6) << "the ring pays only the coins still its own";
    EXPECT_TRUE(taken->IsActive) << "the next cell's coin is still out";
    // Both cells hand back what they still hold. If the ring also returned the coin that moved on,
    // it would reach the pool twice and log the warning.
    cell->Release();
    next.Release();
    EXPECT_FALSE(engine::Log::Contains("Inactive coins already has this coin!"));
    EXPECT_EQ(coins->Coins.size(), 0u);
}

TEST_F(CoinRingTest, ReleasingTheCellGivesTheRingsCoinsAndHolderBackToTheirPools) {
    CoinCircleGenerator& ring = MakeRing();
    // The reference is taken before the release, because the ring goes back to its spares and must
    // not be used through the local afterwards.
    engine::Ref<engine::GameObject> holder = ring.coinHolder;
    ASSERT_TRUE(holder);
    const std::size_t free = coins->InactiveCoins.size();
    const int missed = GameData::CoinsMissed;
    cell->Release();
    Frames(1);
    ASSERT_TRUE(holder) << "the holder is kept for the next ring";
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_EQ(holder->transform()->Parent(), pools->transform());
    EXPECT_EQ(holder->transform()->ChildCount(), 0);
    EXPECT_GT(CoinCircleGenerator::Spares().Count(), 0u) << "and the ring itself";
    // The seven coins return to the free list, and since nobody picked them up they also count as
    // missed.
    EXPECT_EQ(coins->InactiveCoins.size(), free + 7);
    EXPECT_EQ(GameData::CoinsMissed - missed, 7);
    for (const auto& c : coins->InactiveCoins) {
        ASSERT_TRUE(c) << "no coin went with the holder";
        // Coins left parented to the holder would be switched off and moved along with it, so each
        // one has to be back under the coin manager.
        EXPECT_EQ(c->transform()->Parent(), coins->transform());
    }
    EXPECT_TRUE(cell->m_CoinCircles.empty());
}

}  // namespace
}  // namespace dressingtest
