/*
 * Checks the popup that lies over a gem revival offer when the wallet is short. SetUp brings up
 * both screens with one gem against a price of four; the tests then change the wallet or a flag
 * and step frames. The popup follows GameData::GemsToSpend, holds the offer's clock and gives the
 * view back to the offer on closing.
 */
#include <gtest/gtest.h>

#include "menus/screens/ScreenFixture.h"

namespace screentest {
namespace {

class NotEnoughGemsTest : public ScreensTest {
protected:
    // A gem offer of four gems is open with one gem in the wallet, and the popup over it.
    void SetUp() override {
        ScreensTest::SetUp();
        Wallet(1);
        // Two revivals already bought put the next one at four gems, so the popup starts out three
        // short.
        GameData::BoughtResurrectionsThisRun = 2;
        Crash();
        Run(0.35f);
        menus->DisplayNotEnoughGemsMenu();
        Frames(1);
    }
};

TEST_F(NotEnoughGemsTest, SaysHowManyGemsTheRevivalStillNeeds) {
    ASSERT_TRUE(popup->IsPanelShowing());
    EXPECT_EQ(popup->NeedMore->Text(), "You Need 3 More Gems");
    GameData::GemsToSpend = 2;
    Frames(1);
    EXPECT_EQ(popup->NeedMore->Text(), "You Need 2 More Gems");
}

TEST_F(NotEnoughGemsTest, TheOffersClockStandsUnderIt) {
    const float stood = offer->TimeInCountdown();
    // Longer than the offer's whole countdown of about three seconds, so a clock still running
    // would have declined by now.
    Run(4.0f);
    EXPECT_TRUE(offer->IsShowing());
    EXPECT_NEAR(offer->TimeInCountdown(), stood, 0.05f);
    EXPECT_FALSE(popup->IsAnimating());
}

TEST_F(NotEnoughGemsTest, ClosesItselfWithinAFrameOnceTheWalletCoversThePrice) {
    GameData::GemsToSpend = 4;
    Frames(1);
    EXPECT_FALSE(popup->IsPanelShowing());
    EXPECT_TRUE(offer->IsShowing()) << "the offer is back, its clock running";
}

TEST_F(NotEnoughGemsTest, ClosesWhenTheOfferReportsTheRevivalPaid) {
    popup->GotEnoughGems = true;
    Frames(1);
    EXPECT_FALSE(popup->IsPanelShowing());
    EXPECT_FALSE(popup->GotEnoughGems);
}

TEST_F(NotEnoughGemsTest, OnlyItsCloseButtonClosesItByHand) {
    popup->ButtonClose->Click();
    EXPECT_FALSE(popup->IsPanelShowing());
    EXPECT_TRUE(offer->IsShowing());
}

TEST_F(NotEnoughGemsTest, KeepsThePauseScreenAway) {
    menus->DisplayPauseMenu();
    EXPECT_EQ(menus->TopMenu(), offer);
}

}  // namespace
}  // namespace screentest
