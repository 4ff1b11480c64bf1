/*
 * Drives the character select screen through its buttons and checks both what it displays and what
 * it saves. The tests press rows to preview, press Equip to buy or select, then read the wallet,
 * the unlock state and the message box. Heroines and boards sit on separate tabs of one screen, so
 * board tests switch tab first. Selections, unlocks and wallet totals live in static game data
 * shared with the screen, which is why the fixture sets its starting values before each test.
 * Prices are tried at the exact amount and one unit below it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundation/persistence/CharacterData.h"
#include "foundation/persistence/HoverboardData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/screens/MenuCharacterSelect.h"
#include "menus/screens/ShopScreenFixture.h"
#include "runner/ZIZCharaceBikeManager.h"
#include "services/ZKConsentForm.h"

namespace menutest {
namespace {

constexpr int kViolet = 0;   // owned starter, costumes 10,000 and -25
constexpr int kLily = 1;     // 25,000, one look
constexpr int kRosetta = 3;  // 10,000 and -25
// Board ids are a separate series from heroine ids: 3 is kRosetta in one and kSweet in the other,
// so an id means nothing without its table.
constexpr int kSugar = 2;    // board 10,000
constexpr int kSweet = 3;    // board 30,000, glider 6
constexpr int kRoyal = 4;    // board 100,000, glider 8

// The shipped character select screen over a manager of recording screens, with the model
// registry of the game scene and a message box. The
// player owns Violet and the Heart board, as a new player does after the intro.
class CharacterSelectTest : public ShopScreenTest<MenuCharacterSelect> {
protected:
    void SetUp() override {
        // The gem test turns this flag on and does not turn it back itself, so each set-up starts
        // from off.
        ZKConsentForm::SetisGermany(false);
        SetUpScreen("Menus/MenuCharacterSelect", &NMenuManager::m_MenuCharacterSelect);
    }
    void BeforeScreen() override {
        models = engine::GameObject::Create("ModelRegistry")->AddComponent<ZIZCharaceBikeManager>();
        // Both are unlocked as well as selected, so a test starts with an equipped heroine and
        // board and has to unlock or buy the others.
        CharacterData::Tobin_Flair.UnlockAndSelect(0);
        HoverboardData::TobinFlairHoverboard.UnlockAndSelect();
        PlayerData::SetGliderSelected(0);
    }

    // Finds a row by its id, not by its place in the array. The reference is to the screen's own
    // row, so a test can edit it in place. An unknown id throws, which GoogleTest reports as a
    // failure of the running test.
    CharacterSelectCharacterData& Row(int id) {
        for (auto& row : screen->CharacterDataArray) {
            if (row.CharacterId == id) return row;
        }
        throw std::runtime_error("no row");
    }
    CharacterSelectBikeData& BikeRow(int id) {
        for (auto& row : screen->BikeDataArray) {
            if (row.BikeId == id) return row;
        }
        throw std::runtime_error("no row");
    }
    void Press(int id) { Row(id).CharacterButton->Click(); }
    void PressBike(int id) { BikeRow(id).BikeButton->Click(); }
    void Equip() { screen->EquipButton->Click(); }
    std::string Price() const { return screen->PriceOrEquipped->Text(); }
    bool Buying() const { return screen->BuyObject->ActiveSelf(); }

    ZIZCharaceBikeManager* models = nullptr;
};

TEST_F(CharacterSelectTest, OpensOnTheEquippedHeroineWithHerModelOnLayerNine) {
    EXPECT_EQ(screen->PrevCharSelected(), kViolet);
    EXPECT_TRUE(screen->Outfits[1]->gameObject()->ActiveSelf()) << "Violet has a second look";
    EXPECT_TRUE(screen->EquippedObject->ActiveSelf());
    EXPECT_EQ(screen->MenuTitle->Text(), "Select your character");
    ASSERT_NE(screen->Preview(), nullptr);
    EXPECT_EQ(screen->Preview()->Layer(), MenuCharacterSelect::PreviewLayer);
    // Only the direct children are checked here, each named in the failure message.
    for (engine::Transform* part : screen->Preview()->transform()->Children()) {
        EXPECT_EQ(part->gameObject()->Layer(), MenuCharacterSelect::PreviewLayer) << part->gameObject()->Name();
    }
    EXPECT_TRUE(Row(kViolet).GreenTick->ActiveSelf());
    EXPECT_TRUE(Row(kViolet).GreyTick->ActiveSelf());
    EXPECT_FALSE(Row(kLily).GreyTick->ActiveSelf());
    Press(kLily);
    EXPECT_FALSE(screen->Outfits[1]->gameObject()->ActiveSelf()) << "Lily has one look";
}

TEST_F(CharacterSelectTest, APressPreviewsAndASecondPressEquipsOnlyWhatIsOwned) {
    Wallet(1000000);
    Press(kLily);
    Press(kLily);
    EXPECT_EQ(screen->PrevCharSelected(), kLily);
    EXPECT_EQ(PlayerData::CharacterSelected(), kViolet) << "a second press never buys";
    EXPECT_EQ(GameData::CoinsToSpend(), 1000000);
    EXPECT_EQ(Price(), "25,000");

    // Unlocked directly, without a purchase, so the same two presses now meet an owned heroine:
    // the first previews her and the second selects her.
    CharacterData::Skater_Girl.Unlock(0);
    Press(kRosetta);
    EXPECT_EQ(PlayerData::CharacterSelected(), kViolet) << "the first press only previews";
    Press(kRosetta);
    EXPECT_EQ(PlayerData::CharacterSelected(), kRosetta);
    EXPECT_TRUE(screen->EquippedObject->ActiveSelf());
    EXPECT_TRUE(Row(kRosetta).GreenTick->ActiveSelf());
    EXPECT_FALSE(Row(kViolet).GreenTick->ActiveSelf());
}

// One purchase attempt. The board flag decides which id series and which tab apply, price is the
// charge expected on success, coins is the wallet beforehand, and bought settles every expectation
// in the test.
struct BuyCase {
    const char* name;
    bool board;
    int id;
    int price;
    int coins;
    bool bought;
};
// GoogleTest finds this by argument-dependent lookup and prints the case by name in its messages;
// without it the struct would appear as raw bytes.
void PrintTo(const BuyCase& c, std::ostream* os) { *os << c.name; }
class CharacterSelectBuy : public CharacterSelectTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(CharacterSelectBuy, ExactPriceBuysAndOneCoinLessAsksForAVideo) {
    const BuyCase& c = GetParam();
    Wallet(c.coins);
    if (c.board) {
        // The board rows belong to the other tab, so it is opened before one is pressed.
        screen->BikesOnClick();
        PressBike(c.id);
    } else {
        Press(c.id);
    }
    Equip();
    const bool owned =
        c.board ? HoverboardData::GetDataForType(c.id).IsUnlocked() : CharacterData::GetDataForType(c.id).IsUnlocked(0);
    EXPECT_EQ(owned, c.bought);
    // With 25,000 coins and a price of 25,000 the wallet ends at 0; with 24,999 it stays at
    // 24,999.
    EXPECT_EQ(GameData::CoinsToSpend(), c.bought ? c.coins - c.price : c.coins);
    EXPECT_EQ(PlayerData::Coins(), GameData::CoinsToSpend()) << "the saved total follows";
    EXPECT_EQ(c.board ? PlayerData::BikeSelected() == c.id : PlayerData::CharacterSelected() == c.id, c.bought);
    EXPECT_EQ(BoxTitle(), c.bought ? "" : "NOT ENOUGH COINS!");
    EXPECT_EQ(screen->CoinsText->Text(), ZKUtility::NumberWithCommas(GameData::CoinsToSpend()));
}

// Each price has a pair of rows on either side of the limit, which would catch a comparison that
// refuses the exact amount or lets one coin less through.
INSTANTIATE_TEST_SUITE_P(Prices, CharacterSelectBuy,
                         ::testing::Values(BuyCase{"HeroineExact", false, kLily, 25000, 25000, true},
                                           BuyCase{"HeroineOneShort", false, kLily, 25000, 24999, false},
                                           BuyCase{"BoardExact", true, kSugar, 10000, 10000, true},
                                           BuyCase{"BoardOneShort", true, kSugar, 10000, 9999, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CharacterSelectTest, ASecondCostumeIsSoldOnlyAfterTheFirstAndAtItsMagnitude) {
    Wallet(100000);
    Press(kRosetta);
    // Costume 1 can be previewed while costume 0 is still locked, but Equip must then leave both
    // the unlock state and the wallet alone.
    screen->Outfits[1]->Click();
    EXPECT_EQ(screen->PrevCharacterCostumeSelected(), 1);
    EXPECT_EQ(screen->EquipText->Text(), "Get Rosetta to unlock costumes!");
    Equip();
    EXPECT_FALSE(CharacterData::Skater_Girl.IsUnlocked(1));
    EXPECT_EQ(GameData::CoinsToSpend(), 100000);

    screen->Outfits[0]->Click();
    EXPECT_EQ(Price(), "10,000");
    Equip();
    EXPECT_EQ(GameData::CoinsToSpend(), 90000) << "costume 0 costs its own listed price";
    // The purchase of costume 0 does not count towards the skin achievement; the purchase of
    // costume 1 below raises the count to one.
    EXPECT_EQ(Achievements::ReportCount(AchievementType::PurchaseASkin), 0);

    screen->Outfits[1]->Click();
    EXPECT_EQ(Price(), "25") << "the roster lists -25";
    EXPECT_TRUE(screen->OutfitsPadlocks[1]->ActiveSelf());
    Equip();
    EXPECT_TRUE(CharacterData::Skater_Girl.IsUnlocked(1));
    // The wallet runs 100,000, then 90,000 after costume 0, then 89,975 after the 25 coins for
    // costume 1. Subtracting the listed -25 as it stands would give 90,025.
    EXPECT_EQ(GameData::CoinsToSpend(), 89975) << "a negative price is paid as its magnitude";
    EXPECT_EQ(Achievements::ReportCount(AchievementType::PurchaseASkin), 1);
    EXPECT_EQ(PlayerData::CharacterCostumeSelected(), 1);
    EXPECT_FALSE(screen->OutfitsPadlocks[1]->ActiveSelf());
}

TEST_F(CharacterSelectTest, WhereGemsAreUsedAGemPricedHeroineIsPaidInGems) {
    CharacterData& isabella = CharacterData::Lumesse_7;  // 125,000 coins or 50 gems
    // The roster entry is static and outlives the test, so a destructor puts the flag back however
    // this scope is left.
    struct Restore {
        CharacterData& c;
        ~Restore() { c.UsesGems = false; }
    } restore{isabella};
    isabella.UsesGems = true;
    ZKConsentForm::SetisGermany(true);
    Wallet(1000000);
    // The short round has to come first, because the round with 50 gems unlocks her and leaves
    // nothing to buy.
    for (const auto& [gems, bought] : {std::pair{49, false}, std::pair{50, true}}) {
        GameData::GemsToSpend = gems;
        Press(isabella.CharacterId);
        EXPECT_TRUE(screen->PriceGem->ActiveSelf());
        EXPECT_EQ(Price(), "50");
        Equip();
        EXPECT_EQ(isabella.IsUnlocked(0), bought) << gems;
        EXPECT_EQ(GameData::GemsToSpend, bought ? 0 : gems);
        EXPECT_EQ(BoxTitle(), bought ? "" : "NOT ENOUGH GEMS!");
        // The refusal box is closed before the next round, which expects no box title after a
        // successful purchase.
        if (!bought) box->ButtonNo->Click();
        Frames(1);
    }
    EXPECT_EQ(PlayerData::Gems(), 0);
    EXPECT_EQ(GameData::CoinsToSpend(), 1000000) << "no coins were taken";
}

// Violet's costume 1 is listed at -25. Compared as it stands, 10 coins would cover it and paying
// would leave 35; taken as 25 it is refused and the wallet stays at 10.
TEST_F(CharacterSelectTest, ANegativeCostumePriceNeverPaysThePlayer) {
    Wallet(10);
    screen->Outfits[1]->Click();
    Equip();
    EXPECT_FALSE(CharacterData::Tobin_Flair.IsUnlocked(1));
    EXPECT_EQ(GameData::CoinsToSpend(), 10);
    EXPECT_EQ(BoxTitle(), "NOT ENOUGH COINS!");
}

// The mapping is called as a static function, so no screen or fixture is needed. The second
// argument is a fallback: boards 3 and 4 map to gliders 6 and 8, while ids outside the table, -1
// and 7, return the 5 passed in.
TEST(CharacterSelectGliders, EachBoardBringsItsGlider) {
    const int table[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 6}, {4, 8}};
    for (const auto& [board, glider] : table) EXPECT_EQ(MenuCharacterSelect::GliderForBike(board, 5), glider) << board;
    EXPECT_EQ(MenuCharacterSelect::GliderForBike(-1, 5), 5);
    EXPECT_EQ(MenuCharacterSelect::GliderForBike(7, 5), 5);
}

TEST_F(CharacterSelectTest, EquippingABoardSavesItsGlider) {
    // Unlocked beforehand, so Equip only has to select them and no wallet is needed.
    HoverboardData::SurferHoverboard.Unlock();
    HoverboardData::BomberGirlHoverboard.Unlock();
    screen->BikesOnClick();
    for (const auto& [board, glider] : {std::pair{kSweet, 6}, std::pair{kRoyal, 8}}) {
        PressBike(board);
        Equip();
        EXPECT_EQ(PlayerData::BikeSelected(), board);
        EXPECT_EQ(PlayerData::GliderSelected(), glider);
        EXPECT_TRUE(BikeRow(board).GreenTick->ActiveSelf());
    }
}

// Half a second is played as 15 frames at 30 a second and as 60 frames at 120 a second. Both must
// turn the board 30 degrees; a fixed step per frame would turn it four times as far in the second
// round.
TEST_F(CharacterSelectTest, TheBoardTurnsSixtyDegreesASecondAtAnyFrameRate) {
    screen->BikesOnClick();
    ASSERT_NE(screen->Preview(), nullptr);
    for (double dt : {1.0 / 30.0, 1.0 / 120.0}) {
        const glm::quat before = screen->Preview()->transform()->Rotation();
        Frames(static_cast<int>(std::lround(0.5 / dt)), dt);
        const glm::quat after = screen->Preview()->transform()->Rotation();
        const float turned = glm::degrees(glm::angle(glm::inverse(before) * after));
        // The quaternion angle can come out as the long way round, such as 330 degrees for a turn
        // of 30, so the shorter of the two is compared.
        EXPECT_NEAR(std::min(turned, 360.0f - turned), 30.0f, 1.0f) << dt;
    }
}

TEST_F(CharacterSelectTest, ShowingAgainWhileShownKeepsThePreviewAndTheTab) {
    screen->BikesOnClick();
    engine::GameObject* preview = screen->Preview();
    screen->Show();
    // The same pointer shows that the second Show did not rebuild the model.
    EXPECT_EQ(screen->Preview(), preview);
    EXPECT_TRUE(screen->BikesSelected());
}

TEST_F(CharacterSelectTest, BackPopsAndLetsEveryModelGo) {
    screen->BikesOnClick();
    screen->BackButton->Click();
    EXPECT_EQ(manager->TopMenu(), intro);
    Frames(1);
    EXPECT_EQ(screen->Preview(), nullptr);
    // The board tab was the last one open, yet the heroine's model must be released along with the
    // board's.
    EXPECT_FALSE(models->GetBike(0, 0)->IsLoaded());
    EXPECT_FALSE(models->GetCharacter(kViolet, 0)->IsLoaded());
}

TEST_F(CharacterSelectTest, ASavedSelectionOrRowNamingNoEntryIsSkippedAndLogged) {
    // The screen is popped first, so that pushing it again makes it read the saved id set in
    // between.
    screen->BackButton->Click();
    Frames(1);
    PlayerData::SetCharacterSelected(42);
    // Cleared just before the push, so the message found below can only come from this showing.
    engine::Log::ClearRecent();
    manager->PushMenu(screen);
    EXPECT_TRUE(screen->IsPanelShowing());
    EXPECT_EQ(screen->Preview(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("no heroine 42"));
    Row(kViolet).CharacterId = 42;
    // Row looks up by id, so this is the violet row edited on the line above, now naming a heroine
    // who does not exist.
    Row(42).CharacterButtonOnPress();
    Equip();
    EXPECT_EQ(screen->Preview(), nullptr);
    EXPECT_EQ(PlayerData::CharacterSelected(), 42) << "nothing is saved for it";
}

TEST_F(CharacterSelectTest, TheBarsScrollByOneButtonAndTheTotalsLeadToVideoOffers) {
    engine::UIScrollArea* bar = screen->ScrollAreaCharacter.Get();
    const float start = bar->Offset();
    screen->ScrollRight->Click();
    // The step is measured from where the bar opened, since the starting offset need not be zero.
    EXPECT_NEAR(bar->Offset() - start, screen->BarStep, 0.01f);
    screen->ScrollLeft->Click();
    EXPECT_NEAR(bar->Offset(), start, 0.01f);
    screen->Coins->Click();
    // The comparison is exact, so the title's trailing space matters.
    EXPECT_EQ(BoxTitle(), "ARE YOU SURE? ");
    EXPECT_EQ(box->CurrentMessage()->Message, "Do you want to watch a video for 1000 coins");
}

}  // namespace
}  // namespace menutest
