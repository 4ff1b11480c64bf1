#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "leveldata/ZKTile.h"
#include "menus/NMenuManager.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "runner/GamePlayer.h"
#include "runner/HelmetController.h"
#include "runner/PlayerMovement.h"
#include "support/EngineFixture.h"
#include "world/Coin.h"
#include "world/GameCoinManager.h"
#include "world/PoolingManager.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace playertest {

// The run controller without level data, templates or streaming: the tests lay the track
// themselves.
class StillKorrin : public csKorrin {
public:
    void Awake() override { Instance = this; }
    void Start() override {}
    void CreateNewCellsIfNeeded(bool) override {}
};

// A cell whose obstacles are the colliders the test puts on it: a point inside one of their
// boxes touches it.
class ObstacleCell : public stCell {
public:
    ObstacleCell(const glm::vec3& at, enCellType type, stCell* previous) : stCell(at, enCellDir::North, type, previous) {}
    engine::Transform* CheckIfCollideWithAnObstacle(const glm::vec3& pos) override {
        for (const auto& box : boxes) {
            engine::BoxCollider* collider = box.Get();
            if (collider && collider->Enabled() && collider->Bounds().Contains(pos)) return collider->transform();
        }
        return nullptr;
    }
    std::vector<engine::Ref<engine::BoxCollider>> boxes;
};

// A game scene with the run controller, the menu manager (no screens), the pools, the coin pool
// and the runner, its start-up run; the class-wide state as a launch has it.
class PlayerTest : public testsupport::EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        EngineTest::SetUp();
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
        Mission::Reset();
        Achievements::Reset();
        Mission::ClearReports();
        Achievements::ClearReports();
        engine::Application::ClearQuit();
        engine::Screen::Reset();
    }
    void TearDown() override {
        GameData::PlayerCurrentCell = nullptr;
        PlayerData::ResetCaches();
        EngineTest::TearDown();
        tiles.clear();
    }

    void BuildScene(bool tutorialDone = true) {
        PlayerData::SetCompletedTutorial(tutorialDone);
        menus = engine::GameObject::Create("MenuManager")->AddComponent<NMenuManager>();
        engine::GameObject::Create("Pools")->AddComponent<PoolingManager>();
        coins = engine::GameObject::Create("Coins")->AddComponent<GameCoinManager>();
        player = engine::GameObject::Create("Player")->AddComponent<GamePlayer>();
        korrin = engine::GameObject::Create("Korrin")->AddComponent<StillKorrin>();
        korrin->m_GamePlayer = player;
        korrin->m_CoinManager = coins;
        Frames(1);
    }

    // The live track becomes cells of these types, running North from the origin.
    void Track(std::initializer_list<enCellType> types) {
        korrin->DestroyAllCells();
        stCell* previous = nullptr;
        for (enCellType type : types) {
            const glm::vec3 at(0.0f, 0.0f, static_cast<float>(korrin->m_cells.size()) * 39.99f);
            auto cell = std::make_unique<ObstacleCell>(at, type, previous);
            if (previous) {
                previous->NeighbourN = cell.get();
                cell->NeighbourS = previous;
            }
            previous = cell.get();
            korrin->m_cells.push_back(std::move(cell));
        }
    }
    ObstacleCell* Cell(std::size_t i) const { return static_cast<ObstacleCell*>(korrin->m_cells.at(i).get()); }

    // Gives the cell a tile definition of this name.
    void NameTile(stCell* cell, const std::string& name) {
        tiles.push_back(std::make_unique<ZKTile>());
        tiles.back()->Name = name;
        cell->TileDefinition = tiles.back().get();
    }

    // Sets the runner up on the first cell of the track and starts playing.
    void StartRun() {
        player->CreatePlayer();
        GameData::GameState = GameState::Playing;
    }
    // A run two frames old on a plain street of three cells, the runner at this fraction of the
    // middle one.
    void StartOnStreet(float timer) {
        BuildScene();
        Ground();
        Track({enCellType::Run, enCellType::Run, enCellType::Run});
        StartRun();
        PlaceAt(timer, 1);
        Frames(2);
    }
    // Puts the runner at this fraction of the current cell (and of the cell path behind it).
    void PlaceAt(float timer, std::size_t cell = 0) {
        GameData::PlayerCurrentCell = Cell(cell);
        GameData::PlayerTimer = timer;
    }

    // Runs frames of the given length for about this many seconds.
    void Run(float seconds, float dt = kFrame) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        Frames(frames, dt);
    }

    // A street surface of this tag under the whole track, its top at height 0.
    engine::GameObject* Ground(const std::string& tag = "Untagged", int layer = GamePlayer::WALKABLE_LAYER) {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->SetTag(tag);
        ground->SetLayer(layer);
        ground->transform()->SetPosition(glm::vec3(0.0f, -0.5f, 200.0f));
        ground->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(20.0f, 1.0f, 600.0f));
        return ground;
    }

    // An obstacle (a parent with this tag, its collider with the collider's tag) standing on
    // the cell across the lane at x, from z to z + depth, up to this height.
    engine::BoxCollider* Obstacle(ObstacleCell* cell, const glm::vec3& at, const std::string& tag = "Untagged",
                                  const std::string& colliderTag = "Untagged", float height = 2.0f) {
        engine::GameObject* obstacle = engine::GameObject::Create("Obstacle");
        obstacle->SetTag(tag);
        obstacle->transform()->SetPosition(at);
        engine::GameObject* part = engine::GameObject::Create("Collider", obstacle->transform());
        part->SetTag(colliderTag);
        part->transform()->SetLocalPosition(glm::vec3(0.0f, height * 0.5f, 0.5f));
        auto* box = part->AddComponent<engine::BoxCollider>();
        box->SetSize(glm::vec3(1.2f, height, 1.0f));
        cell->boxes.emplace_back(box);
        return box;
    }

    // A coin out on the cell at this position.
    Coin* PutCoin(stCell* cell, const glm::vec3& at, int value = 1) {
        Coin* coin = engine::GameObject::Create("Coin")->AddComponent<Coin>();
        coin->Activate(at, nullptr, 0.0f);
        coin->MonetaryValue = value;
        cell->m_Coins.emplace_back(coin);
        return coin;
    }

    // Gives the runner's model a shield controller and the run this many shields.
    HelmetController* GiveShield(int stock) {
        auto* helmet = player->PlayerObject()->AddComponent<HelmetController>();
        helmet->Setup(nullptr, nullptr, player->PlayerTransform.Get());
        player->helmetController = helmet;
        GameData::SetHelmetQuantity(stock);
        return helmet;
    }

    PlayerMovement& Movement() const { return *player->playerMovement; }
    float RunnerZ() const { return player->PlayerTransform->Position().z; }

    NMenuManager* menus = nullptr;
    GameCoinManager* coins = nullptr;
    GamePlayer* player = nullptr;
    StillKorrin* korrin = nullptr;
    std::vector<std::unique_ptr<ZKTile>> tiles;
};

}  // namespace playertest
