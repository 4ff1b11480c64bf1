/*
 * Exercises the choice of the next track segment: which speed band a segment falls in, which list
 * the GameData flags and the timers select, how locked segments are held back, and what is taken
 * when a list has nothing to offer. A test fills the lists with Add, sets flags and clocks
 * directly, then reads the name of the choice from Next. Lists, clocks and flags are static, so
 * each step sees what earlier steps left behind and the order of calls matters.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "runner/GamePlayer.h"
#include "world/ChooserFixture.h"

namespace worldtest {
namespace {

class KXSegmentManagerTest : public ChooserTest {};

TEST_F(KXSegmentManagerTest, SpeedBands) {
    struct {
        float speed;
        // The rows fit bands 0.05 wide that include their upper edge: 0.45 is still band 0, 0.4501
        // and 0.5 are band 1, 0.55 is band 2 and 0.8 is band 7. Above 0.8 the answer is 0 again,
        // so band 0 stands for both slow and out-of-range speeds.
        int band;
    } cases[] = {{0.375f, 0}, {0.45f, 0}, {0.4501f, 1}, {0.5f, 1}, {0.55f, 2}, {0.8f, 7}, {0.8001f, 0}, {2.0f, 0}};
    for (const auto& c : cases) EXPECT_EQ(M::SpeedBand(c.speed), c.band) << c.speed;
}

TEST_F(KXSegmentManagerTest, ASegmentSitsInEveryBandItsSpeedsCover) {
    struct {
        float min, max;
        // A maximum of 0 means no upper limit, so 0.5 to 0 fills bands 1 to 7. A minimum of 0.9
        // lies past the last band and lands nowhere, not in band 0, although SpeedBand gives 0 for
        // such a speed.
        std::set<int> bands;
    } cases[] = {{0.5f, 0.6f, {1, 2, 3}}, {0.5f, 0.0f, {1, 2, 3, 4, 5, 6, 7}}, {0.9f, 0.0f, {}}, {0.0f, 0.45f, {0}}};
    for (const auto& c : cases) {
        // Without this the segment of the previous row would still be listed and widen the set of
        // bands.
        M::ClearLists();
        Add(M::CitySegments, "s", c.min, c.max);
        // The band lists are read directly below, so the sort is called by hand instead of being
        // left to the first choice.
        M::SortSegments();
        std::set<int> bands;
        for (int b = 0; b < 8; ++b) {
            if (!M::SortedCitySegments[b].empty()) bands.insert(b);
        }
        EXPECT_EQ(bands, c.bands) << c.min << " to " << c.max;
    }
}

TEST_F(KXSegmentManagerTest, QueuesEveryTileOfTheSegmentStampedWithIt) {
    // After the name come the minimum speed, the maximum speed, the lock time in seconds and the
    // number of tiles.
    auto segment = Add(M::CitySegments, "Street", 0.25f, 0.5f, 0.0f, 3);
    M::AddSegments(1);
    ASSERT_EQ(GameData::TileSpawnList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ZKTile* tile = GameData::TileSpawnList[static_cast<std::size_t>(i)];
        // The queue holds plain pointers to the segment's own tile definitions, not copies, so the
        // stamped fields are seen through either.
        EXPECT_EQ(tile, segment->Definitions[static_cast<std::size_t>(i)].get());
        EXPECT_EQ(tile->Segment, "Street");
        EXPECT_FLOAT_EQ(tile->MinSpawn, 0.25f);
        EXPECT_FLOAT_EQ(tile->MaxSpawn, 0.5f);
    }
    M::AddSegments(2);
    // Two more choices of the one segment add 2 * 3 tiles to the 3 already queued.
    EXPECT_EQ(GameData::TileSpawnList.size(), 9u);  // the same tile objects again
    EXPECT_EQ(GameData::TileSpawnList[3], GameData::TileSpawnList[0]);
}

TEST_F(KXSegmentManagerTest, NoChoiceSortsAndDrawsTheFirstGliderGap) {
    Add(M::CitySegments, "Street");
    M::HasSortedLists = false;
    // A gap of -1 is outside the range checked below, so the test passes only if a new gap is
    // drawn.
    M::TimeBetweenGlides = -1.0f;
    M::AddSegments(0);
    EXPECT_TRUE(M::HasSortedLists);
    EXPECT_GE(M::TimeBetweenGlides, 1.0f);
    EXPECT_LE(M::TimeBetweenGlides, 120.0f);
    EXPECT_TRUE(GameData::TileSpawnList.empty());
}

TEST_F(KXSegmentManagerTest, FlightAndBoostTakeTheirListsOnlyWhenTheBandHasOne) {
    Add(M::CitySegments, "Street");
    Add(M::GliderSegments, "Fast glide", 0.6f);
    Add(M::BoostSegments, "Boost");
    GameData::SpawnFlightTiles = true;
    EXPECT_EQ(Next(), "Street");  // no glider segment at this speed, and no falling back to band 0
    GameData::SpawnBoostTiles = true;
    EXPECT_EQ(Next(), "Boost");
    Add(M::GliderSegments2, "Landing");
    GameData::SpawnFlightTiles2 = true;
    EXPECT_EQ(Next(), "Landing");
    // Speed 0.6 is in band 3, the first that "Fast glide" covers. SpawnFlightTiles was set once at
    // the top and is relied on here, so making a choice must not clear it.
    GameData::PlayerSpawnSpeed = 0.6f;
    EXPECT_EQ(Next(), "Fast glide");
}

TEST_F(KXSegmentManagerTest, ADueGliderStartsAMegaRampAndANewGap) {
    Add(M::CitySegments, "Street");
    Add(M::MegaRampSegments, "Ramp");
    M::TimeBetweenGlides = 10.0f;
    // The clock exactly equal to the gap already counts as due.
    M::timeSinceGlider = 10.0f;
    // Not zero, so that the restart after the ramp can be seen.
    M::timeSinceTransition = 12.0f;
    EXPECT_EQ(Next(), "Street") << "without a from-park transition in the band no glider is due";
    Add(M::FromParkTransitionSegments, "Park exit");
    EXPECT_EQ(Next(), "Ramp");
    EXPECT_EQ(M::timeSinceGlider, 0.0f);
    EXPECT_EQ(M::timeSinceTransition, 0.0f);
    // With the flag off the glider clock stands still until something allows it again.
    EXPECT_FALSE(GameData::CanUpdateGlider);
    // Later gaps are drawn from 60 to 180, not from the 1 to 120 of the first one; the old gap of
    // 10 would fail here.
    EXPECT_GE(M::TimeBetweenGlides, 60.0f);
    EXPECT_LE(M::TimeBetweenGlides, 180.0f);
    EXPECT_EQ(Next(), "Street");
}

TEST_F(KXSegmentManagerTest, ADueTransitionTakesTheFromCityListAndRestartsItsClock) {
    Add(M::CitySegments, "Street");
    Add(M::FromCityTransitionSegments, "Bridge");
    M::timeSinceTransition = 30.0f;
    EXPECT_EQ(Next(), "Street") << "both transition lists must have a segment";
    Add(M::FromParkTransitionSegments, "Gate");
    // The from-park segment just added also makes a glider possible, so the gap is pushed far out
    // to leave the transition alone to be due.
    M::TimeBetweenGlides = 1000.0f;
    EXPECT_EQ(Next(), "Bridge");
    EXPECT_EQ(M::timeSinceTransition, 0.0f);
    GameData::CurrentSubTheme = enCellSubTheme::Park;
    Add(M::ParkSegments, "Lawn");
    M::timeSinceTransition = 31.0f;
    EXPECT_EQ(Next(), "Gate");
    // Choosing the gate restarted the clock but left the sub-theme at Park, so the plain choice
    // comes from the park list.
    EXPECT_EQ(Next(), "Lawn");
}

TEST_F(KXSegmentManagerTest, TheTutorialRunsOutIntoTheCity) {
    Add(M::CitySegments, "Street");
    GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    EXPECT_EQ(Next(), "Street");
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::City);
    // A maximum of 0.45 puts the lesson in band 0 alone, while the speed of 0.55 set below asks
    // for band 2.
    Add(M::TutorialSegments, "Lesson", 0.0f, 0.45f);
    GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    GameData::PlayerSpawnSpeed = 0.55f;
    EXPECT_EQ(Next(), "Lesson") << "an empty band falls back to band 0";
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::Tutorial);
}

TEST_F(KXSegmentManagerTest, ALockedSegmentWaitsItsTime) {
    Add(M::CitySegments, "Locked", 0.0f, 0.0f, 5.0f);
    Add(M::CitySegments, "Free");
    // Which of the two comes first is not fixed, so draw until the locked one has been taken,
    // which starts its lock; 50 bounds the loop.
    for (int i = 0; i < 50 && Next() != "Locked"; ++i) {}
    // No frames run between these choices, so the lock cannot expire.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Next(), "Free");
    Frames(320);  // a little over 5 s
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) seen.insert(Next());
    EXPECT_EQ(seen.count("Locked"), 1u);
}

TEST_F(KXSegmentManagerTest, WhenEveryOneIsLockedTheLeastRecentlyLockedIsTaken) {
    Add(M::CitySegments, "A", 0.0f, 0.0f, 60.0f);
    Add(M::CitySegments, "B", 0.0f, 0.0f, 60.0f);
    const std::string first = Next();
    // The frames between the two choices give the equal 60 s locks different ends, which decides
    // the order further down.
    Frames(10);
    const std::string second = Next();
    ASSERT_NE(first, second);
    engine::Log::ClearRecent();
    Frames(10);
    EXPECT_EQ(Next(), first);  // locked earlier, so free sooner
    EXPECT_EQ(Next(), second);
    EXPECT_EQ(LogLinesWith("is locked"), 1u) << "the gap is logged once";
}

TEST_F(KXSegmentManagerTest, AnEmptyListFallsBackAndLogsTheGapOnce) {
    Add(M::ParkSegments, "Lawn");
    engine::Log::ClearRecent();
    EXPECT_EQ(Next(), "Lawn");
    EXPECT_EQ(Next(), "Lawn");
    EXPECT_EQ(LogLinesWith("city list has no segment"), 1u);
    Add(M::CitySegments, "Fast street", 0.6f);
    EXPECT_EQ(Next(), "Fast street") << "a segment of the list at another speed comes first";

    M::ClearLists();
    // A minimum of 0.9 fits no band, so looking at other speeds cannot find this ramp either.
    Add(M::MegaRampSegments, "Ramp", 0.9f);
    Add(M::FromParkTransitionSegments, "Gate");
    Add(M::CitySegments, "Street");
    M::timeSinceGlider = M::TimeBetweenGlides = 5.0f;
    EXPECT_EQ(Next(), "Street") << "no ramp at any speed: the city list instead";

    M::ClearLists();
    EXPECT_EQ(Next(), "<straight>") << "no level data at all: the track goes on empty";
}

TEST_F(KXSegmentManagerTest, TimersRunOnlyWhilePlayingAndTheGliderClockOnlyWhenAllowedAndNotFlying) {
    // The run controller advances the timers first thing every frame.
    auto Frames = [this](int n) {
        for (int i = 0; i < n; ++i) {
            // The qualified name reaches the fixture's method, which the local lambda hides.
            // Stepping one frame at a time pairs each with one Update, so 60 frames add 1 s to a
            // running clock.
            ChooserTest::Frames(1);
            M::Update();
        }
    };
    GameData::GameState = GameState::MainMenu;
    Frames(60);
    EXPECT_EQ(M::timeSinceTransition, 0.0f);
    GameData::GameState = GameState::Playing;
    GameData::IsPaused = true;
    Frames(60);
    EXPECT_EQ(M::timeSinceTransition, 0.0f);
    GameData::IsPaused = false;
    GameData::CanUpdateGlider = true;
    engine::GameObject::Create("Runner")->AddComponent<GamePlayer>();
    Frames(60);
    EXPECT_NEAR(M::timeSinceTransition, 1.0f, 1e-3f);
    EXPECT_NEAR(M::timeSinceGlider, 1.0f, 1e-3f);
    GamePlayer::m_GamePlayer->currentPlayerState = PlayerState::Flying;
    // Flying holds the glider clock at 1 s while the transition clock goes on to 2 s.
    Frames(60);
    EXPECT_NEAR(M::timeSinceGlider, 1.0f, 1e-3f);
    EXPECT_NEAR(M::timeSinceTransition, 2.0f, 1e-3f);

    M::ResetData();
    EXPECT_EQ(M::timeSinceGlider, 0.0f);
    EXPECT_EQ(M::timeSinceTransition, 0.0f);
    EXPECT_TRUE(GameData::CanUpdateGlider);
    EXPECT_GE(M::TimeBetweenGlides, 1.0f);
    EXPECT_LE(M::TimeBetweenGlides, 120.0f);
}

}  // namespace
}  // namespace worldtest
