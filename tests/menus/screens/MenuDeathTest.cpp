/*
 * Exercises the results screen from the end of a run to leaving it: the count-up of score,
 * distance and coins, the advert before it, mission skips, the coin video and the character
 * models. The fixture fakes the clock, resets the advert and consent services, and puts the game
 * into the death state. A test then gives the run its numbers, opens the screen through the menu
 * manager and steps frames. HasSeenDeathScreenThisRun links showings: while it is false the tally
 * counts, and once a tally has finished the numbers are written at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/core/Application.h"
#include "engine/platform/Reachability.h"
#include "foundation/state/GameConstants.h"
#include "foundation/util/ZKUtility.h"
#include "menus/screens/MenuDeath.h"
#include "menus/screens/MissionSkip.h"
#include "menus/screens/ScreenFixture.h"
#include "runner/ZIZCharaceBikeManager.h"
#include "services/AdManager.h"
#include "services/AdStandIn.h"
#include "services/AdvertSdk.h"
#include "services/PartnerAdSdk.h"
#include "services/VideoRewardHelper.h"
#include "services/ZKConsentForm.h"

namespace screentest {
namespace {

using engine::Clock;

// An empty reference gives a text no label is expected to hold, so a missing label fails the
// comparison instead of being dereferenced.
std::string Text(const engine::Ref<engine::UIText>& text) { return text ? text->Text() : "<none>"; }

// The shipped results screen over a run that has just ended with these numbers.
class ResultsTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The clock and the services are set before the screen is built, so it starts from known
        // values.
        Clock::SetFake(Clock::FromUtc(2026, 6, 1, 12, 0, 0));
        AdvertSdk::ResetForTests();
        AdStandIn::ResetForTests();
        PartnerAdSdk::ResetForTests();
        ZKConsentForm::ResetForTests();
        MenuDeathAdverts::ResetForTests();
        results = Screen<MenuDeath>("Menus/MenuDeath");
        menus->m_MenuDeath = results;
        Frames(1);
        GameData::GameState = GameState::Death;
        GameData::JustRun = false;
        GameData::HasSeenDeathScreenThisRun = false;
        // Three different missions fill the slots; the skip test works on the middle one.
        Mission::CurrentMissionA = 0;
        Mission::CurrentMissionB = 1;
        Mission::CurrentMissionC = 2;
    }
    void TearDown() override {
        // The fake clock, the forced network state and the quit request are global, so they are
        // undone here for later tests.
        Clock::ClearFake();
        engine::Reachability::Reset();
        engine::Application::ClearQuit();
        ScreensTest::TearDown();
    }
    void RunEndedWith(float score, int distance, int coins) {
        GameData::ScoreThisRun = score;
        GameData::DistanceThisRun = distance;
        GameData::CoinsCollectedOnRun = coins;
    }
    void Open() { menus->OnDeathMenuShow(false); }
    // Frames until the condition holds; -1 when it does not within the limit.
    int FramesUntil(const std::function<bool()>& condition, int limit = 2000) {
        // The condition is tried before a frame is run, so 0 means it already held. Callers that
        // need it to happen assert a result of at least 0.
        for (int n = 0; n < limit; ++n) {
            if (condition()) return n;
            Frames(1);
        }
        return -1;
    }
    void ConsentSettled() {
        // The location is known and lies outside the consent region, so no answer from the player
        // is needed for adverts.
        ZKConsentForm::downloadedEEALocation = true;
        ZKConsentForm::isInEEAOrUnknown = false;
    }
    void Wallet(int coins) {
        // The saved coins and the spendable coins are separate values; both are set so that they
        // start out equal.
        PlayerData::SetCoins(coins);
        GameData::SetCoinsToSpend(coins);
    }

    MenuDeath* results = nullptr;
};

TEST_F(ResultsTest, TheTallyCountsEachNumberUpOnceAndMarksTheRun) {
    struct Case {
        float score;
        int distance;
        int coins;
        int framesToFinish;  // after the frame of the first write, which takes two steps
        int slack;
    };
    // Nothing to count finishes in the step after the wait; a large number in about 1/1.5 s; a
    // small one a unit a frame, its last two units at once.
    for (const Case& c : {Case{0, 0, 0, 0, 0}, Case{10, 0, 0, 7, 0}, Case{1000000, 0, 0, 39, 1}}) {
        SCOPED_TRACE(c.score);
        GameData::HasSeenDeathScreenThisRun = false;
        RunEndedWith(c.score, c.distance, c.coins);
        Open();
        EXPECT_EQ(Text(results->ScoreValue), "0");
        EXPECT_EQ(Text(results->DistanceValue), "0m");
        // Stops two frames short of the delay, so the checks below still fall inside the wait.
        Run(MenuDeath::kTallyDelay - 2 * kFrame);
        EXPECT_TRUE(results->IsTallying());
        EXPECT_EQ(Text(results->ScoreValue), "0") << "nothing counts during the slide-in";
        // A score of 0 never changes its text, so the end of the tally is accepted as a start too;
        // otherwise that case would run to the limit.
        const int started = FramesUntil([&] { return Text(results->ScoreValue) != "0" || !results->IsTallying(); });
        ASSERT_GE(started, 0);
        const std::string final = ZKUtility::NumberWithCommas(static_cast<long long>(c.score));
        const int finished = FramesUntil([&] { return Text(results->ScoreValue) == final; });
        // Counted from the first visible change. For 10 the label goes 2, 3, 4, 5, 6, 7, 8, 10,
        // which is seven frames after the 2.
        EXPECT_NEAR(finished, c.framesToFinish, c.slack);
        Frames(3);
        EXPECT_FALSE(results->IsTallying());
        EXPECT_TRUE(GameData::HasSeenDeathScreenThisRun);
        // The screen is popped so that the next case opens it afresh.
        menus->PopMenu(false);
    }
}

TEST_F(ResultsTest, ASmallScoreCountsOneAFrame) {
    RunEndedWith(10, 3, 2);
    Open();
    FramesUntil([&] { return Text(results->ScoreValue) != "0"; });
    std::string seen = Text(results->ScoreValue);
    while (Text(results->ScoreValue) != "10") {
        Frames(1);
        seen += " " + Text(results->ScoreValue);
    }
    // The frame the wait ends in takes the first step and the first end-of-frame step.
    EXPECT_EQ(seen, "2 3 4 5 6 7 8 10");
    FramesUntil([&] { return !results->IsTallying(); });
    EXPECT_EQ(Text(results->DistanceValue), "3m");
    EXPECT_EQ(Text(results->CoinsValue), "2");
}

TEST_F(ResultsTest, ANewBestScoreHoldsOutsidePauseAndWhileABrokenBridgeIsNear) {
    // A new best score puts a hold between the score and the distance. The test waits until the
    // score is complete, then keeps the hold going, first by pausing and then with a broken bridge
    // ahead.
    GameData::HitHighscore = true;
    RunEndedWith(100, 50, 0);
    Open();
    ASSERT_GE(FramesUntil([&] { return Text(results->ScoreValue) == "100"; }), 0);
    GameData::GameState = GameState::Pause;
    Run(1.0f);
    GameData::GameState = GameState::Death;
    EXPECT_EQ(Text(results->DistanceValue), "0m") << "paused time does not count";
    Cell(1)->CellType = enCellType::Broken_Bridge;
    // The runner stands on cell 0, so the bridge set on cell 1 is the next cell.
    GameData::PlayerCurrentCell = Cell(0);
    Run(0.8f);
    EXPECT_EQ(Text(results->DistanceValue), "0m") << "the next cell is a broken bridge";
    // Once the cell ahead is ordinary again the hold ends, and the distance must be moving within
    // two frames.
    Cell(1)->CellType = enCellType::Run;
    Frames(2);
    EXPECT_NE(Text(results->DistanceValue), "0m");
}

TEST_F(ResultsTest, ARunThatEndedBesideABrokenBridgeStillCountsItsDistance) {
    GameData::HitHighscore = true;
    RunEndedWith(100, 50, 0);
    Cell(0)->CellType = enCellType::Broken_Bridge;  // where the runner fell
    GameData::PlayerCurrentCell = Cell(0);
    Open();
    ASSERT_GE(FramesUntil([&] { return Text(results->ScoreValue) == "100"; }), 0);
    // Nothing clears this bridge, because the runner stays where the run ended, so only the time
    // limit can end the hold. The test looks 0.1 seconds before the limit, then allows 60 frames
    // for the rest of the tally.
    Run(MenuDeath::kBrokenBridgeHoldLimit - 0.1f);
    EXPECT_EQ(Text(results->DistanceValue), "0m");
    EXPECT_GE(FramesUntil([&] { return !results->IsTallying(); }, 60), 0);
    EXPECT_EQ(Text(results->DistanceValue), "50m");
}

TEST_F(ResultsTest, LeavingDuringTheCountStopsItAndTheNextShowCountsAgain) {
    GameData::HitHighscore = true;
    RunEndedWith(100, 50, 7);
    Open();
    ASSERT_GE(FramesUntil([&] { return Text(results->ScoreValue) == "100"; }), 0);
    // A plain menu with a panel of its own is enough to cover the results.
    IMenu* over = engine::GameObject::Create("Over")->AddComponent<IMenu>();
    over->Panel = engine::GameObject::Create("Over Panel", over->transform());
    menus->PushMenu(over);  // any screen over the results, such as the shop, hides them
    Run(2.0f);
    EXPECT_FALSE(results->IsTallying());
    EXPECT_EQ(Text(results->DistanceValue), "0m") << "nothing counts behind another screen";
    // An interrupted count must not mark the run as seen, or the return to the screen would skip
    // straight to the final numbers.
    EXPECT_FALSE(GameData::HasSeenDeathScreenThisRun);
    // Popping the cover shows the results again, and the tally restarts without another call to
    // open it.
    menus->PopMenu();
    EXPECT_TRUE(results->IsTallying());
    ASSERT_GE(FramesUntil([&] { return !results->IsTallying(); }), 0);
    EXPECT_EQ(Text(results->CoinsValue), "7");
}

TEST_F(ResultsTest, ShowingAgainInTheSameRunWritesTheFinalNumbersAtOnceWithoutTheAdvert) {
    RunEndedWith(1234.6f, 5678, 90);
    Open();
    FramesUntil([&] { return !results->IsTallying(); });
    ASSERT_TRUE(GameData::HasSeenDeathScreenThisRun);
    // Consent is settled so that it cannot be the reason the advert stays away on this second
    // showing.
    ConsentSettled();
    Wallet(4321);
    results->Show();  // as when the shop pops off it
    // The score is rounded to the nearest whole number, 1234.6 to 1,235, and not cut off.
    EXPECT_EQ(Text(results->ScoreValue), "1,235");
    EXPECT_EQ(Text(results->DistanceValue), "5,678m");
    EXPECT_EQ(Text(results->CoinsValue), "90");
    // The wallet was changed after the first showing, so this value proves the total is read again
    // on each Show.
    EXPECT_EQ(Text(results->TotalCoins), "4,321");
    EXPECT_FALSE(results->IsShowingPreAd());
    EXPECT_EQ(results->runs(), 0);
}

TEST_F(ResultsTest, TheBackKeyGoesHomeUnlessTheConsentFormShows) {
    RunEndedWith(0, 0, 0);
    Open();
    Run(0.5f);
    // With the consent form up the back key must do nothing; the same call after the form closes
    // starts the slide-out.
    ZKConsentForm::showing = true;
    results->OnBackButtonPressed();
    EXPECT_FALSE(results->m_Animating);
    ZKConsentForm::showing = false;
    results->OnBackButtonPressed();
    EXPECT_TRUE(results->m_Animating);
    // Pressed while the way home is still sliding out. If it were accepted, the run would start
    // and the state below would be Playing.
    results->PlayButton->Click();
    Run(0.5f);
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_FALSE(results->IsPanelShowing());
    EXPECT_FALSE(engine::Application::QuitRequested()) << "home with nothing under the results asks for the menu";
    EXPECT_NE(GameData::GameState, GameState::Playing) << "play was refused during the slide-out";
}

TEST_F(ResultsTest, PlayStartsTheNextRunWithTheHud) {
    RunEndedWith(0, 0, 0);
    Open();
    Run(0.5f);
    results->PlayButton->Click();
    Run(0.5f);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_EQ(menus->TopMenu(), hud);
    EXPECT_FALSE(results->IsPanelShowing());
}

TEST_F(ResultsTest, ASkipWithExactlyThePriceLeavesNoCoinsAndReadsTheWalletWhenTheAnswerComes) {
    RunEndedWith(0, 0, 0);
    Open();
    Run(0.5f);
    // The mission's address is kept so that the end of the test can tell whether the slot has
    // moved on to another one.
    Mission& mission = *MissionSkip::SlotMission(1);
    const int price = mission.Stars() * GameConstants::PricePerMissionStar;
    Wallet(price);
    results->MissionTabs[1].SkipMissionButton->Click();
    Frames(1);
    ASSERT_TRUE(ZKMsgBox::IsShowingDialog());
    EXPECT_EQ(box->CurrentMessage()->Message,
              "Are you sure you want to skip this mission for " + std::to_string(price) + " Coins?");
    EXPECT_EQ(box->CurrentMessage()->Icon, ZKIconType::COIN);
    // The wallet drops by one coin between the question and the answer. A price check made only
    // when the box opened would let this skip through.
    GameData::SetCoinsToSpend(price - 1);  // spent meanwhile
    box->ButtonYes_OnClick();
    EXPECT_LT(mission.Progress(), static_cast<float>(mission.Goal()));
    // Only the spendable total was lowered above, so the saved total still equal to the price
    // shows that nothing was charged.
    EXPECT_EQ(PlayerData::Coins(), price);

    Wallet(price);
    // Handler of the same slot as the button above, called directly for the second attempt.
    results->FinishMissionBOnClick();
    Frames(1);
    box->ButtonYes_OnClick();
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(Text(results->TotalCoins), "0");
    EXPECT_TRUE(results->MissionTabs[1].IsAnimating) << "the row plays its completion";
    EXPECT_NE(MissionSkip::SlotMission(1), &mission) << "the slot holds the next mission";
}

TEST_F(ResultsTest, ThreeRunsOfEveryFourBringThePreAdvertWhenConsentAllows) {
    struct Case {
        bool known;
        bool inRegion;
        bool answered;
        const char* adverts;  // over five runs
    };
    // Adverts need a known location, and inside the region an answer as well. An unknown location
    // blocks them even when an answer has been given. In the allowed cases the fourth run goes
    // without and the fifth starts the cycle again.
    for (const Case& c : {Case{true, false, false, "yyyny"}, Case{true, true, true, "yyyny"},
                          Case{true, true, false, "nnnnn"}, Case{false, false, true, "nnnnn"}}) {
        SCOPED_TRACE(std::string("known ") + (c.known ? "1" : "0") + " region " + (c.inRegion ? "1" : "0"));
        // Five runs leave the cycle one step past its start, while each case expects it from the
        // beginning, so every case gets a new screen.
        MenuDeath* fresh = Screen<MenuDeath>("Menus/MenuDeath");
        menus->m_MenuDeath = fresh;
        Frames(1);
        ZKConsentForm::downloadedEEALocation = c.known;
        ZKConsentForm::isInEEAOrUnknown = c.inRegion;
        ZKConsentForm::SethasPickedConsent(c.answered);
        std::string seen;
        for (int run = 0; run < 5; ++run) {
            // These two flags stand in for a newly finished run; opening the screen uses up
            // JustRun.
            GameData::JustRun = true;
            GameData::HasSeenDeathScreenThisRun = false;
            Open();
            Frames(1);
            seen += fresh->IsShowingPreAd() && fresh->preAd->ActiveSelf() ? "y" : "n";
            EXPECT_FALSE(GameData::JustRun) << "the advert step runs once per run";
            // Just past the advert's length, so it must have closed itself before the screen is
            // popped.
            Run(MenuDeathAdverts::kPreAdvertSeconds + 0.1f);
            EXPECT_FALSE(fresh->preAd->ActiveSelf());
            menus->PopMenu(false);
        }
        EXPECT_EQ(seen, c.adverts);
    }
}

TEST_F(ResultsTest, TheEndOfThePreAdvertCutsOnlyTheTallyShort) {
    ConsentSettled();
    // The best score and the bridge ahead hold the tally between score and distance, so it is
    // still unfinished when the advert ends.
    GameData::HitHighscore = true;
    GameData::JustRun = true;
    RunEndedWith(12345, 850, 120);
    Cell(1)->CellType = enCellType::Broken_Bridge;  // the high-score hold lasts
    GameData::PlayerCurrentCell = Cell(0);
    // The player model comes from this registry, and the checks below need that model to exist.
    if (!ZIZCharaceBikeManager::Instance) engine::GameObject::Create("Models")->AddComponent<ZIZCharaceBikeManager>();
    Open();
    ASSERT_TRUE(results->IsShowingPreAd());
    ASSERT_NE(results->m_PlayerObject.Get(), nullptr);
    EXPECT_FALSE(results->m_PlayerObject->ActiveSelf()) << "the model steps aside for the advert";
    Run(MenuDeathAdverts::kPreAdvertSeconds - 0.2f);
    ASSERT_TRUE(results->IsTallying());
    // The slide-out starts 0.2 seconds before the advert ends. The advert's end must write the
    // final numbers without stopping it, or the state would not reach MainMenu.
    results->HomeButtonOnClick();  // its slide-out spans the advert's end
    Run(0.5f);
    EXPECT_FALSE(results->IsTallying());
    EXPECT_EQ(Text(results->ScoreValue), "12,345");
    EXPECT_EQ(Text(results->DistanceValue), "850m");
    EXPECT_EQ(Text(results->CoinsValue), "120");
    EXPECT_FALSE(GameData::HasSeenDeathScreenThisRun) << "the next show counts again";
    EXPECT_TRUE(results->m_PlayerObject->ActiveSelf());
    EXPECT_FALSE(results->m_Animating);
    EXPECT_EQ(GameData::GameState, GameState::MainMenu) << "the slide-out ran its action";
}

TEST_F(ResultsTest, TheThousandCoinVideoShowsItsCooldownOnBothLabels) {
    engine::Reachability::Force(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    AdStandInSettings s;
    s.loadSeconds = 0.1;
    AdStandIn::Configure(s);
    engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    engine::GameObject::Create("VideoRewards")->AddComponent<VideoRewardHelper>();
    Frames(12);
    RunEndedWith(0, 0, 0);
    Open();
    Frames(1);
    EXPECT_EQ(Text(results->TimeRemainingLabel), "");
    results->ThousandCoinsButton->Click();
    EXPECT_TRUE(AdStandIn::Showing().has_value());
    Clock::AdvanceFake(std::chrono::seconds(1));
    Frames(1);
    // The cooldown is two minutes: one second in, 1:59 is left, and the further 119 seconds below
    // bring it to exactly zero, when the label empties and the button works again.
    EXPECT_EQ(Text(results->TimeRemainingLabel), "00:01:59");
    EXPECT_EQ(Text(results->TimeRemainingLabel2), "00:01:59");
    EXPECT_FALSE(results->canClickThousand());
    Clock::AdvanceFake(std::chrono::seconds(119));
    Frames(1);
    EXPECT_EQ(Text(results->TimeRemainingLabel), "");
    EXPECT_TRUE(results->canClickThousand());
}

TEST_F(ResultsTest, EveryShowHidesTheSocialPartsAndTheVideoButtonsNothingOffers) {
    RunEndedWith(0, 0, 0);
    Open();
    for (const auto* button : {&results->DoubleCoinButton, &results->GemVideoButton, &results->ConnectButtonHiScore,
                               &results->ConnectButtonWeekly}) {
        EXPECT_FALSE((*button)->gameObject()->ActiveInHierarchy());
    }
    EXPECT_FALSE(results->FacebookPanel->ActiveSelf());
    EXPECT_FALSE(results->ComingSoon->ActiveSelf());
    EXPECT_FALSE(results->houseAd.AdHolder->ActiveSelf());
    // Moves away from the missions tab first, so that the press of its button has something to
    // bring back.
    results->LeaderboardsTabOnClick();
    EXPECT_FALSE(results->MissionsTab->ActiveSelf());
    results->MissionsButton->Click();
    EXPECT_TRUE(results->MissionsTab->ActiveSelf());
}

TEST_F(ResultsTest, TheRunsCharacterAndBoardStandInTheHolder) {
    if (!ZIZCharaceBikeManager::Instance) engine::GameObject::Create("Models")->AddComponent<ZIZCharaceBikeManager>();
    RunEndedWith(0, 0, 0);
    Open();
    engine::GameObject* character = results->m_PlayerObject.Get();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->transform()->Parent(), results->CharacterHolder->transform());
    EXPECT_FLOAT_EQ(character->transform()->LocalScale().x, 0.7f);
    EXPECT_EQ(character->Layer(), 9);
    // The board hangs under the character and not under the holder, so it takes on the character's
    // position and scale.
    ASSERT_NE(results->m_PlayerBikeObject.Get(), nullptr);
    EXPECT_EQ(results->m_PlayerBikeObject->transform()->Parent(), character->transform());
    EXPECT_EQ(results->m_PlayerBikeObject->Layer(), 9);
    results->Show();
    // The old pointer is only compared and never read, because the new show has replaced that
    // model.
    EXPECT_NE(results->m_PlayerObject.Get(), character) << "each show builds the models again";

    // An id with no model. The character is left out while the board is still built, so the board
    // must not depend on having a character as its parent.
    GameData::CharacterUsedOnRun = 999;
    results->Show();
    EXPECT_EQ(results->m_PlayerObject.Get(), nullptr) << "a character the registry lacks is skipped";
    EXPECT_NE(results->m_PlayerBikeObject.Get(), nullptr);
}

}  // namespace
}  // namespace screentest
