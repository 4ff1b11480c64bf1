/*
 * Buys from the shop screen on a new game and checks coins, saved counts, row texts and the
 * reports to missions and achievements. The fixture finds a row by its item type, and the tests
 * set the wallet, click the row's button and read the result from the row, GameData and
 * PlayerData. Consumables and upgrades run as parameter tables, with exact prices and one coin
 * less as the edge. The mystery card differs in that paying for it opens another screen over the
 * shop.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Transform.h"
#include "foundation/util/ZKUtility.h"
#include "menus/screens/MenuShop.h"
#include "menus/screens/ShopScreenFixture.h"

namespace menutest {
namespace {

using Item = ShopItemType;

// The shipped shop over a manager of recording screens, with a message box, on a new game.
class ShopTest : public ShopScreenTest<MenuShop> {
protected:
    void SetUp() override { SetUpScreen("Menus/MenuShop", &NMenuManager::m_MenuShop); }

    // The row that shows the item: its price and buy button.
    ShopConsumable& Consumable(Item type) {
        for (auto& row : screen->ConsumableItems) {
            if (row.itemType == type) return row;
        }
        throw std::runtime_error("no row");
    }
    ShopPowerup& Powerup(Item type) {
        for (auto& row : screen->PowerupItems) {
            if (row.itemType == type) return row;
        }
        throw std::runtime_error("no row");
    }
    void Buy(Item type) { Consumable(type).BuyButton->Click(); }
    int Pips(Item type) {
        int shown = 0;
        // Counts the level marks that are switched on, which should equal the level the row shows.
        for (const auto& pip : Powerup(type).FullLevels) shown += pip->gameObject()->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

struct ConsumableCase {
    const char* name;
    Item type;
    int price;
    // Reads the saved count of the item, so one test body can serve items that are stored under
    // different getters.
    int (*saved)();
};
void PrintTo(const ConsumableCase& c, std::ostream* os) { *os << c.name; }
class ShopConsumables : public ShopTest, public ::testing::WithParamInterface<ConsumableCase> {};

TEST_P(ShopConsumables, ExactPriceBuysOneMoreAndOneCoinLessAsksForAVideo) {
    const ConsumableCase& c = GetParam();
    EXPECT_EQ(Consumable(c.type).PriceTextFront->Text(), ZKUtility::NumberWithCommas(c.price));
    // Taken before buying, so the test holds whatever number of the item a new game starts with.
    const int owned = c.saved();
    // One coin short: the box must appear while the count, the coins and the mission report stay
    // untouched.
    Wallet(c.price - 1);
    Buy(c.type);
    EXPECT_EQ(BoxTitle(), "NOT ENOUGH COINS!");
    EXPECT_EQ(c.saved(), owned);
    EXPECT_EQ(GameData::CoinsToSpend(), c.price - 1);
    EXPECT_EQ(Mission::ReportCount(MissionType::PurchaseAnItem), 0);
    // The box has to be answered and given a frame to go away before the second purchase is tried.
    box->ButtonNo->Click();
    Frames(1);

    Wallet(c.price);
    Buy(c.type);
    EXPECT_EQ(GameData::CoinsToSpend(), 0);
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(c.saved(), owned + 1);
    EXPECT_EQ(Consumable(c.type).itemAmount->Text(), std::to_string(owned + 1));
    EXPECT_EQ(Mission::ReportCount(MissionType::PurchaseAnItem), 1);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::BuyConsumable), 1);
    // The row's own amount is right within the click, but the coin label is read only after a
    // frame has passed.
    Frames(1);
    EXPECT_EQ(screen->CoinAmount->Text(), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Items, ShopConsumables,
    ::testing::Values(ConsumableCase{"SuperBoost", Item::SuperBoost, 2500, &PlayerData::SuperBoost},
                      ConsumableCase{"Helmet", Item::Helmet, 500, &PlayerData::Helmet},
                      ConsumableCase{"DeathRocket", Item::BonusBlast, 2500, &PlayerData::DeathRocket}),
    [](const auto& info) { return info.param.name; });

struct UpgradeCase {
    const char* name;
    Item type;
    int level0Price;
    // The price the row shows after the first purchase, which is the cost of going from level 1 to
    // level 2.
    int level1Price;
    int (*saved)();
};
void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.name; }
class ShopUpgrades : public ShopTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(ShopUpgrades, ANewGameShowsLevelZeroAndABuyRaisesTheLevelItsRowShows) {
    const UpgradeCase& c = GetParam();
    ShopPowerup& row = Powerup(c.type);
    EXPECT_EQ(row.LevelText->Text(), "Level 0");
    EXPECT_EQ(row.PriceTextFront->Text(), ZKUtility::NumberWithCommas(c.level0Price));
    EXPECT_EQ(Pips(c.type), 0);
    // The five coins on top must be left over, which shows that exactly the displayed price was
    // taken.
    Wallet(c.level0Price + 5);
    row.BuyButton->Click();
    EXPECT_EQ(GameData::CoinsToSpend(), 5);
    EXPECT_EQ(c.saved(), 1);
    EXPECT_EQ(MenuShop::UpgradeLevel(c.type), 1);
    EXPECT_EQ(row.LevelText->Text(), "Level 1") << "the shared button refreshes the row after the purchase";
    EXPECT_EQ(row.PriceTextFront->Text(), ZKUtility::NumberWithCommas(c.level1Price));
    EXPECT_EQ(Pips(c.type), 1);
    EXPECT_EQ(Mission::ReportCount(MissionType::PurchaseAnItem), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Upgrades, ShopUpgrades,
    ::testing::Values(UpgradeCase{"Magnet", Item::Magnet, 1000, 2000, &PlayerData::Magnet},
                      UpgradeCase{"DoubleJump", Item::Double_Jump, 500, 1000, &PlayerData::DoubleJump},
                      UpgradeCase{"ScoreDoubler", Item::Score_Doubler, 750, 1500, &PlayerData::ScoreDoubler},
                      UpgradeCase{"Glider", Item::Glider, 750, 1500, &PlayerData::Glider}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShopTest, TheLastMagnetLevelCostsItsPriceAndThenNothingMoreIsSold) {
    // One below the top level of seven. The last step costs 75,000, so 80,000 coins leave 5,000.
    GameData::MagnetLevel = 6;
    Wallet(80000);
    Powerup(Item::Magnet).BuyButton->Click();
    EXPECT_EQ(GameData::CoinsToSpend(), 5000);
    EXPECT_EQ(GameData::MagnetLevel, 7);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::UpgradePowerup), 1);
    EXPECT_EQ(Powerup(Item::Magnet).PriceTextFront->Text(), "Max");
    EXPECT_EQ(Powerup(Item::Magnet).LevelText->Text(), "Level 7");
    EXPECT_EQ(Pips(Item::Magnet), 7);

    // A click on a full row does nothing even with coins in the wallet: level and balance stay,
    // and no box opens.
    Powerup(Item::Magnet).BuyButton->Click();
    EXPECT_EQ(GameData::CoinsToSpend(), 5000);
    EXPECT_EQ(GameData::MagnetLevel, 7);
    EXPECT_EQ(BoxTitle(), "") << "a full upgrade asks for nothing";
}

TEST_F(ShopTest, AMysteryCardOpensTheCardScreenOnlyWhenPaidFor) {
    Wallet(499);
    Buy(Item::MysteryCard);
    EXPECT_EQ(BoxTitle(), "NOT ENOUGH COINS!");
    // A refused purchase must not open the card screen behind the message box.
    EXPECT_NE(manager->TopMenu(), card);
    box->ButtonNo->Click();
    Frames(1);

    Wallet(500);
    Buy(Item::MysteryCard);
    EXPECT_EQ(GameData::CoinsToSpend(), 0);
    EXPECT_EQ(manager->TopMenu(), card);
    EXPECT_FALSE(screen->IsPanelShowing());
}

TEST_F(ShopTest, WithoutACardScreenTheShopStaysInView) {
    // Leaves the manager without a card screen. The shop may not hide itself then, or the player
    // would face an empty view; the manager notes the call it could not serve.
    manager->m_MenuMysteryCard.Reset();
    Wallet(500);
    Buy(Item::MysteryCard);
    EXPECT_EQ(manager->TopMenu(), screen);
    EXPECT_TRUE(screen->IsPanelShowing());
    EXPECT_EQ(manager->UnshownRequest(), "DisplayMenuMysteryCard");
}

TEST_F(ShopTest, ALargeCountIsDrawnSmaller) {
    ShopConsumable& helmets = Consumable(Item::Helmet);
    // The step lies between two and three digits: 99 is drawn at full size, 100 at 0.7.
    for (const auto& [count, scale] : {std::pair{99, 1.0f}, std::pair{100, 0.7f}}) {
        GameData::SetHelmetQuantity(count);
        helmets.SetAmount();
        EXPECT_FLOAT_EQ(helmets.itemAmount->transform()->LocalScale().x, scale) << count;
    }
}

TEST_F(ShopTest, ReopeningScrollsBackToTheStartAndBackCloses) {
    screen->ShopArea->SetValue(1.0f);
    // Makes sure the list really scrolled; with an offset of zero the check after reopening would
    // prove nothing.
    ASSERT_GT(screen->ShopArea->Offset(), 0.0f);
    screen->Hide();
    screen->Show();
    EXPECT_FLOAT_EQ(screen->ShopArea->Offset(), 0.0f);
    screen->Back->Click();
    // Back removes the shop from the stack, which uncovers the screen it was opened over.
    EXPECT_EQ(manager->TopMenu(), intro);
    EXPECT_FALSE(screen->IsPanelShowing());
}

}  // namespace
}  // namespace menutest
