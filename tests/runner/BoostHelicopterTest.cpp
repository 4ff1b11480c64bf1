#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "runner/BoostHelicopter.h"
#include "runner/PlayerPowerupsRegistration.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "world/csKorrin.h"

namespace {

// Counts the run controller's drops of the unbuilt track (each ends with a forced refill).
class CountingKorrin : public csKorrin {
public:
    // Unforced calls leave the count alone, and no call builds cells, so the tests need no track.
    void CreateNewCellsIfNeeded(bool force) override { clears += force ? 1 : 0; }
    int clears = 0;
};

// Stands in for the runner: while a run plays it gives the helicopter one sub-step a frame,
// as the runner does during its frame, and lifts the runner when the helicopter arrives.
class BoostRunner : public engine::Behaviour {
public:
    void Update() override {
        // Skipped frames are not counted either, which makes updates the number of played frames
        // of the boost.
        if (GameData::GameState != GameState::Playing || !GameData::IsSuperBoosting) return;
        // Moved before the helicopter is updated, so both stand at the same place when the frame
        // ends.
        position.z += 0.5f;
        // The state is handed over to be changed: the helicopter writes its arrival and release
        // into it.
        heli->OnUpdate(position, engine::Time::DeltaTime(), state, nullptr);
        ++updates;
        // The start state lasts for one sub-step here: the runner answers it at once by switching
        // to being carried, as lifting off would.
        if (state == PlayerState::BoostHelicopterStart) {
            if (arrival < 0) arrival = updates;
            state = PlayerState::BoostHelicopter;
            // Away from 1, so that the release putting it back to 1 can be seen, and a ride
            // without a release too.
            GameData::HelicopterMod = 0.2f;
        }
        // Running is also the state before the helicopter comes, so it means a release only once
        // an arrival is recorded.
        if (state == PlayerState::Running && arrival >= 0 && release < 0) release = updates;
    }
    // Returns the counters to their starting values, where -1 means not yet happened, so that a
    // second boost is measured from its own first sub-step.
    void Restart() {
        position = glm::vec3(0.0f, 1.0f, 0.0f);
        state = PlayerState::Running;
        updates = 0;
        arrival = release = -1;
    }
    BoostHelicopter* heli = nullptr;
    glm::vec3 position{0.0f, 1.0f, 0.0f};
    PlayerState state = PlayerState::Running;
    int updates = 0;  // sub-steps given, counted from the boost's first
    int arrival = -1;
    int release = -1;
};

class BoostHelicopterTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Animation::Install();
        PlayerData::ResetCaches();
        PlayerData::SetCompletedTutorial(true);
        GameData::RestoreLaunchDefaults();
        // Fixes the speed at which the helicopter leaves: 100 x 0.375 = 37.5 units a second.
        GameData::PlayerRunSpeed = 0.375f;
        korrinObject = engine::GameObject::Create("Korrin");
        korrinObject->SetActive(false);  // its start-up stays out of this test
        korrin = korrinObject->AddComponent<CountingKorrin>();
        csKorrin::Instance = korrin;

