/*
 * Gives the gear tests a character model with shield, magnet and jetpack parts, a pool of pickups
 * and a cell to lay them on. SetUp resets the saved and shared game state, wires the controllers
 * and hands them to the power-ups. Place then puts a pickup on the cell, Pick also collects it
 * through the collision check, and Tick lets the timers run down. GameData points at the fixture's
 * cell without owning it, so TearDown clears that pointer before the cell is freed.
 */
#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "runner/HelmetController.h"
#include "runner/JetpackController.h"
#include "runner/PlayerPowerups.h"
#include "support/EngineFixture.h"
#include "world/PoolingManager.h"
#include "world/stCell.h"

namespace geartest {

// A character model with both gear controllers and every part they switch, a pool for the
// pickups, and a current cell at the origin to lay them on.
class GearTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Player data, missions and achievements outlive a single test, so what the last one left
        // is cleared before anything is built.
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
        Mission::Reset();
        Achievements::Reset();
        Mission::ClearReports();
        Achievements::ClearReports();
        // The pool has to exist before Place asks it for objects.
        engine::GameObject::Create("Pools")->AddComponent<PoolingManager>();
        pickupTemplate = engine::GameObject::CreateTemplate("Pickup");

        engine::GameObject* model = engine::GameObject::Create("Character");
        bone = engine::GameObject::Create("HeadBone", model->transform())->transform();
        hair = engine::GameObject::Create("Hair", bone);
        cape = engine::GameObject::Create("Cape", model->transform());
        helmet = model->AddComponent<HelmetController>();
        // The bone and hair are set before Setup, which hangs both helmet models on the bone.
        helmet->HelmetBone = bone;
        helmet->HatHair = hair;
        jetpack = model->AddComponent<JetpackController>();
        jetpack->Cape = cape;
        shieldModel = engine::GameObject::Create("ShieldHelmet");
        magnetModel = engine::GameObject::Create("MagnetHelmet");
        helmet->Setup(shieldModel, magnetModel, model->transform());
        particles = engine::GameObject::Create("Glow")->AddComponent<engine::ParticleSystem>();

        // A null tile definition will do, as these tests use the cell for its place and its list
        // of pickups.
        cell = std::make_unique<stCell>(glm::vec3(0.0f), enCellDir::North, enCellType::Run, nullptr);
        GameData::PlayerCurrentCell = cell.get();
        // Comes last, because it is given the controllers and particles made above.
        powerups.Start(helmet, jetpack, particles);
    }
    void TearDown() override {
        // Cleared first so that GameData never points at a freed cell.
        GameData::PlayerCurrentCell = nullptr;
        cell.reset();
        PlayerData::ResetCaches();
        EngineTest::TearDown();
    }

    // A pickup of this kind on the current cell at `at`.
    engine::GameObject* Place(PowerUpType type, const glm::vec3& at = glm::vec3(0.0f)) {
        ZKManagedSceneObject handle = PoolingManager::Create(pickupTemplate.get(), at);
        engine::GameObject* object = handle.sceneObject();
        // The cell keeps the pool handle with the type; the collision check finds pickups through
        // this list.
        cell->PowerUps.emplace_back(handle, type);
        return object;
    }
    void Pick(PowerUpType type) {
        Place(type);
        // The pickup and the runner are both at the origin, so the distance between them is zero
        // and the pickup is within reach.
        powerups.UpdatePowerUpCollisions(glm::vec3(0.0f));
    }
    // Counts the timers down for this many frames of 1/60 s.
    void Tick(int frames) {
        // Steps of one frame, not one long step, so that timers run out as they would in play.
        for (int i = 0; i < frames; ++i) powerups.UpdatePowerups(1.0f / 60.0f);
    }

    std::shared_ptr<engine::GameObject> pickupTemplate;
    engine::Transform* bone = nullptr;
    engine::GameObject* hair = nullptr;
    engine::GameObject* cape = nullptr;
    engine::GameObject* shieldModel = nullptr;
    engine::GameObject* magnetModel = nullptr;
    HelmetController* helmet = nullptr;
    JetpackController* jetpack = nullptr;
    engine::ParticleSystem* particles = nullptr;
    std::unique_ptr<stCell> cell;
    PlayerPowerups powerups;
};

}  // namespace geartest
