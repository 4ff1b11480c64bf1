/*
 * Drives the pause screen over a running game: holding and resuming the run, the daily prize and
 * its clock, the mission rows with their paid skip, and the ways out. Paused opens the screen and
 * waits for its slide; the tests then press buttons and step time, because leaving also takes a
 * slide before the stack changes. Skipping a mission and going home pass through a message box
 * first, so those tests answer it before looking at the result. Much of the state checked is
 * static, shared through GameData, PlayerData and Mission.
 */
#include <gtest/gtest.h>

#include "engine/clock/Clock.h"
#include "engine/core/Application.h"
#include "foundation/state/GameConstants.h"
#include "foundation/util/ZKUtility.h"
#include "menus/screens/ScreenFixture.h"
#include "progression/DailyTaskManager.h"

namespace screentest {
namespace {

std::string Text(const engine::Ref<engine::UIText>& text) { return text ? text->Text() : "<none>"; }
// Reads the object's own flag and not that of its parents; a missing object counts as inactive.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

// A live cell that notes whether its obstacle sounds are held.
class ListeningCell : public stCell {
public:
    ListeningCell() : stCell(glm::vec3(0.0f), enCellDir::North, enCellType::Run, nullptr) {}
    // Records the last request and does nothing else, so a test can read whether the sounds are
    // held at that moment.
    void Pause(bool paused) override { soundsHeld = paused; }
    bool soundsHeld = false;
};

class PauseTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        auto cell = std::make_unique<ListeningCell>();
        // The track's cell list takes ownership on the next line; this plain pointer is valid for
        // as long as the cell stays in that list.
        listening = cell.get();
        korrin->m_cells.push_back(std::move(cell));
    }
    void TearDown() override {
        // The fake time is global and would otherwise carry over into whichever test runs next.
        engine::Clock::ClearFake();
        ScreensTest::TearDown();
    }
    // The pause screen has slid in.
    void Paused() {
        menus->DisplayPauseMenu();
        Run(0.6f);
    }
    // Looks the slot up anew on each call. After a skip it returns a different mission, so a test
    // that needs the old one keeps its reference from before.
    Mission& SlotA() { return *Mission::OneStarMissions()[static_cast<std::size_t>(Mission::CurrentMissionA)]; }

    ListeningCell* listening = nullptr;
};

TEST_F(PauseTest, PausingHoldsTheRunAndTheObstacleSoundsAndResumingCountsBackIn) {
    // In total 6.3 seconds pass below, more than the five of the magnet. Time that leaked through
    // the pause or the countdown would show up as a shorter remainder.
    GameData::MagnetTimeRemaining = 5.0f;
    Paused();
    ASSERT_EQ(menus->TopMenu(), pause);
    EXPECT_EQ(GameData::GameState, GameState::Pause);
    EXPECT_TRUE(listening->soundsHeld);
    Run(3.0f);
    pause->ResumeButton->Click();
    pause->ResumeButton->Click();
    Run(0.6f);
    EXPECT_EQ(menus->TopMenu(), hud);
    EXPECT_EQ(menus->StackSize(), 1u) << "two presses: one slide-out, one pop";
    EXPECT_EQ(GameData::GameState, GameState::Resuming);
    Run(2.1f);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_FALSE(listening->soundsHeld);
    EXPECT_FALSE(engine::Application::QuitRequested());
    EXPECT_NEAR(GameData::MagnetTimeRemaining, 5.0f, 0.05f) << "the pause and the countdown took nothing off";
}

TEST_F(PauseTest, TheBackKeyResumes) {
    Paused();
    pause->OnBackButtonPressed();
    Run(0.6f);
    EXPECT_EQ(menus->TopMenu(), hud);
    EXPECT_EQ(GameData::GameState, GameState::Resuming);
}

