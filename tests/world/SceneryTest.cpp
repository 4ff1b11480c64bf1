/*
 * Checks what dresses the track: moving props, traffic, clouds, scrolling and floating parts,
 * billboards, collision areas, the dumper truck and pedestrians. The base fixture makes a single
 * cell at z 100, and the tests place things relative to it and then step frames or call updates by
 * hand. Several parts depend on class-wide game data, such as the cell the runner is in and how
 * far through it he is, so tests set those values first. Expected positions follow from a cell
 * length of 39.99, which puts the ends of this cell at z 80.005 and 119.995.
 */
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "world/BillboardPlane.h"
#include "world/CarSceneryObjectManager.h"
#include "world/CellCollisionManager.h"
#include "world/ChavManager.h"
#include "world/Clouds.h"
#include "world/DressingFixture.h"
#include "world/GameSceneryObject.h"
#include "world/KXTrashDumperManager.h"
#include "world/MeshFloat.h"
#include "world/ScrollTexture.h"
#include "world/stCell.h"

namespace dressingtest {
namespace {

class SceneryTest : public DressingTest {
protected:
    void SetUp() override {
        DressingTest::SetUp();
        // Placed away from the origin, so a position that forgets to add the cell's own shows up
        // as an error of 100.
        cell = std::make_unique<stCell>(glm::vec3(0.0f, 0.0f, 100.0f), enCellDir::North, enCellType::Run, nullptr);
    }
    void TearDown() override {
        // Cleared before the cell is deleted, or the class-wide pointer would dangle into the next
        // test.
        GameData::PlayerCurrentCell = nullptr;
        // Released while the base fixture is still up, so that pooled objects held by the cell can
        // go back to their pools.
        cell->Release();
        cell.reset();
        DressingTest::TearDown();
    }
    std::unique_ptr<stCell> cell;
};

TEST_F(SceneryTest, AMovingPropCrossesItsCellAsTheRunnerPassesThrough) {
    auto* prop = engine::GameObject::Create("Car")->AddComponent<GameSceneryObject>();
    prop->IsMoving = true;
    prop->CurrentCell = cell.get();
    GameData::PlayerCurrentCell = cell.get();
    // The timer is the share of the cell already run: 0 puts the prop at 100 + 19.995, and 0.5
    // puts it in the middle at 100.
    GameData::PlayerTimer = 0.0f;
    Frames(1);
    EXPECT_NEAR(prop->transform()->Position().z, 119.995f, 1e-3f) << "the far end as the runner enters";
    GameData::PlayerTimer = 0.5f;
    Frames(1);
    EXPECT_NEAR(prop->transform()->Position().z, 100.0f, 1e-3f);

    // On a crossroad the prop moves along x and stays at the cell's middle in z. The multiplier of
    // -1 swaps the ends, so timer 0 gives -19.995 and not +19.995.
    prop->OffsetMultiplier = -1.0f;
    prop->IsOnCrossroad = true;
    GameData::PlayerTimer = 0.0f;
    Frames(1);
    EXPECT_NEAR(prop->transform()->Position().x, -19.995f, 1e-3f) << "across, from the near side";
    EXPECT_NEAR(prop->transform()->Position().z, 100.0f, 1e-3f);

    GameData::PlayerCurrentCell = nullptr;  // the runner is elsewhere: the prop waits
    // A timer of 1 would carry the prop to x 19.995 if it still followed the runner, so standing
    // still cannot be mistaken for a small move.
    GameData::PlayerTimer = 1.0f;
    Frames(1);
    EXPECT_NEAR(prop->transform()->Position().x, -19.995f, 1e-3f);
}

TEST_F(SceneryTest, CarsStartSpreadAcrossTheCellAndEachCrossesIn1Over0Point3Seconds) {
    resources.Write(ResourcePaths::SceneryCar, PlainObject("Car"));
    auto* cars = engine::GameObject::Create("Traffic")->AddComponent<CarSceneryObjectManager>();
    cars->OnConstruct(4, cell.get());
    ASSERT_EQ(cars->m_CarMeshes.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const CarSceneryObject& car = cars->m_CarMeshes[static_cast<std::size_t>(i)];
        // Four cars start a quarter apart, at 0, 0.25, 0.5 and 0.75. The small extra term is one
        // step of movement, already made by the time OnConstruct returns.
        EXPECT_NEAR(car.Timer, 0.25f * i + 0.3f * engine::Time::DeltaTime(), 1e-4f);
        // The timer maps onto the cell's width, centred on 0: the car at 0.5 is near x 0, and one
        // at 0 would be at -19.995.
        EXPECT_NEAR(car.Mesh.transform()->Position().x, car.Timer * 39.99f - 19.995f, 1e-3f);
    }
    // A full crossing later the first car is back where it started.
    const float start = cars->m_CarMeshes[1].Timer;
    // 200 frames of 1/60 s at 0.3 a second add up to one whole crossing, so the timer wraps round
    // to its starting value.
    Frames(200);  // 1 / 0.3 s
    EXPECT_NEAR(cars->m_CarMeshes[1].Timer, start, 0.02f);
    // Once attached, the cars are let go along with the cell. TearDown releases the same cell
    // again, so Release has to cope with being called twice.
    cell->CarManager = cars;
    cell->Release();
    EXPECT_TRUE(cars->m_CarMeshes.empty());
    EXPECT_EQ(pools->InUseCount(), 0u);
}

TEST_F(SceneryTest, CloudsFillTheirGridPlacesHighOverTheCell) {
    resources.Write(ResourcePaths::Clouds[0], PlainObject("Cloud"));
    resources.Write(ResourcePaths::Clouds[1], PlainObject("Cloud"));
    resources.Write(ResourcePaths::Clouds[2], PlainObject("Cloud"));
    engine::GameObject::Create("Clouds")->AddComponent<Clouds>();
    for (int slot = 0; slot < 6; ++slot) {
        for (int i = 0; i < 30; ++i) {
            ZKManagedSceneObject cloud = Clouds::SpawnCloud({0.0f, 0.0f, 100.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), slot);
            ASSERT_TRUE(cloud);
            const glm::vec3 offset = cloud.transform()->Position() - glm::vec3(0.0f, 0.0f, 100.0f);
            // Six places lie in three columns and two rows. Slot 5 is column 2 and row 1, so it
            // sits at x 17.5 and z 0, with up to 2.5 of random drift each way. The division by 3
            // is done in whole numbers and picks the row.
            EXPECT_LE(std::fabs(offset.x - ((slot % 3) * 17.5f - 17.5f)), 2.5f) << slot;
            EXPECT_LE(std::fabs(offset.z - ((slot / 3) * 17.5f - 17.5f)), 2.5f) << slot;
            EXPECT_GE(offset.y, 24.0f);
            EXPECT_LE(offset.y, 29.0f);
            // Given back each time, so the 180 clouds of this loop do not pile up in the scene.
            PoolingManager::Recycle(cloud);
        }
    }
    std::size_t most = 0;
    // The number of clouds in a cell is random, so many cells are sampled. Three or more at once
    // is common enough to turn up within 200, and more than six would mean that a grid place was
    // used twice.
    for (int i = 0; i < 200; ++i) {
        stCell sky({0.0f, 0.0f, 0.0f}, enCellDir::North, enCellType::Run, nullptr);
        most = std::max(most, sky.m_Clouds.size());
        sky.Release();
    }
    EXPECT_GE(most, 3u);
    EXPECT_LE(most, 6u);
}

TEST_F(SceneryTest, AGridPlaceGetsACloudOnADrawOf25OrLessAndNoneOn26) {
    for (const char* cloud : ResourcePaths::Clouds) resources.Write(cloud, PlainObject("Cloud"));
    engine::GameObject::Create("Clouds")->AddComponent<Clouds>();
    // Seeds whose first draw, grid place 0's, is exactly 25 and exactly 26.
    std::uint32_t seed25 = 0, seed26 = 0;
    // Tries seeds until both draws have been found. The search starts at 1, so 0 can stand for not
    // found yet, and the limit keeps it from running on for ever.
    for (std::uint32_t seed = 1; seed < 100000 && (seed25 == 0 || seed26 == 0); ++seed) {
        engine::Random::InitState(seed);
        const int draw = engine::Random::Range(0, 100);
        if (draw == 25 && seed25 == 0) seed25 = seed;
        if (draw == 26 && seed26 == 0) seed26 = seed;
    }
    ASSERT_NE(seed25, 0u);
    ASSERT_NE(seed26, 0u);
    // Place 0 lies 17.5 back and 17.5 to the left of the cell, give or take 2.5.
    auto cloudAtPlace0 = [](const stCell& sky) {
        for (const ZKManagedSceneObject& cloud : sky.m_Clouds) {
            const glm::vec3 offset = cloud.transform()->Position() - sky.CellPosition;
            if (std::fabs(offset.x + 17.5f) <= 2.5f && std::fabs(offset.z + 17.5f) <= 2.5f) return true;
        }
        return false;
    };
    // The seed is set right before the cell is built, because the constructor's first draw decides
    // place 0. A draw in between would shift the sequence and spoil the test.
    engine::Random::InitState(seed25);
    stCell with({0.0f, 0.0f, 0.0f}, enCellDir::North, enCellType::Run, nullptr);
    EXPECT_TRUE(cloudAtPlace0(with));
    engine::Random::InitState(seed26);
    stCell without({0.0f, 0.0f, 0.0f}, enCellDir::North, enCellType::Run, nullptr);
    EXPECT_FALSE(cloudAtPlace0(without));
    with.Release();
    without.Release();
}

TEST_F(SceneryTest, ScrollingKeepsOnlyTheFractionalOffsetAndFloatingBobsUnderItsParent) {
    auto* scroll = engine::GameObject::Create("Sign")->AddComponent<ScrollTexture>();
    std::vector<float> offsets;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        offsets.push_back(scroll->offset);
    }
    // Each frame takes a sixth off the offset. The first step goes from 0 to -0.1667, which wraps
    // to 0.8333, so the value stays between 0 and 1.
    EXPECT_NEAR(offsets[0], 0.8333f, 1e-3f);
    EXPECT_NEAR(offsets[1], 0.6667f, 1e-3f);
    EXPECT_NEAR(offsets[2], 0.5f, 1e-3f);

