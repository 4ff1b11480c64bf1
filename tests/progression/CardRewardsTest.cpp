// The mystery-card prize tables and the token counters.
#include <gtest/gtest.h>

#include <map>

#include "progression/CardRewardsManager.h"
#include "progression/ProgressionFixture.h"

namespace progressiontest {
namespace {

using CardRewardsTest = ProgressionTest;
using R = CardRewards::RewardType;

// Adds up the weights as they stand now, so a test that changes a weight gets a matching divisor.
// The total need not be 100 for shares to be worked out from it.
float TotalWeight(const std::array<CardRewards, CardRewardsManager::kPrizes>& table) {
    float total = 0.0f;
    for (const CardRewards& entry : table) total += entry.Chance();
    return total;
}

// Fills each counter by adding until AddToken returns false. The loops end only because a full
// counter refuses, so the loop bodies stay empty.
void FillAll(CardRewardsManager& manager) {
    for (TokenRewards& entry : manager.characterBikeTokens) {
        while (entry.token->AddToken()) {
        }
    }
}

TEST_F(CardRewardsTest, BothTablesHoldTheSameTwentyThreePrizesWeighingAHundred) {
    CardRewardsManager manager;
    // Summing floats as unlike as 0.01 and 29.25 rounds a little, hence a tolerance instead of an
    // exact match.
    EXPECT_NEAR(TotalWeight(manager.cardRewards), 100.0f, 1e-3f);
    for (int i = 0; i < CardRewardsManager::kPrizes; ++i) {
        // The position in the table equals the enum value. Code that picks a prize by index, such
        // as cardRewards[3] for coins2k in the next test, depends on this order.
        EXPECT_EQ(manager.cardRewards[static_cast<std::size_t>(i)].Reward, static_cast<R>(i));
        EXPECT_EQ(manager.cardRewardsNoTokens[static_cast<std::size_t>(i)].Reward, static_cast<R>(i));
        EXPECT_EQ(manager.cardRewardsNoTokens[static_cast<std::size_t>(i)].Chance(),
                  manager.cardRewards[static_cast<std::size_t>(i)].Chance());
    }
    EXPECT_EQ(manager.cardRewards[22].Chance(), 29.25f);
    EXPECT_EQ(manager.cardRewards[0].Chance(), 0.01f);
}

TEST_F(CardRewardsTest, DrawsFollowTheWeightsAndNeverGiveAPrizeOfWeightZero) {
    CardRewardsManager manager;
    manager.cardRewards[3].SetChance(0.0f);  // no 2000-coin prize
    // Taken after the weight is cleared, so the expected shares are parts of what is left.
    const float total = TotalWeight(manager.cardRewards);
    std::map<R, int> drawn;
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) {
        CardRewards* prize = manager.GetRandomCardReward();
        ASSERT_NE(prize, nullptr);
        ++drawn[prize->Reward];
    }
    // count() looks without inserting, so 0 means the prize was never drawn. Reading drawn[...]
    // would create the key.
    EXPECT_EQ(drawn.count(R::coins2k), 0u);
    for (const CardRewards& entry : manager.cardRewards) {
        if (entry.Chance() < 1.0f) continue;  // the rare prizes are too rare to measure here
        const float expected = entry.Chance() / total;
        const float share = static_cast<float>(drawn[entry.Reward]) / kDraws;
        // The standard deviation of a share p over 40000 draws is sqrt(p * (1 - p) / 40000), at
        // most 0.0025, so the margin of 0.01 is at least four deviations wide.
        EXPECT_NEAR(share, expected, 0.01f) << static_cast<int>(entry.Reward);
    }
}

TEST_F(CardRewardsTest, WithEveryTokenFullThePrizesComeFromTheTableWithoutTokens) {
    CardRewardsManager manager;
    EXPECT_TRUE(manager.CanGetToken()) << "a fresh save can receive every token";
    FillAll(manager);
    EXPECT_FALSE(manager.CanGetToken());
    manager.cardRewards.fill(CardRewards(R::coins250k, 0.0f));  // the other table would give nothing
    for (int i = 0; i < 100; ++i) {
        CardRewards* prize = manager.GetRandomCardReward();
        ASSERT_NE(prize, nullptr);
        // Both tables hold the same prizes, so the value cannot tell which one was used. The
        // address can: it has to lie between the first and last element of this array.
        EXPECT_GE(prize, &manager.cardRewardsNoTokens.front());
        EXPECT_LE(prize, &manager.cardRewardsNoTokens.back());
    }
}

TEST_F(CardRewardsTest, ATokenPrizeNeedsAWeightAndATokenThatCanStillBeReceived) {
    CardRewardsManager manager;
    // As built, every token prize weighs 0: there is nothing to draw.
    EXPECT_EQ(manager.GetRandomTokenReward(), nullptr);
    // This is the only token with a weight, so the random draw has a single possible result.
    manager.characterBikeTokens[2].SetChance(5.0f);  // the third character's token
    TokenRewards* prize = manager.GetRandomTokenReward();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->token->Token(), Tokens::TokenType::BUBBLES);
    while (prize->token->AddToken()) {
    }
    // Chance() depends on the state of the counter: the 5 set above reads as 0 once the token is
    // full, which leaves the next draw with nothing to pick.
    EXPECT_EQ(prize->Chance(), 0.0f) << "a full token weighs nothing whatever it was given";
    EXPECT_EQ(manager.GetRandomTokenReward(), nullptr);
}

