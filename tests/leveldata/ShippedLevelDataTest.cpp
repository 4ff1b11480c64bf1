/*
 * Loads the shipped tile and segment files through the real loaders and checks the content as
 * geometry. SpansOf turns the obstacles of a tile into stretches of z per lane; Ridden and Blocked
 * then decide from these and from Decks whether a runner on foot can get through. The tests walk
 * the segment lists of KXSegmentManager, which are static and filled by SetUp. The order there
 * matters: tiles first, since segments name them, then segments, then the sorting by speed that
 * the chooser lists come from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "leveldata/LevelEnums.h"
#include "leveldata/LevelFileFixture.h"

namespace leveltest {
namespace {

using M = KXSegmentManager;
using Kind = KXObstacleType;

// How the runner gets past each kind of obstacle, and its half length along the track; the
// shipped content and the obstacle templates are made to this table.
enum class Way { Wall, Jump, Duck, Ramp, Spring, Rail };
// `half` is measured from a position node in both directions along z, so a BUS node at z = 0
// covers -5.5 to 5.5.
struct Footprint {
    Way way;
    float half;
};
Footprint FootprintOf(Kind kind) {
    switch (kind) {
        case Kind::BUS: case Kind::SAFE_BUS: return {Way::Wall, 5.5f};
        case Kind::BUS_MINI: return {Way::Wall, 3.5f};
        case Kind::BENDY_BUS: case Kind::BENDY_BUS_2: return {Way::Wall, 8.0f};
        case Kind::BENDY_BUS_2_TRIPLE: return {Way::Wall, 12.0f};
        case Kind::BENDY_BUS_2_QUAD: return {Way::Wall, 16.0f};
        case Kind::BENDY_BUS_2_FIVE: return {Way::Wall, 20.0f};
        case Kind::TAXI: return {Way::Wall, 2.5f};
        case Kind::ROAD_WORKS: return {Way::Wall, 1.5f};
        case Kind::TREX: return {Way::Wall, 2.0f};
        case Kind::FENCE: case Kind::ROAD_SIGN: case Kind::FAT_MAN: case Kind::AMERICAN_FOOTBALLER:
        case Kind::COFFEE_WAVING: return {Way::Wall, 0.5f};
        case Kind::PIPE_CHOCK: return {Way::Jump, 0.75f};
        case Kind::TRAFFIC_CALM_MID: case Kind::TRAFFIC_CALM_SIDE: case Kind::TRAFFIC_CALM_SIDE_MIRROR: return {Way::Jump, 1.0f};
        case Kind::BOLLARD: case Kind::FENCE_JUMP: case Kind::BANANA: case Kind::BURGER: case Kind::COFFEE_DEAD:
            return {Way::Jump, 0.5f};
        case Kind::FENCE_DUCK: case Kind::ARROW_DUCK: return {Way::Duck, 0.5f};
        case Kind::PIPE: return {Way::Duck, 3.0f};
        case Kind::PIPE_LONG: return {Way::Duck, 6.0f};
        case Kind::RAMP: return {Way::Ramp, 1.5f};
        case Kind::SPRING_PLATFORM: return {Way::Spring, 1.0f};
        // A kind without a case of its own lands here, so it neither closes a lane in Blocked nor
        // counts as a hazard in the test of rising difficulty. A new obstacle that should do
        // either needs a case above.
        default: return {Way::Rail, 6.0f};
    }
}

// The lanes with a deck under them (bit 0 left, 1 middle, 2 right).
int Decks(enCellType type) {
    // The result is a mask, so two tiles share a lane when the AND of their masks is not zero.
    // Broken_Bridge_Left, for example, gives 6 = 2 + 4: the left lane is gone, the middle and
    // right ones remain.
    switch (type) {
        case enCellType::Bridge_Left_Lane: return 1;
        case enCellType::Bridge_Middle_Lane: return 2;
        case enCellType::Bridge_Right_Lane: return 4;
        case enCellType::Bridge_Two_Lane: return 3;
        case enCellType::Broken_Bridge_Left: return 6;
        case enCellType::Broken_Bridge_Right: return 3;
        case enCellType::Broken_Bridge_Center: return 5;
        // With no deck at all, Blocked reports such a tile at its first sample, z = -20, so it can
        // stand only in a segment that is flown.
        case enCellType::Broken_Bridge: return 0;
        default: return 7;
    }
}

// One obstacle as seen in one lane. An obstacle that touches two lanes yields two of these with
// the same z range.
struct Span {
    Way way;
    int lane;
    float z0, z1;
};

// All nodes of an obstacle are merged into one range, so a moving one fills its whole path at
// once, in every lane that a node touches. A BUS with nodes at z = 0 and z = 8 gives -5.5 to 13.5.
std::vector<Span> SpansOf(const ZKTile& tile) {
    std::vector<Span> out;
    for (const auto& o : tile.Obstacles) {
        const Footprint f = FootprintOf(o.Type);
        // The range starts inside out so that the first node sets both ends. An obstacle without
        // nodes keeps no lane bit and so adds no span.
        float z0 = 1e9f, z1 = -1e9f;
        int lanes = 0;
        for (const glm::vec3& n : o.PositionNodes) {
            z0 = std::min(z0, n.z - f.half);
            z1 = std::max(z1, n.z + f.half);
            // Lane centres lie at x = -1.5, 0 and 1.5. The limit of 0.75 is inclusive, so a node
            // halfway between two lanes, such as x = 0.75, counts for both.
            for (int lane = 0; lane < 3; ++lane) lanes |= std::abs(n.x - (lane - 1) * 1.5f) <= 0.75f ? 1 << lane : 0;
        }
        for (int lane = 0; lane < 3; ++lane) {
            if (lanes & (1 << lane)) out.push_back({f.way, lane, z0, z1});
        }
    }
    return out;
}

// How far ahead of a ramp's lip the wall it leads onto may start: closer, the runner on the top
// of the slope meets the wall's face under the roof; farther, its jump no longer lands on it.
constexpr float kRampGapMin = 0.5f;
constexpr float kRampGapMax = 2.0f;

// Whether a ramp's lip runs up to (or into) the wall.
bool RampMeetsFace(const Span& ramp, const Span& wall) {
    // A RAMP at z = 0 covers -1.5 to 1.5, so a wall starting at 1.9 is too close, and one starting
    // at 2.0 is just far enough. A wall that ends at or before the lip does not count.
    return ramp.way == Way::Ramp && wall.way == Way::Wall && ramp.lane == wall.lane && ramp.z0 < wall.z0 &&
           wall.z0 < ramp.z1 + kRampGapMin && ramp.z1 < wall.z1;
}

// A wall can be ridden when a ramp or a spring in its lane leads onto it, or a ridden wall ends
// where it starts.
bool Ridden(const Span& wall, const std::vector<Span>& spans) {
    // `wall` has to be an element of `spans`, because the chain case below tells it from the
    // others by address.
    for (const Span& s : spans) {
        if (s.lane != wall.lane) continue;
        // For a lip at z = 1.5 the wall has to start between 2.0 and 3.5, both ends included.
        if (s.way == Way::Ramp && wall.z0 - s.z1 >= kRampGapMin && wall.z0 - s.z1 <= kRampGapMax) return true;
        // A spring carries farther than a ramp: one that ends at z = -9 serves a wall starting
        // anywhere from there up to z = 3.
        if (s.way == Way::Spring && s.z1 >= wall.z0 - 12.0f && s.z1 <= wall.z0) return true;
        // Each step of the recursion goes to a wall that starts strictly earlier, so it must end.
        // The ends may miss or overlap each other by up to 1: a ridden bus ending at 5.5 passes
        // the runner on to one starting at 6.0.
        if (s.way == Way::Wall && &s != &wall && s.z0 < wall.z0 && std::abs(s.z1 - wall.z0) <= 1.0f && Ridden(s, spans)) {
            return true;
        }
    }
    return false;
}

// The first z at which no lane lets the runner through, or none.
std::optional<float> Blocked(const ZKTile& tile) {
    const std::vector<Span> spans = SpansOf(tile);
    // The step of 0.25 is exact in binary, so z reaches 20 without drift. The thinnest wall is 1
    // long and cannot fall between two samples. Each z is judged alone; whether there is room to
    // change lanes between two walls is not tested.
    for (float z = -20.0f; z <= 20.0f; z += 0.25f) {
        int open = Decks(tile.Type);
        for (const Span& s : spans) {
            // Only walls close a lane, since the runner jumps, ducks or climbs past the rest. A
            // ridden wall leaves its lane open because the runner passes over it.
            if (s.way == Way::Wall && s.z0 <= z && z <= s.z1 && !Ridden(s, spans)) open &= ~(1 << s.lane);
        }
        if (open == 0) return z;
    }
    return std::nullopt;
}

class ShippedLevelDataTest : public LevelFileTest {
protected:
    void SetUp() override {
        LevelFileTest::SetUp();
        // Testing mode has to be off before the loads; with it on, the loaders read the editor's
        // temporary files instead of the named resources.
        REMain::IsInTestingMode = false;
        ZKTileLoader::Load("ServerData_tiles");
        ZKSegmentLoader::Load("ServerData_segments");
        M::SortSegments();
    }
    // Compares by address in two lists only. A segment held by GliderSegments2 alone is therefore
    // judged by the rules for running on foot.
    static bool Flown(const M::KXSegment* s) {
        for (const M::SegmentList* list : {&M::GliderSegments, &M::BoostSegments}) {
            for (const auto& f : *list) {
                if (f.get() == s) return true;
            }
        }
        return false;
    }
    // A segment may stand in several lists, for instance city and park, so the set keeps one
    // pointer of each. The order follows addresses and carries no meaning.
    static std::vector<M::KXSegment*> All() {
        std::set<M::KXSegment*> all;
        for (const M::SegmentList* list :
             {&M::CitySegments, &M::ParkSegments, &M::BoostSegments, &M::GliderSegments, &M::GliderSegments2,
              &M::FromParkTransitionSegments, &M::FromCityTransitionSegments, &M::MegaRampSegments, &M::TutorialSegments}) {
            for (const auto& s : *list) all.insert(s.get());
        }
        return {all.begin(), all.end()};
    }
};

TEST_F(ShippedLevelDataTest, EveryListTheChooserDrawsFromIsFilledInEverySpeedBand) {
    EXPECT_GT(tiles->dict.size(), 50u);
    const std::pair<const char*, const M::SortedList*> lists[] = {
        {"city", &M::SortedCitySegments},         {"park", &M::SortedParkSegments},
        {"glider", &M::SortedGliderSegments},     {"glider 2", &M::SortedGliderSegments2},
        {"boost", &M::SortedBoostSegments},       {"from park", &M::SortedFromParkTransitionSegments},
        {"from city", &M::SortedFromCityTransitionSegments}, {"mega ramp", &M::SortedMegaRampSegments},
        {"tutorial", &M::SortedTutorialSegments}};
    for (const auto& [name, sorted] : lists) {
        for (std::size_t band = 0; band < M::spawnSpeeds.size(); ++band) {
            // An empty list in a band would leave the chooser nothing to draw at that speed.
            EXPECT_FALSE((*sorted)[band].empty()) << "the " << name << " list in band " << band;
        }
    }
    // The street has a real choice wherever the runner's speed can be.
    for (int band = 0; band <= 2; ++band) EXPECT_GE(M::SortedCitySegments[band].size(), 8u) << band;
}

TEST_F(ShippedLevelDataTest, EveryTileOnFootHasAWayThroughAndEverySegmentGoesOn) {
    std::set<const ZKTile*> used;
    for (M::KXSegment* s : All()) {
        // A hard assertion, because front() and back() further down need at least one tile.
        ASSERT_FALSE(s->Definitions.empty()) << s->Name;
        const bool flown = Flown(s);
        for (std::size_t i = 0; i < s->Definitions.size(); ++i) {
            const ZKTile& tile = *s->Definitions[i];
            used.insert(&tile);
            if (!flown) {
                EXPECT_EQ(Blocked(tile), std::nullopt) << tile.Name << " in " << s->Name;
                if (i > 0) {
                    // Neighbouring tiles must have a deck in a common lane. Bridge_Left_Lane (1)
                    // followed by Broken_Bridge_Left (6) would give 0 and leave the runner nowhere
                    // to go.
                    EXPECT_NE(Decks(s->Definitions[i - 1]->Type) & Decks(tile.Type), 0) << s->Name << " at " << i;
                }
            }
            const std::vector<Span> spans = SpansOf(tile);
            for (const Span& span : spans) {
                // This holds for flown segments too. A standing bus may thus be centred at most 11
                // from the middle of the tile: 11 + 5.5 = 16.5.
                EXPECT_TRUE(span.z0 >= -16.5f && span.z1 <= 16.5f) << tile.Name << ": clear of the tile's ends";
                for (const Span& wall : spans) {
                    EXPECT_FALSE(RampMeetsFace(span, wall)) << tile.Name << ": a ramp tops out under a roof at z = " << wall.z0;
                }
            }
            // These rebuild the track ahead when dressed, which would drop the rest of the segment.
            const enCellType t = tile.Type;
            if (t == enCellType::Mega_Ramp || t == enCellType::Tunnel_Start || t == enCellType::Park_Gate ||
                t == enCellType::Park_Underpass_End || t == enCellType::TutorialEnd) {
                EXPECT_EQ(i + 1, s->Definitions.size()) << tile.Name << " ends " << s->Name;
            }
        }
        if (!flown) {
            // The AND is 7 only if both the first and the last tile have all three lanes, so any
            // two segments on foot can follow each other.
            EXPECT_EQ(Decks(s->Definitions.front()->Type) & Decks(s->Definitions.back()->Type), 7) << s->Name;
        }
    }
    EXPECT_EQ(used.size(), tiles->dict.size()) << "every tile is used by some segment";
}

TEST_F(ShippedLevelDataTest, TheTutorialTeachesEachMoveInTurnAndEnds) {
    ASSERT_EQ(M::TutorialSegments.size(), 1u);
    std::vector<std::string> taught;
    const auto& tiles = M::TutorialSegments[0]->Definitions;
    // The stop at 0.4 of a cell matches a cell of length 40 centred on z = 0: -20 + 0.4 * 40 = -4.
    for (const auto& tile : tiles) {
        EXPECT_NE(tile->Type, enCellType::Hill_Down) << "no city-only tile in the tutorial";
        const std::string& name = tile->Name;
        if (name.rfind("Tutorial Slow ", 0) != 0) continue;
        // The prefix has 14 characters, so "Tutorial Slow Jumping" is recorded as "Jumping".
        taught.push_back(name.substr(14));
        // The runner stops at 0.4 of the cell (z = -4) until the move is made; the lesson comes after.
        for (const Span& s : SpansOf(*tile)) EXPECT_GT(s.z0, -3.0f) << name;
    }
    const std::vector<std::string> lesson = {"Swipe Left", "Swipe Right", "Jumping", "Sliding", "Swipe Left 2",
                                             "Jumping 2", "Sliding 2", "DoubleTap"};
    EXPECT_EQ(taught, lesson);
    EXPECT_EQ(tiles.back()->Type, enCellType::TutorialEnd);
    EXPECT_EQ(tiles[tiles.size() - 3]->Name, "Tut FreeMove");
}

TEST_F(ShippedLevelDataTest, TheStreetGetsHarderWithSpeed) {
    // Pools the tiles of the whole bucket, so a long segment weighs more than a short one. An
    // empty bucket gives 0 / 0, which is not a number and makes the comparison below fail.
    auto hazardsPerTile = [](const std::vector<M::KXSegment*>& bucket) {
        float hazards = 0.0f, count = 0.0f;
        for (M::KXSegment* s : bucket) {
            for (const auto& tile : s->Definitions) {
                for (const auto& o : tile->Obstacles) hazards += FootprintOf(o.Type).way == Way::Rail ? 0.0f : 1.0f;
                count += 1.0f;
            }
        }
        return hazards / count;
    };
    const float slow = hazardsPerTile(M::SortedCitySegments[0]);
    const float fast = hazardsPerTile(M::SortedCitySegments[2]);
    // Full speed has to bring over a fifth more hazards per tile: against 1.0 at the start, 1.2 is
    // not yet enough.
    EXPECT_GT(fast, slow * 1.2f) << slow << " at the start, " << fast << " at full speed";
}

}  // namespace
}  // namespace leveltest
