/*
 * Checks how a run ends: what is added to the saved totals, which menu state follows and how the
 * next run starts. SetUp opens a store in a temporary folder, fills it with known totals and
 * starts a run on top of them. Tests set the run's results by hand, end it through SendToDeathMenu
 * or KillPlayer, and often call Relaunch, which drops the cached values so that the expectations
 * read what really reached the store.
 */
#include <limits>

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/CharacterData.h"
#include "foundation/persistence/HoverboardData.h"
#include "menus/MenuMain.h"
#include "menus/screens/MenuMain2.h"
#include "runner/GamePlayerFixture.h"
#include "support/TempFolder.h"

namespace playertest {
namespace {

// A run on a saved store in a file of its own, with saved totals from earlier runs.
class EndTest : public PlayerTest {
protected:
    // The store is opened and the caches are dropped before the totals are set, so values from an
    // earlier test cannot leak in and the starting figures go into this file. All of it is done
    // before the scene and the run exist.
    void SetUp() override {
        PlayerTest::SetUp();
        engine::Input::Init();
        ASSERT_TRUE(engine::Prefs::Open(StoreFile()));
        PlayerData::ResetCaches();
        PlayerData::SetCoins(100);
        PlayerData::SetTotalCoins(1000);
        PlayerData::SetMostCoins(5);
        PlayerData::SetFurthestDistance(50);
        PlayerData::SetTotalDistance(500);
        PlayerData::SetBestScore(10.0f);
        PlayerData::SaveAll();
        BuildScene();
        Ground();
        Track({enCellType::Run, enCellType::Run});
        StartRun();
        PlaceAt(0.5f);
        Frames(2);
    }
    void TearDown() override {
        engine::Input::Shutdown();
        // The store is closed here because the folder holding its file is a member and goes away
        // later, when the fixture object is destroyed.
        engine::Prefs::Close();
        PlayerTest::TearDown();
    }
    // The main menu, as the scene would hold it, for its Play button.
    MenuMain2* MainMenu() {
        // The menu is made on first use and kept, so a test without this call has no Play button
        // at all, and repeated calls return the same menu.
        if (!hub) {
            hub = engine::GameObject::Create("Main Menu")->AddComponent<MenuMain2>();
            menus->m_MenuMain2 = hub;
        }
        return hub;
    }
    std::filesystem::path StoreFile() const { return folder.Path() / "prefs.sqlite"; }
    // What a fresh launch would read.
    void Relaunch() {
        // Anything set but not flushed is lost at this point, which is what makes the checks after
        // it a proof of saving. The live scene and GameData are left as they are.
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(StoreFile()));
        PlayerData::ResetCaches();
    }
    void RunTotals(int coinsTaken, int distance, float score) {
        GameData::CoinsCollectedOnRun = coinsTaken;
        GameData::DistanceThisRun = distance;
        GameData::ScoreThisRun = score;
    }

