#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"
#include "runner/GamePlayerFixture.h"

namespace playertest {
namespace {

// A runner on a long street, a second into its run: what it does with pipes, rails and landings.
class GroundTest : public PlayerTest {
protected:
    void Begin() { StartOnStreet(0.3f); }
    // A concrete pipe lying in the middle lane from z on for this length: an obstacle tagged
    // "Pipe" whose collider stands on the street, on the given layer; on the cell's obstacle
    // list (found by the point test) or not.
    engine::BoxCollider* Pipe(float z, float length, int layer, bool listed) {
        engine::BoxCollider* box = Obstacle(Cell(1), glm::vec3(0.0f, 0.0f, z), "Pipe", "Untagged", 1.5f);
        box->gameObject()->SetLayer(layer);
        box->SetSize(glm::vec3(1.2f, 1.5f, length));
        box->transform()->SetLocalPosition(glm::vec3(0.0f, 0.75f, length * 0.5f));
        if (!listed) Cell(1)->boxes.pop_back();
        return box;
    }
    // Runs until the test holds, for two and a half seconds at most.
    template <class Test>
    bool RunUntil(Test test) {
        for (int i = 0; i < 150; ++i) {
            if (test()) return true;
            Frames(1);
        }
        return test();
    }
};

TEST_F(GroundTest, RunningIntoAPipeOnTheGroundGoesThroughItHarmlesslyAndOutAtItsEnd) {
    Begin();
    const float start = RunnerZ() + 2.0f;
    engine::BoxCollider* pipe = Pipe(start, 4.0f, 0, true);
    ASSERT_TRUE(RunUntil([&] { return player->inPipe; }));
    EXPECT_EQ(player->pipeCollider.Get(), pipe);
    EXPECT_NE(player->currentPlayerState, PlayerState::Dead);
    EXPECT_LE(RunnerZ(), start + 0.2f) << "it enters at the mouth";
    ASSERT_TRUE(RunUntil([&] { return !player->inPipe; }));
    EXPECT_GE(RunnerZ() + 0.1f, start + 4.0f) << "it comes out at the far end";
    EXPECT_EQ(Achievements::ReportCount(AchievementType::Crash), 0);
}

TEST_F(GroundTest, ASlideIntoAPipeOnTheSlidingLayerIsTakenByTheSlidingRay) {
    Begin();
    // On the sliding layer the pipe is neither a point-test obstacle nor in the sliding front
    // ray's mask: only the ray that looks for pipes while sliding can find it.
    const float start = RunnerZ() + 2.5f;
    Pipe(start, 14.0f, GamePlayer::SLIDABLE_LAYER, false);
    Movement().OnSlide(player->playerAnim.get());
    ASSERT_TRUE(RunUntil([&] { return player->inPipe; }));
    EXPECT_GT(Movement().m_PlayerSlide, 0.0f);
    EXPECT_NE(player->currentPlayerState, PlayerState::Dead);
    Run(0.4f);
    EXPECT_TRUE(player->inPipe);
    EXPECT_GT(Movement().m_PlayerSlide, 0.0f) << "the slide does not wear off inside the pipe";
    ASSERT_TRUE(RunUntil([&] { return !player->inPipe; }));
    EXPECT_GE(RunnerZ() + 0.1f, start + 14.0f);
}

TEST_F(GroundTest, ARunnerLandingOnARailGrindsItToItsEndAndRunsOnAfter) {
    Begin();
    engine::GameObject* rail = engine::GameObject::Create("Rail");
    rail->SetTag("Grind");
    rail->SetLayer(GamePlayer::GRIND_LAYER);
    const float from = RunnerZ() + 2.0f;
    rail->transform()->SetPosition(glm::vec3(0.0f, 0.2f, from + 6.0f));
    rail->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.2f, 0.4f, 12.0f));
    Movement().m_PlayerJumpVelocity = 2.5f;  // a hop onto it
    ASSERT_TRUE(RunUntil([&] { return player->currentPlayerState == PlayerState::Grinding; }));
    EXPECT_GT(RunnerZ(), from);
    EXPECT_NEAR(player->PlayerTransform->Position().y, 0.4f, 0.05f) << "on top of the rail";
    EXPECT_GT(Mission::ReportCount(MissionType::GrindForSeconds), 0);
    ASSERT_TRUE(RunUntil([&] { return player->currentPlayerState == PlayerState::Running; }));
    EXPECT_GT(RunnerZ(), from + 12.0f) << "off the rail's end";
    Frames(5);
    EXPECT_NEAR(player->PlayerTransform->Position().y, 0.0f, 0.05f);
}

// Landings: the landing sound plays once after a real fall, the long one after a long time in
// the air, none after a hop that never rose a unit.
struct LandingCase {
    const char* what;
    float velocity;
    const char* heard;
};

class GamePlayerLanding : public GroundTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(GamePlayerLanding, TheLandingSoundFollowsTheFall) {
    Begin();
    engine::GameObject* audio = engine::GameObject::Create("AudioManager");
    audio->AddComponent<engine::AudioSource>();
    audio->AddComponent<engine::AudioSource>();
    audio->AddComponent<AudioManager>();
    auto* sounds = engine::GameObject::Create("GameAudio")->AddComponent<GameAudioController>();
    const std::vector<float> silence(800, 0.0f);
    const engine::AudioClipPtr land = engine::AudioClip::Create("land", silence, 1, 22050);
    const engine::AudioClipPtr skid = engine::AudioClip::Create("skid", silence, 1, 22050);
    sounds->Lands = {land};
    sounds->SkidLands = {skid};
    Frames(1);

    Movement().m_PlayerJumpVelocity = GetParam().velocity;
    Frames(2);  // the ground contact is that of the step's start
    ASSERT_FALSE(player->IsOnGround());
    ASSERT_TRUE(RunUntil([&] { return player->IsOnGround(); }));
    Frames(2);
    std::vector<std::string> heard;
    for (int i = 0; i < AudioManager::Manager->PoolSize(); ++i) {
        const engine::AudioSource* source = AudioManager::Manager->PoolSource(i);
        if (source->Clip() == land || source->Clip() == skid) heard.push_back(source->Clip()->Name());
    }
    const std::vector<std::string> expected =
        GetParam().heard ? std::vector<std::string>{GetParam().heard} : std::vector<std::string>{};
    EXPECT_EQ(heard, expected) << GetParam().what;
    EXPECT_FALSE(player->canJumpLand) << "ready for the next fall";
}

INSTANTIATE_TEST_SUITE_P(Falls, GamePlayerLanding,
                         ::testing::Values(LandingCase{"a hop under a unit high", 3.0f, nullptr},
                                           LandingCase{"a jump of under a second", 4.5f, "land"},
                                           LandingCase{"a jump of over a second", 7.68f, "skid"}));

}  // namespace
}  // namespace playertest
