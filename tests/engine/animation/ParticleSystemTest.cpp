/*
 * Emits particles by hand or by playing the system, steps frames of 1/8 s, and checks how many
 * live and how they move, fade and grow. The fixture first turns off automatic playing and narrows
 * the emitter to one point and one direction, so counts and positions can be predicted exactly.
 * Each test then changes only the settings it is about. The last one sets fields by name through
 * the component registry, as scene data would.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ParticleSystem::Install();
        object = GameObject::Create("sparks");
        // Raised from the origin, so local and world positions differ.
        object->transform()->SetPosition({0, 5, 0});
        ps = object->AddComponent<ParticleSystem>();
        ps->SetPlayOnAwake(false);
        // A system plays on awake by default and may have started when it was added. Clearing the
        // flag does not undo that, so it is stopped as well.
        ps->Stop();
        ps->SetStartLifetime(1.0f);
        ps->SetStartSpeed(2.0f);
        // With zero radius and zero angle, particles start at the object's origin and fly straight
        // along its forward axis at 2 units per second.
        ps->SetShapeRadius(0.0f);
        ps->SetShapeAngle(0.0f);
    }
    // In steps of 1/8 s, exact in binary.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 8.0f)), 0.125); }

    GameObject* object = nullptr;
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, EmitAddsParticlesUpToTheLimit) {
    ps->SetMaxParticles(10);
    ps->Emit(4);
    EXPECT_EQ(ps->ParticleCount(), 4);
    ps->Emit(100);
    // Only 6 of the 100 fit beside the 4 already there; the rest are dropped without an error.
    EXPECT_EQ(ps->ParticleCount(), 10);
    EXPECT_FALSE(ps->IsPlaying()) << "emitting by hand does not start the system";
    // Lowering the limit removes the surplus at once, without waiting for a frame.
    ps->SetMaxParticles(3);
    EXPECT_EQ(ps->ParticleCount(), 3);
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);
    // A negative count emits nothing and removes nothing.
    ps->Emit(-5);
    EXPECT_EQ(ps->ParticleCount(), 0);
    // A disabled system ignores Emit as well.
    ps->SetEnabled(false);
    ps->Emit(2);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ps->Emit(5);
    Seconds(0.875f);
    // Seven frames make 0.875 s, one frame short of the lifetime.
    EXPECT_EQ(ps->ParticleCount(), 5);
    // Applies to particles emitted from now on. The five older ones keep their 1 s and die in the
    // next frame, on reaching exactly that age, while the two new ones live on.
    ps->SetStartLifetime(3.0f);
    ps->Emit(2);
    Seconds(0.125f);
    EXPECT_EQ(ps->ParticleCount(), 2);
    Seconds(3.0f);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayingEmitsAtTheRateAndStopLetsTheRestRunOut) {
    ps->SetEmissionRate(16.0f);
    // Long enough that none die during the count, so the 8 are simply 16 per second for half a
    // second.
    ps->SetStartLifetime(10.0f);
    ps->Play();
    Seconds(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 8);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    Seconds(1.0f);
    EXPECT_EQ(ps->ParticleCount(), 8);
    ps->SetStartLifetime(1.0f);
    Seconds(10.0f);
    // The 8 particles were given 10 s at birth and are now between 11 and 11.5 s old.
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheConeAndFallWithGravity) {
    // Forward (+Z) turned to +X.
    object->transform()->SetEulerAngles({0, 90, 0});
    ps->SetGravity({0, -8, 0});
    ps->SetSimulationSpace(SimulationSpace::World);
    ps->Emit(1);
    // One frame less than the lifetime, so that the particle is still there to measure.
    Seconds(1.0f - 0.125f);
    ASSERT_EQ(ps->ParticleCount(), 1);
    // Stepped 7 times by 1/8 s: velocity is updated before position, as the frame does.
    const float t = 0.875f;
    const glm::vec3 p = ps->ParticleWorldPosition(0);
    EXPECT_NEAR(p.x, 2.0f * t, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // Frame n adds n * 8 * 0.125 * 0.125 to the fall, and 1 to 7 add up to 28, which makes 3.5 and
    // leaves y at 1.5. The continuous formula would give 3.0625, so changing the order of the
    // updates or the frame length changes this value.
    const float fallen = 8.0f * 0.125f * 0.125f * (7.0f * 8.0f / 2.0f);
    EXPECT_NEAR(p.y, 5.0f - fallen, 1e-4f);
    EXPECT_NEAR(ps->GetParticle(0).velocity.y, -8.0f * t, 1e-4f);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheObjectWorldOnesDoNot) {
    // Without speed of its own, a particle can move only because the object does.
    ps->SetStartSpeed(0.0f);
    ps->Emit(1);
    object->transform()->SetPosition({3, 5, 0});
    EXPECT_FLOAT_EQ(ps->ParticleWorldPosition(0).x, 3.0f);
    // Stored positions have to be converted here: the particle was local at the object, then at x
    // = 3, and must stay there in world space.
    ps->SetSimulationSpace(SimulationSpace::World);
    object->transform()->SetPosition({-3, 5, 0});
    EXPECT_FLOAT_EQ(ps->ParticleWorldPosition(0).x, 3.0f) << "switching spaces keeps particles where they are";
    ps->Emit(1);
    // New particles go to the end of the list, so index 1 is the one emitted at the object's new
    // place.
    EXPECT_FLOAT_EQ(ps->ParticleWorldPosition(1).x, -3.0f);
}

TEST_F(ParticleSystemTest, ColourFadesOverLife) {
    ps->SetStartColor({1, 0, 0, 1});
    ps->SetEndColor({0, 0, 1, 0});
    ps->Emit(1);
    Seconds(0.25f);
    const glm::vec4 c = ps->ParticleColor(0);
    // A quarter of the 1 s life is over, so each channel is a quarter of the way from start to
    // end: red and alpha fall from 1 to 0.75, blue rises to 0.25.
    EXPECT_NEAR(c.r, 0.75f, 1e-5f);
    EXPECT_NEAR(c.b, 0.25f, 1e-5f);
    EXPECT_NEAR(c.a, 0.75f, 1e-5f);
}

TEST_F(ParticleSystemTest, DisabledFreezesAndLeavingTheHierarchyClears) {
    ps->Emit(3);
    ps->SetEnabled(false);
    Seconds(5.0f);
    // Five seconds are far beyond the 1 s lifetime, so a disabled system does not even age its
    // particles.
    EXPECT_EQ(ps->ParticleCount(), 3);
    ps->SetEnabled(true);
    ps->SetPlayOnAwake(true);
    // Unlike disabling the component, deactivating the object removes the particles and stops the
    // system.
    object->SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying()) << "play-on-awake systems start again";
}

TEST_F(ParticleSystemTest, SphereShapeEmitsEveryWayFromWithinItsRadius) {
    ps->SetShape(ParticleShape::Sphere);
    ps->SetShapeRadius(0.5f);
    // Raised before emitting, so that all 200 fit and the division below is right.
    ps->SetMaxParticles(200);
    ps->Emit(200);
    glm::vec3 mean(0.0f);
    for (int i = 0; i < ps->ParticleCount(); ++i) {
        const auto& p = ps->GetParticle(i);
        // The position is local, so the object's height of 5 plays no part in the distance.
        EXPECT_LE(glm::length(p.position), 0.5f + 1e-5f);
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
        mean += p.velocity / 200.0f;
    }
    // For 200 random directions at speed 2 the mean is typically near 0.14, so 0.5 leaves room for
    // chance, while a single shared direction would give 2.
    EXPECT_LT(glm::length(mean), 0.5f) << "no favoured direction";
}

TEST_F(ParticleSystemTest, AOneShotBurstsThenEmitsForItsDurationAndPlaysAgainFromTheStart) {
    ps->SetLoop(false);
    ps->SetDuration(0.5f);
    ps->SetBurstCount(6);
    ps->SetEmissionRate(16.0f);
    ps->SetStartLifetime(10.0f);
    ps->Play();
    EXPECT_EQ(ps->ParticleCount(), 6) << "the burst comes at once";
    Seconds(0.5f);
    // Half a second at 16 per second adds 8 to the burst.
    EXPECT_EQ(ps->ParticleCount(), 6 + 8);
    EXPECT_FALSE(ps->IsPlaying()) << "emission ends with the duration";
    Seconds(2.0f);
    EXPECT_EQ(ps->ParticleCount(), 14) << "nothing more after it, the rest live on";
    ps->Play();
    Seconds(0.25f);
    // The second run adds its own burst of 6 and a quarter second of emission, 4, giving 24.
    EXPECT_EQ(ps->ParticleCount(), 14 + 6 + 4);
    // Called while the system is still playing: the duration starts over, so a full half second of
    // emission follows a third burst.
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    Seconds(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 24 + 6 + 8) << "playing again restarts the duration and the burst";

    ps->SetLoop(true);
    ps->Clear();
    ps->Play();
    Seconds(3.0f);
    EXPECT_TRUE(ps->IsPlaying()) << "a looping system emits on past its duration";
    // The burst came once, at Play, and not again with each half-second pass: 6 plus 3 s at 16 per
    // second.
    EXPECT_EQ(ps->ParticleCount(), 6 + 48);
}

TEST_F(ParticleSystemTest, ParticlesGrowOverLifeStartAtTheOffsetAndSpreadTheirSpeed) {
    ps->SetStartSize(0.5f);
    ps->SetEndSizeScale(3.0f);
    ps->SetShapeOffset({0.0f, 1.0f, 0.0f});
    // Speeds vary downwards only, from the full 2 to half of it.
    ps->SetSpeedSpread(0.5f);
    ps->SetMaxParticles(100);
    ps->Emit(100);
    // Both start outside the possible range of 1 to 2, so the first particle replaces them.
    float slowest = 10.0f, fastest = 0.0f;
    for (int i = 0; i < ps->ParticleCount(); ++i) {
        // An exact comparison works because a zero radius adds nothing to the offset.
        EXPECT_EQ(ps->GetParticle(i).position, glm::vec3(0.0f, 1.0f, 0.0f)) << "a point cone at the offset";
        const float speed = glm::length(ps->GetParticle(i).velocity);
        slowest = std::min(slowest, speed);
        fastest = std::max(fastest, speed);
    }
    EXPECT_GE(slowest, 1.0f - 1e-5f);
    EXPECT_LE(fastest, 2.0f + 1e-5f);
    EXPECT_GT(fastest - slowest, 0.5f) << "speeds differ";
    EXPECT_FLOAT_EQ(ps->ParticleSize(0), 0.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(ps->ParticleSize(0), 0.5f * 2.0f) << "half way from 1 to 3 times the start size";
    // Taking away the object's height and the distance flown in half a second leaves just the
    // offset of 1.
    EXPECT_FLOAT_EQ(ps->ParticleWorldPosition(0).y - 5.0f - ps->GetParticle(0).velocity.y * 0.5f, 1.0f);
}

TEST_F(ParticleSystemTest, SceneFileFields) {
    RegisterAnimationComponents();
    auto& registry = ComponentRegistry::Get();
    FieldContext ctx;
    auto made = registry.Create("ParticleSystem");
    ASSERT_TRUE(made);
    registry.SetField(*made, "shape", "sphere", ctx);
    registry.SetField(*made, "simulationSpace", "world", ctx);
    registry.SetField(*made, "maxParticles", 7, ctx);
    registry.SetField(*made, "gravity", nlohmann::json::array({0, -9.8, 0}), ctx);
    registry.SetField(*made, "loop", false, ctx);
    registry.SetField(*made, "duration", 0.25, ctx);
    registry.SetField(*made, "burst", 12, ctx);
    registry.SetField(*made, "endSizeScale", 2.5, ctx);
    registry.SetField(*made, "speedSpread", 0.4, ctx);
    registry.SetField(*made, "sprite", "star", ctx);
    registry.SetField(*made, "offset", nlohmann::json::array({0, 0.8, 0.6}), ctx);
    // Unknown names throw and leave the earlier values in place: the shape is still a sphere and
    // the sprite a star below.
    EXPECT_THROW(registry.SetField(*made, "shape", "donut", ctx), LoadError);
    EXPECT_THROW(registry.SetField(*made, "sprite", "heart", ctx), LoadError);
    auto& p = static_cast<ParticleSystem&>(*made);
    EXPECT_EQ(p.Shape(), ParticleShape::Sphere);
    EXPECT_EQ(p.SimulationSpace(), SimulationSpace::World);
    EXPECT_EQ(p.MaxParticles(), 7);
    EXPECT_FLOAT_EQ(p.Gravity().y, -9.8f);
    EXPECT_FALSE(p.Loop());
    EXPECT_FLOAT_EQ(p.Duration(), 0.25f);
    EXPECT_FLOAT_EQ(p.EndSizeScale(), 2.5f);
    EXPECT_FLOAT_EQ(p.SpeedSpread(), 0.4f);
    EXPECT_EQ(p.Sprite(), ParticleSprite::Star);
    EXPECT_EQ(p.ShapeOffset(), glm::vec3(0.0f, 0.8f, 0.6f));
    // Adding the finished component to an object is what starts it. Its burst of 12 is cut to the
    // limit of 7, with no frame run in between.
    GameObject::Create("effect")->AddExisting(made);
    EXPECT_TRUE(p.IsPlaying()) << "play on awake is the default";
    EXPECT_EQ(p.ParticleCount(), 7) << "its burst, as far as there is room";
}

}  // namespace
