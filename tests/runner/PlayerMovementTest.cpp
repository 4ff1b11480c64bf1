/*
 * Drives PlayerMovement in fixed steps of 1/60 s over streets, crates and ramps made of box
 * colliders, and checks lane offset, height, velocity and player state. A test usually sets a
 * height with PlaceAt and then a velocity or state, and calls Step, which passes a position
 * through the movement to the model that Height reads. Step moves the runner, while Frames runs
 * the engine time on which the slide clip and the helicopter delay depend. Run speed, game state
 * and current cell are shared through GameData, so SetUp restores them first.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "progression/Mission.h"
#include "runner/GamePlayer.h"
#include "runner/PlayerMovement.h"
#include "support/EngineFixture.h"
#include "world/stCell.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// A runner on a street of boxes, stepped the way the controller does it: the forward position
// is set and the height zeroed, the movement adds its offsets, the model takes the result.
class PlayerMovementTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base fixture comes before any object is created. The launch defaults are restored
        // before the state and speed are set, so that they cannot overwrite them, and mission
        // reports are cleared so that counts start at zero.
        EngineTest::SetUp();
        GameData::RestoreLaunchDefaults();
        GameData::GameState = GameState::Playing;
        GameData::PlayerRunSpeed = GameConstants::MinSpeed;
        Mission::ClearReports();
        Box("Street", {0, -0.5f, 50}, {10, 1, 200});
        player = engine::GameObject::Create("Player")->AddComponent<GamePlayer>();
        model = engine::GameObject::Create("Character");
        player->PlayerTransform = model->transform();
        player->playerMovement = std::make_unique<PlayerMovement>();
        // The player owns the movement, so this plain pointer is good only until playerMovement is
        // reset or replaced.
        movement = player->playerMovement.get();
    }
    void TearDown() override {
        // GameData holds a plain pointer to the cell owned here, so it is cleared before the cell
        // is freed.
        GameData::PlayerCurrentCell = nullptr;
        cell.reset();
        EngineTest::TearDown();
    }
    engine::GameObject* Box(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                            const char* tag = "Untagged", int layer = 0) {
        // Takes a centre and a full size, not half extents: the street at -0.5 with height 1 has
        // its top at 0. Tag and layer matter to the tests, since they decide whether the box
        // launches, pulls down or is passed through.
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform()->SetPosition(centre);
        o->SetTag(tag);
        o->SetLayer(layer);
        o->AddComponent<engine::BoxCollider>()->SetSize(size);
        return o;
    }
    void OnCell(enCellType type) {
        cell = std::make_unique<stCell>(glm::vec3(0.0f), enCellDir::North, type, nullptr);
        GameData::PlayerCurrentCell = cell.get();
    }
    void Step(int count = 1, engine::Animation* clips = nullptr) {
        for (int i = 0; i < count; ++i) {
            player->Position = {0.0f, 0.0f, z};
            movement->UpdatePlayerMovement(kStep, *player, nullptr, clips);
            model->transform()->SetPosition(player->Position);
            player->Position.x = 0.0f;
            // Moved on after the update, so the first step runs exactly where the test put z. With
            // speed at its default of 0 the runner stays over one spot.
            z += speed * kStep;
        }
    }
    float Height() const { return model->transform()->Position().y; }
    // Puts the runner at a height, at rest.
    void PlaceAt(float height) {
        // The height is kept in the movement and in the model, and both must agree before the next
        // step. The vertical velocity is left as it was, so a test that needs a certain value sets
        // it itself.
        movement->m_PlayerJumpHeight = height;
        model->transform()->SetPosition({0.0f, height, z});
    }

    GamePlayer* player = nullptr;
    PlayerMovement* movement = nullptr;
    engine::GameObject* model = nullptr;
    std::unique_ptr<stCell> cell;
    float z = 0.0f;
    float speed = 0.0f;
};

TEST_F(PlayerMovementTest, LaneChangesTakeTheirTimeAtEitherRunSpeedWithoutOvershoot) {
    struct Case {
        float runSpeed;
        float unitsPerSecond;
    } cases[] = {{0.375f, 6.0f}, {0.55f, 8.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runSpeed);
        GameData::PlayerRunSpeed = c.runSpeed;
        movement->m_tilt = 0.0f;
        movement->m_TargetTilt = 1.5f;
        player->checkSides = true;
        int steps = 0;
        while (movement->m_tilt < 1.5f && steps < 100) {
            Step();
            ++steps;
            EXPECT_LE(movement->m_tilt, 1.5f);
            EXPECT_NEAR(model->transform()->Position().x, movement->m_tilt, 1e-6f);
            if (movement->m_tilt < 1.5f) {
                EXPECT_NEAR(movement->m_tilt, steps * kStep * c.unitsPerSecond, 1e-4f);
            }
        }
        // At 6 units per second a step covers 0.1, so 1.5 takes 15 steps; at 8.8 it covers about
        // 0.147, and 10.2 rounds up to 11. Taking off 1e-4 keeps a quotient a hair above 15 from
        // becoming 16.
        EXPECT_EQ(steps, static_cast<int>(std::ceil(1.5f / (c.unitsPerSecond * kStep) - 1e-4f)));
        EXPECT_TRUE(player->checkSides) << "cleared only once the lane is reached";
        // The flag outlives the step that arrives: it is still set when the loop ends and drops on
        // this extra step.
        Step();
        EXPECT_FLOAT_EQ(movement->m_tilt, 1.5f);
        EXPECT_FALSE(player->checkSides);
        // And back to the left lane.
        movement->m_TargetTilt = -1.5f;
        for (int i = 0; i < 60; ++i) {
            Step();
            EXPECT_GE(movement->m_tilt, -1.5f);
        }
        EXPECT_FLOAT_EQ(movement->m_tilt, -1.5f);
    }
}

TEST_F(PlayerMovementTest, ATargetOffTheRoadIsClampedBeforeTheMove) {
    movement->m_tilt = -1.5f;
    movement->m_TargetTilt = -3.0f;
    Step();
    EXPECT_FLOAT_EQ(movement->m_TargetTilt, -1.5f);
    EXPECT_FLOAT_EQ(movement->m_tilt, -1.5f);
}

TEST_F(PlayerMovementTest, TheEndOfAHalfPipeBringsTheRunnerToTheMiddle) {
    OnCell(enCellType::Half_Pipe_End);
    player->currentPlayerState = PlayerState::Halfpipe;
    movement->m_tilt = 1.5f;
    movement->m_TargetTilt = 1.5f;
    Step(30);
    EXPECT_FLOAT_EQ(movement->m_TargetTilt, 0.0f);
    EXPECT_FLOAT_EQ(movement->m_tilt, 0.0f);
}

TEST_F(PlayerMovementTest, JumpArcsPeakAtTheirHeightUnderEitherGravity) {
    struct Case {
        float helicopterMod;
        float airSeconds;
    } cases[] = {{1.0f, 0.8f}, {0.2f, 4.0f}};
    const float v0 = GameConstants::PlayerJumpForce;
    // Gravity is negative, hence the sign. The helicopter factor is not in the formula because it
    // slows the whole jump without changing its height: 0.2 stretches 0.8 s to 0.8 / 0.2 = 4 s.
    const float peak = v0 * v0 / (2.0f * -GameConstants::PlayerJumpGravity);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helicopterMod);
        GameData::HelicopterMod = c.helicopterMod;
        PlaceAt(0.0f);
        Step();
        ASSERT_TRUE(player->IsOnGround());
        movement->m_PlayerJumpVelocity = v0;
        float top = 0.0f;
        int steps = 0;
        do {
            Step();
            ++steps;
            top = std::max(top, Height());
        } while (Height() > 0.0f && steps < 1000);
        // The sub-steps integrate the rise before the pull, so the top lies at most one sub-step's
        // rise above the curve's.
        const float oneStep = v0 * GameConstants::JumpSpeedMod * c.helicopterMod * kStep;
        EXPECT_GE(top, peak - 1e-3f);
        EXPECT_LE(top, peak + oneStep + 1e-3f);
        EXPECT_NEAR(steps * kStep, c.airSeconds, 4 * kStep);
        EXPECT_FLOAT_EQ(movement->m_PlayerJumpVelocity, 0.0f) << "landed on flat ground";
    }
}

TEST_F(PlayerMovementTest, InFlightAHeldVelocityKeepsTheHeightAndASinkIsSteady) {
    player->currentPlayerState = PlayerState::Flying;
    PlaceAt(3.0f);
    movement->m_PlayerJumpVelocity = 0.0f;
    Step(60);
    EXPECT_FLOAT_EQ(Height(), 3.0f);
    movement->m_PlayerJumpVelocity = -1.0f;
    Step(30);
    // Thirty steps are half a second, so a velocity of -1 sinks the runner by half of
    // JumpSpeedMod. The velocity is still -1 afterwards because gravity does not act on it in
    // flight.
    EXPECT_NEAR(Height(), 3.0f - 30 * kStep * GameConstants::JumpSpeedMod, 1e-4f);
    EXPECT_FLOAT_EQ(movement->m_PlayerJumpVelocity, -1.0f);
}

TEST_F(PlayerMovementTest, GroundToStickToPullsTheRunnerDown) {
    struct Case {
        const char* what;
        const char* groundTag;
        PlayerState state;
        // Velocity expected after one step. The height must not follow it, as the box top at 1.0
        // holds the runner up.
        float drop;
    } cases[] = {
        {"street", "Untagged", PlayerState::Running, 0.0f},
        {"hill", "Hill", PlayerState::Running, -16.2f},
        {"rail ahead while grinding", "Grind", PlayerState::Grinding, -43.2f},
        {"half pipe", "Untagged", PlayerState::Halfpipe, -16.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* ground = Box("Ground", {0, 0.5f, 10}, {3, 1, 40}, c.groundTag);
        player->currentPlayerState = c.state;
        PlaceAt(1.0f);
        Step();
        EXPECT_NEAR(movement->m_PlayerJumpVelocity, c.drop, 1e-3f);
        EXPECT_FLOAT_EQ(Height(), 1.0f);
        // Removed before the next case, or two boxes with different tags would lie under the
        // runner at the same height.
        engine::World::Get().DestroyImmediate(ground);
    }
}

TEST_F(PlayerMovementTest, LandingOnRaisedGround) {
    // Falling onto a crate: the runner stands on its top.
    Box("Crate", {0, 0.25f, 0}, {2, 0.5f, 2});
    PlaceAt(2.0f);
    movement->m_PlayerJumpVelocity = -1.0f;
    Step(120);
    EXPECT_FLOAT_EQ(Height(), 0.5f);
    EXPECT_FLOAT_EQ(movement->m_PlayerJumpVelocity, 0.0f);
    EXPECT_TRUE(player->IsOnGround());
}

TEST_F(PlayerMovementTest, RisingOntoAStepKeepsTheRiseAndRunningOntoItStandsOnIt) {
    // Covers z from 10 to 11 with its top at 0.3, so z = 9.9 is just before it and 10.1 is on it.
    Box("Step", {0, 0.15f, 10.5f}, {3, 0.3f, 1});
    PlaceAt(0.0f);
    z = 9.9f;
    Step();  // in front of the step
    z = 10.1f;
    // The step that lifts the feet onto the box must neither zero this velocity, as a landing
    // would, nor take gravity off it.
    movement->m_PlayerJumpVelocity = 2.0f;
    Step();
    EXPECT_FLOAT_EQ(Height(), 0.3f) << "the ground rose 0.3 above the feet";
    EXPECT_FLOAT_EQ(movement->m_PlayerJumpVelocity, 2.0f) << "a rising runner keeps rising";

    PlaceAt(0.0f);
    movement->m_PlayerJumpVelocity = 0.0f;
    z = 10.2f;
    Step();
    EXPECT_FLOAT_EQ(Height(), 0.3f);
    EXPECT_FLOAT_EQ(movement->m_PlayerJumpVelocity, 0.0f);
}

TEST_F(PlayerMovementTest, BreakablesAreNotGround) {
    // Layer 13 makes the crate breakable. Its top is at 1, so ending at 0 means that the runner
    // fell through it to the street.
    Box("Crate", {0, 0.5f, 0}, {2, 1, 2}, "Untagged", 13);
    PlaceAt(3.0f);
    movement->m_PlayerJumpVelocity = -2.0f;
    Step(200);
    EXPECT_FLOAT_EQ(Height(), 0.0f) << "the ray passes the breakable crate";
}

TEST_F(PlayerMovementTest, WithNoGroundBelowTheHeightAndVelocityStay) {
    z = 500.0f;  // past the street
    PlaceAt(2.0f);
    movement->m_PlayerJumpVelocity = 1.0f;
    // With no ground found, neither the upward velocity nor gravity is applied, so the runner
    // hangs at 2 instead of dropping out of the world.
    Step(10);
    EXPECT_FLOAT_EQ(Height(), 2.0f);
    EXPECT_FLOAT_EQ(movement->m_PlayerJumpVelocity, 1.0f);
    EXPECT_FALSE(movement->GroundFound());
    EXPECT_FALSE(player->IsOnGround());
}

TEST_F(PlayerMovementTest, ASlideLastsItsTimeLongerWhileItsClipPlaysAndNotDownInAPipe) {
    PlaceAt(0.0f);
    Step();
    movement->OnSlide(nullptr);
    EXPECT_FLOAT_EQ(movement->m_PlayerSlide, 1.0f);
    EXPECT_FLOAT_EQ(movement->m_PlayerJumpVelocity, -10.0f);
    EXPECT_EQ(Mission::ReportCount(MissionType::Slide), 1);
    int steps = 0;
    while (movement->m_PlayerSlide > 0.0f && steps < 600) {
        Step();
        ++steps;
        // A third of a second into the slide. Had this swipe restarted it, the value would be back
        // at 1 and the mission would count a second slide.
        if (steps == 20) {
            movement->OnSlide(nullptr);  // a second down swipe above 0.2 does nothing
            EXPECT_LT(movement->m_PlayerSlide, 0.7f);
        }
    }
    EXPECT_NEAR(steps * kStep, 1.0f / GameConstants::SlideMultiplier, 2 * kStep);
    EXPECT_EQ(Mission::ReportCount(MissionType::Slide), 1);

    engine::Animation::Install();
    engine::Animation* clips = model->AddComponent<engine::Animation>();
    clips->AddClip(std::make_shared<engine::AnimationClip>("Running_Duck", 1.0f, engine::WrapMode::Once));
    movement->OnSlide(nullptr);
    clips->Play("Running_Duck");
    steps = 0;
    while (movement->m_PlayerSlide > 0.0f && steps < 600) {
        Frames(1);  // the clip's time
        Step(1, clips);
        ++steps;
    }
    EXPECT_NEAR(steps * kStep, 1.0f, 3 * kStep) << "held until the clip ends";

    player->inPipe = true;
    movement->OnSlide(nullptr);
    Step(120);
    EXPECT_FLOAT_EQ(movement->m_PlayerSlide, 1.0f) << "a pipe holds the slide";
}

class RampTest : public PlayerMovementTest {
protected:
    // A platform 1.2 high ending at z = 10, the street beyond.
    void Ramp(const char* tag) { Box("Ramp", {0, 0.6f, 5}, {3, 1.2f, 10}, tag); }
    // Runs over the lip; returns how many sub-steps launched the runner at that speed (less
    // the pull of that one sub-step).
    int RunOverTheLip(float launch) {
        // From z = 6 at 8 units per second the lip at 10 comes after about 30 steps. The 90 steps
        // end near z = 18, which leaves time for an unwanted second launch to show in the count.
        speed = 8.0f;
        z = 6.0f;
        PlaceAt(1.2f);
        movement->m_PlayerJumpVelocity = 0.0f;
        const float pull = -GameConstants::PlayerJumpGravity * GameConstants::JumpSpeedMod * kStep;
        int launches = 0;
        for (int i = 0; i < 90; ++i) {
            Step();
            if (std::fabs(movement->m_PlayerJumpVelocity - (launch - pull)) < 1e-3f) ++launches;
        }
        return launches;
    }
};

TEST_F(RampTest, LeavingTheLipOfARampLaunchesOnce) {
    Ramp("Ramp");
    EXPECT_EQ(RunOverTheLip(5.0f), 1);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
}

TEST_F(RampTest, TheMegaRampLaunchesHigherIntoFlight) {
    Ramp("MegaRamp");
    player->currentPlayerState = PlayerState::MegaRamp;
    EXPECT_EQ(RunOverTheLip(10.0f), 1);
    // By the end of the 90 steps the rise is over: the state has changed, the hit is counted, and
    // the velocity rests at 0 instead of turning into a fall.
    EXPECT_EQ(player->currentPlayerState, PlayerState::Flying);
    EXPECT_EQ(Mission::ReportCount(MissionType::HitMegaRamp), 1) << "counted at the top of the launch";
    EXPECT_FLOAT_EQ(movement->m_PlayerJumpVelocity, 0.0f) << "the glide holds its height";
}

TEST_F(RampTest, AGrindingRunnerIsNeverLaunched) {
    Ramp("Grind");
    player->currentPlayerState = PlayerState::Grinding;
    EXPECT_EQ(RunOverTheLip(5.0f), 0);
    EXPECT_EQ(RunOverTheLip(10.0f), 0);
}

TEST_F(PlayerMovementTest, TheHelicopterLiftsAfterItsDelayUnlessTheRunIsLeft) {
    player->currentPlayerState = PlayerState::BoostHelicopterStart;
    PlaceAt(0.0f);
    Step();
    EXPECT_EQ(player->currentPlayerState, PlayerState::BoostHelicopter);
    EXPECT_FLOAT_EQ(GameData::HelicopterMod, 0.2f);
    // Frames replaces Step here because the lift waits on engine time, and without steps the
    // movement update leaves the velocity alone. Sixty frames are 1 s, and 15 more make 1.25 s,
    // just past the delay.
    Frames(60);
    EXPECT_LE(movement->m_PlayerJumpVelocity, 0.0f) << "not before 1.2 s";
    Frames(15);
    EXPECT_FLOAT_EQ(movement->m_PlayerJumpVelocity, 10.0f);

    movement->m_PlayerJumpVelocity = 0.0f;
    player->currentPlayerState = PlayerState::BoostHelicopterStart;
    Step();
    Frames(30);
    GameData::GameState = GameState::MainMenu;
    Frames(60);
    EXPECT_FLOAT_EQ(movement->m_PlayerJumpVelocity, 0.0f) << "leaving the run drops the lift";

    GameData::GameState = GameState::Playing;
    player->currentPlayerState = PlayerState::BoostHelicopterStart;
    Step();
    // Destroys the movement while its lift is still pending. The fixture's movement pointer
    // dangles from here on, so nothing below may use it.
    player->playerMovement.reset();
    Frames(90);  // the lift finds its movement gone and does nothing
}

TEST_F(PlayerMovementTest, TheDeathRocketArmsOnce) {
    PlayerState state = PlayerState::Running;
    // The state is passed by reference: a successful call changes it and also uses up the
    // ShouldDeathRocket flag.
    EXPECT_FALSE(movement->CheckDeathRocket(state, nullptr));
    GameData::ShouldDeathRocket = true;
    EXPECT_TRUE(movement->CheckDeathRocket(state, nullptr));
    EXPECT_EQ(state, PlayerState::DeathRocket);
    EXPECT_FALSE(GameData::ShouldDeathRocket);
    GameData::ShouldDeathRocket = true;
    EXPECT_FALSE(movement->CheckDeathRocket(state, nullptr)) << "not while riding one";
}

TEST_F(PlayerMovementTest, TheBoardPitchesWithTheGround) {
    // A slope rising 1 in 4 along +z.
    engine::GameObject* slope = Box("Slope", {0, 0, 10}, {3, 0.2f, 12});
    slope->transform()->SetEulerAngles({-glm::degrees(std::atan(0.25f)), 0, 0});
    z = 10.0f;
    PlaceAt(0.1f);
    Step(120);
    // atan2(0.4, 0.15) is about 69.4 degrees, so the expected pitch is about -20.6, steeper than
    // the slope's own 14.
    const float expected = glm::degrees(std::atan2(0.4f, 0.6f * 0.25f)) - 90.0f;
    EXPECT_NEAR(movement->xRot, expected, 1.0f) << "nose up on the way up";
    EXPECT_NEAR(PlayerMovement::SineMe(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(PlayerMovement::SineMe(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(PlayerMovement::SineMe(1.0f), 1.0f, 1e-6f);
}

}  // namespace
