/*
 * Checks the missions screen reached from the front menus, together with the daily task screen it
 * trades places with. Both slide in and out, and their buttons are ignored during the slide in, so
 * the tests pair each click with a wait. Missions at their goal are cashed in when the screen
 * opens, while a paid skip fills the bar over time.
 */
#include <gtest/gtest.h>

#include "foundation/util/ZKUtility.h"
#include "menus/screens/FrontScreensFixture.h"

namespace screentest {
namespace {

class MissionsScreenTest : public FrontScreensTest {
protected:
    static Mission& Slot(int abc) { return *MissionRankPanel::SlotMission(abc); }
    float Fill() const { return missions->XPBarFill->transform()->LocalScale().x; }
};

TEST_F(MissionsScreenTest, BackWaitsForTheSlideInThenSlidesOutAndPops) {
    menus->PushMenu(missions);
    // Before any frame has run, the back button starts below its resting place and the panel
    // above, so the two slide in from opposite sides.
    EXPECT_FLOAT_EQ(At(missions->BackObject).y, missions->initialBackPosition.y - missions->YOffscreenOffset);
    EXPECT_FLOAT_EQ(At(missions->PanelObject).y, missions->initialPanelPosition.y + missions->YOffscreenOffset);
    // The early tap comes at 0.2 s and the check at 0.5 s, when the slide in has finished. An
    // accepted or remembered tap would have started moving the back button away from its resting
    // position.
    Run(0.2f);
    missions->Back->Click();
    Run(0.3f);
    EXPECT_EQ(menus->TopMenu(), missions) << "ignored while sliding in";
    EXPECT_EQ(At(missions->BackObject), missions->initialBackPosition);
    missions->Back->Click();
    Run(0.3f);
    EXPECT_EQ(menus->TopMenu(), missions) << "still sliding out";
    Run(0.15f);
    EXPECT_EQ(menus->TopMenu(), hud);
    EXPECT_FALSE(missions->IsPanelShowing());
}

TEST_F(MissionsScreenTest, TheTabsSwapTheMissionsAndTheDailyTaskScreens) {
    menus->PushMenu(missions);
    Run(0.5f);
    missions->DailyTask->Click();
    Run(0.5f);
    EXPECT_EQ(menus->TopMenu(), daily);
    EXPECT_EQ(menus->StackSize(), 2u) << "the missions screen was popped, not buried";
    EXPECT_FALSE(missions->IsPanelShowing());
    daily->MissionsButton->Click();
    Run(0.2f);
    EXPECT_EQ(menus->TopMenu(), daily) << "ignored while sliding in";
    Run(0.3f);
    daily->MissionsButton->Click();
    Run(0.5f);
    EXPECT_EQ(menus->TopMenu(), missions);
    EXPECT_EQ(menus->StackSize(), 2u);
}

TEST_F(MissionsScreenTest, TheBackKeyWaitsWhileTheConsentFormIsOnScreen) {
    // Each pass ends back on the HUD, so the second screen starts from the same stack as the
    // first. The casts give the list a single element type.
    for (IMenu* screen : {static_cast<IMenu*>(missions), static_cast<IMenu*>(daily)}) {
        menus->PushMenu(screen);
        Run(0.5f);
        ZKConsentForm::showing = true;
        screen->OnBackButtonPressed();
        Run(0.5f);
        EXPECT_EQ(menus->TopMenu(), screen);
        ZKConsentForm::showing = false;
        screen->OnBackButtonPressed();
        Run(0.5f);
        EXPECT_EQ(menus->TopMenu(), hud);
    }
}

TEST_F(MissionsScreenTest, OpeningWithAMissionAtItsGoalCashesItInAtOnce) {
    Mission& a = Slot(0);
    a.SetProgress(static_cast<float>(a.Goal()));
    menus->PushMenu(missions);
    EXPECT_NE(&Slot(0), &a) << "the slot holds its next mission";
    EXPECT_EQ(Mission::StarsInRank, 1);
    // The first star of three: the text reads 1/3 and the bar 1/3 * 9 = 3.
    EXPECT_EQ(Text(missions->ProgressToNext), "1/3");
    EXPECT_FLOAT_EQ(Fill(), 3.0f) << "set at once, without a bar animation";
    EXPECT_FALSE(missions->runningBarRoutine);
    EXPECT_TRUE(missions->MissionTabs[0].IsAnimating) << "the row scrolls to the new mission";
}

TEST_F(MissionsScreenTest, APaidSkipShowsTheWalletAtOnceAndTheRankUpPulsesTheCoinTotal) {
    PlayerData::SetCoins(1000000);
    GameData::SetCoinsToSpend(1000000);
    Mission::StarsInRank = 2;
    menus->PushMenu(missions);
    Run(0.5f);
    Mission& mission = Slot(0);
    // One earlier completion makes the skip cost 5000, leaving 995,000. Its stars on top of the 2
    // already held pass the 3 the first rank needs, so a rank-up follows.
    mission.SetTimesCompleted(1);
    missions->SkipMissionAfterPopup(mission, 0);
    EXPECT_EQ(Text(missions->CoinAmount), ZKUtility::NumberWithCommas(1000000 - 5000));
    Run(0.55f + 0.2f);
    EXPECT_GT(missions->CoinAmount->transform()->LocalScale().x, 1.0f) << "the coin total pulses with the rank-up";
    Run(2.0f);
    EXPECT_EQ(Text(missions->CurrentLevel), "2");
    EXPECT_FALSE(missions->runningBarRoutine);
}

}  // namespace
}  // namespace screentest
