/*
 * Plays through the revival offer that follows a crash: its price, payment, countdown, free first
 * use and the ways to decline it. A test sets the wallet or the number of revivals bought,
 * crashes, and calls OfferReady before pressing anything, because input is refused while the offer
 * pops in. Paying brings back the HUD and the running player, while declining or running out of
 * time ends the run. The price depends on GameData::BoughtResurrectionsThisRun, which goes back to
 * zero when the run ends.
 */
#include <gtest/gtest.h>

#include "menus/screens/ScreenFixture.h"

namespace screentest {
namespace {

std::string Text(const engine::Ref<engine::UIText>& text) { return text ? text->Text() : "<none>"; }
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

TEST_F(ScreensTest, ACrashOffersARevivalThatCostsOneTwoThenFourGemsInOneRun) {
    Wallet(10);
    // The price doubles with each revival bought in the run: 1 + 2 + 4 makes 7, which leaves 3 of
    // the 10 gems.
    for (const char* price : {"1", "2", "4"}) {
        Crash();
        ASSERT_EQ(menus->TopMenu(), offer);
        EXPECT_EQ(Text(offer->GemsCostTextFront), price);
        EXPECT_EQ(Text(offer->GemsCostTextBack), price);
        EXPECT_TRUE(Active(offer->GemButton));
        EXPECT_FALSE(Active(offer->TutorialButton));
        EXPECT_FALSE(Active(offer->VideoButton));
        OfferReady();
        offer->ButtonSaveMe->Click();
        // A gem revival is not finished within the click; it is paid during the frames that
        // follow.
        Run(0.2f);
        EXPECT_EQ(menus->TopMenu(), hud) << "revived for " << price;
        Run(1.0f);
        EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
        // The revival's grace is over: the next crash asks again.
        GameData::IsResurrectionActive = false;
    }
    EXPECT_EQ(PlayerData::Gems(), 3);
    EXPECT_EQ(GameData::GemsToSpend, 3);
    EXPECT_EQ(GameData::BoughtResurrectionsThisRun, 3);
    EXPECT_EQ(Mission::ReportCount(MissionType::Revive), 3);
}

TEST_F(ScreensTest, TheNextRunsFirstRevivalCostsOneGemAgain) {
    Wallet(10);
    Crash();
    OfferReady();
    offer->ButtonSaveMe->Click();
    Run(1.2f);
    GameData::IsResurrectionActive = false;
    Crash();
    OfferReady();
    // Declining this second offer ends the run, and that is what clears the count of bought
    // revivals.
    offer->BackButtonOnClick();
    EXPECT_TRUE(RunEnded());
    EXPECT_EQ(GameData::BoughtResurrectionsThisRun, 0);
    StartRun();
    // The finished run took its screens away, so the HUD is put back for the next offer to open
    // over.
    menus->PushMenu(hud);
    Crash();
    EXPECT_EQ(Text(offer->GemsCostTextFront), "1");
}

TEST_F(ScreensTest, TooFewGemsLeaveThePayButtonDeadAndTheClockDeclines) {
    Wallet(3);
    // Makes the price four gems, one more than the wallet holds.
    GameData::BoughtResurrectionsThisRun = 2;
    Crash();
    OfferReady();
    offer->ButtonSaveMe->Click();
    // The click must not stop the clock either: the offer is still there after 2.5 seconds and
    // gone by 3.
    Run(2.5f);
    EXPECT_EQ(menus->TopMenu(), offer);
    EXPECT_EQ(PlayerData::Gems(), 3);
    Run(0.5f);
    EXPECT_FALSE(offer->IsShowing());
    EXPECT_TRUE(RunEnded()) << "the clock ran out";
}

TEST_F(ScreensTest, AGemRevivalPaysFromTheSavedBalanceWhenItPays) {
    Wallet(1);
    Crash();
    OfferReady();
    offer->ButtonSaveMe->Click();
    // The gems went elsewhere before the revival was paid.
    PlayerData::SetGems(0);
    // The balance was emptied between the click and these frames, so the payment has to look at it
    // again and not rely on what held at the click.
    Run(0.2f);
    EXPECT_TRUE(offer->IsShowing()) << "nothing paid, the offer waits on";
    EXPECT_EQ(PlayerData::Gems(), 0);
    EXPECT_EQ(GameData::BoughtResurrectionsThisRun, 0);
    EXPECT_EQ(menus->TopMenu(), offer);
}

TEST_F(ScreensTest, AMessageBoxStandsTheGemClockAndHidesTheOfferUntilItIsAnswered) {
    Crash();
    OfferReady();
    Run(1.0f);
    const float stood = offer->TimeInCountdown();
    ZKMsgBox::Show("Title", "A message", ZKMsgBoxType::OK);
    Run(5.0f);
    EXPECT_TRUE(offer->IsShowing());
    EXPECT_NEAR(offer->TimeInCountdown(), stood, 0.05f);
    // The offer counts as showing all the while; only its visible part is switched off under the
    // box.
    EXPECT_FALSE(Active(offer->ScaleParent));
    box->ButtonOk_OnClick();
    Frames(1);
    EXPECT_TRUE(Active(offer->ScaleParent)) << "the offer shows again";
    // One second was used before the box and 1.8 now, together 2.8 of about 3 seconds. The 0.3
    // after that passes the end. The five seconds under the box count for nothing.
    Run(1.8f);
    EXPECT_TRUE(offer->IsShowing()) << "the clock goes on from where it stood";
    Run(0.3f);
    EXPECT_FALSE(offer->IsShowing());
    EXPECT_TRUE(RunEnded());
}

TEST_F(ScreensTest, TappingTheGemClockDeclinesAtTheEndOfTheFollowingFrame) {
    Crash();
    OfferReady();
    offer->TapToSkip->Click();
    Frames(1);
    EXPECT_TRUE(offer->IsShowing());
    Frames(1);
    EXPECT_FALSE(offer->IsShowing());
    EXPECT_TRUE(RunEnded());
}

TEST_F(ScreensTest, TheFirstOfferEverIsFreeAndItsClockOnlyStops) {
    // Marks the player as never revived, which turns the offer into the free one with its own
    // button.
    PlayerData::SetRevived(false);
    Crash();
    EXPECT_TRUE(Active(offer->TutorialButton));
    EXPECT_FALSE(Active(offer->GemButton));
    OfferReady();
    Run(5.0f);
    EXPECT_TRUE(offer->IsShowing()) << "the free offer waits for its answer";
    EXPECT_NEAR(offer->TimeInCountdown(), 3.0f, 0.05f);
    offer->ButtonTutorial->Click();
    // No frames are needed here, unlike with gems: the free revival takes effect within the click.
    EXPECT_EQ(menus->TopMenu(), hud);
    EXPECT_TRUE(PlayerData::Revived());
    EXPECT_EQ(GameData::BoughtResurrectionsThisRun, 0) << "a free revival is not bought";
    Run(1.0f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
}

TEST_F(ScreensTest, TheBackKeyDeclinesTheFreeOffer) {
    PlayerData::SetRevived(false);
    Crash();
    OfferReady();
    Run(4.0f);
    offer->OnBackButtonPressed();
    EXPECT_TRUE(RunEnded());
    EXPECT_NE(menus->TopMenu(), offer);
    EXPECT_FALSE(offer->CanPlayAudio());
}

TEST_F(ScreensTest, TheBackKeyIsRefusedWhileTheOfferPopsIn) {
    Crash();
    // OfferReady is left out on purpose, so the key arrives during the pop-in.
    offer->OnBackButtonPressed();
    EXPECT_TRUE(offer->IsShowing());
    EXPECT_FALSE(RunEnded());
}

TEST_F(ScreensTest, AVideoRewardRevivesOnlyAnOfferThatAskedForIt) {
    Crash();
    OfferReady();
    offer->ButtonVideo->Click();
    // Reports a finished video although the click above started none. The mark is set at once and
    // dropped in the following frames.
    offer->VideoWatched("ressurection");
    EXPECT_TRUE(GameData::WatchingVid);
    Run(0.5f);
    EXPECT_TRUE(offer->IsShowing()) << "no video was asked for: nothing revives";
    EXPECT_EQ(GameData::BoughtResurrectionsThisRun, 0);
    EXPECT_FALSE(GameData::WatchingVid) << "no pause screen to resume: the mark is dropped";
}

TEST_F(ScreensTest, TheGemPriceIsGroupedAndTheBalanceIsNot) {
    // Ten doublings from one gem give 1,024, the first price long enough to need a separator.
    GameData::BoughtResurrectionsThisRun = 10;
    GameData::GemsToSpend = 12345;
    Crash();
    EXPECT_EQ(Text(offer->GemsCostTextFront), "1,024");
    EXPECT_EQ(Text(offer->CurrentGems), "12345");
}

}  // namespace
}  // namespace screentest
