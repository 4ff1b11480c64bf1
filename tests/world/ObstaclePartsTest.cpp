/*
 * Tests the parts that tiles and obstacles carry: colliders that a smash switches off, zones that
 * refuse jumps, and props that break loose. An instance is made from a template, directly or
 * through the pool, then changed by a hit or a break, released, and taken again by a new
 * KXObstacle or stCell, which must find it whole and in its place. Zones work through a shared
 * static registry, which they join when a frame starts them and must leave with their scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "world/DressingFixture.h"
#include "world/KXBreakableObject.h"
#include "world/KXObstacle.h"
#include "world/NoJumpZone.h"
#include "world/SmashObstacle.h"
#include "world/stCell.h"

namespace dressingtest {
namespace {

class SmashObstacleTest : public DressingTest {
protected:
    // An obstacle template with three box colliders listed on its smash component.
    std::shared_ptr<engine::GameObject> Smashable(int ignore, bool flip = true) {
        auto original = engine::GameObject::CreateTemplate("Barrier");
        auto* smash = original->AddComponent<SmashObstacle>();
        std::vector<engine::Ref<engine::BoxCollider>> colliders;
        for (int i = 0; i < 3; ++i) colliders.emplace_back(original->AddComponent<engine::BoxCollider>());
        smash->OnStart(colliders);
        // An index into the collider list, in the order added above: 1 spares the middle one, and
        // -1 matches none, so all three are switched off.
        smash->Ignore = ignore;
        smash->ShouldFlip = flip;
        return original;
    }
    static std::vector<bool> Enabled(const SmashObstacle& smash) {
        std::vector<bool> on;
        for (const auto& c : smash.boxColliders) on.push_back(c->Enabled());
        return on;
    }
};

TEST_F(SmashObstacleTest, AHitSwitchesOffEveryColliderButTheIgnoredOne) {
    auto original = Smashable(1);
    auto* smash = engine::Instantiate(original.get())->GetComponent<SmashObstacle>();
    smash->OnHit(true);
    EXPECT_TRUE(smash->beenHit);
    EXPECT_EQ(Enabled(*smash), (std::vector<bool>{false, true, false}));
    // It flies off to one side, a little up.
    EXPECT_NEAR(std::fabs(smash->hitDirection.x), 0.03f, 1e-6f);
    EXPECT_NEAR(smash->hitDirection.y, 0.01f, 1e-6f);
    // The spin is opposite in sign to the sideways push: x of -0.03 goes with +10, and x of 0.03
    // with -10.
    EXPECT_EQ(smash->hitRotationDirection, smash->hitDirection.x < 0.0f ? 10.0f : -10.0f);

    // With ShouldFlip off a hit still switches the colliders off but leaves the direction at zero.
    // The template is a temporary that is let go at the end of this statement, so the instance
    // must not depend on it.
    auto* all = engine::Instantiate(Smashable(-1, false).get())->GetComponent<SmashObstacle>();
    all->OnHit(true);
    EXPECT_EQ(Enabled(*all), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(all->hitDirection, glm::vec3(0.0f)) << "no flip recorded";
}

TEST_F(SmashObstacleTest, FlipsLeftTwiceInThreeTimes) {
    auto* smash = engine::Instantiate(Smashable(-1).get())->GetComponent<SmashObstacle>();
    int left = 0;
    // The same instance can be hit repeatedly because OnHit draws the side anew on each call.
    for (int i = 0; i < 3000; ++i) {
        smash->OnHit(true);
        if (smash->hitDirection.x < 0.0f) ++left;
    }
    // For 3000 draws at odds of 2/3 the standard deviation of the share is about 0.0086, so 0.04
    // allows more than four of them and a chance failure is very unlikely.
    EXPECT_NEAR(left / 3000.0, 2.0 / 3.0, 0.04);
}

TEST_F(SmashObstacleTest, AnInstanceTakenAgainAfterASmashIsWholeAndWhereItsNewPlacementPutsIt) {
    auto original = Smashable(-1);
    KXObstacleDefinition def;
    def.PositionNodes = {{1.5f, 0.0f, 4.0f}};
    stCell first({0.0f, 0.0f, 0.0f}, enCellDir::North, enCellType::Run, nullptr);
    stCell second({0.0f, 0.0f, 39.99f}, enCellDir::North, enCellType::Run, nullptr);

    // Create is given no position here, so the placement has to come from KXObstacle, which adds
    // the definition's node to the position of the cell.
    KXObstacle hit(PoolingManager::Create(original.get()), &def, &first);
    engine::GameObject* object = hit.ObjectMesh.sceneObject();
    auto* smash = object->GetComponent<SmashObstacle>();
    smash->OnHit(true);
    // Moves the object away from its placement, as a flight would, so that a position left over
    // from the first use would show up below.
    object->transform()->SetPosition({9.0f, 3.0f, 2.0f});
    hit.Release();

    KXObstacle again(PoolingManager::Create(original.get()), &def, &second);
    // Needed for the checks that follow: smash was taken from the first use, and says something
    // about the second only if the object is the same.
    ASSERT_EQ(again.ObjectMesh.sceneObject(), object) << "the pool hands the same instance out";
    EXPECT_FALSE(smash->beenHit);
    EXPECT_EQ(Enabled(*smash), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(smash->hitDirection, glm::vec3(0.0f));
    const glm::vec3 at = object->transform()->Position();
    EXPECT_NEAR(at.x, 1.5f, 1e-5f);
    // The second cell's 39.99 plus the node's 4.
    EXPECT_NEAR(at.z, 43.99f, 1e-4f);
    // Whole again, the point test finds it.
    object->SetActive(true);
    EXPECT_NE(again.CheckIfCollides(at), nullptr);
    again.Release();
}

class NoJumpZoneTest : public DressingTest {
protected:
    // The zone is not yet in the registry when this returns; the caller has to run a frame first.
    NoJumpZone* Zone(const glm::vec3& at, float radius) {
        engine::GameObject* object = engine::GameObject::Create("Zone");
        object->transform()->SetPosition(at);
        auto* zone = object->AddComponent<NoJumpZone>();
        zone->Radius = radius;
        return zone;
    }
};

TEST_F(NoJumpZoneTest, RefusesJumpsStrictlyInsideActiveZonesOnly) {
    NoJumpZone* zone = Zone({0.0f, 0.0f, 10.0f}, 2.0f);
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({0.0f, 0.0f, 10.0f})) << "not registered before it starts";
    Frames(1);
    EXPECT_TRUE(NoJumpZone::IsInNoJumpZone({0.0f, 0.0f, 10.0f}));
    // Height counts in the distance, so the zone is a sphere: 1.9 straight up is inside a radius
    // of 2, and 2.0 is not.
    EXPECT_TRUE(NoJumpZone::IsInNoJumpZone({0.0f, 1.9f, 10.0f}));
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({0.0f, 2.0f, 10.0f})) << "the surface is outside";
    zone->gameObject()->SetActive(false);
    // No frame has run since the switch-off, so the active state is looked up at each query and
    // the zone need not leave the registry.
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({0.0f, 0.0f, 10.0f})) << "pooled away";
    zone->gameObject()->SetActive(true);
    Frames(1);
    // Switching a zone off and on again must not add a second entry for it.
    EXPECT_EQ(NoJumpZone::JumpZones().size(), 1u) << "registered once";
}

TEST_F(NoJumpZoneTest, TheRegistryForgetsTheZonesOfAnUnloadedScene) {
    engine::SceneManager::LoadSceneNow("main");
    // The zone is created after the load and so belongs to this scene, which is why unloading by
    // this id takes it along.
    const int scene = engine::SceneManager::GetActiveScene().id;
    Zone({0.0f, 0.0f, 0.0f}, 1.0f);
    Frames(1);
    ASSERT_EQ(NoJumpZone::JumpZones().size(), 1u);
    engine::World::Get().UnloadScene(scene);
    EXPECT_TRUE(NoJumpZone::JumpZones().empty());
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({0.0f, 0.0f, 0.0f}));
}

class BreakableTest : public DressingTest {};

TEST_F(BreakableTest, ABrokenPropRisesFallsUnderGravityAndAResetPutsItBack) {
    engine::GameObject* model = engine::GameObject::Create("Tile");
    engine::GameObject* prop = engine::GameObject::Create("Crate", model->transform());
    prop->transform()->SetLocalPosition({1.0f, 0.5f, 2.0f});
    prop->transform()->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    auto* breakable = prop->AddComponent<KXBreakableObject>();
    // Called before the first break, so the pose set above is the one that later resets have to
    // restore.
    breakable->ResetPosition();

    breakable->BreakWithVelocity({0.0f, 5.0f, 10.0f}, {0.0f, 90.0f, 0.0f});
    EXPECT_FALSE(breakable->IsActive);
    float highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        // The height is sampled once a frame, so the true top may fall between two samples; the
        // tolerance below covers that.
        highest = std::max(highest, breakable->Position().y);
    }
    // Up 5 at 7.38 a second squared: the top is near 0.5 + 25 / 14.76.
    EXPECT_NEAR(highest, 0.5f + 25.0f / (2.0f * KXBreakableObject::Gravity), 0.1f);
    // After 2 s the height is about 0.5 + 5 * 2 - 7.38 * 4 / 2 = -4.26, so nothing stops the prop
    // at the height it started from.
    EXPECT_LT(breakable->Position().y, 0.5f) << "still falling after two seconds";
    // Nothing slows the forward motion: 10 a second for 2 s, from a start at 2. One frame moves it
    // about 0.17, so 0.3 allows for less than two frames of difference.
    EXPECT_NEAR(breakable->Position().z, 2.0f + 20.0f, 0.3f);

    // Broken a second time without a reset in between, so the reset below has to end both flights.
    breakable->BreakWithVelocity({1.0f, 0.0f, 0.0f});
    Frames(10);
    breakable->ResetPosition();
    // Read after the reset: if a flight were still being stepped, the five frames below would
    // change it.
    const glm::vec3 fallen = breakable->Position();
    EXPECT_NEAR(glm::distance(prop->transform()->LocalPosition(), glm::vec3(1.0f, 0.5f, 2.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(prop->transform()->LocalEulerAngles().y, 30.0f, 1e-3f);
    Frames(5);
    EXPECT_EQ(breakable->Position(), fallen) << "the flights end once the prop stands again";
}

TEST_F(BreakableTest, ACellTakingAModelPutsItsPropsBackInTheirFirstPose) {
    auto original = engine::GameObject::CreateTemplate("Tile");
    engine::GameObject* child = original->AddTemplateChild("Bin");
    child->transform()->SetLocalPosition({3.0f, 0.0f, 0.0f});
    child->AddComponent<KXBreakableObject>();

    stCell cell({0.0f, 0.0f, 0.0f}, enCellDir::North, enCellType::Run, nullptr);
    cell.SetCellModel(PoolingManager::Create(original.get()));
    ASSERT_EQ(cell.Breakables.size(), 1u);
    KXBreakableObject* bin = cell.Breakables.front().Get();
    bin->BreakWithVelocity({0.0f, 0.0f, 20.0f});
    Frames(30);
    // Hands the model back to the pool with its bin still displaced, so that the next Create can
    // give out the same one.
    cell.Release();

    stCell next({0.0f, 0.0f, 39.99f}, enCellDir::North, enCellType::Run, nullptr);
    next.SetCellModel(PoolingManager::Create(original.get(), {0.0f, 0.0f, 39.99f}));
    ASSERT_EQ(next.Breakables.front().Get(), bin) << "the same model again";
    EXPECT_TRUE(bin->IsActive);
    // The position is local to the model, so it must be the template's (3, 0, 0) even though the
    // model now stands at 39.99.
    EXPECT_NEAR(glm::distance(bin->transform()->LocalPosition(), glm::vec3(3.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    next.Release();
}

}  // namespace
}  // namespace dressingtest
