/*
 * Checks the mystery card screen and the popup that offers a card for a video. A showing deals
 * three cards, accepts one pick, pays the prize as it is revealed, and closes on a tap after a
 * pause; the popup hides the screen under it and leads to the cards once a video has been watched.
 * Most tests wait just short of and just past each step's time. Prizes go to both the saved
 * balances and the run-state ones, so tests read both.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/prefs/Prefs.h"
#include "menus/screens/FrontScreensFixture.h"
#include "menus/screens/MenuMysteryCard.h"
#include "menus/screens/MenuMysteryCardPopup.h"
#include "progression/CardRewardsManager.h"
#include "services/VideoRewardHelper.h"
#include "support/TempFolder.h"

namespace screentest {
namespace {

// A screen with only a panel, standing for the shop or the main menu under the card screens.
class StandInScreen : public IMenu {};

// The shipped card screen and popup over a stand-in screen below them.
class MysteryCardTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        cards = Screen<MenuMysteryCard>("Menus/MenuMysteryCard");
        popup = Screen<MenuMysteryCardPopup>("Menus/MenuMysteryCardPopup");
        menus->m_MenuMysteryCard = cards;
        menus->m_MenuMysteryCardPopup = popup;
        // Gets its own panel because the tests judge whether the screen underneath is hidden or
        // visible by that panel.
        below = engine::GameObject::Create("Below")->AddComponent<StandInScreen>();
        below->Panel = engine::GameObject::Create("BelowPanel", below->transform());
        Frames(1);
        GameData::GameState = GameState::MainMenu;
    }
    engine::GameObject* CardObject(int i) const { return cards->Cards[static_cast<std::size_t>(i)].Card.Get(); }
    engine::Transform* Parent(int i) const { return CardObject(i)->transform()->Parent(); }
    bool Playing(int i, const char* clip) const { return CardObject(i)->GetComponent<engine::Animation>()->IsPlaying(clip); }
    // The card screen over the stand-in, dealt and ready for a pick.
    void Dealt() {
        menus->PushMenu(below);
        menus->DisplayMenuMysteryCard();
        // Picks open at 1.2 s, so this waits slightly longer. The ASSERT needs a void function and
        // on failure leaves only this helper; the calling test carries on.
        Run(1.25f);
        ASSERT_TRUE(cards->canClick);
    }
    bool TapShown() const { return cards->TapToContinue->gameObject()->ActiveSelf(); }

    MenuMysteryCard* cards = nullptr;
    MenuMysteryCardPopup* popup = nullptr;
    StandInScreen* below = nullptr;
};

TEST_F(MysteryCardTest, TheScreenKeepsTheCardTablesAndTheTokenCountersFromItsStart) {
    ASSERT_NE(cards->cardRewardsManager, nullptr);
    EXPECT_EQ(CardRewardsManager::Instance, cards->cardRewardsManager.get());
    EXPECT_NE(RudodToken::Instance, nullptr);
    EXPECT_NE(SantaToken::Instance, nullptr);
}

TEST_F(MysteryCardTest, TheCardsAreDealtOneAfterAnotherAndTakeAPickOnlyOnceDealt) {
    menus->DisplayMenuMysteryCard();
    const float shownAt[] = {0.3f, 0.6f, 0.9f};
    float now = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Stops 0.05 s before each card's turn, then 0.05 s after it. For card 1 that is 0.6 -
        // 0.05 - 0.35 = 0.2 s, then another 0.1 s to reach 0.65 s.
        Run(shownAt[i] - 0.05f - now);
        EXPECT_FALSE(CardObject(i)->ActiveSelf()) << "card " << i << " before its turn";
        Run(0.1f);
        now = shownAt[i] + 0.05f;
        EXPECT_TRUE(CardObject(i)->ActiveSelf()) << "card " << i;
    }
    // Taken while all cards are visible but picks are still closed, at 0.95 s, so a tap that paid
    // out too early would change one of them.
    const int coins = GameData::CoinsToSpend();
    const int gems = GameData::GemsToSpend;
    cards->CardButton2OnClick();
    EXPECT_TRUE(Active(cards->ChooseACard)) << "a pick during the deal is ignored";
    EXPECT_EQ(GameData::CoinsToSpend(), coins);
    EXPECT_EQ(GameData::GemsToSpend, gems);
    // The clock stands at 0.95 s, so this waits 0.3 s and ends at 1.25 s, just after picks open.
    Run(1.2f - now + 0.05f);
    EXPECT_TRUE(cards->canClick);
}

// The handlers indexed by card number, so a loop can pick card 0, 1 or 2 and reach its neighbour
// with modulo arithmetic.
void (MenuMysteryCard::*const kPicks[])() = {&MenuMysteryCard::CardButton1OnClick, &MenuMysteryCard::CardButton2OnClick,
                                             &MenuMysteryCard::CardButton3OnClick};

TEST_F(MysteryCardTest, APickedSideCardMovesToTheMiddleWhileTheOthersGo) {
    for (int picked = 0; picked < 3; ++picked) {
        Dealt();
        // Read before the pick, since the pick moves the card's parent. The middle card is
        // expected to stay at exactly this position.
        const glm::vec3 rest = Parent(picked)->LocalPosition();
        (cards->*kPicks[picked])();
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Playing(i, i == picked ? "Rotate" : "Hide")) << picked << " picked, card " << i;
        EXPECT_TRUE(Active(cards->YouWon));
        const std::string prize = Text(cards->PrizeText);
        EXPECT_EQ(Text(cards->PrizeTextBack), prize);
        (cards->*kPicks[(picked + 1) % 3])();
        // The second tap goes to the next card, wrapping from 2 to 0. It must neither turn that
        // card nor replace the prize text.
        EXPECT_FALSE(Playing((picked + 1) % 3, "Rotate")) << "one pick per showing";
        EXPECT_EQ(Text(cards->PrizeText), prize);
        Run(0.45f);
        EXPECT_EQ(Parent(picked)->LocalPosition(), picked == 1 ? rest : cards->CenterCardPosition) << picked;
        // Brings the time since the pick to 1.15 s, past the one second after which a tap may
        // close the screen. The next 0.35 s covers the closing.
        Run(0.7f);
        cards->TapToContinue->Click();
        Run(0.35f);
        ASSERT_EQ(menus->TopMenu(), below);
    }
    Dealt();
    // Card 0 was moved to the middle in the first round, so this shows that its starting position
    // is restored and not merely left alone.
    EXPECT_EQ(Parent(0)->LocalPosition(), cards->initialCard0Position) << "a new showing puts the cards back";
}

// One prize with everything it should cause: the picture that lights up, the amount on the card
// and its scale, the prize line, and how much each stock grows. The last five numbers are
// increases, not totals.
struct PrizeCase {
    CardRewards::RewardType type;
    engine::Ref<engine::GameObject> MenuMysteryCard::MysteryCard::*sprite;
    const char* amount;
    float scale;
    const char* text;
    int coins, gems, superBoosts, rockets, hoverboards;
};

using Card = MenuMysteryCard::MysteryCard;
using R = CardRewards::RewardType;

TEST_F(MysteryCardTest, APrizeShowsItsPictureAndAmountAndGoesIntoTheStock) {
    const PrizeCase cases[] = {
        {R::coins250k, &Card::CoinsSprite4, "x250k ", 0.04f, "250,000 COINS!", 250000, 0, 0, 0, 0},
        {R::coins5k, &Card::CoinsSprite2, "x5k ", 0.06f, "5,000 COINS!", 5000, 0, 0, 0, 0},
        {R::coins200, &Card::CoinsSprite1, "x200 ", 0.04f, "200 COINS!", 200, 0, 0, 0, 0},
        {R::gems5, &Card::GemsSprite, "x5 ", 0.07f, "5 GEMS!", 0, 5, 0, 0, 0},
        {R::gems1, &Card::GemsSprite, "x1 ", 0.07f, "1 GEM!", 0, 1, 0, 0, 0},
        {R::headStart3, &Card::HelicopterSprite, "x3 ", 0.07f, "3 SUPER BOOSTS!", 0, 0, 3, 0, 0},
        {R::bonusBlast1, &Card::BonusBlastSprite, "x1 ", 0.07f, "1 BONUS BLAST!", 0, 0, 0, 1, 0},
        {R::helmets10, &Card::HelmetSprite, "x10 ", 0.06f, "10 HOVERBOARDS!", 0, 0, 0, 0, 10},
        {R::helmets1, &Card::HelmetSprite, "x1 ", 0.07f, "A HOVERBOARD!", 0, 0, 0, 0, 1},
    };
    Card& card = cards->Cards[0];
    // The run-state wallet is the saved one, as a run leaves it.
    Wallet(10);
    GameData::SetCoinsToSpend(PlayerData::Coins());
    for (const PrizeCase& c : cases) {
        // Prizes pile up over the loop, so each case compares against the balances just before it:
        // after the 250,000 coins, the 5,000 case must still measure exactly 5,000.
        const int coins = PlayerData::Coins(), gems = PlayerData::Gems(), boosts = PlayerData::SuperBoost(),
                  rockets = PlayerData::DeathRocket(), boards = PlayerData::Helmet();
        // This one call sets the picture and texts and also pays the prize, so calling it twice
        // for one pick would pay twice.
        card.SetSpriteAndTextForReward(CardRewards(c.type, 1.0f), cards->PrizeText, cards->PrizeTextBack);
        SCOPED_TRACE(c.text);
        EXPECT_TRUE((card.*c.sprite)->ActiveSelf());
        // All cases reuse the same card. A picture left on from the case before would make this
        // count 2, even though the right one is showing too.
        int shown = 0;
        for (auto sprite : {&Card::CoinsSprite1, &Card::CoinsSprite2, &Card::CoinsSprite3, &Card::CoinsSprite4,
                            &Card::HelmetSprite, &Card::BonusBlastSprite, &Card::HelicopterSprite, &Card::GemsSprite,
                            &Card::BubblesSprite, &Card::RudodSprite, &Card::CoreySprite, &Card::BubblesBikeSprite,
                            &Card::RudodBikeSprite, &Card::CoreyBikeSprite}) {
            shown += (card.*sprite)->ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1) << "only the prize's picture";
        EXPECT_EQ(Text(card.amount), c.amount);
        EXPECT_FLOAT_EQ(card.amount->transform()->LocalScale().x, c.scale);
        EXPECT_EQ(Text(cards->PrizeText), c.text);
        EXPECT_EQ(Text(cards->PrizeTextBack), c.text);
        EXPECT_EQ(PlayerData::Coins() - coins, c.coins);
        // The two wallets were equal before the loop, so they stay equal only if each prize goes
        // into both.
        EXPECT_EQ(GameData::CoinsToSpend(), PlayerData::Coins());
        EXPECT_EQ(PlayerData::Gems() - gems, c.gems);
        EXPECT_EQ(GameData::GemsToSpend, PlayerData::Gems());
        EXPECT_EQ(PlayerData::SuperBoost() - boosts, c.superBoosts);
        EXPECT_EQ(PlayerData::DeathRocket() - rockets, c.rockets);
        EXPECT_EQ(PlayerData::Helmet() - boards, c.hoverboards);
    }
}

TEST_F(MysteryCardTest, TheTokenPrizeThatNoTableHoldsShowsAndPaysNothing) {
    Card& card = cards->Cards[0];
    // A normal prize first puts known texts on the card. The balance is read only afterwards, so
    // those 500 coins do not count against the token prize.
    card.SetSpriteAndTextForReward(CardRewards(R::coins500, 1.0f), cards->PrizeText, cards->PrizeTextBack);
    const int coins = PlayerData::Coins();
    card.SetSpriteAndTextForReward(CardRewards(R::characterToken, 1.0f), cards->PrizeText, cards->PrizeTextBack);
    EXPECT_FALSE(card.CoinsSprite1->ActiveSelf());
    EXPECT_EQ(Text(card.amount), "x500 ") << "the card's previous texts stay";
    EXPECT_EQ(Text(cards->PrizeText), "500 COINS!");
    EXPECT_EQ(PlayerData::Coins(), coins);
}

TEST_F(MysteryCardTest, APickIsSavedAtOnce) {
    testsupport::TempFolder folder{"vellora-cards"};
    const auto file = folder.Path() / "prefs.sqlite";
    // Switches from the usual store to a file, because only a file can show what survives closing.
    // The caches are reset so that later reads come from this store.
    ASSERT_TRUE(engine::Prefs::Open(file));
    PlayerData::ResetCaches();
    PlayerData::SetCoins(0);
    GameData::SetCoinsToSpend(0);
    PlayerData::SetHelmet(0);
    GameData::SetHelmetQuantity(0);
    // Writes the zeroed balances to the file first, so anything found there above zero after
    // reopening must come from the pick.
    PlayerData::SaveAll();
    Dealt();
    cards->CardButton2OnClick();
    // What the running app believes it owns right after the pick, with no further frame in which a
    // later save could happen.
    const int coins = PlayerData::Coins(), boards = PlayerData::Helmet(), gems = PlayerData::Gems();
    // The app is closed on the reveal: what was not flushed is lost.
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(file));
    // Without this the comparison could be answered from values still held in memory and would say
    // nothing about the file.
    PlayerData::ResetCaches();
    EXPECT_EQ(PlayerData::Coins(), coins);
    EXPECT_EQ(PlayerData::Helmet(), boards);
    EXPECT_EQ(PlayerData::Gems(), gems);
    // Guards against an empty success: if the pick had paid nothing, the comparisons above would
    // only match zero with zero.
    EXPECT_GT(coins + boards + gems, 0);
    engine::Prefs::Close();
    // Puts the in-memory store back, so later tests do not depend on a file in a temporary folder.
    engine::Prefs::OpenInMemory();
}

TEST_F(MysteryCardTest, TheBackKeyWaitsForTapToContinueAndClosingShowsTheShopAgain) {
    menus->m_MenuShop = below;
    Dealt();
    EXPECT_FALSE(below->IsPanelShowing()) << "the shop is hidden under the cards";
    cards->OnBackButtonPressed();
    Run(0.5f);
    EXPECT_EQ(menus->TopMenu(), cards) << "nothing before the pick";
    cards->CardButton2OnClick();
    // The tap prompt belongs to one second after the pick. At 0.9 s it is hidden and the back key
    // does nothing; at 1.3 s it is visible, and that earlier press has not been remembered.
    Run(0.9f);
    EXPECT_FALSE(TapShown());
    cards->OnBackButtonPressed();
    Run(0.4f);
    EXPECT_EQ(menus->TopMenu(), cards) << "nothing until a second after the pick";
    ASSERT_TRUE(TapShown());
    cards->OnBackButtonPressed();
    Run(0.1f);
    cards->TapToContinue->Click();  // refused: the close is already under way
    Run(0.3f);
    EXPECT_EQ(menus->TopMenu(), below);
    EXPECT_TRUE(below->IsPanelShowing());
    EXPECT_EQ(menus->StackSize(), 2u) << "the HUD and the shop";
}

TEST_F(MysteryCardTest, ThePopupHidesTheScreenBelowAndShowsItAgainWhenClosed) {
    menus->PushMenu(below);
    menus->DisplayMenuMysteryCardPopup(true);
    EXPECT_FALSE(below->IsPanelShowing());
    // The popup grows from nothing to its stored startScale, so before any frame the holder is at
    // zero.
    EXPECT_EQ(popup->Holder->transform()->LocalScale(), glm::vec3(0.0f));
    Run(0.1f);
    // Pressed 0.1 s into the growth. By 0.4 s the popup has reached full size and is still on top,
    // so the press was dropped, not delayed.
    popup->OnBackButtonPressed();
    Run(0.3f);
    EXPECT_EQ(menus->TopMenu(), popup) << "ignored while scaling in";
    EXPECT_EQ(popup->Holder->transform()->LocalScale(), popup->startScale);
    popup->Close->Click();
    Run(0.35f);
    EXPECT_EQ(menus->TopMenu(), below);
    EXPECT_TRUE(below->IsPanelShowing());
}

TEST_F(MysteryCardTest, ThePopupsVideoOpensTheCardsOverItAndItScalesInAgainAfter) {
    menus->PushMenu(below);
    menus->DisplayMenuMysteryCardPopup(true);
    Run(0.4f);
    popup->BuyNow->Click();
    Frames(1);
    ASSERT_TRUE(ZKMsgBox::IsShowingDialog());
    EXPECT_EQ(box->CurrentMessage()->Title, "ARE YOU SURE? ");
    EXPECT_EQ(box->CurrentMessage()->Message, "Do you want to watch a video for a mystery card");
    popup->BuyNow->Click();  // refused while the question is up
    Frames(1);
    box->ButtonYes_OnClick();
    VideoRewardHelper* videos = VideoRewardHelper::Instance();
    // Answering yes only requests the video. The cards do not open until VideoWatched reports the
    // end of it.
    EXPECT_EQ(videos->lastRequestedVideo, RewardType::Bonus);
    // Gives any dialog that follows the request time to appear; the loop then answers no until
    // none is left, so nothing covers the cards.
    Run(0.1f);
    while (ZKMsgBox::IsShowingDialog()) box->ButtonNo_OnClick();
    // Calls the completion directly in place of a real video. The cards are on top as soon as it
    // returns, with the popup still beneath them.
    videos->VideoWatched();
    EXPECT_EQ(menus->TopMenu(), cards);
    Run(1.25f);
    cards->CardButton2OnClick();
    // Just past the one second that the tap prompt needs after a pick; an earlier click would be
    // ignored and leave the cards open.
    Run(1.05f);
    cards->TapToContinue->Click();
    Run(0.35f);
    EXPECT_EQ(menus->TopMenu(), popup);
    EXPECT_LT(popup->Holder->transform()->LocalScale().x, 1.0f) << "scaling in again";
    Run(0.35f);
    EXPECT_EQ(popup->Holder->transform()->LocalScale(), popup->startScale);
}

}  // namespace
}  // namespace screentest
