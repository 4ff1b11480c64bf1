#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "editor/REMain.h"
#include "engine/core/World.h"
#include "leveldata/ZKSegmentLoader.h"
#include "leveldata/ZKTileLoader.h"
#include "world/Clouds.h"
#include "world/CoinCircleGenerator.h"
#include "world/DressingFixture.h"
#include "world/GlideStandIn.h"
#include "world/TrackPoolPlan.h"
#include "world/ZIZEnvironmentSet.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace dressingtest {
namespace {

// The shipped level data dressed for real with stand-in templates, and a point that runs down
// the track at the run speed (full speed after 120 s), doing on each new cell what the runner
// does to the track.
class TrackLifetimeTest : public DressingTest {
protected:
    void SetUp() override {
        DressingTest::SetUp();
        WriteEveryTemplate(resources);
        REMain::IsInTestingMode = false;
        PlayerData::SetCompletedTutorial(true);
        PlayerData::SetPlayedBefore(true);
        PlayerData::ResetCaches();
        engine::GameObject::Create("TileLoader")->AddComponent<ZKTileLoader>();
        engine::GameObject::Create("SegmentLoader")->AddComponent<ZKSegmentLoader>();
        engine::GameObject::Create("Clouds")->AddComponent<Clouds>();
        coins = MakeCoinPool();
        korrin = engine::GameObject::Create("Korrin")->AddComponent<csKorrin>();
        korrin->m_CoinManager = coins;
        Frames(1);
        ASSERT_TRUE(korrin->StartedUp());
    }
    void TearDown() override {
        GameData::PlayerCurrentCell = nullptr;
        DressingTest::TearDown();
    }

    void StartRun() {
        runTime_ = 0.0f;
        glide_.Reset();
        GameData::PlayerTimer = 0.0f;
        GameData::PlayerCurrentCell = korrin->m_cells.front().get();
    }
    // One frame of dt seconds; false once the track has ended under the point.
    bool Step(float dt) {
        runTime_ += dt;
        GameData::PlayerRunSpeed = std::min(0.55f, 0.375f + runTime_ * (0.55f - 0.375f) / 120.0f);
        GameData::PlayerTimer += dt * GameData::PlayerRunSpeed;
        while (GameData::PlayerTimer >= 1.0f) {
            GameData::PlayerTimer -= 1.0f;
            stCell* next = GameData::PlayerCurrentCell->GetNextCell();
            if (!next) return false;
            GameData::PlayerCurrentCell = next;
            Enter(*next);
        }
        GameData::PlayerPosition =
            GameData::PlayerCurrentCell->CellPosition + glm::vec3(0.0f, 0.0f, (GameData::PlayerTimer - 0.5f) * 39.99f);
        Frames(1, dt);
        return true;
    }
    void Enter(stCell& cell) {
        ++cellsPassed;
        glide_.Enter(cell, *korrin);
    }
    // Every instance the pools hold whose template is one the game uses now: the whole of the
    // pools, unless some pool is keyed by a template that was dropped and loaded afresh.
    std::size_t InstancesOfCurrentTemplates() const {
        std::size_t n = 0;
        std::set<const engine::GameObject*> counted;
        auto add = [&](const engine::GameObject* t) {
            if (t && counted.insert(t).second) n += pools->PoolSize(t);
        };
        for (const ZIZEnvironmentAssetData* record : ZIZEnvironmentManager::Instance().AssetData) add(record->_ObjectData.get());
        for (const auto& field : KorrinObstacles::Fields) add((korrin->Obstacles.*(field.member)).Get());
        for (const auto& field : KorrinPowerups::Fields) add((korrin->PowerupTemplates.*(field.member)).Get());
        for (TemplateAsset& cloud : Clouds::m_Instance->CloudObjects) add(cloud.Get());
        add(CoinCircleGenerator::HolderTemplate());
        return n;
    }
    // The most instances any one template's pool holds.
    std::size_t LargestPool() const {
        std::size_t most = 0;
        for (const ZIZEnvironmentAssetData* record : ZIZEnvironmentManager::Instance().AssetData) {
            most = std::max(most, pools->PoolSize(record->_ObjectData.get()));
        }
        for (const auto& field : KorrinObstacles::Fields) {
            most = std::max(most, pools->PoolSize((korrin->Obstacles.*(field.member)).Get()));
        }
        return most;
    }
    std::size_t CoinsInPool() const { return coins->Coins.size() + coins->InactiveCoins.size(); }

