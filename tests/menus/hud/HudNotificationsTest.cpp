/*
 * Checks two parts of the HUD that run by themselves as frames pass. Banners queue up and drop one
 * at a time through a timed chain of moves, which showing the HUD again cancels. The tutorial
 * panel reads the player's current cell and picks its text and hint from the cell type first and
 * the tile name after that. Times are counted in frames at 60 a second, so the frame counts have
 * to add up across a whole test.
 */
#include <gtest/gtest.h>

#include "leveldata/ZKTile.h"
#include "menus/hud/HudFixture.h"
#include "progression/DailyTaskManager.h"
#include "world/stCell.h"

namespace hudtest {
namespace {

class Banners : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        StartRun(40);
    }
    float BannerY() const { return hud->NotificationObject->transform()->LocalPosition().y; }
    float Down() const { return hud->NotificationDropDownPos.y; }
    float Up() const { return hud->OrigNotificationPos.y; }
};

TEST_F(Banners, QueuedNotificationsDropOneAtATimeFourSecondsApart) {
    // The first notification goes straight to the banner, so only the second one is left in the
    // queue.
    manager->SendNotification("Mission Complete", "Jump 10 times");
    manager->SendNotification("Daily Task Complete", "500 coin reward!");
    EXPECT_TRUE(hud->currentlyShowingNotification);
    EXPECT_EQ(hud->notificationQueue.size(), 1u);
    EXPECT_EQ(TextOf(hud->NotificationTitle), "Mission Complete");
    Frames(60);
    EXPECT_NEAR(BannerY(), Down(), 0.01f);
    // Never two banners: the second waits until the first has gone back up.
    Frames(165);  // 3.75 s
    EXPECT_EQ(TextOf(hud->NotificationTitle), "Mission Complete");
    EXPECT_NEAR(BannerY(), Up(), 0.01f);
    Frames(6);  // 3.85 s
    EXPECT_EQ(TextOf(hud->NotificationTitle), "Daily Task Complete");
    EXPECT_TRUE(hud->notificationQueue.empty());
    // Now 7.85 s in all, enough for the second banner to finish its own drop, wait and return.
    Frames(240);
    EXPECT_FALSE(hud->currentlyShowingNotification);
    EXPECT_NEAR(BannerY(), Up(), 0.01f);
}

TEST_F(Banners, ALetterShowsTheCollectedLettersOverTheWholeWord) {
    auto* words = engine::GameObject::Create("DailyTask")->AddComponent<DailyTaskManager>();
    DailyTaskManager::Manager = words;
    words->m_CurrentWord = "word";
    // Two letters are collected, so the white label shows "WO" over the black "WORD"; both are
    // upper-cased from "word".
    words->m_WordLetterIndex = 2;
    manager->SendLetterNotification();
    EXPECT_EQ(TextOf(hud->NotificationTitle), "");
    EXPECT_EQ(TextOf(hud->WordBlack), "WORD");
    EXPECT_EQ(TextOf(hud->WordWhite), "WO");
    const glm::vec3 black = hud->WordBlack->transform()->LocalPosition();
    EXPECT_EQ(hud->WordWhite->transform()->LocalPosition(), black) << "both begin at one point";
    // The labels grow to the right from their position, so starting half the word's width left of
    // zero centres it.
    EXPECT_NEAR(black.x, -hud->WordBlack->EstimateBounds("WORD").x * 0.5f, 1e-3f) << "the word stands centred";
}

TEST_F(Banners, ShowingTheHudAgainDropsWhatWaitsAndStopsTheBannerOnItsWay) {
    manager->SendNotification("One", "");
    manager->SendNotification("Two", "");
    Frames(12);  // on its way down
    hud->Show();
    EXPECT_TRUE(hud->notificationQueue.empty());
    EXPECT_FALSE(hud->currentlyShowingNotification);
    manager->SendNotification("Three", "");
    // "Three" has been running for 2.9 s and is still down. A surviving move from the first chain
    // would pull the shared banner object away from there.
    Frames(174);  // 3.1 s after "One" began: the dropped chain would be taking its banner up now
    EXPECT_EQ(TextOf(hud->NotificationTitle), "Three");
    EXPECT_NEAR(BannerY(), Down(), 0.01f) << "only the new banner moves";
}

struct LessonCase {
    const char* tile;
    const char* text;
    const char* hint;  // the one arrow or hand shown, or ""
};
// These cases have no name generator and are numbered in test names, so the printed tile name is
// what tells them apart in a failure.
void PrintTo(const LessonCase& c, std::ostream* os) { *os << c.tile; }

