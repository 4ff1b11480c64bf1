/*
 * Checks the missions-complete screen that follows a run: its rank bar and texts, paid skips, the
 * cashing in of finished missions and the way onward. Changes to the rank reach the bar through a
 * routine that plays over time, and further ones queue behind it, so tests make a change and then
 * read the bar after chosen waits. Rank, stars and the three mission slots are static Mission
 * state, which the tests set directly before they act.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "foundation/state/GameConstants.h"
#include "menus/MissionBadges.h"
#include "menus/screens/MenuMissionsComplete.h"
#include "menus/screens/ScreenFixture.h"

namespace screentest {
namespace {

// Screen references can be empty; returning a marker makes the comparison fail with a readable
// value instead of dereferencing nothing.
std::string Text(const engine::Ref<engine::UIText>& text) { return text ? text->Text() : "<none>"; }

// The shipped missions-complete screen over a run that has just ended.
class MissionsCompleteTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        templates.push_back(engine::Resources::LoadTemplate("Menus/MissionBadges"));
        engine::Instantiate(templates.back().get(), root->transform());
        complete = Screen<MenuMissionsComplete>("Menus/MenuMissionsComplete");
        menus->m_MissionComplete = complete;
        Frames(1);
        GameData::GameState = GameState::Death;
        Mission::CurrentMissionA = 0;
        Mission::CurrentMissionB = 1;
        Mission::CurrentMissionC = 2;
        // One test searches the recent log for a line, so the capacity is raised to keep that line
        // from being pushed out, and older entries are cleared. TearDown sets it to 1000.
        engine::Log::SetCapacity(100000);
        engine::Log::ClearRecent();
    }
    void TearDown() override {
        engine::Log::SetCapacity(1000);
        ScreensTest::TearDown();
    }
    // Returns the mission that holds the slot at the moment of the call. Tests keep an earlier
    // reference and compare addresses to see that the slot has moved on.
    static Mission& Slot(int abc) { return *MissionRankPanel::SlotMission(abc); }
    // The bar is drawn by horizontal scale, where 9 is full: two stars of three give 2/3 * 9 = 6.
    float Fill() const { return complete->XPBarFill->transform()->LocalScale().x; }
    void Rich() {
        // The saved balance and the run-state balance are separate values, so both are set to the
        // same amount.
        PlayerData::SetCoins(1000000);
        GameData::SetCoinsToSpend(1000000);
    }

    MenuMissionsComplete* complete = nullptr;
};

TEST_F(MissionsCompleteTest, TheBarIsSetFromTheRankStateWithoutAnimation) {
    Mission::StarsInRank = 2;
    complete->SetBarExternal();
    EXPECT_FLOAT_EQ(Fill(), 2.0f / 3.0f * 9.0f);
    EXPECT_EQ(Text(complete->ProgressToNext), "2/3");
    EXPECT_EQ(Text(complete->CurrentLevel), "1");
    EXPECT_EQ(Text(complete->NextLevel), "2");
    EXPECT_EQ(Text(complete->NextRankCoinAmount), "200");
    ASSERT_TRUE(complete->leftBadge);
    EXPECT_EQ(complete->leftBadge->transform()->Parent(), complete->LeftBadgeParent->transform());
}

TEST_F(MissionsCompleteTest, TheNextMultiplierNamesOnlyWhatTheRankGives) {
    struct Case {
        int rank;
        int multiplier;
        const char* current;
        const char* next;
    };
    // Rank 36 on pays a mystery box, so the multiplier stays.
    for (const Case& c : {Case{3, 3, "x4 multiplier", "x5 multiplier"}, Case{40, 35, "x36 multiplier", "x36 multiplier"}}) {
        // Rank and multiplier count from zero and are shown one higher: multiplier 3 reads x4, and
        // the next rank raises it to x5. At rank 40 the value 35 reads x36 on both sides.
        Mission::CurrentRank = c.rank;
        Mission::CurrentMultiplier = c.multiplier;
        complete->SetMultiplierText(c.rank);
        EXPECT_EQ(Text(complete->CurrentMultiplier), c.current);
        EXPECT_EQ(Text(complete->NextMultiplier), c.next);
        EXPECT_EQ(Text(complete->NextMultiplier), Text(complete->NextMultiplierStar) + " multiplier");
    }
    // The last rank: it shows as 99, and the label for the next one is empty.
    Mission::CurrentRank = 98;
    complete->SetMultiplierText(98);
    EXPECT_EQ(Text(complete->CurrentLevel), "99");
    EXPECT_EQ(Text(complete->NextLevel), "");
}

TEST_F(MissionsCompleteTest, ASkipOfferNamesItsPriceAndPaysOnlyWhenTheAnswerFindsTheCoins) {
    Mission& mission = Slot(1);
    mission.SetTimesCompleted(1);
    ASSERT_EQ(mission.Stars(), 2);
    // One coin short of the 5000 price. The question still appears, so the offer itself does not
    // depend on the balance.
    PlayerData::SetCoins(4999);
    GameData::SetCoinsToSpend(4999);
    complete->FinishMissionBOnClick();
    Frames(1);
    ASSERT_TRUE(ZKMsgBox::IsShowingDialog());
    EXPECT_EQ(box->CurrentMessage()->Message, "Are you sure you want to skip this mission for 5000 Coins?");
    // A video pays in while the question is up: the balance is read when the answer comes.
    PlayerData::SetCoins(5000);
    GameData::SetCoinsToSpend(5000);
    box->ButtonYes_OnClick();
    EXPECT_EQ(GameData::CoinsToSpend(), 0);
    EXPECT_NE(&Slot(1), &mission);
    EXPECT_TRUE(complete->runningBarRoutine);
}

TEST_F(MissionsCompleteTest, AStarsCarryFillsTheBarStepsTheRankAndFillsTheNextFromEmpty) {
    Rich();
    Mission::StarsInRank = 2;
    complete->SetBarExternal();
    Mission& mission = Slot(0);
    mission.SetTimesCompleted(1);
    ASSERT_EQ(mission.Stars(), 2);
    // The mission is worth 2 stars and the rank already has 2 of 3, which makes 4: one fills the
    // bar, the rank goes up, and one is left for the new rank. The following waits look at 0.55 s,
    // 0.9 s and 1.9 s.
    complete->SkipMissionAfterPopup(mission, 0);
    Run(0.55f);
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "full, then emptied for the rank-up";
    EXPECT_EQ(Text(complete->CurrentLevel), "1");
    Run(0.35f);
    EXPECT_EQ(Text(complete->CurrentLevel), "2") << "the rank steps half-way through the pulse";
    Run(1.0f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f / static_cast<float>(Mission::Ranks()[1].StarsInLevel) * 9.0f) << "one star carried";
    EXPECT_FALSE(complete->runningBarRoutine);
}

TEST_F(MissionsCompleteTest, ASecondSkipWaitsBehindTheFirst) {
    Rich();
    complete->SkipMissionAfterPopup(Slot(0), 0);
    complete->SkipMissionAfterPopup(Slot(1), 1);
    // The first bar is already running and is not counted; only the one waiting behind it is.
    EXPECT_EQ(complete->QueuedBarRoutines(), 1u);
    EXPECT_TRUE(engine::Log::Contains("SIZE 1"));
    Run(3.0f);
    EXPECT_EQ(complete->QueuedBarRoutines(), 0u);
    EXPECT_FALSE(complete->runningBarRoutine);
}

TEST_F(MissionsCompleteTest, PauseHoldsTheBarAndARunStartingStopsIt) {
    Rich();
    complete->SkipMissionAfterPopup(Slot(0), 0);
    GameData::GameState = GameState::Pause;
    const float held = Fill();
    Run(1.0f);
    EXPECT_FLOAT_EQ(Fill(), held);
    GameData::GameState = GameState::Playing;
    // The routine ends early once the state is Playing but leaves its handle set, so the handle
    // alone does not prove that a bar is moving.
    Run(1.0f);
    EXPECT_TRUE(complete->runningBarRoutine) << "cut short; the next Show clears it";
    complete->Show();
    EXPECT_FALSE(complete->runningBarRoutine);
}

TEST_F(MissionsCompleteTest, OpeningCashesInTheCompletedSlotsInTurn) {
    complete->SetBarExternal();
    Mission& a = Slot(0);
    Mission& c = Slot(2);
    a.SetProgress(static_cast<float>(a.Goal()));
    c.SetProgress(static_cast<float>(c.Goal()));
    // Cashing in happens inside the push: the slot, the stars and the queue are checked before a
    // single frame has run. Only the bars and the rows take time.
    menus->PushMenu(complete);
    EXPECT_NE(&Slot(0), &a) << "cashed in on opening";
    EXPECT_EQ(Mission::StarsInRank, 2);
    EXPECT_EQ(complete->QueuedBarRoutines(), 1u) << "the second bar waits for the first";
    Run(0.45f);
    EXPECT_FALSE(complete->MissionTabs[0].IsAnimating);
    Run(0.1f);
    EXPECT_TRUE(complete->MissionTabs[0].IsAnimating) << "row A goes at 0.5 s";
    EXPECT_FALSE(complete->MissionTabs[2].IsAnimating);
    Run(0.3f);
    EXPECT_TRUE(complete->MissionTabs[2].IsAnimating) << "row C at 0.8 s";
    Run(2.0f);
    // One star from each of the two missions: 2 of 3, so the bar ends at 2/3 * 9 = 6. Slot B was
    // not at its goal and adds nothing.
    EXPECT_EQ(Text(complete->ProgressToNext), "2/3");
    EXPECT_FLOAT_EQ(Fill(), 6.0f);
}

TEST_F(MissionsCompleteTest, ContinueWaitsForTheSlideAndLeadsToTheHighScoreOrTheResults) {
    menus->PushMenu(complete);
    // Clicked in the same moment as the push, while the screen is still coming in. The half second
    // then completes the entrance, so the next click counts.
    complete->ContinueButton->Click();
    Run(0.5f);
    EXPECT_EQ(menus->TopMenu(), complete) << "ignored while sliding in";
    GameData::HitHighscore = true;
    complete->ContinueButton->Click();
    Run(0.5f);
    EXPECT_NE(menus->TopMenu(), complete);
    EXPECT_EQ(menus->UnshownRequest(), "DisplayMenuHighScore") << "this scene has no high-score screen";

    menus->PushMenu(complete);
    Run(0.5f);
    GameData::HitHighscore = false;
    complete->ContinueButton->Click();
    Run(0.5f);
    EXPECT_NE(menus->TopMenu(), complete);
    EXPECT_NE(menus->UnshownRequest(), "DisplayMenuHighScore");
}

}  // namespace
}  // namespace screentest