    engine::GameObject* parent = engine::GameObject::Create("Buoy");
    parent->transform()->SetPosition({2.0f, 0.0f, 5.0f});
    engine::GameObject* child = engine::GameObject::Create("Float", parent->transform());
    child->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* bob = child->AddComponent<MeshFloat>();
    // Sixty frames are one second, well inside the two seconds of rest. The next ninety bring the
    // total to 2.5 s, when the bobbing has begun.
    Frames(60);
    EXPECT_EQ(child->transform()->Position(), glm::vec3(2.0f, 1.0f, 5.0f)) << "still for two seconds";
    Frames(90);
    const glm::vec3 p = child->transform()->Position();
    // The expected height is worked out from the component's own clock, so the check does not
    // depend on the exact frame on which the movement began. The swing is 0.02 to either side of
    // the resting height of 1.
    EXPECT_NEAR(p.y, 1.0f + std::sin(bob->m_ActiveTime * 5.0f) * 0.02f, 1e-4f);
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
}

TEST_F(SceneryTest, ABillboardFacesTheMainCamera) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    // The tag is what makes this the main camera.
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform()->SetPosition({0.0f, 3.0f, -6.0f});
    auto* board = engine::GameObject::Create("Board")->AddComponent<BillboardPlane>();
    board->transform()->SetPosition({4.0f, 1.0f, 20.0f});
    Frames(2);
    const glm::vec3 toCamera = glm::normalize(glm::vec3(0.0f, 3.0f, -6.0f) - glm::vec3(4.0f, 1.0f, 20.0f));
    // The plane's face points along its own up axis, so that axis and not the forward one has to
    // meet the camera. A dot product above 0.999 means within about 2.6 degrees.
    EXPECT_GT(glm::dot(board->transform()->Up(), toCamera), 0.999f) << "its face is up before turning";
}

