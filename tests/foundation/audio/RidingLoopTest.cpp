/*
 * Feeds ground contact and player state to PlayRiding and checks both the ride state it settles on
 * and the loops that are really audible. The riding clips have frequencies of their own, so
 * LoopsHeard can turn a half-second mix into a set of running loops. The ride state is remembered
 * between calls: an unchanged state leaves the sources alone, while a change stops the old loop
 * before a new one starts. A crash is the exception and silences the loops even if the state was
 * already NONE.
 */
#include <gtest/gtest.h>

#include <set>

#include "SoundFixture.h"
#include "engine/random/Random.h"
#include "world/stCell.h"

namespace soundtest {
namespace {

using G = GameAudioController;
using Ride = G::RideState;

// The riding loops as tones, and a runner on a cell whose next cell is a mega ramp.
class RidingLoopTest : public SoundTest {
protected:
    // BuildScene has to come first because it creates the controller whose clips are filled in
    // here. The music is paused to keep the ambience out of the mix. The tones fit whole cycles
    // into 0.3 seconds, such as 300 x 0.3 = 90, so a looped clip joins up with itself.
    void SetUp() override {
        SoundTest::SetUp();
        BuildScene();
        GameAudioController::PauseMusic();
        clips->RideNormal = Tone(300.0f, 0.3f);
        clips->RideFreewheel = Tone(350.0f, 0.3f);
        clips->RidePower = Tone(400.0f, 0.3f);
        clips->Flying = Tone(500.0f, 0.3f);
        clips->WoodRamp = Tone(600.0f, 0.3f);
        clips->Grinds = {Tone(700.0f, 0.3f), Tone(800.0f, 0.3f)};
        current.NeighbourN = &ramp;
        GameData::PlayerCurrentCell = &current;
        GameData::PlayerTimer = 0.0f;
    }
    // The global points at a member of this fixture, so it is cleared before the fixture is
    // destroyed and the pointer is left dangling.
    void TearDown() override {
        GameData::PlayerCurrentCell = nullptr;
        SoundTest::TearDown();
    }
    // The loops heard over the next half second, by their tones.
    std::set<float> LoopsHeard() {
        const auto mix = Hear(0.5f);
        std::set<float> heard;
        for (float hz : {300.0f, 350.0f, 400.0f, 500.0f, 600.0f, 700.0f, 800.0f}) {
            if (Heard(mix, hz)) heard.insert(hz);
        }
        return heard;
    }

