/*
 * Gives weighted draws two kinds of prize entry behind one interface, so both are read through
 * Chance(). A CardRewards entry reports its stored weight as it is, while a TokenRewards entry
 * asks its counter on each read, so a full counter takes its prize out of the running without a
 * change to the stored weight.
 */
#pragma once

#include "foundation/util/WeightedInterface.h"
#include "progression/Tokens.h"

// One prize of the mystery-card table and its weight.
class CardRewards : public WeightedInterface {
public:
    enum class RewardType : int {
        coins250k = 0,
        coins10k = 1,
        coins5k = 2,
        coins2k = 3,
        coins1k = 4,
        coins500 = 5,
        coins400 = 6,
        coins300 = 7,
        coins200 = 8,
        gems5 = 9,
        gems2 = 10,
        gems1 = 11,
        headStart5 = 12,
        headStart3 = 13,
        headStart1 = 14,
        bonusBlast5 = 15,
        bonusBlast3 = 16,
        bonusBlast1 = 17,
        helmets10 = 18,
        helmets5 = 19,
        helmets3 = 20,
        helmets2 = 21,
        helmets1 = 22,
        characterToken = 23,
    };

    CardRewards() = default;
    CardRewards(RewardType reward, float weight) : chance(weight), Reward(reward) {}

    float Chance() const override { return chance; }
    void SetChance(float value) override { chance = value; }

    float chance = 0.0f;
    RewardType Reward = RewardType::coins200;
};

// A token prize: one token counter and its weight, which reads as 0 once the counter is full.
class TokenRewards : public WeightedInterface {
public:
    TokenRewards() = default;
    TokenRewards(Tokens* counter, float weight) : chance(weight), token(counter) {}

    float Chance() const override { return GetChance(); }
    // Stores the raw weight even when the counter is full: after SetChance(5) on a full counter,
    // Chance() still reads 0.
    void SetChance(float value) override { chance = value; }
    float GetChance() const { return token && token->CanReceive() ? chance : 0.0f; }

    float chance = 0.0f;
    // Not owned, so the counter must outlive this entry; null makes the weight read 0.
    Tokens* token = nullptr;
};