TEST_F(SceneryTest, CollisionAreasStayWithinTheCellAndTheLanes) {
    auto* manager = engine::GameObject::Create("Areas")->AddComponent<CellCollisionManager>();
    manager->transform()->SetPosition({0.0f, 0.0f, 100.0f});
    CellCollisionArea area;
    area.LeanStart = 2.0f;
    area.LeanEnd = -3.0f;
    area.LengthStart = -0.5f;
    area.LengthEnd = 0.5f;
    manager->CollisionAreas = {area};
    // The lean is held to between -1.5 and 1.5, and the length start is raised from -0.5 to 0.
    manager->ForceConstraints();
    EXPECT_EQ(manager->CollisionAreas[0].LeanStart, 1.5f);
    EXPECT_EQ(manager->CollisionAreas[0].LeanEnd, -1.5f);
    EXPECT_EQ(manager->CollisionAreas[0].LengthStart, 0.0f);
    glm::vec3 from, to;
    manager->AreaCorners(manager->CollisionAreas[0], from, to);
    // The first corner takes the -1.5 side even though LeanStart is 1.5, so the corners do not
    // simply copy start and end. Length 0.5 is the middle of the cell, z 100.
    EXPECT_NEAR(from.x, -1.5f, 1e-5f);
    EXPECT_NEAR(from.z, 119.995f, 1e-3f) << "length 0 is the far end";
    EXPECT_NEAR(to.z, 100.0f, 1e-3f);
    EXPECT_NEAR(to.y, 0.6f, 1e-5f);
}

