/*
 * Checks the two halves of the run camera: GameCamera, which works out a look-at point, field of
 * view and follow height from the runner's state, and csSmoothFollow, which moves the camera
 * object behind a target or glides it to a fixed pose. The rig tests call UpdatePosition directly
 * with a fixed step, so easing can be compared with exact formulas. The follow tests run engine
 * frames instead, because the component moves the camera in its own update. Both halves share
 * GameData, which SetUp resets first.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "foundation/state/GameData.h"
#include "runner/GameCamera.h"
#include "runner/csSmoothFollow.h"
#include "support/EngineFixture.h"
#include "world/stCell.h"

namespace {

// The expected values below, such as pow(1 - kStep, 60), hold only because Step uses this same
// length throughout.
constexpr float kStep = 1.0f / 60.0f;

class CameraRigTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameData::RestoreLaunchDefaults();
        cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        follow = cameraObject->AddComponent<csSmoothFollow>();
        runner = engine::GameObject::Create("Runner");
        rig = std::make_unique<GameCamera>();
        rig->CreateNewCameraTarget(runner->transform());
    }
    void TearDown() override {
        // The rig destroys its look-at object, so it goes while the engine world is still up.
        rig.reset();
        // GameData holds a bare pointer to the cell, so it is cleared before the cell is freed.
        GameData::PlayerCurrentCell = nullptr;
        cell.reset();
        EngineTest::TearDown();
    }
    void Step(bool onGround, PlayerState state, float y, int steps = 1, float slide = 0.0f, bool inPipe = false) {
        for (int i = 0; i < steps; ++i) {
            // The height is passed in and the runner object itself stays where it is. No engine
            // frame runs, so the follow component does not move the camera meanwhile.
            rig->UpdatePosition(onGround, state, follow, inPipe, {0.0f, y, 10.0f}, glm::quat(1, 0, 0, 0), slide, kStep);
        }
    }
    void OnCell(enCellType type, float timer) {
        cell = std::make_unique<stCell>(glm::vec3(0.0f), enCellDir::North, type, nullptr);
        // Renewed at once, since the assignment above has just freed the cell the old pointer
        // referred to.
        GameData::PlayerCurrentCell = cell.get();
        GameData::PlayerTimer = timer;
    }
    glm::vec3 Look() const { return rig->cameraTran()->Position(); }

    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    csSmoothFollow* follow = nullptr;
    engine::GameObject* runner = nullptr;
    std::unique_ptr<GameCamera> rig;
    std::unique_ptr<stCell> cell;
};

TEST_F(CameraRigTest, TheLookAtObjectStartsAboveTheRunnerAndGoesWithTheRig) {
    runner->transform()->SetPosition({1.5f, 0.0f, 3.0f});
    rig->CreateNewCameraTarget(runner->transform());
    ASSERT_NE(rig->cameraTran(), nullptr);
    EXPECT_EQ(rig->cameraTarget.name(), "Camera Lookat");
    const glm::vec3 p = Look();
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    // The start pose is 0.25 above and 0.1 ahead of the runner: z is 3 + 0.1.
    EXPECT_FLOAT_EQ(p.y, 0.25f);
    EXPECT_FLOAT_EQ(p.z, 3.1f);
    engine::GameObject* look = rig->cameraTarget.sceneObject();
    // The reference does not keep the object alive, so it turns false once the object is
    // destroyed; the frame below lets that take effect.
    engine::Ref<engine::GameObject> watch(look);
    rig.reset();
    Frames(1);
    EXPECT_FALSE(watch) << "a rig's look-at object does not outlive it";
}

TEST_F(CameraRigTest, TheFieldOfViewWidensInFlightAndNarrowsOnLanding) {
    Step(false, PlayerState::Flying, 2.0f, 60);
    // The view starts at 45 and heads for 65, closing 1/60 of what is left in each step. After 60
    // steps about 36% of the 20 degrees remains, which gives roughly 57.7.
    const float expected = 65.0f - 20.0f * std::pow(1.0f - kStep, 60.0f);
    EXPECT_NEAR(rig->currentFOV, expected, 0.01f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), rig->currentFOV);
    Step(true, PlayerState::Running, 0.0f, 600);
    EXPECT_NEAR(camera->FieldOfView(), 45.0f, 0.01f);
}

TEST_F(CameraRigTest, TheCameraLevelFollowsTheRunnersHeightInSteps) {
    Step(true, PlayerState::Running, 0.0f);
    EXPECT_FLOAT_EQ(rig->playerHeight, 0.0f);
    // A jump: the first sub-step keeps the level even while still counted as on the ground.
    rig->SetJumpUp(true);
    // On the ground the level would normally jump to 0.3 here; jumpUp holds it back for this one
    // step and is then used up.
    Step(true, PlayerState::Running, 0.3f);
    EXPECT_FLOAT_EQ(rig->playerHeight, 0.0f);
    EXPECT_FALSE(rig->jumpUp);
    Step(false, PlayerState::Running, 0.6f);
    EXPECT_FLOAT_EQ(rig->playerHeight, 0.0f) << "less than 0.7 above the level";
    Step(false, PlayerState::Running, 1.0f);
    // In the air the level trails by at most 0.7, so a runner at 1.0 pulls it to 0.3.
    EXPECT_FLOAT_EQ(rig->playerHeight, 0.3f) << "dragged up to 0.7 below the runner";
    Step(false, PlayerState::Running, 0.1f);
    EXPECT_FLOAT_EQ(rig->playerHeight, 0.1f) << "falling below the level drops it at once";
    for (PlayerState direct : {PlayerState::Flying, PlayerState::DeathRocket, PlayerState::BoostHelicopter}) {
        // From a level of 0.1, a height of 0.4 is within the 0.7 slack and would change nothing
        // while running. These states take the runner's height directly.
        Step(false, direct, 0.4f);
        EXPECT_FLOAT_EQ(rig->playerHeight, 0.4f) << static_cast<int>(direct);
        // Falling back to 0.1 gives the next state the same starting level.
        Step(false, PlayerState::Running, 0.1f);
    }
    // The airborne rule would give 1.3 here, so 2.0 shows that the ground rule applies.
    Step(true, PlayerState::Running, 2.0f);
    EXPECT_FLOAT_EQ(rig->playerHeight, 2.0f) << "on the ground the level is the ground";
}

TEST_F(CameraRigTest, TheCameraHeightEasesTowardTheLevelAndNeverAboveIt) {
    Step(true, PlayerState::Running, 1.0f);
    // One step covers 4.4/60 of the gap to the level, about 0.073.
    EXPECT_NEAR(rig->m_CurrentCameraHeight, 1.0f * 4.4f * kStep, 1e-5f);
    Step(true, PlayerState::Running, 1.0f, 300);
    EXPECT_NEAR(rig->m_CurrentCameraHeight, 1.0f, 1e-3f);
    EXPECT_LE(rig->m_CurrentCameraHeight, 1.0f);
    // Easing applies only on the way up: a camera set above the level is brought down to it in a
    // single step.
    rig->SetToHeight(5.0f);
    Step(true, PlayerState::Running, 1.0f);
    EXPECT_FLOAT_EQ(rig->m_CurrentCameraHeight, 1.0f);
    // The look-at object rides at that height, 1 above and 0.4 ahead.
    EXPECT_NEAR(Look().y, 2.0f, 1e-4f);
    EXPECT_NEAR(Look().z, 10.4f, 1e-4f);
}

TEST_F(CameraRigTest, DucksAddUpButNeverBelowTheirFloor) {
    struct Case {
        const char* what;
        enCellType cell;
        float timer;
        PlayerState state;
        float slide;
        bool inPipe;
        // The lasting offset from the usual look-at height of 1 above the camera height. A slide
        // gives -1 and a late bridge -0.8; together they would make -1.8, but the floor stops them
        // at -1.7.
        float duck;
    } cases[] = {
        {"slide", enCellType::Run, 0.5f, PlayerState::Running, 1.0f, false, -1.0f},
        {"short slide tail", enCellType::Run, 0.5f, PlayerState::Running, 0.2f, false, 0.0f},
        {"pipe", enCellType::Run, 0.5f, PlayerState::Running, 0.0f, true, -1.315f},
        {"bridge late", enCellType::Bridge_Left_Lane, 0.8f, PlayerState::Running, 0.0f, false, -0.8f},
        {"bridge early", enCellType::Bridge, 0.6f, PlayerState::Running, 0.0f, false, 0.0f},
        {"bridge in the rocket", enCellType::Bridge, 0.8f, PlayerState::DeathRocket, 0.0f, false, 0.0f},
        {"slide under a bridge", enCellType::Bridge_Two_Lane, 0.9f, PlayerState::Running, 1.0f, false, -1.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case, so no half-eased duck carries over from the one before.
        rig = std::make_unique<GameCamera>();
        rig->CreateNewCameraTarget(runner->transform());
        OnCell(c.cell, c.timer);
        // 900 steps are 15 seconds, long enough for the easing to settle within the tolerance.
        Step(true, c.state, 0.0f, 900, c.slide, c.inPipe);
        EXPECT_NEAR(Look().y - rig->m_CurrentCameraHeight, 1.0f + c.duck, 1e-3f);
    }
}

TEST_F(CameraRigTest, TheFollowCameraRidesHigherWhileGrinding) {
    Step(true, PlayerState::Running, 0.0f);
    EXPECT_FLOAT_EQ(follow->height, 0.89f);
    Step(true, PlayerState::Grinding, 0.0f, 60);
    // Grinding adds up to 0.5, approached at the same pace as the field of view: after 60 steps
    // about 0.32 of it, for a height near 1.21.
    EXPECT_NEAR(follow->height, 0.89f + 0.5f * (1.0f - std::pow(1.0f - kStep, 60.0f)), 1e-4f);
    Step(true, PlayerState::Running, 0.0f, 1200);
    EXPECT_NEAR(follow->height, 0.89f, 1e-3f);
}

TEST_F(CameraRigTest, AGlideReachesItsPoseAfterOneSecondAndHoldsTheCutScene) {
    cameraObject->transform()->SetPosition({0, 5, -20});
    follow->SetLerp({0.0f, 1.89f, -9.67848f}, {12.54398f, 0.0f, 0.0f});
    EXPECT_TRUE(GameData::InCutscene);
    // 0.125 is exact in binary, so seven frames make 0.875 seconds and the eighth makes exactly 1,
    // with no rounding to blur the moment the glide ends.
    Frames(7, 0.125);
    EXPECT_TRUE(follow->Lerping());
    EXPECT_TRUE(GameData::InCutscene);
    EXPECT_GT(glm::distance(cameraObject->transform()->Position(), glm::vec3(0.0f, 1.89f, -9.67848f)), 0.1f);
    Frames(1, 0.125);
    EXPECT_FALSE(follow->Lerping());
    EXPECT_FALSE(GameData::InCutscene);
    const glm::vec3 p = cameraObject->transform()->Position();
    EXPECT_NEAR(p.y, 1.89f, 1e-5f);
    EXPECT_NEAR(p.z, -9.67848f, 1e-5f);
    const glm::vec3 e = cameraObject->transform()->EulerAngles();
    EXPECT_NEAR(e.x, 12.54398f, 1e-3f);
    Frames(10, 0.125);
    EXPECT_NEAR(cameraObject->transform()->Position().z, -9.67848f, 1e-5f) << "no target: it holds still";
}

TEST_F(CameraRigTest, AGlideHandsOverToFollowingInTheFrameItEnds) {
    runner->transform()->SetPosition({0, 0, 30});
    follow->SetNewTarget(runner->transform());
    follow->TargetDistance = 4.0f;
    follow->SetLerp({0.0f, 1.89f, -9.67848f}, {12.54398f, 0.0f, 0.0f});
    Frames(8, 0.125);
    const glm::vec3 p = cameraObject->transform()->Position();
    // The glide ends at z = -9.68, so a value above 20 can only come from following the runner at
    // 30 in that same frame.
    EXPECT_GT(p.z, 20.0f) << "already behind the target, not at the glide's end";
    EXPECT_NEAR(p.y, follow->height, 1e-4f);
}

TEST_F(CameraRigTest, AGlideCancelsAnyOtherMoveOfTheCamera) {
    // Lasts 5 seconds against the glide's 1, so if it survived it would still be pulling the
    // camera toward 10 at the last check.
    engine::Tween::Position(cameraObject, {10, 10, 10}, {.duration = 5.0f});
    ASSERT_TRUE(engine::Tween::IsTweening(cameraObject, engine::TweenProperty::Position));
    follow->SetLerp({0, 2, 0}, {0, 0, 0});
    EXPECT_FALSE(engine::Tween::IsTweening(cameraObject, engine::TweenProperty::Position));
    Frames(8, 0.125);
    EXPECT_NEAR(cameraObject->transform()->Position().y, 2.0f, 1e-5f);
}

TEST_F(CameraRigTest, TheFollowDistanceIsDampedAndCapped) {
    runner->transform()->SetPosition({0, 0, 0});
    follow->SetNewTarget(runner->transform());
    follow->TargetDistance = 10.0f;
    follow->height = 1.0f;
    Frames(300);
    // The wanted distance of 10 is cut to 6, and 300 frames give the damping time to get there.
    EXPECT_FLOAT_EQ(follow->m_Distance, 6.0f);
    const glm::vec3 p = cameraObject->transform()->Position();
    EXPECT_NEAR(p.z, -6.0f, 1e-3f);
    EXPECT_NEAR(p.y, 1.0f, 1e-4f);
    // It looks at the target.
    const glm::vec3 toTarget = glm::normalize(-p);
    // Facing straight along z from (0, 1, -6) would give only about 0.986, so the camera has to
    // tilt down toward the target to pass.
    EXPECT_GT(glm::dot(cameraObject->transform()->Forward(), toTarget), 0.999f);
}

TEST_F(CameraRigTest, TheYawFollowsTheShorterWayAcrossTheWrap) {
    follow->SetNewTarget(runner->transform());
    runner->transform()->SetEulerAngles({0, 10, 0});
    cameraObject->transform()->SetEulerAngles({0, 350, 0});
    // Halfway from 350 to 10 is 0 by the short way, but 180 if the angles were blended as plain
    // numbers.
    follow->rotationDamping = 30.0f;  // half the way in one frame
    Frames(1);
    const glm::vec3 behind = runner->transform()->Position() - cameraObject->transform()->Position();
    const float yaw = glm::degrees(std::atan2(behind.x, behind.z));
    EXPECT_NEAR(yaw, 0.0f, 0.5f) << "from 350 toward 10 through 0, not back through 180";
}

TEST_F(CameraRigTest, AFollowCameraWhoseTargetIsGoneHoldsStill) {
    follow->SetNewTarget(runner->transform());
    Frames(5);
    const glm::vec3 before = cameraObject->transform()->Position();
    engine::Destroy(runner);
    Frames(5);
    // Compared exactly, because even a little leftover easing would count as movement.
    EXPECT_EQ(cameraObject->transform()->Position(), before);
}

}  // namespace