TEST_F(PauseTest, AFinishedVideoResumesThePause) {
    Paused();
    // The same mark that a watched video leaves behind; the open pause screen notices it on its
    // own and starts the resume without a click.
    GameData::WatchingVid = true;
    Run(0.7f);
    EXPECT_EQ(menus->TopMenu(), hud);
    EXPECT_EQ(GameData::GameState, GameState::Resuming);
}

struct PrizeCase {
    int day;
    const char* text;
    bool gem;
};

TEST_F(PauseTest, TodaysPrizeShowsItsAmountWithTheCoinOrTheGem) {
    auto* words = engine::GameObject::Create("DailyTask")->AddComponent<DailyTaskManager>();
    // Day 1 pays coins and day 4 pays gems, so exactly one of the two icons must be active each
    // time, and the second pass must undo the first.
    for (PrizeCase c : {PrizeCase{1, "WIN 500", false}, PrizeCase{4, "WIN 5", true}}) {
        words->CurrentDay = c.day;
        // The prize is filled in when the screen is shown, which is why each case hides it again
        // before the day changes.
        pause->Show();
        EXPECT_EQ(Text(pause->PrizeText), c.text);
        EXPECT_EQ(Active(pause->PrizeGem), c.gem) << c.text;
        EXPECT_EQ(Active(pause->PrizeCoin), !c.gem) << c.text;
        pause->Hide();
    }
}

TEST_F(PauseTest, TheTimeLeftTodayReadsHoursMinutesAndSecondsInTwoDigits) {
    // Midnight is 9 hours, 5 minutes and 3 seconds away from 14:54:57, which gives every field a
    // single digit to pad. The fake clock stands still while frames run, so the slide-in takes
    // nothing off.
    engine::Clock::SetFake(engine::Clock::FromLocal(2026, 3, 10, 14, 54, 57));
    Paused();
    EXPECT_EQ(Text(pause->TimeRemaining), "09:05:03");
    engine::Clock::AdvanceFake(std::chrono::seconds(1));
    Frames(1);
    EXPECT_EQ(Text(pause->TimeRemaining), "09:05:02");
}

TEST_F(PauseTest, BeforeTheTutorialIsDoneOnlyResumeLeaves) {
    // Set before the pause opens, as the buttons are expected to be hidden once it is in view.
    PlayerData::SetCompletedTutorial(false);
    Paused();
    EXPECT_FALSE(Active(pause->HomeObject));
    EXPECT_FALSE(Active(pause->ShopObject));
    EXPECT_FALSE(Active(pause->SettingsObject));
    EXPECT_TRUE(Active(pause->ResumeObject));
    pause->ResumeButton->Click();
    Run(0.6f);
    EXPECT_EQ(menus->TopMenu(), hud);
}

TEST_F(PauseTest, TheMissionRowsShowTheThreeActiveMissions) {
    Paused();
    ASSERT_EQ(pause->MissionTabs.size(), 3u);
    const Mission& a = SlotA();
    // Compares addresses: the row refers to the mission in the slot itself and does not hold a
    // copy.
    EXPECT_EQ(pause->MissionTabs[0].currentMission, &a);
    EXPECT_EQ(Text(pause->MissionTabs[0].Skip), "SKIP");
    EXPECT_EQ(Text(pause->MissionTabs[0].Progress), "0 / " + ZKUtility::NumberWithCommas(a.Goal()));
}