// The dumper truck.

class DumperTest : public SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        resources.Write(ResourcePaths::DumperTruck, BoxObject("Truck"));
        for (const char* trash : ResourcePaths::DumperTrash) resources.Write(trash, PlainObject("Trash"));
        engine::GameObject* object = engine::GameObject::Create("Dumper");
        dust = engine::GameObject::Create("Dust", object->transform())->AddComponent<engine::ParticleSystem>();
        dumper = object->AddComponent<KXTrashDumperManager>();
        dumper->DustParticles = dust;
        // The run speed scales the truck's own speed: 0.5 x 6.6 gives the 3.3 units a second used
        // below.
        GameData::PlayerRunSpeed = 0.5f;
    }
    // One step is an engine frame followed by the truck's static update, so the update sees the
    // frame time that has just been set.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            KXTrashDumperManager::OnUpdate();
        }
    }
    // Reads through the truck's handle, so call it only while there is a truck.
    glm::vec3 Truck() const { return dumper->m_DumperSceneObject.transform()->Position(); }

    engine::ParticleSystem* dust = nullptr;
    KXTrashDumperManager* dumper = nullptr;
};

TEST_F(DumperTest, WithoutAManagerNothingHappens) {
    // The static calls have to notice that their manager is gone; the frame lets the delayed
    // destruction finish first.
    engine::Destroy(dumper->gameObject());
    Frames(1);
    KXTrashDumperManager::CreateDumper(cell.get());
    KXTrashDumperManager::OnUpdate();
    KXTrashDumperManager::Release();
    EXPECT_EQ(pools->InUseCount(), 0u);
}

