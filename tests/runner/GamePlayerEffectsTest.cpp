/*
 * Checks that the player starts, moves and stops its particle effects along with the events of a
 * run. SetUp hands the player its own stopped systems and a running track but lays no ground,
 * because each test picks the ground's tag before its first frames. The tests then cause an event,
 * such as a coin taken, a shielded hit, a fall into water or a grind, and read the play state,
 * particle count and position of the systems. Positions are compared with the runner's, since most
 * effects have to travel with it.
 */
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "runner/GamePlayerFixture.h"

namespace playertest {
namespace {

// A runner on a three-cell street whose five effects are particle systems of the scene, as the
// game scene sets them: the multiplier's glow, the crash smoke, the coin sparkle, the grind
// sparks and two splash systems.
class EffectsTest : public PlayerTest {
protected:
    // The scene is built first, since the player the effects are given to comes from it. The
    // sparkle's transform is a field of its own and has to belong to the same system as
    // CoinParticles.
    void SetUp() override {
        PlayerTest::SetUp();
        BuildScene();
        glow = Effect("MultiplierGlow");
        smoke = Effect("CrashSmoke", 8);
        sparkle = Effect("CoinSparkle");
        sparks = Effect("GrindSparks");
        splashes = {Effect("SplashDrops", 20), Effect("SplashMist", 5)};
        player->MultiplierParticles = glow;
        player->SmokeParticles = smoke;
        player->CoinParticles = sparkle;
        player->m_CoinParticlesTransform = sparkle->transform();
        player->GrindSparkParticles = sparks;
        player->SplashParticles.assign(splashes.begin(), splashes.end());
        Track({enCellType::Run, enCellType::Run, enCellType::Run});
        StartRun();
        PlaceAt(0.5f, 1);
    }
    // A burst of 0 makes a looping system that is judged by IsPlaying, any other number a single
    // puff that is judged by its particle count. Play on awake is off and the system is stopped,
    // so whatever a test finds was started by the player.
    static engine::ParticleSystem* Effect(const char* name, int burst = 0) {
        auto* ps = engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>();
        ps->SetPlayOnAwake(false);
        ps->Stop();
        ps->SetBurstCount(burst);
        ps->SetLoop(burst == 0);
        ps->SetDuration(0.2f);
        return ps;
    }
    glm::vec3 Runner() const { return player->PlayerTransform->Position(); }

    engine::ParticleSystem* glow = nullptr;
    engine::ParticleSystem* smoke = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    std::vector<engine::ParticleSystem*> splashes;
};

TEST_F(EffectsTest, ATakenCoinSparklesWhereItWasTakenAndRidesAlong) {
    Ground();
    Frames(2);
    const glm::vec3 at(0.4f, 0.5f, RunnerZ());
    PutCoin(Cell(1), at);
    Frames(2);
    ASSERT_EQ(GameData::CoinsCollectedOnRun, 1);
    EXPECT_EQ(sparkle->ParticleCount(), 1) << "one sparkle a coin";
    // The offset from the runner is compared instead of the world position, because the runner
    // keeps moving. Across and up it must match the coin exactly; along the track the coin may be
    // taken anywhere within reach.
    const glm::vec3 beside = sparkle->transform()->Position() - Runner();
    EXPECT_FLOAT_EQ(beside.x, at.x - Runner().x);
    EXPECT_FLOAT_EQ(beside.y, at.y - Runner().y);
    EXPECT_LE(std::abs(beside.z), 1.0f) << "where the coin was taken, within reach";
    Frames(10);
    const glm::vec3 later = sparkle->transform()->Position() - Runner();
    EXPECT_NEAR(glm::length(later - beside), 0.0f, 1e-3f) << "it keeps its place beside the runner";
}

TEST_F(EffectsTest, TheMultiplierGlowsAroundTheRunnerWhileItLasts) {
    Ground();
    Frames(2);
    EXPECT_FALSE(glow->IsPlaying());
    // Half a second is left. After ten frames the glow must still be on, and the further 0.5
    // seconds take the total past the end.
    GameData::ScoreMultiplierTimeRemaining = 0.5f;
    Frames(10);
    EXPECT_TRUE(glow->IsPlaying());
    EXPECT_EQ(glow->transform()->Position(), Runner()) << "it goes along with the runner";
    Run(0.5f);
    EXPECT_FALSE(glow->IsPlaying()) << "it stops with the multiplier";
}

TEST_F(EffectsTest, ACrashThroughTheShieldPuffsSmokeAtTheRunner) {
    Ground();
    Frames(2);
    GiveShield(1);
    player->OnDoubleTap(nullptr, engine::Touch{});
    Obstacle(Cell(1), glm::vec3(0.0f, 0.0f, RunnerZ() + 2.0f));
    // The shielded hit is reported as a crash too, which ends the wait on the frame of the hit,
    // while the smoke's burst is still alive.
    for (int i = 0; i < 90 && Achievements::ReportCount(AchievementType::Crash) == 0; ++i) Frames(1);
    ASSERT_NE(player->currentPlayerState, PlayerState::Dead);
    EXPECT_GE(smoke->ParticleCount(), 8) << "its burst";
    Frames(1);
    EXPECT_EQ(smoke->transform()->Position(), Runner());
}

TEST_F(EffectsTest, WaterSplashesWhereTheRunnerFallsIn) {
    Ground("Water");
    Frames(3);
    ASSERT_EQ(player->currentPlayerState, PlayerState::Dead);
    for (engine::ParticleSystem* splash : splashes) {
        // Each system is held to its own burst, 20 for the drops and 5 for the mist.
        EXPECT_GE(splash->ParticleCount(), splash->BurstCount());
        EXPECT_NEAR(splash->transform()->Position().y, 0.0f, 1e-4f) << "on the water's surface";
        EXPECT_NEAR(splash->transform()->Position().z, RunnerZ(), 1.0f);
    }
    EXPECT_EQ(smoke->ParticleCount(), 0) << "drowning makes no smoke";
}

TEST_F(EffectsTest, SparksFlyOnlyWhileTheBoardGrindsOnTheRail) {
    Ground("Grind");
    Frames(3);
    ASSERT_EQ(player->currentPlayerState, PlayerState::Grinding);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_EQ(sparks->transform()->Position(), Runner());
    // Changing the tag of the ground under the runner ends the rail without moving anything, so
    // the sparks have to stop because the grinding state does.
    engine::World::Get().Find("Ground")->SetTag("Untagged");
    Frames(3);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
    EXPECT_FALSE(sparks->IsPlaying());
}

}  // namespace
}  // namespace playertest