    testsupport::TempFolder folder{"vellora-player"};
    MenuMain2* hub = nullptr;
};

TEST_F(EndTest, TheRunsTotalsAreSavedAndFlushed) {
    RunTotals(20, 300, 1234.0f);
    const int runs = GameData::SavedNumberOfRuns;

    player->SendToDeathMenu();
    Relaunch();

    // Coins go from 100 to 120 and the lifetime total from 1000 to 1020, while distance grows from
    // 500 to 800. The bests are replaced, not added to: 20 beats 5 coins and 300 beats 50.
    EXPECT_EQ(PlayerData::Coins(), 120);
    EXPECT_EQ(PlayerData::TotalCoins(), 1020);
    EXPECT_EQ(PlayerData::MostCoins(), 20);
    EXPECT_EQ(PlayerData::FurthestDistance(), 300);
    EXPECT_EQ(PlayerData::TotalDistance(), 800);
    EXPECT_FLOAT_EQ(PlayerData::BestScore(), 1234.0f);
    EXPECT_EQ(PlayerData::SavedNumberOfRuns(), runs + 1);
    EXPECT_TRUE(GameData::HitHighscore);
    EXPECT_EQ(GameData::BestScore, 1234);
    EXPECT_EQ(GameData::CoinsToSpend(), 120);
    EXPECT_EQ(Mission::ReportCount(MissionType::PlayGame), 1);
}

// Totals kept for years stop at the top of their range instead of turning negative.
TEST_F(EndTest, TotalsAtTheTopOfTheRangeStayThere) {
    // Every total starts at the largest int, so adding 20 coins, 300 units or one more run would
    // overflow a plain sum. Each has to stay at the top, in the store and in the coins to spend.
    constexpr int kTop = std::numeric_limits<int>::max();
    PlayerData::SetCoins(kTop);
    PlayerData::SetTotalCoins(kTop);
    PlayerData::SetTotalDistance(kTop);
    GameData::SavedNumberOfRuns = kTop;
    RunTotals(20, 300, 1234.0f);

    player->SendToDeathMenu();
    Relaunch();

    EXPECT_EQ(PlayerData::Coins(), kTop);
    EXPECT_EQ(PlayerData::TotalCoins(), kTop);
    EXPECT_EQ(PlayerData::TotalDistance(), kTop);
    EXPECT_EQ(PlayerData::SavedNumberOfRuns(), kTop);
    EXPECT_EQ(GameData::CoinsToSpend(), kTop);
}

TEST_F(EndTest, AWeakerRunKeepsTheBests) {
    PlayerData::SetMostCoins(50);
    PlayerData::SetFurthestDistance(900);
    PlayerData::SetBestScore(5000.0f);
    RunTotals(20, 300, 1234.0f);
    player->SendToDeathMenu();
    Relaunch();
    EXPECT_EQ(PlayerData::MostCoins(), 50);
    EXPECT_EQ(PlayerData::FurthestDistance(), 900);
    EXPECT_FLOAT_EQ(PlayerData::BestScore(), 5000.0f);
    EXPECT_FALSE(GameData::HitHighscore);
    // The bests stay, but the coins of a weaker run are still paid out: 100 + 20.
    EXPECT_EQ(PlayerData::Coins(), 120);
}

TEST_F(EndTest, WithoutEndScreensTheGameGoesBackToTheMenuStateAndPlaysAgainFromThePlayButton) {
    RunTotals(3, 40, 50.0f);
    player->SendToDeathMenu();
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Dead);
    // Ending the run removes the runner's object, so the next run has to create a new one, and the
    // 3 coins of this run must be back at 0.
    EXPECT_EQ(player->PlayerObject(), nullptr);

    MainMenu()->TapToPlayOnClick();
    Frames(2);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
    EXPECT_NE(player->PlayerObject(), nullptr);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
}

TEST_F(EndTest, WithoutEndScreensTheMainMenuTheRunStartedFromComesBack) {
    auto screen = [](const char* name) {
        auto* menu = engine::GameObject::Create(name)->AddComponent<IMenu>();
        menu->Panel = engine::GameObject::Create(std::string(name) + " Panel", menu->transform());
        return menu;
    };
    // This local hub is a plain screen and hides the fixture's member of the same name.
    IMenu* hub = screen("Hub");
    IMenu* hud = screen("Hud");
    menus->m_MenuMain2 = hub;
    menus->shownMainMenu = true;
    // The hub is put at the bottom of the stack and the HUD pushed over it, which hides the hub's
    // panel. The end of the run must take the HUD off again and leave the hub alone on the stack,
    // with its panel showing.
    menus->ClearToMainMenu();
    menus->PushMenu(hud);
    ASSERT_FALSE(hub->IsPanelShowing());
    player->SendToDeathMenu();
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_EQ(menus->TopMenu(), hub);
    EXPECT_TRUE(hub->IsPanelShowing());
    EXPECT_EQ(menus->StackSize(), 1u);
}

TEST_F(EndTest, ATapOrEnterInTheMenuStateStartsNothingWithoutAPlayButton) {
    player->SendToDeathMenu();
    ASSERT_EQ(GameData::GameState, GameState::MainMenu);
    // The script gives a tap at 0.0 and a press of Return at 0.1 seconds. MainMenu was not called,
    // so there is no button to receive them and the game must stay in its menu state.
    ASSERT_TRUE(engine::Input::LoadScript("0.0 tap 270 480\n0.1 key press Return\n"));
    Frames(20);
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
}

TEST_F(EndTest, ANewPlayersRunnerChoiceGivesTheStarterSetOnceAndTheGameIsThenPlayed) {
    player->SendToDeathMenu();
    ASSERT_FALSE(PlayerData::PlayedBefore());
    // Glider 1 is chosen beforehand because the set given for false has no glider in it; a reset
    // to 0 would show up in the check below.
    PlayerData::SetGliderSelected(1);
    auto* intro = engine::GameObject::Create("Intro")->AddComponent<MenuMain>();
    menus->m_MenuMain = intro;
    intro->TapToPlayOnClick(false);
    Frames(1);
    ASSERT_EQ(GameData::GameState, GameState::Playing);
    Relaunch();
    EXPECT_TRUE(PlayerData::PlayedBefore()) << "stored and flushed at the tap";
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    EXPECT_EQ(PlayerData::CharacterCostumeSelected(), 0);
    EXPECT_EQ(PlayerData::BikeSelected(), 0);
    EXPECT_EQ(PlayerData::GliderSelected(), 1) << "the boy's set leaves the glider";
    EXPECT_TRUE(CharacterData::GetDataForID(0)->IsUnlocked(0));
    EXPECT_TRUE(HoverboardData::GetDataForID(0)->IsUnlocked());

    // A player who has played keeps what they chose since.
    PlayerData::SetCharacterSelected(5);
    // PlayedBefore is now stored, so this second start must not hand out the set again and put
    // character 5 back to 0.
    player->SendToDeathMenu();
    MainMenu()->TapToPlayOnClick();
    Frames(3);
    ASSERT_EQ(GameData::GameState, GameState::Playing);
    Relaunch();
    EXPECT_EQ(PlayerData::CharacterSelected(), 5);
}