TEST_F(DumperTest, WaitsForTheRunnerThenDrivesItsPathAtItsSpeedThrowingTrash) {
    KXTrashDumperManager::CreateDumper(cell.get());
    ASSERT_TRUE(dumper->HasTruck());
    const auto& n = dumper->PositionNodes;
    ASSERT_EQ(n.size(), 7u);
    // The fifth node lies about 154.25 past the cell's middle, four cell lengths less a short
    // run-in. The last two are the turn: first x 3.999, a tenth of a cell, then one whole cell
    // further, at 43.989.
    EXPECT_NEAR(n[4].z - 100.0f, 4.0f * 39.99f - 5.7128572f, 1e-3f);
    EXPECT_NEAR(n[5].x, 3.999f, 1e-4f);
    EXPECT_NEAR(n[6].x, 3.999f + 39.99f, 1e-3f);
    EXPECT_NEAR(dumper->RotationNodes[6].y, 120.0f, 1e-5f);

    // A full second of updates with no runner in the cell shows that the truck waits for him and
    // not for a delay of its own.
    Step(60);
    EXPECT_EQ(Truck(), glm::vec3(0.0f, 0.0f, 100.0f)) << "the runner is not in its cell yet";
    EXPECT_TRUE(dumper->m_ObstacleObjects.empty());

    GameData::PlayerCurrentCell = cell.get();
    Step(60);
    EXPECT_NEAR(Truck().z - 100.0f, 3.3f, 1e-2f) << "0.5 x 6.6 units a second";
    GameData::PlayerCurrentCell = nullptr;  // once started it keeps going
    // Two more seconds leave time for a second throw and for the first piece to land, which it has
    // done once its time is past 1.
    Step(120);
    EXPECT_GE(dumper->m_ObstacleObjects.size(), 2u);
    const auto& first = dumper->m_ObstacleObjects.front();
    EXPECT_GT(first.time, 1.0f) << "landed";
    EXPECT_GT(dust->ParticleCount(), 0) << "in a puff of dust";
}

TEST_F(DumperTest, ItIsReleasedOnTheFrameAfterTheLastNodeAndReleasingKeepsThrowsPossible) {
    // At half of 2000 the truck covers about 16.7 units in each update, so it finishes its path
    // well within the 100 tries. The limit ends the loop even if it never arrives.
    dumper->Speed = 2000.0f;
    KXTrashDumperManager::CreateDumper(cell.get());
    GameData::PlayerCurrentCell = cell.get();
    int frames = 0;
    while (dumper->m_CurrentNode < 7 && frames < 100) {
        Step(1);
        ++frames;
    }
    // The nodes are numbered 0 to 6, so 7 means that none is left to drive to. The truck is kept
    // for this frame and let go on the next update, with the index back at 1 for the next truck.
    ASSERT_EQ(dumper->m_CurrentNode, 7);
    EXPECT_TRUE(dumper->HasTruck()) << "standing on the last node";
    Step(1);
    EXPECT_FALSE(dumper->HasTruck());
    EXPECT_EQ(dumper->m_CurrentNode, 1);

    dumper->Speed = 6.6f;
    KXTrashDumperManager::CreateDumper(cell.get());
    Step(2);  // a throw starts and waits
    KXTrashDumperManager::Release();
    // The release comes while a throw is still waiting. If the flag stayed false, the next truck
    // could not throw anything.
    EXPECT_TRUE(dumper->m_CanSpawnObstacle);
    EXPECT_EQ(pools->InUseCount(), 0u);
}

// Pedestrians.

class PedestrianTest : public SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        // A figure's model may come from any of these paths, so each of them needs a resource
        // behind it.
        for (const char* path : ResourcePaths::Pedestrians) resources.Write(path, PlainObject("Figure"));
        resources.Write(ResourcePaths::PedestrianShadow, PlainObject("Shadow"));
        manager = engine::GameObject::Create("Pedestrians")->AddComponent<ChavManager>();
    }
    ChavManager* manager = nullptr;
};

