#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/scene/SceneManager.h"
#include "world/RunFixture.h"

namespace worldtest {
namespace {

class MainSceneTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        app::RegisterAllComponents();
    }
};

TEST_F(MainSceneTest, LoadsHeadlessWithItsControllersRegistered) {
    engine::SceneManager::LoadSceneNow("main");
    csKorrin* korrin = csKorrin::Instance.Get();
    NMenuManager* menus = NMenuManager::Manager.Get();
    ASSERT_NE(korrin, nullptr);
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "main");

    Frames(120);

    EXPECT_TRUE(korrin->StartedUp());
    EXPECT_EQ(PlayerData::NumTimesPlayed(), 1);
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(MainSceneTest, PlaysARunFromTheMenus) {
    engine::SceneManager::LoadSceneNow("main");
    Frames(2);
    NMenuManager::Manager->PlayGame();
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    Frames(120);
    NMenuManager::Manager->EndGame();
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    Frames(10);
    EXPECT_EQ(PlayerData::RunsDone(), 1);
    // Back in the menus the track starts again from its start cell.
    ASSERT_FALSE(csKorrin::Instance->m_cells.empty());
    EXPECT_EQ(csKorrin::Instance->m_cells.front()->CellType, enCellType::StartTile);
}

TEST_F(MainSceneTest, LoadingTheSceneAgainGivesFreshControllers) {
    engine::SceneManager::LoadSceneNow("main");
    Frames(1);
    engine::Ref<csKorrin> first = csKorrin::Instance;
    engine::Ref<NMenuManager> firstMenus = NMenuManager::Manager;
    engine::SceneManager::LoadSceneNow("main");
    Frames(1);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(firstMenus.Get(), nullptr);
    ASSERT_NE(csKorrin::Instance.Get(), nullptr);
    ASSERT_NE(NMenuManager::Manager.Get(), nullptr);
    EXPECT_EQ(PlayerData::NumTimesPlayed(), 2);
}

// The editor's test start loads the game scene again while a run may be under way: the old
// track goes with its scene, and nothing of the run may keep pointing into it.
TEST_F(MainSceneTest, LoadingTheSceneAgainMidRunEndsTheRunCleanly) {
    engine::SceneManager::LoadSceneNow("main");
    Frames(2);
    NMenuManager::Manager->PlayGame();
    Frames(240);
    ASSERT_EQ(GameData::GameState, GameState::Playing);
    ASSERT_NE(GameData::PlayerCurrentCell, nullptr);

    engine::SceneManager::LoadSceneNow("main");
    EXPECT_NE(GameData::GameState, GameState::Playing);
    EXPECT_EQ(GameData::PlayerCurrentCell, nullptr);
    EXPECT_TRUE(GameData::TileSpawnList.empty());
    Frames(120);

    EXPECT_TRUE(csKorrin::Instance->StartedUp());
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    // The reloaded scene plays a run of its own on its own track.
    NMenuManager::Manager->PlayGame();
    Frames(240);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    bool onTrack = false;
    for (const auto& cell : csKorrin::Instance->m_cells) onTrack = onTrack || cell.get() == GameData::PlayerCurrentCell;
    EXPECT_TRUE(onTrack);
}

}  // namespace
}  // namespace worldtest
