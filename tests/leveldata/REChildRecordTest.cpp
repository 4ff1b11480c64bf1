// Change notification and copies of the obstacle, power-up and single-coin records.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "leveldata/RETileData.h"
#include "leveldata/RecordingSubscribers.h"

namespace {

using recordtest::Journal;

TEST(REObstacleDataTest, EachSetterTellsItsChangeOnceAndAnEqualValueNothing) {
    REObstacleData obs;
    Journal journal;
    // Declared after the record and the journal, so it is destroyed before either of them.
    recordtest::ObstacleWatcher watcher(obs, journal);
    using A = KXObstacleDefinition::AnimationType;
    using H = KXObstacleDefinition::HitSound;
    using I = KXObstacleDefinition::IdleSound;
    const glm::vec3 a(1.0f, 0.0f, 2.0f);
    const glm::vec3 b(0.0f, 90.0f, 0.0f);
    // The order of the cases matters. Position and rotation calls report start and end together,
    // so the case that sets the end also expects the start left by the case before it.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { obs.SetObsType(KXObstacleType::TAXI); }, "OnTypeChanged(20)"},
        {[&] { obs.SetScale(2.0f); }, "OnScaleChanged(2)"},
        {[&] { obs.SetSpeed(6.0f); }, "OnSpeedChanged(6)"},
        {[&] { obs.SetRotationSpeed(0.5f); }, "OnRotationSpeedChanged(0.5)"},
        {[&] { obs.SetActivationDistance(90.0f); }, "OnActivationDistanceChanged(90)"},
        {[&] { obs.SetRotationActivationDistance(60.0f); }, "OnRotationActivationDistanceChanged(60)"},
        {[&] { obs.SetStartPosition(a); }, "OnPositionsChanged(1.00,0.00,2.00;0.00,0.00,0.00)"},
        {[&] { obs.SetEndPosition(a); }, "OnPositionsChanged(1.00,0.00,2.00;1.00,0.00,2.00)"},
        {[&] { obs.SetStartRotation(b); }, "OnRotationsChanged(0.00,90.00,0.00;0.00,0.00,0.00)"},
        {[&] { obs.SetEndRotation(b); }, "OnRotationsChanged(0.00,90.00,0.00;0.00,90.00,0.00)"},
        {[&] { obs.SetAnimationOverride(A::HIT_DUCK); }, "OnAnimationOverrideChanged(2)"},
        {[&] { obs.SetHitSound(H::HIT_WOOD); }, "OnHitSoundChanged(2)"},
        {[&] { obs.SetIdleSound(I::BUS_MOVING); }, "OnIdleSoundChanged(2)"},
    };
    for (const auto& [set, call] : cases) {
        // Starting from an empty journal, the two calls below must leave exactly one entry.
        journal.clear();
        set();
        set();  // the second time the value is the same
        EXPECT_EQ(journal, Journal{call});
    }
    // A difference whose square is below 1e-10 is no change.
    journal.clear();
    // The step is about 0.000001, whose square is about 1e-12. The setter then keeps the old value
    // as well as staying silent, which the last check confirms.
    obs.SetStartPosition(a + glm::vec3(0.000001f, 0.0f, 0.0f));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(obs.StartPosition(), a);
}

TEST(REObstacleDataTest, CoinSetsComeAndGoWithTheirCalls) {
    REObstacleData obs;
    REObstacleData other;
    Journal journal;
    recordtest::ObstacleWatcher watcher(obs, journal);
    const auto set = obs.CreateNewCoinSet();
    // A duplicate is announced like a new set, which accounts for the second creation entry.
    obs.DuplicateCoinSet(*set);
    obs.RemoveCoinSet(other.CreateNewCoinSet());  // not this obstacle's: nothing
    obs.RemoveCoinSet(set);
    EXPECT_EQ(journal, (Journal{"OnCoinSetCreated", "OnCoinSetCreated", "OnCoinSetRemoved"}));
    // Two sets were added and the first was removed, so the one left must be the duplicate.
    ASSERT_EQ(obs.CoinSetData.size(), 1u);
    EXPECT_NE(obs.CoinSetData[0], set);
}

