/*
 * Checks what changes to the coin wallet and the consumable counts set off elsewhere. The setters
 * compare the new value with the one in memory: a drop is spending or a use, and a wallet that
 * rises to a large balance is reported to Achievements. Loading saved data passes through the same
 * comparison, so it can cause reports too. Tests therefore write the in-memory fields directly
 * when they need a starting value without side effects, and use the setters for the step under
 * test.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/persistence/SavedProgressFixture.h"
#include "foundation/state/GameData.h"
#include "progression/Achievements.h"

namespace {

using foundationtest::SavedProgressTest;

class GameDataWalletTest : public SavedProgressTest {};

// A wallet change and the amounts expected in the two reports; 0 means that no report is made.
struct WalletCase {
    int from;
    int to;
    float spent;
    float balanceReported;
};

TEST_F(GameDataWalletTest, WritingTheWalletReportsSpendingOrALargeBalance) {
    // The balance has to be above 9000, so 9000 is silent and 9001 is reported. A rise from 9500
    // to 9600 reports the full 9600, not the gain of 100, and an unchanged 9600 reports nothing. A
    // drop reports the difference: 12000 - 100 = 11900.
    for (const WalletCase c : {WalletCase{0, 9000, 0, 0}, WalletCase{0, 9001, 0, 9001}, WalletCase{800, 500, 300, 0},
                               WalletCase{9500, 9600, 0, 9600}, WalletCase{9600, 9600, 0, 0},
                               WalletCase{12000, 100, 11900, 0}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // Written straight to the field, because the setter would report the starting balance
        // itself.
        GameData::localCoinsToSpend = c.from;
        Achievements::ClearReports();
        GameData::SetCoinsToSpend(c.to);
        EXPECT_EQ(GameData::CoinsToSpend(), c.to);
        EXPECT_EQ(Achievements::ReportedAmount(AchievementType::SpendCoins), c.spent);
        EXPECT_EQ(Achievements::ReportedAmount(AchievementType::HaveCoins), c.balanceReported);
        EXPECT_EQ(Achievements::ReportCount(AchievementType::SpendCoins), c.spent > 0 ? 1 : 0);
        EXPECT_EQ(Achievements::ReportCount(AchievementType::HaveCoins), c.balanceReported > 0 ? 1 : 0);
    }
}

TEST_F(GameDataWalletTest, LoadingALargeSavedBalanceIntoAnEmptyWalletReportsIt) {
    PlayerData::SetCoins(12000);
    // Memory holds 0 at this point, so loading looks like a rise from 0 to 12000 and is reported
    // once.
    GameData::LoadSavedData();
    EXPECT_EQ(Achievements::ReportedAmount(AchievementType::HaveCoins), 12000.0f);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::HaveCoins), 1);
}

using Use = std::function<void()>;
// A use is nothing more than writing back one less than the current count; the setter recognises
// the drop.
void UseHelmet() { GameData::SetHelmetQuantity(GameData::HelmetQuantity() - 1); }
void UseBoost() { GameData::SetSuperBoostQuantity(GameData::SuperBoostQuantity() - 1); }
void UseRocket() { GameData::SetDeathRocketQuantity(GameData::DeathRocketQuantity() - 1); }

// One order of using the consumables, with the name that gtest shows for it.
struct ConsumableOrder {
    const char* name;
    std::vector<Use> uses;
    // The saved counter after each use; the award comes with the step to 4.
    std::vector<int> countsAfter;
    // Whether the log should contain "FEED" once the award is given; this depends on which kind
    // comes last.
    bool feedLogged;
};

class GameDataConsumablesTest : public SavedProgressTest, public testing::WithParamInterface<ConsumableOrder> {
protected:
    void SetUp() override {
        SavedProgressTest::SetUp();
        // Five of each, set without the setters so that nothing counts as used, and enough that no
        // count reaches 0 in any order below.
        GameData::m_HelmetQuantity = GameData::m_SuperBoostQuantity = GameData::m_DeathRocketQuantity = 5;
    }
};

TEST_P(GameDataConsumablesTest, TheThirdDifferentKindAwardsOnceAndTheCounterMovesPastIt) {
    const auto& p = GetParam();
    for (std::size_t i = 0; i < p.uses.size(); ++i) {
        p.uses[i]();
        // The counter goes 1, 2, 4: the third kind brings it to 3 and the award moves it on, so 3
        // is never seen after a use.
        EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), p.countsAfter[i]) << "after use " << i;
        EXPECT_EQ(Achievements::ReportCount(AchievementType::UseAllConsumables), p.countsAfter[i] == 4 ? 1 : 0);
    }
    EXPECT_EQ(Achievements::ReportedAmount(AchievementType::UseAllConsumables), 1.0f);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 4);
    EXPECT_EQ(engine::Log::Contains("FEED"), GetParam().feedLogged);
    // All three kinds are used again after the award; the counter must stay at 4 and the award
    // must not repeat.
    UseHelmet();
    UseBoost();
    UseRocket();
    EXPECT_EQ(Achievements::ReportCount(AchievementType::UseAllConsumables), 1);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 4);
}

// Each kind gets a turn at completing the set. In RepeatsBetween a second helmet or rocket leaves
// the counter where it was. The names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Orders, GameDataConsumablesTest,
                         testing::Values(ConsumableOrder{"HelmetLast", {UseRocket, UseBoost, UseHelmet}, {1, 2, 4}, true},
                                         ConsumableOrder{"BoostLast", {UseHelmet, UseRocket, UseBoost}, {1, 2, 4}, true},
                                         ConsumableOrder{"RocketLast", {UseHelmet, UseBoost, UseRocket}, {1, 2, 4}, false},
                                         ConsumableOrder{"RepeatsBetween",
                                                         {UseHelmet, UseHelmet, UseRocket, UseRocket, UseBoost},
                                                         {1, 1, 2, 2, 4},
                                                         true}),
                         [](const testing::TestParamInfo<ConsumableOrder>& info) { return info.param.name; });

TEST_F(GameDataWalletTest, AnIncreaseIsNoUse) {
    // A kind is marked as used when its count drops, so filling up the stock must leave the marks
    // and the counter untouched.
    GameData::SetHelmetQuantity(8);
    GameData::SetSuperBoostQuantity(1);
    GameData::SetDeathRocketQuantity(3);
    EXPECT_EQ(GameData::HelmetQuantity(), 8);
    EXPECT_FALSE(PlayerData::HelmetUsed());
    EXPECT_FALSE(PlayerData::SuperBoostUsed());
    EXPECT_FALSE(PlayerData::DeathRocketUsed());
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 0);
}

TEST_F(GameDataWalletTest, ASavedCountBelowTheRecordsCountsAsAUse) {
    // Memory says 3 and the store says 2, so the load itself is a step down and marks the boost as
    // used.
    GameData::m_SuperBoostQuantity = 3;
    PlayerData::SetSuperBoost(2);
    GameData::LoadSavedData();
    EXPECT_EQ(GameData::SuperBoostQuantity(), 2);
    EXPECT_TRUE(PlayerData::SuperBoostUsed());
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 1);
}

}  // namespace