class TutorialPrompt : public HudTest, public ::testing::WithParamInterface<LessonCase> {
protected:
    void SetUp() override {
        HudTest::SetUp();
        StartRun(40);
        // The game data points to the cell and the cell to the tile. Both are fixture members, so
        // they stay valid for every frame a test runs, and TearDown clears the global pointer
        // before they are destroyed.
        cell.TileDefinition = &tile;
        cell.CellType = enCellType::StartTile;
        GameData::PlayerCurrentCell = &cell;
    }
    void TearDown() override {
        GameData::PlayerCurrentCell = nullptr;
        HudTest::TearDown();
    }
    // Joins the names of the visible hints with "+", so a stray second one fails the comparison
    // as, for example, "left+up".
    std::string ShownHint() const {
        const std::pair<const char*, engine::Ref<engine::GameObject> MenuPlay::*> hints[] = {
            {"left", &MenuPlay::TutorialLeftArrow}, {"right", &MenuPlay::TutorialRightArrow},
            {"up", &MenuPlay::TutorialUpArrow},     {"down", &MenuPlay::TutorialDownArrow},
            {"tap", &MenuPlay::FingerTap}};
        std::string shown;
        for (const auto& [name, member] : hints) {
            if (Shown((hud->*member).Get())) shown += shown.empty() ? name : std::string("+") + name;
        }
        return shown;
    }
    ZKTile tile;
    stCell cell;
};

TEST_P(TutorialPrompt, TheTileNamesEndingChoosesTheTextAndArrow) {
    tile.Name = GetParam().tile;
    // The panel takes the tile name from the current cell during a frame, so the name has to be
    // set before this one.
    Frames(1);
    EXPECT_TRUE(Shown(hud->tutorial.Get()));
    EXPECT_EQ(TextOf(hud->tutorialText), GetParam().text);
    EXPECT_EQ(ShownHint(), GetParam().hint);
}

// The whole ending counts: "Jumping" teaches the jump and "Jumping 2" the grind, while "Swipe Left
// 2" repeats its lesson. "Tutorial Grind" has no text or hint, yet the panel itself must still be
// shown.
INSTANTIATE_TEST_SUITE_P(Cases, TutorialPrompt,
                         ::testing::Values(LessonCase{"Tutorial Introduction", "Bike Time!", ""},
                                           LessonCase{"Tutorial Swipe Left", "Swipe Left!", "left"},
                                           LessonCase{"Tutorial Swipe Right", "Swipe Right!", "right"},
                                           LessonCase{"Tutorial Jumping", "Swipe Up To Jump!", "up"},
                                           LessonCase{"Tutorial Jumping 2", "Swipe Up To Grind!", "up"},
                                           LessonCase{"Tutorial Swipe Left 2", "Swipe Left!", "left"},
                                           LessonCase{"Tutorial Sliding 2", "Swipe Down To Slide!", "down"},
                                           LessonCase{"Tutorial Coins", "Collect Coins!", ""},
                                           LessonCase{"Tutorial DoubleTap", "Double Tap For A Hoverboard!", "tap"},
                                           LessonCase{"Tutorial Grind", "", ""},
                                           LessonCase{"Tutorial FreeMove", "Great Job!", ""}));

// A separate suite, because googletest does not let TEST_F and TEST_P share one. Its tests have no
// parameter and must not call GetParam().
class TutorialPanel : public TutorialPrompt {};

TEST_F(TutorialPanel, StaysAwayFromTilesOutsideTheTutorial) {
    tile.Name = "City Straight 3";
    Frames(1);
    EXPECT_FALSE(Shown(hud->tutorial.Get()));
    // A cell without a tile definition has no name to read and must hide the panel just as an
    // ordinary tile does.
    cell.TileDefinition = nullptr;
    Frames(1);
    EXPECT_FALSE(Shown(hud->tutorial.Get()));
}

TEST_F(TutorialPanel, TheLastTilePraisesForTwoSecondsOnlyOnce) {
    tile.Name = "Tutorial Swipe Left";
    cell.CellType = enCellType::TutorialEnd;
    // One second in, the cell type outranks the tile name. After 65 more frames, at 2.08 s, the
    // two seconds of praise are over.
    Frames(60);
    EXPECT_EQ(TextOf(hud->tutorialText), "Great Job!");
    EXPECT_EQ(ShownHint(), "");
    Frames(65);
    EXPECT_EQ(TextOf(hud->tutorialText), "Swipe Left!") << "the name decides once the praise is spent";
    // Leaving the end tile for a frame and coming back must not restart the praise time.
    cell.CellType = enCellType::StartTile;
    Frames(1);
    cell.CellType = enCellType::TutorialEnd;
    Frames(1);
    EXPECT_EQ(TextOf(hud->tutorialText), "Swipe Left!") << "never renewed";
}

}  // namespace
}  // namespace hudtest