        helicopter = engine::GameObject::Create("Helicopter");
        clips = helicopter->AddComponent<engine::Animation>();
        // The arrival clip plays once for a second, and the idle clip loops, so the change from
        // one to the other can be timed.
        clips->AddClip(std::make_shared<engine::AnimationClip>("Chopper", 1.0f, engine::WrapMode::Once));
        clips->AddClip(std::make_shared<engine::AnimationClip>("Chopper_Idle", 2.0f, engine::WrapMode::Loop));
        engine::GameObject* host = engine::GameObject::Create("Boost");
        sound = host->AddComponent<engine::AudioSource>();
        heli = host->AddComponent<BoostHelicopter>();
        // The parts are connected by hand, so these tests depend on no template file.
        heli->Helicopter = helicopter;
        heli->HelicopterTransform = helicopter->transform();
        heli->helicopterAnim = clips;
        heli->heliSound = sound;
        runner = engine::GameObject::Create("Runner")->AddComponent<BoostRunner>();
        runner->heli = heli;
        Frames(1);  // every start-up runs before a boost
    }
    void TearDown() override {
        // The shared instance is let go before the engine's teardown, so the next test does not
        // find this test's controller.
        csKorrin::Instance.Reset();
        PlayerData::ResetCaches();
        EngineTest::TearDown();
    }

    // SpawnBoostTiles starts true and is cleared by the helicopter at the end of its sequence,
    // which is what RunUntilTilesStop waits for.
    void BeginBoost() {
        GameData::GameState = GameState::Playing;
        GameData::IsSuperBoosting = true;
        GameData::SpawnBoostTiles = true;
    }
    // Runs frames until the boost tiles stop (or the limit), returning the sub-step count then.
    int RunUntilTilesStop(int limit = 2000) {
        // The full sequence takes about 91 + 600 + 90 = 781 frames, so the limit of 2000 leaves
        // room and still ends a boost that never finishes.
        for (int i = 0; i < limit && GameData::SpawnBoostTiles; ++i) Frames(1);
        return runner->updates;
    }
    // Returns to Playing afterwards, so the frames that follow count again.
    void Pause(int frames) {
        GameData::GameState = GameState::Pause;
        Frames(frames);
        GameData::GameState = GameState::Playing;
    }

    engine::GameObject* korrinObject = nullptr;
    CountingKorrin* korrin = nullptr;
    engine::GameObject* helicopter = nullptr;
    engine::Animation* clips = nullptr;
    engine::AudioSource* sound = nullptr;
    BoostHelicopter* heli = nullptr;
    BoostRunner* runner = nullptr;
};

TEST_F(BoostHelicopterTest, FliesInCarriesTenSecondsAndStopsTheTilesAfter) {
    BeginBoost();
    const int tilesStop = RunUntilTilesStop();
    // 1.5 s is 90 sub-steps, and the arrival shows on the one after. The tolerance of one allows
    // for rounding in the summed frame times.
    EXPECT_NEAR(runner->arrival, 90 + 1, 1) << "arrives on the sub-step after 1.5 s";
    EXPECT_NEAR(runner->release - runner->arrival, 600, 1) << "lets go 10 s after arriving";
    EXPECT_NEAR(tilesStop - runner->release, 90, 1) << "the boost tiles stop 1.5 s after the release";
    EXPECT_FLOAT_EQ(GameData::HelicopterMod, 1.0f);
    EXPECT_FALSE(GameData::SpawnBoostTiles);
    EXPECT_EQ(korrin->clears, 2) << "the unbuilt track is dropped at 7 s of the ride and when the tiles stop";
}

TEST_F(BoostHelicopterTest, DropsTheUnbuiltTrackSevenSecondsIntoTheRide) {
    BeginBoost();
    while (runner->arrival < 0) Frames(1);
    // 410 frames are about 6.8 s, just short of the 420 that make 7 s. The next 20 go past it, so
    // the drop is caught between the two checks.
    Frames(6 * 60 + 50);
    EXPECT_EQ(korrin->clears, 0);
    Frames(20);
    EXPECT_EQ(korrin->clears, 1);
}

TEST_F(BoostHelicopterTest, BeforeTheTutorialIsDoneOnlyTheTilesStopDropsTheTrack) {
    PlayerData::SetCompletedTutorial(false);
    BeginBoost();
    RunUntilTilesStop();
    // One drop instead of the two of a finished tutorial: the one at 7 s is left out, the one at
    // the end stays.
    EXPECT_EQ(korrin->clears, 1);
}

TEST_F(BoostHelicopterTest, PausesLengthenNeitherTheFlyInNorTheRide) {
    BeginBoost();
    Frames(30);
    // Two seconds of pause, longer than the whole fly-in. If paused time counted, the helicopter
    // would arrive right after the resume.
    Pause(120);
    while (runner->arrival < 0) Frames(1);
    EXPECT_NEAR(runner->arrival, 91, 1) << "only unpaused frames count";
    Frames(200);
    // Five seconds in the middle of the ride; the 600 sub-steps must still be complete.
    Pause(300);
    RunUntilTilesStop();
    EXPECT_NEAR(runner->release - runner->arrival, 600, 1) << "10 s of unpaused time from the arrival, not 7 + 10";
}

