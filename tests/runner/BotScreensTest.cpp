/*
 * Puts the bot in front of the screens that can interrupt or follow a run and checks that it
 * answers them as a player would. The fixture adds a Bot on top of the ready-made screens; each
 * test raises a screen, lets simulated time pass, then reads the outcome from menus, wallet and
 * run state. The advert and message box tests also check at an earlier moment, to show that the
 * bot waits before it acts.
 */
#include <gtest/gtest.h>

#include <optional>

#include "menus/screens/ScreenFixture.h"
#include "menus/ZKMsgBox.h"
#include "runner/Bot.h"
#include "runner/BotTap.h"
#include "menus/screens/MenuMysteryCard.h"
#include "services/AdStandIn.h"
#include "engine/resources/Resources.h"

namespace screentest {
namespace {

// The bot in a run whose revival offer and pause screen it answers by tapping.
class BotScreensTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The bot comes after the base SetUp, so the screens exist before its first frame.
        engine::GameObject::Create("Bot")->AddComponent<Bot>();
        Frames(1);
    }
};

TEST_F(BotScreensTest, TakesTheFreeRevivalWithItsButton) {
    PlayerData::SetRevived(false);
    Crash();
    Run(1.5f);
    EXPECT_EQ(menus->TopMenu(), hud);
    EXPECT_TRUE(PlayerData::Revived());
    EXPECT_FALSE(RunEnded());
}

TEST_F(BotScreensTest, BuysOneRevivalARunThenDeclinesByTappingTheClock) {
    Wallet(10);
    Crash();
    Run(1.5f);
    EXPECT_EQ(menus->TopMenu(), hud);
    // One gem of the ten paid for the first revival. The same 9 after the second crash shows that
    // the bot declined although it could still afford one.
    EXPECT_EQ(PlayerData::Gems(), 9);
    Run(1.0f);
    // Cleared by hand, so the second crash does not depend on how long the first revival keeps the
    // flag set.
    GameData::IsResurrectionActive = false;
    Crash();
    Run(1.5f);
    EXPECT_FALSE(offer->IsShowing());
    EXPECT_TRUE(RunEnded());
    EXPECT_EQ(PlayerData::Gems(), 9) << "the second revival was not bought";
}

TEST_F(BotScreensTest, ResumesFromThePauseScreenWithItsButton) {
    menus->DisplayPauseMenu();
    Run(2.0f);
    EXPECT_EQ(menus->TopMenu(), hud);
    EXPECT_EQ(GameData::GameState, GameState::Resuming);
    // A press left pending here could land on whatever shows next.
    EXPECT_FALSE(BotTap::Pending());
}

TEST_F(BotScreensTest, ClosesAnInterstitialWithItsButtonAndWatchesAVideoOut) {
    AdStandIn::ResetForTests();
    AdStandIn::Initialize("app");
    templates.push_back(engine::Resources::LoadTemplate("Services/ServicesUI"));
    engine::Instantiate(templates.back().get(), root->transform());
    auto advert = AdStandIn::NewSlot(AdKind::Interstitial, "between runs");
    // Both adverts are loaded and given time before either is shown, because each Show below is
    // asserted to succeed.
    AdStandIn::Load(advert, {});
    AdStandIn::Load(AdStandIn::RewardedSlot(), {});
    Run(2.0f);
    ASSERT_TRUE(AdStandIn::Show(advert));
    Run(0.5f);
    EXPECT_TRUE(AdStandIn::Showing().has_value()) << "the bot looks before it taps";
    Run(1.0f);
    EXPECT_FALSE(AdStandIn::Showing().has_value());

    ASSERT_TRUE(AdStandIn::Show(AdStandIn::RewardedSlot()));
    // Half a second short of the video's set length, so this fails if the bot closes it early.
    Run(static_cast<float>(AdStandIn::Settings().videoSeconds) - 0.5f);
    EXPECT_TRUE(AdStandIn::Showing().has_value()) << "a video is not skipped";
    AdStandIn::ResetForTests();
}

TEST_F(BotScreensTest, OpensTheMysteryCardOfferedAfterARunAndTapsOn) {
    auto* cards = Screen<MenuMysteryCard>("Menus/MenuMysteryCard");
    menus->m_MenuMysteryCard = cards;
    Frames(1);
    GameData::SetCoinsToSpend(PlayerData::Coins());
    // Noted before the crash, since the card screen is expected once the run has ended.
    GameData::GotMysteryBoxThisRun = true;
    Crash();
    Run(2.0f);
    ASSERT_TRUE(RunEnded());
    ASSERT_TRUE(cards->IsPanelShowing()) << "the run found a mystery box";
    Run(2.5f);
    EXPECT_TRUE(cards->TapToContinue->gameObject()->ActiveSelf()) << "a card was picked and its prize shown";
    EXPECT_FALSE(cards->canClick);
    Run(1.5f);
    EXPECT_FALSE(cards->IsPanelShowing()) << "and the bot tapped on";
}

TEST_F(BotScreensTest, TurnsDownAMessageBoxWithItsOwnButton) {
    struct {
        ZKMsgBoxType type;
        ZKMsgBoxResponse answer;
    } cases[] = {{ZKMsgBoxType::YES_NO, ZKMsgBoxResponse::NO},
                 {ZKMsgBoxType::RATE, ZKMsgBoxResponse::NO},
                 {ZKMsgBoxType::OK, ZKMsgBoxResponse::OK}};
    // The scene's own box, whose buttons stand where the player sees them.
    templates.push_back(engine::Resources::LoadTemplate("Menus/MsgBox"));
    engine::Instantiate(templates.back().get(), root->transform());
    Frames(1);
    for (const auto& c : cases) {
        // The callback writes to this local by reference, so the answer has to arrive within the
        // same pass of the loop; a fresh one per case keeps an earlier answer from counting.
        std::optional<ZKMsgBoxResponse> heard;
        ZKMsgBox::Show("Question", "Pay for it?", c.type, [&](ZKMsgBoxResponse r) { heard = r; }, ZKIconType::NONE);
        Run(0.4f);
        EXPECT_FALSE(heard) << "the bot reads the box first";
        Run(1.5f);
        ASSERT_TRUE(heard) << static_cast<int>(c.type);
        EXPECT_EQ(*heard, c.answer);
        EXPECT_FALSE(ZKMsgBox::IsShowingDialog());
    }
}

}  // namespace
}  // namespace screentest