    stCell ramp{glm::vec3(0.0f, 0.0f, 40.0f), enCellDir::North, enCellType::Mega_Ramp, nullptr};
    stCell current{glm::vec3(0.0f), enCellDir::North, enCellType::Run, nullptr};
};

TEST_F(RidingLoopTest, EachStateStartsItsLoopAndStopsTheOthers) {
    // The rows run in order on one controller, so a row also proves that the loop before it has
    // stopped: MEGA_RAMP must give 600 Hz without the 500 Hz of the flight. An empty set means a
    // state with no loop of its own. The timer stays at 0, which keeps the first row NORMAL
    // although a ramp comes next.
    struct Step {
        bool onGround;
        PlayerState state;
        Ride ride;
        std::set<float> heard;
    } steps[] = {
        {true, PlayerState::Running, Ride::NORMAL, {}},
        {false, PlayerState::Flying, Ride::FLYING, {500.0f}},
        {true, PlayerState::MegaRamp, Ride::MEGA_RAMP, {600.0f}},
        {false, PlayerState::Running, Ride::INAIR, {}},
        {true, PlayerState::OnHill, Ride::MEGA_HILL, {}},
        {false, PlayerState::Flying, Ride::FLYING, {500.0f}},
        {true, PlayerState::Dead, Ride::NONE, {}},
    };
    for (const auto& step : steps) {
        G::PlayRiding(step.onGround, step.state);
        EXPECT_EQ(clips->CurrentRideState(), step.ride) << "state " << static_cast<int>(step.state);
        EXPECT_EQ(LoopsHeard(), step.heard) << "state " << static_cast<int>(step.state);
    }
}

TEST_F(RidingLoopTest, TheSameStateEveryFrameStartsAndStopsNothing) {
    G::PlayRiding(true, PlayerState::Running);
    // A loop some other path started is left alone while the ride state stays the same.
    manager->PlaySoundLooping(clips->RidePower);
    for (int frame = 0; frame < 30; ++frame) {
        G::PlayRiding(true, PlayerState::Running);
        Frames(1);
    }
    EXPECT_EQ(LoopsHeard(), std::set<float>{400.0f});
    // Running off the ground is INAIR instead of NORMAL, and that change stops even a loop the
    // controller did not start.
    G::PlayRiding(false, PlayerState::Running);
    EXPECT_EQ(LoopsHeard(), std::set<float>{}) << "the change stops it";
}

TEST_F(RidingLoopTest, TheWoodenRampLoopStartsPastThirtyPercentOfTheCellBeforeARamp) {
    // The limit itself still counts as an ordinary run: 0.3 stays NORMAL and 0.31 becomes
    // MEGA_RAMP, although the player state is Running both times.
    GameData::PlayerTimer = 0.3f;
    G::PlayRiding(true, PlayerState::Running);
    EXPECT_EQ(clips->CurrentRideState(), Ride::NORMAL);
    GameData::PlayerTimer = 0.31f;
    G::PlayRiding(true, PlayerState::Running);
    EXPECT_EQ(clips->CurrentRideState(), Ride::MEGA_RAMP);
    EXPECT_EQ(LoopsHeard(), std::set<float>{600.0f});
    // Without a next cell (or before a plain one) it is an ordinary run.
    current.NeighbourN = nullptr;
    G::PlayRiding(true, PlayerState::Running);
    EXPECT_EQ(clips->CurrentRideState(), Ride::NORMAL);
    GameData::PlayerCurrentCell = nullptr;
    G::PlayRiding(true, PlayerState::Running);
    EXPECT_EQ(clips->CurrentRideState(), Ride::NORMAL);
}

TEST_F(RidingLoopTest, EveryGrindPicksAFreshLoopAndStopsTheOldOneFirst) {
    // A fixed seed makes the picks repeatable, and twelve grinds give both clips their turn.
    engine::Random::InitState(7);
    std::set<float> picked;
    for (int grind = 0; grind < 12; ++grind) {
        G::PlayRiding(true, PlayerState::Grinding);
        ASSERT_EQ(clips->CurrentRideState(), Ride::GRINDING);
        const auto heard = LoopsHeard();
        // This must hold before the set's first element is read below.
        ASSERT_EQ(heard.size(), 1u) << "one grind loop at a time";
        EXPECT_TRUE(clips->CurrentGrindClip() == clips->Grinds[0] || clips->CurrentGrindClip() == clips->Grinds[1]);
        picked.insert(*heard.begin());
        // Without leaving the rail the state would stay GRINDING, and the next call would start
        // nothing new.
        G::PlayRiding(false, PlayerState::Grinding);
        EXPECT_EQ(LoopsHeard(), std::set<float>{}) << "leaving the rail stops the grind";
    }
    EXPECT_EQ(picked, (std::set<float>{700.0f, 800.0f}));
}

TEST_F(RidingLoopTest, ACrashStopsEveryLoopEvenWhenNoneIsInForce) {
    ASSERT_EQ(clips->CurrentRideState(), Ride::NONE);
    // Starting the loops through the manager leaves the ride state at NONE. The crash then changes
    // no state, so a plain comparison of old and new would let them play on.
    for (auto field : {&G::RideNormal, &G::RideFreewheel, &G::RidePower, &G::Flying, &G::WoodRamp}) {
        manager->PlaySoundLooping(clips->*field);
    }
    G::PlayRiding(true, PlayerState::Dead);
    EXPECT_EQ(LoopsHeard(), std::set<float>{});
    G::PlayRiding(false, PlayerState::Flying);
    G::PlayRiding(true, PlayerState::DeathRocket);
    EXPECT_EQ(LoopsHeard(), std::set<float>{});
}

TEST_F(RidingLoopTest, StoppingEverySoundPutsTheRideBackToNone) {
    G::PlayRiding(false, PlayerState::Flying);
    // The manager's stop must reach the controller's state too. If it stayed FLYING, the next
    // flight would look unchanged and remain silent.
    manager->StopAll();
    EXPECT_EQ(clips->CurrentRideState(), Ride::NONE);
    EXPECT_EQ(LoopsHeard(), std::set<float>{});
    // So the next flight starts its loop again.
    G::PlayRiding(false, PlayerState::Flying);
    EXPECT_EQ(LoopsHeard(), std::set<float>{500.0f});
}

}  // namespace
}  // namespace soundtest