TEST_F(BoostHelicopterTest, TheCountdownBackFromAPauseHoldsTheFlyInAsThePauseDoes) {
    BeginBoost();
    Frames(30);
    GameData::GameState = GameState::Resuming;
    // 2.1 s of countdown, more than the one second of fly-in that remains, so it would bring the
    // arrival forward if it counted.
    Frames(126);
    GameData::GameState = GameState::Playing;
    for (int i = 0; i < 200 && runner->arrival < 0; ++i) Frames(1);
    EXPECT_NEAR(runner->arrival, 91, 1) << "the ride goes on, counting only played frames";
}

TEST_F(BoostHelicopterTest, CarriesTheRunnerExactlyWhereItIsOnEverySubStep) {
    BeginBoost();
    while (runner->arrival < 0) Frames(1);
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        const glm::vec3 at = helicopter->transform()->Position();
        // Compared exactly, not nearly: the helicopter takes the position of this very sub-step,
        // and one a step behind would be 0.5 off in z.
        ASSERT_EQ(at, runner->position) << "sub-step " << runner->updates;
    }
}

TEST_F(BoostHelicopterTest, ArrivesWithItsArrivalClipThenHovers) {
    BeginBoost();
    while (runner->arrival < 0) Frames(1);
    EXPECT_TRUE(clips->IsPlaying("Chopper"));
    // 90 frames are 1.5 s, past the end of the one-second arrival clip.
    Frames(90);
    EXPECT_TRUE(clips->IsPlaying("Chopper_Idle"));
    EXPECT_FALSE(clips->IsPlaying("Chopper"));
}

TEST_F(BoostHelicopterTest, ReleaseSetsRunningOnceAndTheHelicopterFliesOffAhead) {
    BeginBoost();
    while (runner->release < 0) Frames(1);
    // A state the release would not leave behind. If it were carried out again in the next 60
    // frames, this would turn back into Running.
    runner->state = PlayerState::Grinding;
    const float z0 = helicopter->transform()->Position().z;
    Frames(60);
    EXPECT_EQ(runner->state, PlayerState::Grinding) << "the release is carried out once";
    // One second at 37.5 units, which also ends before the 1.5 s after which the tiles stop.
    const float expected = 60 * (1.0f / 60.0f) * 100.0f * GameData::PlayerRunSpeed;
    EXPECT_NEAR(helicopter->transform()->Position().z - z0, expected, 0.01f);
}

TEST_F(BoostHelicopterTest, ItsSoundStaysOffThroughoutTheBoost) {
    BeginBoost();
    for (int i = 0; i < 900; ++i) {
        // Switched on again before every frame, so the helicopter has to turn it off each time,
        // not just once. 900 frames outlast the sequence of about 781.
        sound->SetEnabled(true);
        Frames(1);
        ASSERT_FALSE(sound->Enabled()) << "frame " << i;
    }
}

TEST_F(BoostHelicopterTest, LeavingTheRunEndsTheRideWithoutItsRelease) {
    BeginBoost();
    while (runner->arrival < 0) Frames(1);
    Frames(120);
    GameData::GameState = GameState::Death;
    // Far longer than the 8 s of ride that were left, so a clock still running in Death would
    // reach the release and the end of the tiles.
    Frames(1000);
    GameData::GameState = GameState::Playing;
    // No frame has run since the return to Playing. The modifier still at 0.2 and the tiles still
    // on show that neither step of the ending took place.
    EXPECT_FALSE(heli->stopHelicopter);
    EXPECT_FLOAT_EQ(GameData::HelicopterMod, 0.2f);
    EXPECT_TRUE(GameData::SpawnBoostTiles);
}

