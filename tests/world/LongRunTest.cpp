#include <gtest/gtest.h>

#include <map>
#include <set>

#include "editor/REMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/ZKSegmentLoader.h"
#include "leveldata/ZKTileLoader.h"
#include "support/EngineFixture.h"
#include "world/GlideStandIn.h"
#include "world/KXSegmentManager.h"
#include "world/PoolingManager.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace worldtest {
namespace {

// Dresses cells with pooled stand-ins (a template per cell type, obstacle kind and pickup kind),
// and does to the track what placing those tile models does in the game.
class PooledDressingKorrin : public csKorrin {
public:
    void CreateCellModel(stCell* cell) override {
        cell->SetCellModel(PoolingManager::Create(Template("model " + LevelEnumName(cell->CellType)), cell->CellPosition));
        switch (cell->CellType) {
            case enCellType::Mega_Ramp:
                GameData::SpawnFlightTiles = true;
                ClearUninitilized();
                break;
            case enCellType::Tunnel_Start:
            case enCellType::Park_Gate:
            case enCellType::TutorialEnd:
                GameData::CurrentSubTheme = enCellSubTheme::City;
                ClearUninitilized();
                break;
            default:
                break;
        }
    }
    void CreateCoins(stCell*) override {}
    void CreateObstacles(stCell* cell) override {
        if (!cell->TileDefinition) return;
        for (const KXObstacleDefinition& def : cell->TileDefinition->Obstacles) {
            ZKManagedSceneObject mesh = PoolingManager::Create(Template("obstacle " + LevelEnumName(def.Type)),
                                                               cell->CellPosition + def.PositionNodes.front());
            cell->m_ObstacleList.push_back(std::make_unique<KXObstacle>(mesh, &def, cell));
        }
    }
    void CreatePowerups(stCell* cell) override {
        if (!cell->TileDefinition) return;
        for (const ZKPowerupDefinition& spot : cell->TileDefinition->Powerups) {
            cell->PowerUps.emplace_back(PoolingManager::Create(Template("pickup " + LevelEnumName(spot.Type))), spot.Type);
        }
    }

private:
    const engine::GameObject* Template(const std::string& name) {
        auto& t = templates_[name];
        if (!t) t = engine::GameObject::CreateTemplate(name);
        return t.get();
    }
    std::map<std::string, std::shared_ptr<engine::GameObject>> templates_;
};

// The shipped level data streamed under a point that runs down the track as a runner would,
// through the tutorial, gliders after mega ramps and the transitions, for thousands of cells.
class LongRunTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
        KXSegmentManager::ClearLists();
        REMain::IsInTestingMode = false;
        PlayerData::SetCompletedTutorial(false);
        PlayerData::ResetCaches();
        pools = engine::GameObject::Create("Pools")->AddComponent<PoolingManager>();
        engine::GameObject::Create("TileLoader")->AddComponent<ZKTileLoader>();
        engine::GameObject::Create("SegmentLoader")->AddComponent<ZKSegmentLoader>();
        korrin = engine::GameObject::Create("Korrin")->AddComponent<PooledDressingKorrin>();
        Frames(1);
        engine::Log::ClearRecent();
        korrin->StartNewGame();
        GameData::PlayerCurrentCell = korrin->m_cells.front().get();
    }
    void TearDown() override {
        GameData::PlayerCurrentCell = nullptr;
        KXSegmentManager::ClearLists();
        PlayerData::ResetCaches();
        EngineTest::TearDown();
    }

    // One frame: the point moves on at the run speed (full speed after 120 s), then the game's
    // frame streams the track.
    void Step() {
        const float dt = 0.1f;
        runTime_ += dt;
        GameData::PlayerSpawnSpeed = std::min(0.55f, 0.375f + runTime_ * (0.55f - 0.375f) / 120.0f);
        GameData::PlayerTimer += dt * GameData::PlayerSpawnSpeed;
        while (GameData::PlayerTimer >= 1.0f) {
            GameData::PlayerTimer -= 1.0f;
            stCell* next = GameData::PlayerCurrentCell->GetNextCell();
            ASSERT_NE(next, nullptr) << "the track ended under the runner after " << cellsPassed << " cells";
            GameData::PlayerCurrentCell = next;
            Enter(*next);
        }
        GameData::PlayerPosition = GameData::PlayerCurrentCell->CellPosition;
        Frames(1, dt);
    }
    // What the runner does on reaching a cell.
    void Enter(stCell& cell) {
        ++cellsPassed;
        if (cell.TileDefinition) segmentsSeen[cell.TileDefinition->Segment] += 1;
        if (cell.CellType == enCellType::TutorialEnd) PlayerData::SetCompletedTutorial(true);
        glide_.Enter(cell, *korrin);
    }

    PoolingManager* pools = nullptr;
    PooledDressingKorrin* korrin = nullptr;
    int cellsPassed = 0;
    std::map<std::string, int> segmentsSeen;

private:
    float runTime_ = 0.0f;
    GlideStandIn glide_;
};

// Every pooled instance in use is held by a live cell: nothing leaks when cells are released or
// the track ahead is rebuilt.
std::size_t HeldByCells(const std::vector<std::unique_ptr<stCell>>& cells) {
    std::size_t held = 0;
    for (const auto& cell : cells) {
        held += cell->CellModel().Current() ? 1 : 0;
        for (const auto& o : cell->m_ObstacleList) held += o->ObjectMesh.Current() ? 1 : 0;
        for (const auto& p : cell->PowerUps) held += p.mesh.Current() ? 1 : 0;
        for (const auto* list : {&cell->m_Clouds, &cell->m_deco}) {
            for (const auto& h : *list) held += h.Current() && h.templateObject() ? 1 : 0;
        }
    }
    return held;
}

TEST_F(LongRunTest, ThousandsOfCellsStreamWithVarietyAndNoLeakAndPoolsThatStopGrowing) {
    std::size_t warmInstances = 0, mostCells = 0;
    while (cellsPassed < 4000 && !HasFatalFailure()) {
        Step();
        mostCells = std::max(mostCells, korrin->m_cells.size());
        ASSERT_EQ(pools->InUseCount(), HeldByCells(korrin->m_cells)) << "after " << cellsPassed << " cells";
        if (cellsPassed >= 1500 && warmInstances == 0) warmInstances = pools->InstanceCount();
    }
    ASSERT_FALSE(HasFatalFailure());
    // A pool grows only to the most of its instances in use at once; past the warm-up that peak
    // is seldom beaten, and then by an instance or two.
    EXPECT_LE(pools->InstanceCount(), warmInstances + warmInstances / 20) << "the pools kept growing";
    EXPECT_LE(mostCells, 16u);

    EXPECT_TRUE(PlayerData::CompletedTutorial());
    EXPECT_GT(segmentsSeen["Tutorial"], 0);
    EXPECT_GE(segmentsSeen.size(), 25u) << "a long run shows most of the track";
    for (const char* name : {"Mega Ramp Short", "Glider Cloud Line", "Landing Lanes", "Bridge Crossing", "City Gauntlet"}) {
        EXPECT_GT(segmentsSeen[name], 0) << name;
    }
    EXPECT_FALSE(engine::Log::Contains("has no segment")) << "a list the chooser drew from was empty";
    EXPECT_FALSE(engine::Log::Contains("is locked")) << "a list ran out of free segments";
}

}  // namespace
}  // namespace worldtest