TEST_F(EndTest, TheMainMenusPlayButtonGivesANewGirlPlayerHerSet) {
    player->SendToDeathMenu();
    auto* mainMenu = engine::GameObject::Create("Main")->AddComponent<MenuMain>();
    menus->m_MenuMain = mainMenu;
    // True selects the other starter set: character 3, bike 2 and, unlike the first set, a glider
    // as well.
    mainMenu->TapToPlayOnClick(true);
    // The run starts at the end of the frame of the tap.
    Frames(1);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_EQ(GameData::CurrentBikeCostume, 0);
    Relaunch();
    EXPECT_TRUE(PlayerData::PlayedBefore());
    EXPECT_EQ(PlayerData::CharacterSelected(), 3);
    EXPECT_EQ(PlayerData::BikeSelected(), 2);
    EXPECT_EQ(PlayerData::GliderSelected(), 2);
    EXPECT_TRUE(CharacterData::GetDataForID(3)->IsUnlocked(0));
    EXPECT_TRUE(HoverboardData::GetDataForID(2)->IsUnlocked());
}

TEST_F(EndTest, ACrashWithNoOfferOnScreenEndsTheRunAndSavesIt) {
    GameData::CoinsCollectedOnRun = 7;
    player->KillPlayer(false, nullptr, false);
    // The run goes on through the death animation: still playing after 1.0 second, ended and saved
    // by 1.7, with the 7 coins added to 100.
    Run(1.0f);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    Run(0.7f);
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    Relaunch();
    EXPECT_EQ(PlayerData::Coins(), 107);
}

TEST_F(EndTest, TheRatingQuestionIsAskedOnceAfterTheThirdRunAndRemembered) {
    PlayerData::SetRunsDone(3);
    player->SendToDeathMenu();
    Relaunch();
    EXPECT_EQ(PlayerData::AskedToRate(), 1);
}

TEST_F(EndTest, ARunWithAMysteryBoxShowsTheCardInsteadOfTheRatingQuestion) {
    PlayerData::SetRunsDone(3);
    // The box and the rating question compete for the same moment. With three runs done the
    // question would be due, but the box comes first, its flag is cleared and the question stays
    // unasked.
    GameData::GotMysteryBoxThisRun = true;
    player->SendToDeathMenu();
    EXPECT_FALSE(GameData::GotMysteryBoxThisRun);
    EXPECT_EQ(PlayerData::AskedToRate(), 0);
}

TEST_F(EndTest, LeavingFromThePauseMenuSavesTheStockButNotTheTotals) {
    GameData::SetHelmetQuantity(4);
    GameData::SetSuperBoostQuantity(2);
    GameData::SetDeathRocketQuantity(1);
    GameData::ShouldDeathRocket = true;  // armed but unused: not given back
    RunTotals(30, 100, 900.0f);
    // The frames run in SetUp have moved the timer on, so it is set back to an exact half cell for
    // the distance check.
    GameData::PlayerTimer = 0.5f;

    // The first argument marks a run that is left and not lost. The stock is handed to PlayerData,
    // but coins and distance are not added. The armed rocket is dropped without a refund, so the
    // count stays at 1, where a crash into a wall would give it back.
    player->KillPlayer(true, nullptr, false);
    PlayerData::SaveAll();
    Relaunch();

    EXPECT_EQ(PlayerData::Helmet(), 4);
    EXPECT_EQ(PlayerData::SuperBoost(), 2);
    EXPECT_EQ(PlayerData::DeathRocket(), 1);
    EXPECT_FALSE(GameData::ShouldDeathRocket);
    EXPECT_EQ(PlayerData::Coins(), 100);
    EXPECT_EQ(PlayerData::TotalDistance(), 500);
    // The 100 set above plus 12.5 cut to 12.
    EXPECT_EQ(GameData::DistanceThisRun, 112);  // the partial cell: 0.5 x 25, whole
    EXPECT_EQ(player->PlayerObject(), nullptr);
}

}  // namespace
}  // namespace playertest