TEST_F(CardRewardsTest, EachCounterStopsAtItsMaximumAndClosesForGood) {
    CardRewardsManager manager;
    struct Case {
        Tokens* token;
        int max;
        const char* countKey;
    };
    // The Instance pointers are copied here, so the manager that sets them has to be built before
    // this table.
    const Case cases[] = {{RudodToken::Instance, 50, "RudodTokens"},       {BubblesToken::Instance, 500, "BubblesTokens"},
                          {CoreyToken::Instance, 2, "CoreyTokens"},        {RudodBikeToken::Instance, 25, "RudodBikeTokens"},
                          {BubblesBikeToken::Instance, 250, "BubblesBikeTokens"},
                          {CoreyBikeToken::Instance, 100, "CoreyBikeTokens"}, {SantaToken::Instance, 100, "SantaTokens"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countKey);
        ASSERT_NE(c.token, nullptr);
        EXPECT_EQ(c.token->CurrentTokens(), 0);
        EXPECT_TRUE(c.token->CanReceive());
        EXPECT_EQ(c.token->MaxTokens(), c.max);
        // Stops one short of the maximum to show the counter is still open there. With a maximum
        // of 2, one token is added here, the second closes the counter and a third is refused.
        for (int i = 0; i < c.max - 1; ++i) ASSERT_TRUE(c.token->AddToken());
        EXPECT_TRUE(c.token->CanReceive());
        EXPECT_TRUE(c.token->AddToken());
        EXPECT_FALSE(c.token->CanReceive());
        EXPECT_FALSE(c.token->AddToken());
        EXPECT_EQ(c.token->CurrentTokens(), c.max);
        EXPECT_EQ(PlayerData::GetIntSecure(c.countKey), c.max);
    }
    // One report although a further token was offered after the maximum: the refused call reports
    // nothing.
    EXPECT_EQ(Achievements::ReportCount(AchievementType::CoreyTokenMaxed), 1);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::BubblesBikeTokenMaxed), 1);
}

TEST_F(CardRewardsTest, ASavedCountAtTheMaximumThatStillTakesTokensClosesWithoutPassingIt) {
    CardRewardsManager manager;
    // Writes only the count, behind the counter's back, so it is full but not yet closed. The next
    // AddToken still returns true, leaves the count at 100 and closes it.
    PlayerData::SetIntSecure("SantaTokens", 100);
    EXPECT_TRUE(SantaToken::Instance->AddToken());
    EXPECT_EQ(SantaToken::Instance->CurrentTokens(), 100);
    EXPECT_FALSE(SantaToken::Instance->CanReceive());
}

TEST_F(CardRewardsTest, ASecondManagerTakesOverEveryInstanceAndCountsLiveInTheSave) {
    // Held by pointer so that it can be destroyed while the second manager is alive.
    auto first = std::make_unique<CardRewardsManager>();
    SantaToken::Instance->AddToken();
    CardRewardsManager second;
    EXPECT_EQ(CardRewardsManager::Instance, &second);
    EXPECT_EQ(SantaToken::Instance, second.characterBikeTokens[6].token);
    EXPECT_EQ(CoreyToken::Instance, second.characterBikeTokens[1].token);
    // The token was added through the first manager's counter, yet the second one's reads 1,
    // because the count is kept in the save and not in the object.
    EXPECT_EQ(SantaToken::Instance->CurrentTokens(), 1);
    first.reset();
    EXPECT_EQ(SantaToken::Instance, second.characterBikeTokens[6].token) << "the old one leaves the new alone";
}

TEST_F(CardRewardsTest, TheSceneKeepsItsCountersFromItsStart) {
    CardRewardsManager::CreateForScene();
    ASSERT_NE(SantaToken::Instance, nullptr);
    ASSERT_NE(CardRewardsManager::Instance, nullptr);
    CardRewardsManager::CreateForScene();
    ASSERT_NE(SantaToken::Instance, nullptr) << "the next scene's counters replace the last ones";
    EXPECT_EQ(SantaToken::Instance, CardRewardsManager::Instance->characterBikeTokens[6].token);
}

}  // namespace
}  // namespace progressiontest
