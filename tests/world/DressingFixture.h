#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "support/EngineFixture.h"
#include "world/GameCoinManager.h"
#include "world/KXSegmentManager.h"
#include "world/NoJumpZone.h"
#include "world/KorrinObstacles.h"
#include "world/KorrinPowerups.h"
#include "world/PoolingManager.h"
#include "world/ResourcePaths.h"
#include "world/ZIZEnvironmentAssetData.h"
#include "world/ZIZEnvironmentManager.h"

namespace dressingtest {

namespace fs = std::filesystem;
using nlohmann::json;

// A resource root of the test's own, tried before the shipped one, holding the small templates
// the test writes; removed with the fixture.
class TempResources {
public:
    TempResources() {
        static std::atomic<int> counter{0};
        root_ = fs::temp_directory_path() /
                ("vellora-dressing-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(root_);
    }
    ~TempResources() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    const fs::path& Root() const { return root_; }
    void Write(const std::string& path, const json& content) const {
        const fs::path file = root_ / (path + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << content.dump();
    }

private:
    fs::path root_;
};

// A named object with a box collider of the size given (full lengths), on a layer.
inline json BoxObject(const std::string& name, glm::vec3 size = glm::vec3(1.0f), int layer = 0) {
    return json{{"name", name},
                {"layer", layer},
                {"components", json::array({json{{"type", "BoxCollider"}, {"size", {size.x, size.y, size.z}}}})}};
}

inline json PlainObject(const std::string& name) { return json{{"name", name}}; }

// A stand-in at every path the dressing loads: each tile a walkable slab named after its path,
// each obstacle and pick-up a one-unit box named after its holder field, the coin and clouds.
inline void WriteEveryTemplate(const TempResources& resources) {
    ZIZEnvironmentManager::Instance().Initialise();
    for (const ZIZEnvironmentAssetData* record : ZIZEnvironmentManager::Instance().AssetData) {
        resources.Write(record->Path, BoxObject(record->Path, {4.5f, 0.2f, 39.99f}, 14));
    }
    const KorrinObstacles obstacles;
    for (const auto& field : KorrinObstacles::Fields) resources.Write((obstacles.*(field.member)).Path(), BoxObject(field.name));
    const KorrinPowerups pickups;
    for (const auto& field : KorrinPowerups::Fields) resources.Write((pickups.*(field.member)).Path(), BoxObject(field.name));
    resources.Write(ResourcePaths::Coin, PlainObject("Coin"));
    for (const char* cloud : ResourcePaths::Clouds) resources.Write(cloud, PlainObject(cloud));
}

// A clean engine with every component type registered, the test's resource root in front of
// the shipped one, the run state as a launch has it and a pool manager in the scene.
class DressingTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterAllComponents();
        // The environment manager outlives scenes: start every test with no theme loaded.
        ZIZEnvironmentManager::Instance().UnloadEnvironment(enCellTheme::NewYork);
        std::vector<fs::path> roots = engine::Resources::Roots();
        roots.insert(roots.begin(), resources.Root());
        engine::Resources::SetRoots(roots);
        engine::Resources::ClearCache();
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
        NoJumpZone::ClearZones();
        KXSegmentManager::ClearLists();
        engine::Random::InitState(11);
        pools = engine::GameObject::Create("Pools")->AddComponent<PoolingManager>();
    }
    void TearDown() override {
        GameData::PlayerCurrentCell = nullptr;
        GameData::TileSpawnList.clear();
        KXSegmentManager::ClearLists();
        ZIZEnvironmentManager::Instance().UnloadEnvironment(enCellTheme::NewYork);
        PlayerData::ResetCaches();
        EngineTest::TearDown();
        engine::Resources::UseDefaultRoots();
    }

    // Nothing but what the test writes: shipped content at the same paths stays out of sight.
    void OnlyTestResources() {
        engine::Resources::SetRoots({resources.Root()});
        engine::Resources::ClearCache();
    }

    // A coin pool whose coin is a plain object written to the test's root.
    GameCoinManager* MakeCoinPool(int coins = 0) {
        resources.Write("Coins/Coin", PlainObject("Coin"));
        auto* manager = engine::GameObject::Create("Coins")->AddComponent<GameCoinManager>();
        manager->CreateCoins(coins);
        return manager;
    }

    TempResources resources;
    PoolingManager* pools = nullptr;
};

}  // namespace dressingtest
