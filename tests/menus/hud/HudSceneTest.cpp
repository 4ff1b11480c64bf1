/*
 * Plays the shipped main scene from its menus into a run and checks the HUD on the way. Load has
 * to come first in a test, because it fills menus and hud from the loaded scene. One test then
 * starts the run itself with PlayGame. The other adds a Bot and waits in UntilPlaying until the
 * game state says the run has begun. What the player owns is set before Load, so the run starts
 * with it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/Game.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "foundation/util/ZKUtility.h"
#include "menus/MenuPlay.h"
#include "runner/Bot.h"
#include "world/RunFixture.h"

namespace hudtest {
namespace {

// The game scene as shipped, its HUD laid out from the HUD's template.
class HudSceneTest : public worldtest::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        app::RegisterAllComponents();
        // With the tutorial unfinished a run offers no boost buttons at its start, so the bot
        // would find nothing to press.
        PlayerData::SetCompletedTutorial(true);
        // The bot's taps go through the input system, as a finger's would.
        engine::Screen::SetSize(540, 960);
        engine::Input::Init();
    }
    void TearDown() override {
        engine::Input::Shutdown();
        engine::Screen::Reset();
        RunTest::TearDown();
    }
    void Load() {
        engine::SceneManager::LoadSceneNow("main");
        Frames(2);
        menus = NMenuManager::Manager.Get();
        ASSERT_NE(menus, nullptr);
        hud = menus->GetMenuPlay();
        ASSERT_NE(hud, nullptr);
    }
    // Frames until the run is under way, at most a few seconds' worth.
    void UntilPlaying() {
        for (int i = 0; i < 600 && GameData::GameState != GameState::Playing; ++i) Frames(1);
        ASSERT_EQ(GameData::GameState, GameState::Playing);
    }
    NMenuManager* menus = nullptr;
    MenuPlay* hud = nullptr;
};

TEST_F(HudSceneTest, ARunShowsTheHudWithItsReadoutsAndThenThePauseButton) {
    Load();
    EXPECT_FALSE(hud->IsPanelShowing()) << "hidden in the menus";
    menus->PlayGame();
    EXPECT_EQ(menus->TopMenu(), hud);
    EXPECT_TRUE(hud->IsPanelShowing());
    // Ends at 30 metres or after 1,200 frames, so a run that never moves fails the checks below
    // instead of looping forever.
    for (int i = 0; i < 20 * 60 && GameData::DistanceThisRun < 30; ++i) Frames(1);
    Frames(2);
    EXPECT_TRUE(hud->PauseButton->gameObject()->ActiveInHierarchy());
    EXPECT_NE(hud->ScoreText->Text(), "0");
    EXPECT_EQ(hud->ScoreText->Text(), ZKUtility::NumberWithCommas(std::llround(GameData::ScoreThisRun)));
}

TEST_F(HudSceneTest, TheBotArmsTheBoostsItOwnsFromTheHudsButtons) {
    PlayerData::SetSuperBoost(2);
    PlayerData::SetDeathRocket(1);
    Load();
    engine::GameObject::Create("Bot")->AddComponent<Bot>();
    UntilPlaying();
    Frames(90);
    // Each boost is used once: two super boosts leave 1 and the single rocket leaves 0, with one
    // mission report for each.
    EXPECT_EQ(GameData::SuperBoostQuantity(), 1);
    EXPECT_EQ(GameData::DeathRocketQuantity(), 0);
    EXPECT_EQ(Mission::ReportCount(MissionType::PurchaseAndUseSuperBoost), 1);
    EXPECT_EQ(Mission::ReportCount(MissionType::PurchaseAndUseDeathRocket), 1);
}

}  // namespace
}  // namespace hudtest