TEST_F(PedestrianTest, AFigureStandsInItsSlotAndLaneFacingTheCellsWay) {
    manager->AddChav(cell.get(), 2);
    ASSERT_EQ(manager->Chavs.size(), 1u);
    Chav* chav = manager->Chavs[0].Get();
    const glm::vec3 p = chav->Position();
    // The cell is split into five slots of 7.998, counted from its near end: slot 2 starts at
    // 80.005 + 2 x 7.998 = 96.001.
    EXPECT_NEAR(p.z, 96.001f, 1e-3f);
    // The lane is not fixed by the call, so the middle and both side lanes, 0.27 out, are
    // accepted.
    EXPECT_TRUE(std::fabs(p.x) < 1e-5f || std::fabs(std::fabs(p.x) - 0.27f) < 1e-5f) << p.x;
    EXPECT_NEAR(chav->transform()->EulerAngles().y, 0.0f, 1e-4f);
    EXPECT_TRUE(chav->ChavActive);
    EXPECT_EQ(GameData::ChavsSpawned, 1);

    chav->UpdateWalkingPosition(2.0f);
    EXPECT_NEAR(chav->Position().z, 94.001f, 1e-3f) << "walks against the run";
}

TEST_F(PedestrianTest, ARetiredFigureIsUsedAgainBeforeAnyNewOne) {
    manager->AddChav(cell.get());
    Chav* first = manager->Chavs[0].Get();
    // Counts pooled instances before the figure is retired; the same number afterwards shows that
    // no second model or shadow was made.
    const std::size_t instances = pools->InstanceCount();
    manager->DestroyAll();
    EXPECT_TRUE(manager->Chavs.empty());
    EXPECT_FALSE(first->ChavActive);
    manager->AddChav(cell.get());
    EXPECT_EQ(manager->Chavs[0].Get(), first);
    EXPECT_EQ(pools->InstanceCount(), instances);
    // Counts both requests, including the one served by a figure that was used before.
    EXPECT_EQ(GameData::ChavsAboutToSpawn, 2);
}

TEST_F(PedestrianTest, OneUpdateRetiresTheFirstOfTwoSpentFiguresAndReachesTheOtherNextTime) {
    manager->AddChav(cell.get(), 0);
    manager->AddChav(cell.get(), 1);
    manager->Chavs[0]->ChavActive = false;
    manager->Chavs[1]->ChavActive = false;
    // Fetched before the update, because removing the first figure moves this one to index 0.
    Chav* second = manager->Chavs[1].Get();
    // Both figures are spent, yet one pass removes just one of them, so clearing several takes as
    // many updates.
    manager->OnUpdate();
    ASSERT_EQ(manager->Chavs.size(), 1u);
    EXPECT_EQ(manager->Chavs[0].Get(), second);
    manager->OnUpdate();
    EXPECT_TRUE(manager->Chavs.empty());
    EXPECT_EQ(manager->InactiveChavs.size(), 2u);
}

TEST_F(PedestrianTest, ASmashedFigureShrinksAwayInUnderASecond) {
    manager->AddChav(cell.get(), 4);
    Chav* chav = manager->Chavs[0].Get();
    // 55 steps of 1/60 s make about 0.917 s, just past the 0.9 s at which the figure goes out of
    // play. Fewer than 54 steps would stop short of it.
    for (int i = 0; i < 55; ++i) {
        chav->UpdateSmashedPosition(1.0f / 60.0f);
        chav->UpdateSmashedSize(1.0f / 60.0f);
        chav->SetInactiveAfterSmash();
    }
    EXPECT_LE(chav->m_SmashScale, 0.1f + 1e-4f);
    EXPECT_FALSE(chav->ChavActive) << "out of play once past 0.9 s";
    EXPECT_GT(chav->Position().y, 0.0f) << "it flew up";
    // 111.997 is where slot 4 starts, 80.005 + 4 x 7.998, so anything beyond it is movement caused
    // by the hit.
    EXPECT_GT(chav->Position().z, 111.997f) << "and on ahead of the runner";
}

}  // namespace
}  // namespace dressingtest
