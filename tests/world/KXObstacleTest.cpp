/*
 * Places one pooled obstacle on a track cell and steps it to check how it moves and turns along
 * its nodes, when it shows itself, what it sounds like, what it hits and how it is given back. A
 * test first adjusts the shared definition and the runner's state, then calls Place, which builds
 * the cell and the obstacle from them. Step then alternates an engine frame with the obstacle's
 * own update, so the distance covered follows from the number of frames. The obstacle is handed
 * pointers to the definition and the cell, so both have to outlive it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "world/DressingFixture.h"
#include "foundation/audio/GameAudioController.h"
#include "world/KXObstacle.h"
#include "world/ObstacleOverride.h"
#include "world/stCell.h"

namespace dressingtest {
namespace {

using Def = KXObstacleDefinition;

// One obstacle template (a box collider on the default layer, an override and an audio source)
// placed on a North cell whose middle is at z = 100, with the runner at z = 100.
class KXObstacleTest : public DressingTest {
protected:
    // The base goes first: it registers the components, creates the pool and restores the run
    // state's launch values, which would otherwise wipe the runner's position and speed set here.
    // The activation distances of 1000 keep movement from being held back unless a test lowers
    // them.
    void SetUp() override {
        DressingTest::SetUp();
        original = engine::GameObject::CreateTemplate("Bus");
        original->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
        auto* o = original->AddComponent<ObstacleOverride>();
        o->DefaultAnimationToPlay = Def::AnimationType::HIT_LARGE;
        original->AddComponent<engine::AudioSource>();
        def.PositionNodes = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}};
        def.MovementSpeed = 6.0f;
        def.MovementActivationDistance = 1000.0f;
        def.RotationActivationDistance = 1000.0f;
        GameData::PlayerPosition = {0.0f, 0.0f, 100.0f};
        GameData::PlayerRunSpeed = 0.5f;
    }
    // The obstacle was given a pointer to its cell, so it is dropped before the cell, and both go
    // before the base takes the engine down.
    void TearDown() override {
        obstacle.reset();
        cell.reset();
        DressingTest::TearDown();
    }

    // Builds a fresh cell and obstacle from the definition as it stands, so changes to the
    // definition belong before this call. The old obstacle goes first because it was given the old
    // cell's pointer. It can be called several times in a test.
    KXObstacle& Place(enCellDir direction = enCellDir::North, glm::vec3 at = {0.0f, 0.0f, 100.0f}) {
        obstacle.reset();
        cell = std::make_unique<stCell>(at, direction, enCellType::Run, nullptr);
        obstacle = std::make_unique<KXObstacle>(PoolingManager::Create(original.get()), &def, cell.get());
        return *obstacle;
    }
    // Frames of 1/60 s, each followed by the obstacle's step as the cell would call it.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            obstacle->OnUpdate();
        }
    }
    glm::vec3 Where() const { return obstacle->ObjectMesh.transform()->Position(); }

    std::shared_ptr<engine::GameObject> original;
    Def def;
    std::unique_ptr<stCell> cell;
    std::unique_ptr<KXObstacle> obstacle;
};

TEST_F(KXObstacleTest, LoopGoesToTheLastNodeThenStraightBackToTheFirst) {
    def.NodeWrapMode = Def::WrapLoop;
    Place();
    EXPECT_NEAR(Where().z, 100.0f, 1e-4f);
    Step(60);  // 6 units a second
    EXPECT_NEAR(Where().z, 106.0f, 1e-3f);
    // 101 frames at 0.1 each ask for 10.1 units, just past the 10 to the last node, so rounding
    // cannot leave the arrival one frame short. The current node is the one being headed for,
    // hence 0 after the wrap.
    Step(41);
    EXPECT_EQ(obstacle->m_CurrentMovementNode, 0) << "arrived at node 1 and wrapped";
    // The tolerance is a little over one frame's travel, as the obstacle may already have started
    // back.
    EXPECT_NEAR(Where().z, 110.0f, 0.11f);
    Step(60);
    // Six units back from 110 is about 104. The range shows that it travels back and does not jump
    // to the start.
    EXPECT_LT(Where().z, 105.0f);
    EXPECT_GT(Where().z, 100.0f);
}

TEST_F(KXObstacleTest, PingPongWalksTheNodesUpAndBackDown) {
    def.NodeWrapMode = Def::WrapPingPong;
    def.PositionNodes = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 2.0f}};
    Place();
    // The list starts with node 1, since the obstacle is placed on node 0 and heads for the next.
    std::vector<int> seen{obstacle->m_CurrentMovementNode};
    // Each leg is one unit, or about ten frames, so the five changes need some fifty. The cap of
    // 600 makes a stuck obstacle fail the comparison and not hang the test.
    for (int i = 0; i < 600 && seen.size() < 6; ++i) {
        Step(1);
        if (obstacle->m_CurrentMovementNode != seen.back()) seen.push_back(obstacle->m_CurrentMovementNode);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 0, 1, 2}));
}

// One wrap mode at one run speed, with the distance expected from a movement speed of 6.
struct SpeedCase {
    int mode;
    float runSpeed;
    float expectedTravel;  // after one second
};

class KXObstacleSpeedTest : public KXObstacleTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(KXObstacleSpeedTest, OnlyTheOnceModeScalesWithTheRunSpeed) {
    def.NodeWrapMode = GetParam().mode;
    // The far node is 50 away, so a second of travel cannot reach it and the distance is a pure
    // measure of speed.
    def.PositionNodes = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 50.0f}};
    GameData::PlayerRunSpeed = GetParam().runSpeed;
    Place();
    Step(60);
    EXPECT_NEAR(Where().z - 100.0f, GetParam().expectedTravel, 1e-3f);
}

// In the once mode the run speed is a factor: 6 x 0.375 = 2.25 and 6 x 0.55 = 3.3. The loop and
// ping-pong modes cover the full 6 at either speed.
INSTANTIATE_TEST_SUITE_P(Modes, KXObstacleSpeedTest,
                         ::testing::Values(SpeedCase{Def::WrapOnce, 0.375f, 2.25f}, SpeedCase{Def::WrapOnce, 0.55f, 3.3f},
                                           SpeedCase{Def::WrapLoop, 0.375f, 6.0f}, SpeedCase{Def::WrapLoop, 0.55f, 6.0f},
                                           SpeedCase{Def::WrapPingPong, 0.55f, 6.0f}));

TEST_F(KXObstacleTest, OnceStopsOnTheLastNode) {
    def.NodeWrapMode = Def::WrapOnce;
    // A run speed of 1 gives the full 6 units a second, so 10 units take about 100 of the 200
    // frames.
    GameData::PlayerRunSpeed = 1.0f;
    Place();
    Step(200);
    EXPECT_NEAR(Where().z, 110.0f, 1e-4f);
    // Two nodes have indices 0 and 1; a current node of 2, one past the last, marks the path as
    // finished.
    EXPECT_EQ(obstacle->m_CurrentMovementNode, 2);
}

TEST_F(KXObstacleTest, ASingleNodeOrARunnerOutsideTheActivationDistanceNeverMoves) {
    def.NodeWrapMode = Def::WrapLoop;
    // The only node is where it already stands, so there is nothing to head for, even in loop
    // mode.
    def.PositionNodes = {{0.0f, 0.0f, 0.0f}};
    Place();
    Step(30);
    EXPECT_NEAR(Where().z, 100.0f, 1e-5f);

    // Exactly at the activation distance is not within it.
    def.PositionNodes = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}};
    def.MovementActivationDistance = 40.0f;
    GameData::PlayerPosition.z = 60.0f;
    Place();
    Step(30);
    EXPECT_NEAR(Where().z, 100.0f, 1e-5f);
    // The distance drops from 40 to 39.99, and one step is then enough to set it moving.
    GameData::PlayerPosition.z = 60.01f;
    Step(1);
    EXPECT_GT(Where().z, 100.0f);

    // A distance of zero switches movement off altogether: even a runner level with the obstacle,
    // 0 away, is not closer than 0.
    def.MovementActivationDistance = 0.0f;
    GameData::PlayerPosition.z = 100.0f;
    Place();
    Step(30);
    EXPECT_NEAR(Where().z, 100.0f, 1e-5f);
}

// Behind the menus nothing steps the obstacles, so the backdrop track keeps them hidden.
TEST_F(KXObstacleTest, OnePlacedNearTheRunnerStaysHiddenUntilItsFirstStep) {
    GameData::PlayerPosition.z = 0.0f;
    // At 150 it is already within showing range, yet placing it does not show it; the first update
    // does.
    Place(enCellDir::North, {0.0f, 0.0f, 150.0f});
    EXPECT_FALSE(obstacle->ObjectMesh.sceneObject()->ActiveSelf());
    Step(1);
    EXPECT_TRUE(obstacle->ObjectMesh.sceneObject()->ActiveSelf());
    // The limit of 200 is exclusive, like the activation distance.
    Place(enCellDir::North, {0.0f, 0.0f, 200.0f});
    Step(1);
    EXPECT_FALSE(obstacle->ObjectMesh.sceneObject()->ActiveSelf()) << "200 away is not near";
}

TEST_F(KXObstacleTest, StaysHiddenUntilTheRunnerIsWithin200AndThenStaysShown) {
    Place(enCellDir::North, {0.0f, 0.0f, 350.0f});
    GameData::PlayerPosition.z = 100.0f;
    Step(5);
    EXPECT_FALSE(obstacle->ObjectMesh.sceneObject()->ActiveSelf()) << "250 ahead";
    // 350 - 150.5 = 199.5, just inside the limit.
    GameData::PlayerPosition.z = 150.5f;
    Step(1);
    EXPECT_TRUE(obstacle->ObjectMesh.sceneObject()->ActiveSelf());
    // Back to 350 away: distance decides when it is first shown but does not hide it again.
    GameData::PlayerPosition.z = 0.0f;
    Step(1);
    EXPECT_TRUE(obstacle->ObjectMesh.sceneObject()->ActiveSelf());
}

// A cell direction with the world offset and yaw that the test's one node must come out at.
struct FrameCase {
    enCellDir direction;
    glm::vec3 position;
    float yaw;
};

class KXObstacleFrameTest : public KXObstacleTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(KXObstacleFrameTest, NodesAreTurnedIntoTheCellsFrame) {
    def.PositionNodes = {{1.0f, 0.5f, 2.0f}};
    def.RotationNodes = {{0.0f, 10.0f, 0.0f}};
    Place(GetParam().direction, {0.0f, 0.0f, 100.0f});
    const glm::vec3 offset = Where() - glm::vec3(0.0f, 0.0f, 100.0f);
    EXPECT_NEAR(offset.x, GetParam().position.x, 1e-4f);
    EXPECT_NEAR(offset.y, GetParam().position.y, 1e-4f);
    EXPECT_NEAR(offset.z, GetParam().position.z, 1e-4f);
    EXPECT_NEAR(obstacle->m_AnimationRotation.y, GetParam().yaw, 1e-4f);
}

// The node is 1 to the side, 0.5 up and 2 along the cell. For East, along becomes +x and the side
// becomes -z, giving (2, 0.5, -1). The cell's yaw of 0, 90, 270 or 180 is added to the node's own
// 10 degrees, and the height never changes.
INSTANTIATE_TEST_SUITE_P(Directions, KXObstacleFrameTest,
                         ::testing::Values(FrameCase{enCellDir::North, {1.0f, 0.5f, 2.0f}, 10.0f},
                                           FrameCase{enCellDir::East, {2.0f, 0.5f, -1.0f}, 100.0f},
                                           FrameCase{enCellDir::West, {-2.0f, 0.5f, 1.0f}, 280.0f},
                                           FrameCase{enCellDir::South, {-1.0f, 0.5f, -2.0f}, 190.0f}));

TEST_F(KXObstacleTest, WithoutRotationNodesItFacesTheCellsWay) {
    Place(enCellDir::East);
    EXPECT_NEAR(obstacle->m_AnimationRotation.y, 90.0f, 1e-4f);
}

TEST_F(KXObstacleTest, RotationOnceTurnsAtItsRateTimesTheRunSpeedAndStops) {
    def.NodeWrapMode = Def::WrapOnce;
    // A single position node keeps it in place, so turning is tested by itself.
    def.PositionNodes = {{0.0f, 0.0f, 0.0f}};
    def.RotationNodes = {{0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}};
    def.RotationSpeed = 40.0f;
    GameData::PlayerRunSpeed = 0.5f;
    Place();
    Step(60);
    // 40 degrees a second times a run speed of 0.5 is 20 after one second. The full 90 take 4.5
    // seconds, well within the 600 frames that follow.
    EXPECT_NEAR(obstacle->m_AnimationRotation.y, 20.0f, 1e-3f);
    Step(600);
    EXPECT_NEAR(obstacle->m_AnimationRotation.y, 90.0f, 1e-4f);
    EXPECT_EQ(obstacle->m_CurrentRotationNode, 2);
}

TEST_F(KXObstacleTest, StoppedItNeitherMovesNorTurns) {
    def.NodeWrapMode = Def::WrapOnce;
    def.RotationNodes = {{0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}};
    def.RotationSpeed = 40.0f;
    Place();
    // Ten frames get both the movement and the turn under way, so the stop has something to stop.
    // The comparisons afterwards are exact because not even a small drift is allowed.
    Step(10);
    obstacle->StopMovement();
    const glm::vec3 at = Where();
    const glm::vec3 turned = obstacle->m_AnimationRotation;
    Step(60);
    EXPECT_EQ(Where(), at);
    EXPECT_EQ(obstacle->m_AnimationRotation, turned);
}

TEST_F(KXObstacleTest, AuthoringFaultsAreRaisedToTheCaller) {
    // 8 is none of the three wrap modes. Placing the obstacle accepts it, and the fault comes up
    // in the update.
    def.NodeWrapMode = 8;
    Place();
    obstacle->ObjectMesh.SetName("Bus 7");
    Frames(1);
    // The inner catch compares the message, which must carry the instance's name, and throws again
    // so that the outer check still sees the exception and its type.
    EXPECT_THROW(
        {
            try {
                obstacle->OnUpdate();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Wrap mode not set correctly for obstacle (Bus 7)");
                throw;
            }
        },
        std::runtime_error);

    // Turning through two or more rotation nodes only works once through.
    def.NodeWrapMode = Def::WrapLoop;
    def.RotationNodes = {{0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}};
    Place();
    EXPECT_THROW(obstacle->OnUpdate(), std::runtime_error);

    // An empty scene object stands for an obstacle whose template gave no instance.
    KXObstacle bare(ZKManagedSceneObject(), &def, cell.get());
    try {
        bare.OnUpdate();
        // Without this line an update that did not throw would pass unnoticed.
        ADD_FAILURE() << "no error without an instance";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Obstacle was created without any mesh data!");
    }
}

TEST_F(KXObstacleTest, ADefaultOverrideLeavesTheTemplatesOwnAndAnotherCountsForThisPlacementOnly) {
    def.animationToPlay = Def::AnimationType::HIT_JUMP;
    def.hitSoundToPlay = Def::HitSound::HIT_SIGN;
    Place();
    auto* o = obstacle->ObjectMesh.sceneObject()->GetComponent<ObstacleOverride>();
    EXPECT_EQ(o->animationToPlay, Def::AnimationType::HIT_JUMP);
    EXPECT_EQ(o->hitSoundToPlay, Def::HitSound::HIT_SIGN);
    // Giving the instance back lets the next Create hand out the same one, with the first
    // placement's override values possibly still on it.
    obstacle->Release();

    Def plain;
    plain.PositionNodes = {{0.0f, 0.0f, 0.0f}};
    KXObstacle again(PoolingManager::Create(original.get()), &plain, cell.get());
    ASSERT_EQ(again.ObjectMesh.sceneObject()->GetComponent<ObstacleOverride>(), o) << "the same instance";
    // The plain definition asks for no animation of its own, so the template's HIT_LARGE from
    // SetUp must return in place of the earlier HIT_JUMP.
    EXPECT_EQ(o->animationToPlay, Def::AnimationType::HIT_LARGE);
    EXPECT_EQ(o->hitSoundToPlay, Def::HitSound::DEFAULT);
    again.Release();
}

TEST_F(KXObstacleTest, TheIdleLoopFollowsTheDefinitionAndOutlastsAStop) {
    Place();
    auto* source = obstacle->ObjectMesh.sceneObject()->GetComponent<engine::AudioSource>();
    EXPECT_FALSE(source->Enabled()) << "no idle sound";

    def.idleSoundToPlay = Def::IdleSound::BUS_MOVING;
    Place();
    // Fetched again because a new placement may stand on another instance.
    source = obstacle->ObjectMesh.sceneObject()->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(source->Enabled());
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->SpatialBlend(), 1.0f) << "heard from where it stands";
    // Stopping the movement leaves the loop on, and muting acts on the volume. StopIdleSounds is
    // what disables the source.
    obstacle->StopMovement();
    EXPECT_TRUE(source->Enabled());
    obstacle->Mute();
    EXPECT_EQ(source->Volume(), 0.0f);
    obstacle->UnMute();
    EXPECT_EQ(source->Volume(), 1.0f);
    obstacle->StopIdleSounds();
    EXPECT_FALSE(source->Enabled());
}

TEST_F(KXObstacleTest, TheIdleLoopPausesWithItsCellAndGoesOnWhenResumed) {
    ASSERT_TRUE(engine::AudioDevice::Init(engine::AudioOutput::Loopback));
    auto* sounds = engine::GameObject::Create("GameAudio")->AddComponent<GameAudioController>();
    const std::vector<float> hum(22050, 0.1f);
    // One clip in the list leaves no choice about which is played: 22050 mono samples at 22050 a
    // second, one second long, so it must loop to go on.
    sounds->BusMovings = {engine::AudioClip::Create("engine hum", hum, 1, 22050)};
    def.idleSoundToPlay = Def::IdleSound::BUS_MOVING;
    cell = std::make_unique<stCell>(glm::vec3(0.0f, 0.0f, 100.0f), enCellDir::North, enCellType::Run, nullptr);
    // The obstacle goes into the cell's own list, not through Place, because Pause reaches
    // obstacles by way of that list.
    cell->m_ObstacleList.push_back(std::make_unique<KXObstacle>(PoolingManager::Create(original.get()), &def, cell.get()));
    KXObstacle& bus = *cell->m_ObstacleList.back();
    bus.OnUpdate();  // shown: the runner is near
    auto* source = bus.ObjectMesh.sceneObject()->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source->IsPlaying());

    cell->Pause(true);
    EXPECT_FALSE(source->IsPlaying());
    cell->Pause(false);
    EXPECT_TRUE(source->IsPlaying()) << "the loop goes on";
    // The cell lets go of its obstacle while the audio device is still running.
    cell->Release();
    engine::AudioDevice::Shutdown();
}

TEST_F(KXObstacleTest, APointInsideTheColliderOnTheDefaultLayerHitsIt) {
    Place();
    // Switched on by hand, since placing leaves it hidden and this test runs no step.
    obstacle->ObjectMesh.sceneObject()->SetActive(true);
    // The box is 2 units long on each side, so it reaches from 99 to 101 along z: 100.5 is inside
    // and 102.5 is outside.
    engine::Transform* hit = obstacle->CheckIfCollides({0.5f, 0.5f, 100.5f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit, obstacle->ObjectMesh.transform());
    EXPECT_EQ(obstacle->CheckIfCollides({0.0f, 0.0f, 102.5f}), nullptr);

    // The same point that hit before now misses, so the layer alone makes the difference.
    obstacle->ObjectMesh.sceneObject()->SetLayer(14);
    EXPECT_EQ(obstacle->CheckIfCollides({0.5f, 0.5f, 100.5f}), nullptr) << "not the default layer";
}

TEST_F(KXObstacleTest, ReleaseGivesTheInstanceBackAndForgetsIt) {
    Place();
    obstacle->Release();
    EXPECT_EQ(pools->InUseCount(), 0u);
    EXPECT_EQ(obstacle->ObstacleDefinition, nullptr);
    // The point is where the obstacle stood. After Release the check has to answer with null and
    // not reach for an instance it no longer holds.
    EXPECT_EQ(obstacle->CheckIfCollides({0.0f, 0.0f, 100.0f}), nullptr);
}

}  // namespace
}  // namespace dressingtest
