/*
 * Loads the "main" scene headless and drives it frame by frame through start-up, a run begun and
 * ended from the menus, a refusal of bad level data, and reloads. The controllers are reached
 * through the static csKorrin::Instance and NMenuManager::Manager, which are set by the load
 * itself, while start-up needs frames to run before its results can be checked or a run begun.
 * PlayerData and GameData are static and outlast a scene, so the reload tests look there for
 * counts that add up and for pointers left behind.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/World.h"
#include "editor/REMain.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "foundation/util/ZKFile.h"
#include "leveldata/ZKSegmentLoader.h"
#include "leveldata/ZKTileLoader.h"
#include "world/RunFixture.h"

namespace worldtest {
namespace {

class MainSceneTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // Loading the scene builds its components from the registered types, so this has to come
        // before a test calls LoadSceneNow.
        app::RegisterAllComponents();
    }
};

TEST_F(MainSceneTest, LoadsHeadlessWithItsControllersRegistered) {
    engine::SceneManager::LoadSceneNow("main");
    // No frame has run yet: the controllers must register during the load, not in a later start
    // step.
    csKorrin* korrin = csKorrin::Instance.Get();
    NMenuManager* menus = NMenuManager::Manager.Get();
    ASSERT_NE(korrin, nullptr);
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "main");

    Frames(120);

    EXPECT_TRUE(korrin->StartedUp());
    // Start-up counts one play, so the value also shows that it ran to that point exactly once.
    EXPECT_EQ(PlayerData::NumTimesPlayed(), 1);
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(MainSceneTest, PlaysARunFromTheMenus) {
    engine::SceneManager::LoadSceneNow("main");
    // Lets start-up finish, since PlayGame needs a track to run on.
    Frames(2);
    NMenuManager::Manager->PlayGame();
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    Frames(120);
    NMenuManager::Manager->EndGame();
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    // The state changes within EndGame itself; the finished run and the rebuilt track are read
    // after these frames.
    Frames(10);
    EXPECT_EQ(PlayerData::RunsDone(), 1);
    // Back in the menus the track starts again from its start cell.
    ASSERT_FALSE(csKorrin::Instance->m_cells.empty());
    EXPECT_EQ(csKorrin::Instance->m_cells.front()->CellType, enCellType::StartTile);
}

TEST_F(MainSceneTest, TheRunnersEffectsAreTheScenesOwnQuietParticles) {
    engine::SceneManager::LoadSceneNow("main");
    Frames(2);
    GamePlayer* player = engine::World::Get().FindObjectOfType<GamePlayer>();
    ASSERT_NE(player, nullptr);
    std::vector<engine::ParticleSystem*> effects = {player->MultiplierParticles.Get(), player->SmokeParticles.Get(),
                                                    player->CoinParticles.Get(), player->GrindSparkParticles.Get()};
    // Two splashes join the four effects above, and the loop below then checks all six in the same
    // way.
    ASSERT_EQ(player->SplashParticles.size(), 2u);
    for (const auto& splash : player->SplashParticles) effects.push_back(splash.Get());
    for (engine::ParticleSystem* effect : effects) {
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->IsPlaying()) << effect->gameObject()->Name() << " waits for its moment";
        EXPECT_LE(effect->MaxParticles(), 64) << effect->gameObject()->Name();
    }
    // The smoke and the splashes must not loop; the loop setting of the other three effects is
    // left open here.
    EXPECT_FALSE(player->SmokeParticles->Loop()) << "a crash makes one puff";
    for (const auto& splash : player->SplashParticles) EXPECT_FALSE(splash->Loop());
}

TEST_F(MainSceneTest, BadLevelDataStopsTheStartUpWithNothingHalfBuilt) {
    // The editor's test level: a tiles file whose second tile has a cell type of no kind.
    ZKFile::WriteAllText("tempeditorfile_tiles.json",
                         R"({"Version":1,"Tiles":[{"Name":"Good","Type":"Run"},{"Name":"Bad","Type":"Moon_Base"}]})");
    // The segments file is valid and empty, so the failure can come only from the tiles file.
    ZKFile::WriteAllText("tempeditorfile_segments.json", R"({"Version":1,"Segments":[]})");
    // Must be set before the load, because it makes the loaders read the two files written above.
    REMain::IsInTestingMode = true;
    engine::SceneManager::LoadSceneNow("main");
    Frames(3);
    // The flag is static and the files outlast the scene, so both are put back before the checks;
    // a failed ASSERT below would otherwise leave them to later tests.
    REMain::IsInTestingMode = false;
    ZKFile::ClearForTests();

    csKorrin* korrin = csKorrin::Instance.Get();
    ASSERT_NE(korrin, nullptr);
    EXPECT_FALSE(korrin->StartedUp());
    EXPECT_TRUE(engine::Log::Contains("csKorrin: the level data cannot be used: ")) << "said once, as an exception";
    EXPECT_TRUE(engine::Log::Contains("tempeditorfile_tiles.json")) << "naming the file";
    EXPECT_TRUE(korrin->m_cells.empty()) << "no track";
    ASSERT_NE(ZKTileLoader::tileList(), nullptr);
    // "Good" is valid and comes first, so a loader that stored tiles as it read them would leave
    // one entry. The list may be filled only once the whole file has been accepted.
    EXPECT_TRUE(ZKTileLoader::tileList()->empty()) << "not even the good tile is kept";
    EXPECT_EQ(PlayerData::NumTimesPlayed(), 0) << "the start-up went no further";
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_TRUE(engine::Application::QuitRequested()) << "without a track there is no game";
    EXPECT_NE(engine::Application::QuitError().find("tempeditorfile_tiles.json"), std::string::npos);
    // The quit request is not tied to the scene, and other tests here expect none, so it is
    // cleared once checked.
    engine::Application::ClearQuit();
}

TEST_F(MainSceneTest, LoadingTheSceneAgainGivesFreshControllers) {
    engine::SceneManager::LoadSceneNow("main");
    Frames(1);
    // A copy of the handle, not of the controller. It goes on referring to the first scene's
    // object and reads as null once that object is destroyed, while the static Instance moves on
    // to the new one.
    engine::Ref<csKorrin> first = csKorrin::Instance;
    engine::Ref<NMenuManager> firstMenus = NMenuManager::Manager;
    engine::SceneManager::LoadSceneNow("main");
    Frames(1);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(firstMenus.Get(), nullptr);
    ASSERT_NE(csKorrin::Instance.Get(), nullptr);
    ASSERT_NE(NMenuManager::Manager.Get(), nullptr);
    // One start-up per load, so two loads count two plays.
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
    // These three checks come before any frame, so the reload itself must end the run.
    // PlayerCurrentCell and the entries of TileSpawnList are plain pointers, and would dangle if
    // they outlived the cells and tiles of the old scene. The menu state is checked after the
    // frames below.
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
    // Compares addresses: the runner's cell must be one that the new controller owns, not one left
    // from the old track.
    for (const auto& cell : csKorrin::Instance->m_cells) onTrack = onTrack || cell.get() == GameData::PlayerCurrentCell;
    EXPECT_TRUE(onTrack);
}

}  // namespace
}  // namespace worldtest
