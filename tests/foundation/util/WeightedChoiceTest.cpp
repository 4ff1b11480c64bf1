/*
 * Checks random picks from a list in which each item carries its own weight. Lists of values, raw
 * pointers and shared pointers all go through the same picker, which answers with a pointer to the
 * chosen item or null when nothing has weight. Draw repeats the pick many times and counts the
 * indices, so the tests can look at which items come up and how often.
 */
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "foundation/util/GetRandomFromWeightedList.h"

namespace {

// A minimal item that returns its weight exactly as given, so zero, negative and NaN weights reach
// the picker unchanged.
struct Reward : WeightedInterface {
    explicit Reward(float c = 0.0f) : chance(c) {}
    float Chance() const override { return chance; }
    void SetChance(float c) override { chance = c; }
    float chance;
};

std::vector<Reward> Rewards(std::initializer_list<float> weights) {
    std::vector<Reward> out;
    for (float w : weights) out.emplace_back(w);
    return out;
}

// How often each index came up in n draws.
std::map<long, int> Draw(std::vector<Reward>& list, int n) {
    std::map<long, int> counts;
    for (int i = 0; i < n; ++i) {
        Reward* r = GetRandomFromWeightedList::GetRandomItem(list);
        // The index is the distance from the start of the list, which works only because the
        // picker returns a pointer into this list and not to a copy. A null pick is counted under
        // -1.
        counts[r ? r - list.data() : -1]++;
    }
    return counts;
}

class WeightedChoiceTest : public ::testing::Test {
protected:
    // A fixed seed gives the same draws on each run, so the proportion test cannot pass on one run
    // and fail on the next.
    void SetUp() override { engine::Random::InitState(20240611u); }
};

TEST_F(WeightedChoiceTest, NeverPicksAnItemWithoutWeight) {
    const struct {
        std::vector<float> weights;
        std::vector<long> possible;
    } cases[] = {
        {{0, 0, 5}, {2}},
        {{5, 0}, {0}},          // the end of the range belongs to the last weighted item
        {{0, 3, 0, 1, 0}, {1, 3}},
        {{-4, 2, NAN, 1}, {1, 3}},  // below zero or not a number counts as no weight
    };
    for (const auto& c : cases) {
        std::vector<Reward> list;
        for (float w : c.weights) list.emplace_back(w);
        // A null pick fails here as well, since -1 is in none of the lists of possible indices.
        for (const auto& [index, count] : Draw(list, 2000)) {
            EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), index), c.possible.end())
                << "picked index " << index << " " << count << " times";
        }
    }
}

TEST_F(WeightedChoiceTest, EmptyOrWeightlessListsGiveNone) {
    std::vector<Reward> empty;
    EXPECT_EQ(GetRandomFromWeightedList::GetRandomItem(empty), nullptr);
    auto zeros = Rewards({0, 0, 0});
    EXPECT_EQ(GetRandomFromWeightedList::GetRandomItem(zeros), nullptr);
    auto single = Rewards({0});
    EXPECT_EQ(GetRandomFromWeightedList::GetRandomItem(single), nullptr);
    // Weights need not add up to 1: a lone item with 0.01 holds the whole range and is picked.
    auto one = Rewards({0.01f});
    EXPECT_EQ(GetRandomFromWeightedList::GetRandomItem(one), &one[0]);
}

TEST_F(WeightedChoiceTest, PicksInProportionToWeight) {
    auto list = Rewards({1, 3, 6});
    const int n = 20000;
    const auto counts = Draw(list, n);
    // The weights add up to 10, so the shares are 1/10, 3/10 and 6/10. Over 20000 draws the
    // standard deviation is at most about 0.0035, which leaves the 0.02 margin wide. The at call
    // throws if an index never came up.
    EXPECT_NEAR(counts.at(0) / double(n), 0.1, 0.02);
    EXPECT_NEAR(counts.at(1) / double(n), 0.3, 0.02);
    EXPECT_NEAR(counts.at(2) / double(n), 0.6, 0.02);
    EXPECT_FLOAT_EQ(GetRandomFromWeightedList::GetTotalWeight(list), 10.0f);
}

TEST_F(WeightedChoiceTest, WorksOverPointersAndSharedItems) {
    Reward a(0), b(2);
    // A null entry in the middle counts as no weight and must not be followed, so b is the one
    // possible pick.
    std::vector<Reward*> pointers = {&a, nullptr, &b};
    for (int i = 0; i < 200; ++i) EXPECT_EQ(GetRandomFromWeightedList::GetRandomItem(pointers), &b);

    std::vector<std::shared_ptr<WeightedInterface>> shared = {std::make_shared<Reward>(0), std::make_shared<Reward>(1)};
    // The answer is a raw pointer even for shared items, so it does not keep the item alive once
    // the list lets go of it.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(GetRandomFromWeightedList::GetRandomItem(shared), shared[1].get());
}

}  // namespace