    GameCoinManager* coins = nullptr;
    csKorrin* korrin = nullptr;
    int cellsPassed = 0;

private:
    float runTime_ = 0.0f;
    GlideStandIn glide_;
};

TEST_F(TrackLifetimeTest, PoolsStopGrowingOverTwentyRunsEndedAndRestartedInTurn) {
    std::map<std::string, const engine::GameObject*> tiles;
    std::vector<std::size_t> instances;
    const std::size_t instancesAtStart = pools->InstanceCount();
    korrin->StartNewGame();
    StartRun();
    for (int run = 0; run < 20; ++run) {
        const int until = cellsPassed + 40;
        while (cellsPassed < until) ASSERT_TRUE(Step(0.1f)) << "run " << run;
        if (run % 2 == 0) {
            korrin->EndGame();
            GameData::GameState = GameState::MainMenu;
            korrin->StartNewGame();
        } else {
            korrin->RunAgain();
        }
        StartRun();
        instances.push_back(pools->InstanceCount());
        ASSERT_EQ(pools->InstanceCount(), InstancesOfCurrentTemplates()) << "a pool outlived its template, run " << run;
        // The theme went and came back: a tile some pool is keyed by is that very template still.
        for (const ZIZEnvironmentAssetData* record : ZIZEnvironmentManager::Instance().AssetData) {
            const engine::GameObject*& seen = tiles[record->Path];
            if (seen && pools->PoolSize(seen) > 0) {
                ASSERT_EQ(record->_ObjectData.get(), seen) << record->Path << " after run " << run;
            }
            seen = record->_ObjectData.get();
        }
    }
    // The warm-up made as many of each as the level can put on the track at once: no run made
    // more.
    EXPECT_EQ(instances.back(), instancesAtStart) << "a pool grew past its warm-up";
    EXPECT_EQ(CoinsInPool(), static_cast<std::size_t>(TrackPoolPlan::Coins())) << "the warm-up's coins were enough";
    EXPECT_FALSE(engine::Log::Contains("No tile model")) << "every cell the shipped track asks for has a model";
}

TEST_F(TrackLifetimeTest, TenMinutesOfTrackKeepTheLiveSceneObjectsBounded) {
    korrin->StartNewGame();
    StartRun();
    // The scene holds what it started with and the pools' instances, all made at the warm-up.
    const std::size_t objectsAtStart = engine::World::Get().Objects().size();
    const std::size_t instancesAtStart = pools->InstanceCount();
    const std::size_t coinsAtStart = CoinsInPool();
    std::size_t mostCells = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        ASSERT_TRUE(Step(0.1f)) << "the track ended after " << cellsPassed << " cells";
        ASSERT_EQ(engine::World::Get().Objects().size(), objectsAtStart) << "frame " << frame;
        mostCells = std::max(mostCells, korrin->m_cells.size());
    }
    EXPECT_GT(cellsPassed, 250) << "ten minutes at the run speed";
    EXPECT_EQ(pools->InstanceCount(), instancesAtStart);
    EXPECT_EQ(CoinsInPool(), coinsAtStart);
    EXPECT_LE(mostCells, static_cast<std::size_t>(TrackPoolPlan::LiveCells()));
    // No template needs more instances than there are live cells to put them on.
    EXPECT_LE(LargestPool(), static_cast<std::size_t>(TrackPoolPlan::LiveCells()) * 2);
}

}  // namespace
}  // namespace dressingtest
