/*
 * Fills two mystery-card tables from one prize list, ties seven token counters to draw weights and
 * hands out prizes by weighted draw. The constructor builds the counters first, then the entries
 * that point to them, and last publishes the manager as Instance. A card draw asks the counters
 * whether one can still receive and picks its table by the answer; a token draw goes straight to
 * the counters' entries.
 */
#include "progression/CardRewardsManager.h"

#include "foundation/util/GetRandomFromWeightedList.h"

namespace {

using R = CardRewards::RewardType;

// The weights add up to 100, so each is the prize's share in percent.
constexpr struct {
    // A row left out would read as coins250k with weight 0, since both fields would be
    // zero-initialised; a row too many would not compile.
    R reward;
    float weight;
} kPrizeTable[CardRewardsManager::kPrizes] = {
    {R::coins250k, 0.01f}, {R::coins10k, 1.0f},     {R::coins5k, 1.0f},       {R::coins2k, 2.0f},
    {R::coins1k, 5.0f},    {R::coins500, 10.0f},    {R::coins400, 10.0f},     {R::coins300, 10.0f},
    {R::coins200, 10.0f},  {R::gems5, 0.5f},        {R::gems2, 0.75f},        {R::gems1, 1.0f},
    {R::headStart5, 0.25f}, {R::headStart3, 0.99f}, {R::headStart1, 1.0f},    {R::bonusBlast5, 0.25f},
    {R::bonusBlast3, 0.5f}, {R::bonusBlast1, 1.0f}, {R::helmets10, 0.5f},     {R::helmets5, 2.0f},
    {R::helmets3, 3.0f},   {R::helmets2, 10.0f},    {R::helmets1, 29.25f},
};

std::unique_ptr<CardRewardsManager>& SceneManager() {
    static std::unique_ptr<CardRewardsManager> manager;
    return manager;
}

}  // namespace

CardRewardsManager::CardRewardsManager()
    : rudod_(std::make_unique<RudodToken>()),
      corey_(std::make_unique<CoreyToken>()),
      bubbles_(std::make_unique<BubblesToken>()),
      rudodBike_(std::make_unique<RudodBikeToken>()),
      coreyBike_(std::make_unique<CoreyBikeToken>()),
      bubblesBike_(std::make_unique<BubblesBikeToken>()),
      santa_(std::make_unique<SantaToken>()) {
    for (int i = 0; i < kPrizes; ++i) {
        cardRewards[static_cast<std::size_t>(i)] = CardRewards(kPrizeTable[i].reward, kPrizeTable[i].weight);
        cardRewardsNoTokens[static_cast<std::size_t>(i)] = CardRewards(kPrizeTable[i].reward, kPrizeTable[i].weight);
    }
    // The entries borrow the counters, which the manager owns. They all start at weight 0, so
    // GetRandomTokenReward finds nothing to draw until SetChance raises a weight.
    characterBikeTokens = {TokenRewards(rudod_.get(), 0.0f),     TokenRewards(corey_.get(), 0.0f),
                           TokenRewards(bubbles_.get(), 0.0f),   TokenRewards(rudodBike_.get(), 0.0f),
                           TokenRewards(coreyBike_.get(), 0.0f), TokenRewards(bubblesBike_.get(), 0.0f),
                           TokenRewards(santa_.get(), 0.0f)};
    Instance = this;
}

CardRewardsManager::~CardRewardsManager() {
    // A newer manager may already have taken over Instance, and its pointer must survive this
    // one's end.
    if (Instance == this) Instance = nullptr;
}

void CardRewardsManager::CreateForScene() {
    // The old manager goes first, so its counters do not clear the new ones' Instances.
    SceneManager().reset();
    SceneManager() = std::make_unique<CardRewardsManager>();
}

bool CardRewardsManager::CanGetToken() const {
    bool any = false;
    for (const TokenRewards& entry : characterBikeTokens) {
        if (entry.token && entry.token->CanReceive()) any = true;
    }
    return any;
}

CardRewards* CardRewardsManager::GetRandomCardReward() {
    // Both tables start out equal, so the choice changes the odds only after weights in one of
    // them are changed.
    return CanGetToken() ? GetRandomFromWeightedList::GetRandomItem(cardRewards)
                         : GetRandomFromWeightedList::GetRandomItem(cardRewardsNoTokens);
}

TokenRewards* CardRewardsManager::GetRandomTokenReward() {
    return GetRandomFromWeightedList::GetRandomItem(characterBikeTokens);
}
