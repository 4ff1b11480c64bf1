/*
 * Checks the daily task screen against the state of the daily word and the streak. The tests set
 * the word manager's fields directly, show the screen, then read its labels and active objects.
 * Some go through the menu stack with Open and others call Show and Hide, which is enough to
 * redraw. Time comes from a fake clock wherever the countdown or a change of day matters.
 */
#include <gtest/gtest.h>

#include "menus/screens/FrontScreensFixture.h"

namespace screentest {
namespace {

class DailyTaskScreenTest : public FrontScreensTest {
protected:
    void Open() {
        menus->PushMenu(daily);
        Run(0.5f);
    }
};

// currentDay is the number of finished days and also the index of the prize on offer: 2 ticks days
// 0 and 1 and offers the third prize, 1000. At 5 the index stays on the last prize, so 4 and 5
// both offer the gems.
struct StreakCase {
    int currentDay;
    int ticked;
    const char* prize;
    bool gem;
};

TEST_F(DailyTaskScreenTest, TheStreakTicksItsDaysAndOffersTheNextDaysPrize) {
    ASSERT_EQ(daily->TaskPanels.size(), 5u);
    const char* prizes[] = {"200 COINS", "500 COINS", "1000 COINS", "1500 COINS", "5 GEMS"};
    for (StreakCase c : {StreakCase{0, 0, "WIN 200", false}, StreakCase{2, 2, "WIN 1000", false},
                         StreakCase{4, 4, "WIN 5", true}, StreakCase{5, 5, "WIN 5", true}}) {
        words->CurrentDay = c.currentDay;
        daily->Show();
        for (int day = 0; day < 5; ++day) {
            EXPECT_EQ(Text(daily->TaskPanels[day].Prize), prizes[day]);
            EXPECT_EQ(Active(daily->TaskPanels[day].CompleteTick), day < c.ticked) << "day " << day << " of " << c.currentDay;
        }
        EXPECT_EQ(Text(daily->Prize), c.prize);
        EXPECT_EQ(Active(daily->PrizeGem), c.gem) << c.currentDay;
        EXPECT_EQ(Active(daily->PrizeCoin), !c.gem) << c.currentDay;
        daily->Hide();
    }
}

TEST_F(DailyTaskScreenTest, ADoneWordShowsTheDayCompleteGroupInsteadOfTheWord) {
    for (bool spawning : {true, false}) {
        DailyTaskManager::SpawningLetters = spawning;
        daily->Show();
        EXPECT_EQ(Active(daily->WODHolder), spawning);
        EXPECT_EQ(Active(daily->DayCompleteHolder), !spawning);
        daily->Hide();
    }
    // The flag is static, so it is put back for the tests that follow.
    DailyTaskManager::SpawningLetters = true;
}

TEST_F(DailyTaskScreenTest, TheCollectedLettersLieOverTheWholeWordFromTheSameLeftEdge) {
    words->m_CurrentWord = "garden";
    words->m_WordLetterIndex = 3;
    Open();
    EXPECT_EQ(Text(daily->WODOutline), "GARDEN");
    EXPECT_EQ(Text(daily->WOD), "GAR");
    // The outline starts half its width left of centre, and the shorter GAR takes the same
    // position, so its letters cover the first three of GARDEN.
    EXPECT_FLOAT_EQ(daily->WODOutline->transform()->LocalPosition().x, -daily->WODOutline->EstimateBounds("GARDEN").x / 2.0f);
    EXPECT_EQ(daily->WOD->transform()->LocalPosition(), daily->WODOutline->transform()->LocalPosition());
}

TEST_F(DailyTaskScreenTest, TheCountdownToMidnightChangesOncePerSecond) {
    engine::Clock::SetFake(engine::Clock::FromLocal(2026, 6, 1, 23, 59, 58));
    Open();
    EXPECT_EQ(Text(daily->TimeRemainingLabel), "00:00:02");
    // A marker text: it survives only while the screen leaves the label alone.
    daily->TimeRemainingLabel->SetText("unchanged");
    Frames(5);
    EXPECT_EQ(Text(daily->TimeRemainingLabel), "unchanged") << "not rewritten within the same second";
    engine::Clock::AdvanceFake(std::chrono::seconds(1));
    Frames(1);
    EXPECT_EQ(Text(daily->TimeRemainingLabel), "00:00:01");
}

TEST_F(DailyTaskScreenTest, ShowingOnANewDayTakesTheNewWordBeforeDrawing) {
    engine::Clock::SetFake(engine::Clock::FromLocal(2026, 6, 1, 12, 0, 0));
    // The last check is placed on the fake today, so moving the clock 24 hours makes the next
    // showing fall on a new day.
    words->TimeOfLastCheck = engine::Clock::Now();
    words->m_WordLetterIndex = 3;
    engine::Clock::AdvanceFake(std::chrono::hours(24));
    daily->Show();
    EXPECT_EQ(words->GetNumLettersCollected(), 0);
    EXPECT_EQ(Text(daily->WOD), "");
    EXPECT_FALSE(Text(daily->WODOutline).empty());
}

TEST_F(DailyTaskScreenTest, ShowingClearsTheMainMenusNewTaskTag) {
    PlayerData::SetShowingNewDailyMissionTag(true);
    Open();
    EXPECT_FALSE(PlayerData::ShowingNewDailyMissionTag());
}

}  // namespace
}  // namespace screentest