TEST(REObstacleDataTest, ACopyKeepsEveryValueAndHasItsOwnCoinSets) {
    REObstacleData src;
    src.SetObsType(KXObstacleType::RAMP);
    src.SetScale(2.5f);
    src.SetRotationSpeed(3.0f);
    src.SetSpeed(4.0f);
    src.SetEndPosition(glm::vec3(0.0f, 0.0f, 9.0f));
    src.SetHitSound(KXObstacleDefinition::HitSound::HIT_SIGN);
    // One set is curved and the other is not, so a copy that lost the flag or the order would give
    // a different text.
    src.CreateNewCoinSet()->SetCurved(true);
    src.CreateNewCoinSet();
    Journal journal;
    // Gives the source a subscriber, so that the empty list on the copy means something.
    recordtest::ObstacleWatcher watcher(src, journal);
    const auto copy = REObstacleData::CopyOf(src);
    // Comparing the written texts covers the values set above and the coin sets in one step.
    EXPECT_EQ(copy->ConstructJSONString(), src.ConstructJSONString());
    EXPECT_TRUE(copy->SubscribedObstacles.empty());
    ASSERT_EQ(copy->CoinSetData.size(), 2u);
    EXPECT_NE(copy->CoinSetData[0], src.CoinSetData[0]);
    // Changing the copy's first set must leave the source's set curved; a shared set would change
    // in both.
    copy->CoinSetData[0]->SetCurved(false);
    EXPECT_TRUE(src.CoinSetData[0]->Curved());
}

// Chance and flag are each set twice to the same value, yet the journal holds one entry for each
// and four in total, in the order of the calls.
TEST(REPowerupDataTest, SettersTellTheirChangeAndACopyKeepsEveryValue) {
    REPowerupData spot;
    Journal journal;
    recordtest::PowerupWatcher watcher(spot, journal);
    spot.SetPowType(PowerUpType::Magnet);
    spot.SetSpawnChance(35.5f);
    spot.SetSpawnChance(35.5f);
    spot.SetPosition(glm::vec3(-1.5f, 0.5f, 10.0f));
    spot.SetUseGlobalChance(true);
    spot.SetUseGlobalChance(true);
    EXPECT_EQ(journal, (Journal{"OnTypeChanged(1)", "OnSpawnChanceChanged(35.5)", "OnPositionChanged(-1.50,0.50,10.00)",
                                "OnUseGlobalSpawnChanged(true)"}));
    const auto copy = REPowerupData::CopyOf(spot);
    EXPECT_TRUE(copy->UseGlobalChance());
    // The record writes its number and flag as quoted texts, with the chance in short form, the
    // location at two decimals and "True" with a capital.
    EXPECT_EQ(copy->ConstructJSONString(),
              R"({"type":"Magnet","chance":"35.5","location":"-1.50,0.50,10.00","UseGlobalChance":"True"})");
    EXPECT_TRUE(copy->SubscribedPowerups.empty());
    // The inspector's direct notifiers tell the current value.
    journal.clear();
    // A direct call notifies even though no value changed; the comparison with the old value
    // belongs to the setter.
    spot.OnSpawnChanceChanged();
    EXPECT_EQ(journal, Journal{"OnSpawnChanceChanged(35.5)"});
}

TEST(RECoinDataTest, ASingleCoinTellsItsMovesAndCopiesItsPosition) {
    RECoinData coin;
    Journal journal;
    recordtest::CoinWatcher watcher(coin, journal);
    // Silent, because a fresh coin already stands at this position; the journal below therefore
    // holds just the second move.
    coin.SetPosition(glm::vec3(0.0f, 0.5f, 0.0f));
    coin.SetPosition(glm::vec3(1.5f, 0.5f, 3.0f));
    EXPECT_EQ(journal, Journal{"OnCoinDataPositionChanged(1.50,0.50,3.00)"});
    EXPECT_EQ(RECoinData::CopyOf(coin)->Position(), glm::vec3(1.5f, 0.5f, 3.0f));
}

}  // namespace
