#include <benchmark/benchmark.h>

#include "editor/REMain.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "leveldata/ZKSegmentLoader.h"
#include "leveldata/ZKTileLoader.h"
#include "world/KXSegmentManager.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace {

// A headless engine with the level loaders in the world and the shipped level data loaded.
void StartWithShippedLevel() {
    engine::Engine::ResetForTests();
    engine::EngineOptions options;
    options.headless = true;
    options.fixedDeltaTime = 1.0 / 60.0;
    engine::Engine::Init(options);
    engine::Resources::UseDefaultRoots();
    engine::Log::SetEchoToStderr(false);
    REMain::IsInTestingMode = false;
    GameData::RestoreLaunchDefaults();
    engine::GameObject::Create("TileLoader")->AddComponent<ZKTileLoader>();
    engine::GameObject::Create("SegmentLoader")->AddComponent<ZKSegmentLoader>();
    ZKTileLoader::Load("ServerData_tiles");
    ZKSegmentLoader::Load("ServerData_segments");
}

void Finish() {
    GameData::PlayerCurrentCell = nullptr;
    GameData::TileSpawnList.clear();
    KXSegmentManager::ClearLists();
    engine::Engine::ResetForTests();
    engine::Log::SetEchoToStderr(true);
}

// Reading both shipped level files, as every start of the game scene does.
void BM_LoadShippedLevelData(benchmark::State& state) {
    StartWithShippedLevel();
    for (auto _ : state) {
        ZKTileLoader::Load("ServerData_tiles");
        ZKSegmentLoader::Load("ServerData_segments");
    }
    Finish();
}
BENCHMARK(BM_LoadShippedLevelData)->Unit(benchmark::kMillisecond);

// One choice of the segment chooser from the shipped lists at full speed, its tiles queued.
void BM_ChooseSegment(benchmark::State& state) {
    StartWithShippedLevel();
    GameData::GameState = GameState::Playing;
    GameData::PlayerSpawnSpeed = 0.55f;
    GameData::CurrentSubTheme = enCellSubTheme::City;
    KXSegmentManager::AddSegments(1);
    for (auto _ : state) {
        // A segment's worth of game time, so segment locks run out as they do in a run.
        engine::Time::Advance(6.0);
        GameData::TileSpawnList.clear();
        KXSegmentManager::AddSegments(1);
        benchmark::DoNotOptimize(GameData::TileSpawnList.data());
    }
    Finish();
}
BENCHMARK(BM_ChooseSegment);

// The streaming step of one cell: the cell behind released, the queue refilled and turned into
// cells, the first six dressed (the dressing itself left out).
class BareKorrin : public csKorrin {
public:
    void CreateCellModel(stCell*) override {}
    void CreateCoins(stCell*) override {}
    void CreateObstacles(stCell*) override {}
    void CreatePowerups(stCell*) override {}
};

void BM_StreamOneCell(benchmark::State& state) {
    StartWithShippedLevel();
    GameData::CurrentSubTheme = enCellSubTheme::City;
    GameData::PlayerSpawnSpeed = 0.55f;
    auto* korrin = engine::GameObject::Create("Korrin")->AddComponent<BareKorrin>();
    korrin->CreateCells();
    GameData::PlayerCurrentCell = korrin->m_cells.front().get();
    for (auto _ : state) {
        engine::Time::Advance(1.0 / 0.55);  // one cell at full speed
        GameData::PlayerCurrentCell = GameData::PlayerCurrentCell->GetNextCell();
        GameData::PlayerTimer = 0.6f;
        korrin->CreateNewCellsIfNeeded(false);
    }
    state.SetItemsProcessed(state.iterations());
    korrin->DestroyAllCells();
    Finish();
}
BENCHMARK(BM_StreamOneCell);

}  // namespace
