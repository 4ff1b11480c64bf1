#pragma once

#include <array>
#include <memory>

#include "progression/CardRewards.h"
#include "progression/TokenCounters.h"

// The mystery cards' prize tables and the seven token counters. Constructing a manager makes it
// the class-wide Instance and its counters their kinds' Instances.
class CardRewardsManager {
public:
    static constexpr int kPrizes = 23;
    static constexpr int kTokens = 7;

    static inline CardRewardsManager* Instance = nullptr;

    CardRewardsManager();
    ~CardRewardsManager();
    CardRewardsManager(const CardRewardsManager&) = delete;
    CardRewardsManager& operator=(const CardRewardsManager&) = delete;

    // The manager the game scene keeps from its start, so every token counter exists before
    // any card screen opens (a present taken in the first run still counts).
    static void CreateForScene();

    // True when any of the seven counters can still receive; every counter is asked.
    bool CanGetToken() const;
    // A prize drawn by weight, from the table for while tokens can still be received or the
    // other; never a prize of weight 0.
    CardRewards* GetRandomCardReward();
    // A token prize drawn by weight; none when no token prize weighs anything.
    TokenRewards* GetRandomTokenReward();

    std::array<CardRewards, kPrizes> cardRewards;
    std::array<CardRewards, kPrizes> cardRewardsNoTokens;
    std::array<TokenRewards, kTokens> characterBikeTokens;

private:
    std::unique_ptr<RudodToken> rudod_;
    std::unique_ptr<CoreyToken> corey_;
    std::unique_ptr<BubblesToken> bubbles_;
    std::unique_ptr<RudodBikeToken> rudodBike_;
    std::unique_ptr<CoreyBikeToken> coreyBike_;
    std::unique_ptr<BubblesBikeToken> bubblesBike_;
    std::unique_ptr<SantaToken> santa_;
};