TEST_F(BoostHelicopterTest, ALaterBoostInTheSameSceneRunsTheWholeSequenceAgain) {
    BeginBoost();
    RunUntilTilesStop();
    const int firstArrival = runner->arrival;
    const int firstRide = runner->release - runner->arrival;

    // The run ends, and with it the boost.
    GameData::GameState = GameState::Death;
    // With the boost over, a few frames are enough for the helicopter to park itself and be ready
    // for another.
    GameData::IsSuperBoosting = false;
    Frames(5);
    EXPECT_TRUE(heli->Armed());
    EXPECT_EQ(helicopter->transform()->Position(), BoostHelicopter::ParkedPosition);
    runner->Restart();
    BeginBoost();
    RunUntilTilesStop();
    // Equal to the sub-step, with no tolerance: nothing of the first boost's clocks may be left
    // over.
    EXPECT_EQ(runner->arrival, firstArrival);
    EXPECT_EQ(runner->release - runner->arrival, firstRide);
    EXPECT_FALSE(GameData::SpawnBoostTiles);
}

TEST_F(BoostHelicopterTest, RearmingDuringTheFlyInStartsItsClockAgain) {
    BeginBoost();
    Frames(60);
    // 60 of the 90 fly-in sub-steps are used up. With the old clock the arrival would follow after
    // about 31 more; a fresh one needs the full 91.
    heli->OnStart();
    const int rearmedAt = runner->updates;
    while (runner->arrival < 0 && runner->updates < 1000) Frames(1);
    EXPECT_NEAR(runner->arrival - rearmedAt, 91, 1) << "the first fly-in no longer counts";
}

// The helicopter made from its template on the first frame.
class BoostHelicopterStartTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The component types must be registered before a template naming them, such as Animation,
        // can be made.
        engine::RegisterAnimationComponents();
        RegisterPlayerPowerupsComponents();
        std::filesystem::create_directories(folder.Path() / "Boost");
        engine::Resources::SetRoots({folder.Path()});
    }
    void TearDown() override {
        // The resource roots are shared by all tests, so they are put back before the folder goes
        // away with the fixture.
        engine::Resources::UseDefaultRoots();
        EngineTest::TearDown();
    }
    testsupport::TempFolder folder{"vellora-heli"};
};

TEST_F(BoostHelicopterStartTest, MakesTheHelicopterOutOfSightOnItsFirstFrame) {
    // The animation sits on a child, not on the root, so the helicopter has to search below the
    // object it made. The stream is a temporary, closed at the end of this statement, so the file
    // is complete before it is read.
    std::ofstream(folder.Path() / "Boost" / "Helicopter.json") << R"({
      "name": "Helicopter",
      "children": [{ "name": "Body", "components": [{ "type": "Animation" }] }]
    })";
    auto* heli = engine::GameObject::Create("Boost")->AddComponent<BoostHelicopter>();
    heli->HelicopterPrefab.SetPath("Boost/Helicopter");
    Frames(1);
    ASSERT_NE(heli->Helicopter.Get(), nullptr);
    // The object in the scene must be a copy made from the template, not the template itself.
    EXPECT_FALSE(heli->Helicopter->IsTemplate());
    EXPECT_EQ(heli->HelicopterTransform->Position(), BoostHelicopter::ParkedPosition);
    ASSERT_NE(heli->helicopterAnim.Get(), nullptr);
    EXPECT_EQ(heli->helicopterAnim->gameObject()->Name(), "Body");
}

TEST_F(BoostHelicopterStartTest, BoostWithoutAHelicopterStillCarriesTheRunner) {
    // No template path is set, so the start-up logs the lack and leaves the helicopter out.
    auto* heli = engine::GameObject::Create("Boost")->AddComponent<BoostHelicopter>();
    Frames(1);
    EXPECT_TRUE(engine::Log::Contains("no helicopter template"));
    GameData::RestoreLaunchDefaults();
    GameData::GameState = GameState::Playing;
    GameData::IsSuperBoosting = true;
    PlayerState state = PlayerState::Running;
    for (int i = 0; i < 200 && state == PlayerState::Running; ++i) {
        heli->OnUpdate(glm::vec3(0.0f), 1.0f / 60.0f, state, nullptr);
        Frames(1);
    }
    EXPECT_EQ(state, PlayerState::BoostHelicopterStart);
}

}  // namespace