TEST_F(PauseTest, ASkipCostsItsStarsInCoinsAndIsRefusedOnePriceShort) {
    Paused();
    Mission& mission = SlotA();
    const int price = mission.Stars() * GameConstants::PricePerMissionStar;
    // The saved coins and the coins to spend are separate values, and a purchase lowers both, so
    // they are set to the same amount.
    PlayerData::SetCoins(price - 1);
    GameData::SetCoinsToSpend(price - 1);
    pause->MissionTabs[0].SkipMissionButton->Click();
    Frames(1);
    ASSERT_TRUE(ZKMsgBox::IsShowingDialog());
    EXPECT_EQ(box->CurrentMessage()->Message,
              "Are you sure you want to skip this mission for " + std::to_string(price) + " Coins?");
    // The question is asked even when the coins are short; the refusal comes with the Yes, and
    // leaves progress and balance as they were.
    box->ButtonYes_OnClick();
    EXPECT_LT(mission.Progress(), static_cast<float>(mission.Goal()));
    EXPECT_EQ(PlayerData::Coins(), price - 1);

    // The exact price has to be enough, and leaves zero in both balances.
    PlayerData::SetCoins(price);
    GameData::SetCoinsToSpend(price);
    pause->MissionTabs[0].SkipMissionButton->Click();
    Frames(1);
    box->ButtonYes_OnClick();
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(GameData::CoinsToSpend(), 0);
    EXPECT_FALSE(Mission::CompletedAMission) << "a bought skip brings no missions screen at the run's end";
    EXPECT_TRUE(pause->MissionTabs[0].IsAnimating) << "the row plays its completion";
    EXPECT_NE(&SlotA(), &mission) << "the slot holds the next mission";
}

TEST_F(PauseTest, ASkipKeepsTheMissionsScreenOfAMissionCompletedInTheRun) {
    Paused();
    // Stands for a mission finished by playing. The bought skip must leave the mark alone, neither
    // setting it, as the test above shows, nor clearing it here.
    Mission::CompletedAMission = true;
    PlayerData::SetCoins(100000);
    GameData::SetCoinsToSpend(100000);
    pause->FinishMissionAOnClick();
    Frames(1);
    box->ButtonYes_OnClick();
    EXPECT_TRUE(Mission::CompletedAMission);
}

TEST_F(PauseTest, GoingHomeEndsTheRunWithoutTheResultsAndShowsTheMainMenu) {
    auto* mainMenu = engine::GameObject::Create("Main")->AddComponent<IMenu>();
    mainMenu->Panel = engine::GameObject::Create("MainPanel", mainMenu->transform());
    menus->m_MenuMain2 = mainMenu;
    // Goes to the bottom of the stack, under the HUD, so that going home has a screen to come down
    // to.
    menus->MenuStack.insert(menus->MenuStack.begin(), engine::Ref<IMenu>(mainMenu));
    Paused();
    pause->HomeButton->Click();
    Frames(1);
    ASSERT_TRUE(ZKMsgBox::IsShowingDialog());
    EXPECT_EQ(box->CurrentMessage()->Title, "MAIN MENU");
    box->ButtonYes_OnClick();
    Run(0.6f);
    EXPECT_EQ(menus->TopMenu(), mainMenu);
    EXPECT_TRUE(mainMenu->IsPanelShowing());
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_EQ(Mission::ReportCount(MissionType::PlayGame), 0) << "no end-of-run count, no results";
    EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(PauseTest, GoingHomeFromARunStartedWithoutAMainMenuDoesNotQuit) {
    Paused();
    pause->MainMenuButtonOnClick();
    Frames(1);
    box->ButtonYes_OnClick();
    Run(0.6f);
    EXPECT_FALSE(engine::Application::QuitRequested());
    // No main menu lies under the HUD here, so going home empties the stack. That must not be
    // taken for leaving the application.
    EXPECT_EQ(menus->StackSize(), 0u);
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
}

TEST_F(PauseTest, AnExitTheSceneHasNoScreenForLeavesThePlayerOnThePause) {
    Paused();
    pause->SettingsButton->Click();
    // Twice the time other tests give a slide. The screen must end up at rest, since a leftover
    // animating state would swallow the Resume click below.
    Run(1.2f);
    EXPECT_EQ(menus->TopMenu(), pause);
    EXPECT_FALSE(pause->IsAnimating());
    pause->ResumeButton->Click();
    Run(0.6f);
    EXPECT_EQ(menus->TopMenu(), hud);
}

}  // namespace
}  // namespace screentest
