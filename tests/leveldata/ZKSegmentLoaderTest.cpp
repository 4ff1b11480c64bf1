/*
 * Feeds small segment files to the loader and checks which chooser lists the segments reach, how
 * their values are read, and which files are refused. The JSON comes from the helpers Segment and
 * Speeds, and Names turns a list back into text for comparison. The lists and the HasSortedLists
 * flag are static in KXSegmentManager, so tests of bad input fill them first and then check that a
 * failed load left them alone. The tile table has to exist before a segment is loaded, because
 * tile names are looked up in it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "leveldata/LevelFileFixture.h"

namespace leveltest {
namespace {

using M = KXSegmentManager;

class ZKSegmentLoaderTest : public LevelFileTest {
protected:
    void SetUp() override {
        LevelFileTest::SetUp();
        // A and B are the only tile names a segment can use here; "Nowhere" in the tests below
        // stands for an unknown one.
        LoadTiles(TilesFile(R"({"Name":"A","Type":"Run"},{"Name":"B","Type":"Hill_Down"})"));
    }
    // `extra` is placed just before the closing brace, so it has to bring its own leading comma,
    // as in ,"ShouldTest":"True". The location is written even when empty, which tests an empty
    // value and not a missing key.
    static std::string Segment(const std::string& name, const std::string& location, const std::string& extra = "") {
        return R"({"Name":")" + name + R"(","location":")" + location +
               R"(","Tiles":["A","B"],"MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0")" + extra +
               "}";
    }
    // Leaves out the location, which the loader accepts: such a segment goes to the city and park
    // lists like one marked Anywhere.
    static std::string Speeds(const std::string& lowest, const std::string& highest) {
        return R"({"Name":"speeds","Tiles":["A"],"MinSpawnDistance":")" + lowest + R"(","MaxSpawnDistance":")" + highest +
               R"(","TimeUntilNextAllowed":"0"})";
    }
    // The names in a chooser list, in order.
    static std::string Names(const M::SegmentList& list) {
        // Names are joined by single spaces, so the segment names used with it must not contain
        // any.
        std::string out;
        for (const auto& s : list) out += (out.empty() ? "" : " ") + s->Name;
        return out;
    }
};

// One load covers the spread over the lists. "Anywhere" and an empty location reach both city and
// park, GliderOrBoost both of its lists, TransitionGeneric both transition lists, and the number 2
// means the same as Park. Within a list the order of the file is kept.
TEST_F(ZKSegmentLoaderTest, EachLocationGoesToItsLists) {
    LoadSegments(SegmentsFile(Segment("any", "Anywhere") + "," + Segment("blank", "") + "," + Segment("city", "City") + "," +
                              Segment("park", "Park") + "," + Segment("glide", "Glider") + "," + Segment("glide2", "Glider2") +
                              "," + Segment("boost", "Boost") + "," + Segment("either", "GliderOrBoost") + "," +
                              Segment("fromCity", "TransitionFromCity") + "," + Segment("fromPark", "TransitionFromPark") +
                              "," + Segment("generic", "TransitionGeneric") + "," + Segment("ramp", "GliderStart") + "," +
                              Segment("tut", "Tutorial") + "," + Segment("byNumber", "2")));
    EXPECT_EQ(Names(M::CitySegments), "any blank city");
    EXPECT_EQ(Names(M::ParkSegments), "any blank park byNumber");
    EXPECT_EQ(Names(M::GliderSegments), "glide either");
    EXPECT_EQ(Names(M::GliderSegments2), "glide2");
    EXPECT_EQ(Names(M::BoostSegments), "boost either");
    EXPECT_EQ(Names(M::FromCityTransitionSegments), "fromCity generic");
    EXPECT_EQ(Names(M::FromParkTransitionSegments), "fromPark generic");
    EXPECT_EQ(Names(M::MegaRampSegments), "ramp");
    EXPECT_EQ(Names(M::TutorialSegments), "tut");
    // A segment in two lists is one segment: a lock on it holds in both.
    EXPECT_EQ(M::CitySegments[0], M::ParkSegments[0]);
    // The segment points at the very tile in the table, not at a copy of it.
    EXPECT_EQ(M::CitySegments[0]->Definitions[1], tiles->dict.at("B"));
}

TEST_F(ZKSegmentLoaderTest, ReadsSpeedsAndLockAndLogsTheListLengths) {
    // The log keeps messages from earlier loads, so it is emptied to make sure the lengths below
    // come from this one.
    engine::Log::ClearRecent();
    // Set beforehand to prove that a successful load clears it. Otherwise the sorted lists would
    // go on serving the segments of the file before.
    M::HasSortedLists = true;
    // "EditorDev" set to "False" does not skip the segment, and the missing location puts it in
    // both city and park, hence the two lengths of 1 below.
    LoadSegments(SegmentsFile(R"({"Name":"S","Tiles":["B"],"MinSpawnDistance":"0.45","MaxSpawnDistance":"0.6",)"
                              R"("TimeUntilNextAllowed":"12.5","EditorDev":"False"})"));
    ASSERT_EQ(M::CitySegments.size(), 1u);
    const auto& s = *M::CitySegments[0];
    EXPECT_FLOAT_EQ(s.MinSpawnDistance, 0.45f);
    EXPECT_FLOAT_EQ(s.MaxSpawnDistance, 0.6f);
    EXPECT_FLOAT_EQ(s.TimeUntilNextAllowed, 12.5f);
    EXPECT_TRUE(s.CanUseSegment);
    EXPECT_FALSE(M::HasSortedLists);
    EXPECT_TRUE(engine::Log::Contains("City segments length: 1"));
    EXPECT_TRUE(engine::Log::Contains("Park segments length: 1"));
    EXPECT_TRUE(engine::Log::Contains("Tutorial segments length: 0"));
}

// Such files once loaded without a word and gave runs with no track at all.
TEST_F(ZKSegmentLoaderTest, AFileWithoutATileInAnySegmentIsRefusedAndChangesNothing) {
    LoadSegments(SegmentsFile(Segment("old", "City")));
    M::HasSortedLists = true;
    // A copy of the list, whose elements are compared as pointers. Equality later shows that the
    // same segments are still there, not just equal ones.
    const auto old = M::CitySegments;
    const std::string empty = R"({"Name":"bare","Tiles":[],"MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"})";
    // Four ways to end up without track: no "Segments" key, an empty array, segments whose tile
    // arrays are empty, and a segment with a tile that is skipped because it is for the editor
    // only.
    const std::string texts[] = {"{\"Version\":1}", SegmentsFile(""), SegmentsFile(empty + "," + empty),
                                 SegmentsFile(R"({"Name":"dev","EditorDev":"True","Tiles":["A"]})")};
    for (const std::string& text : texts) {
        engine::Log::ClearRecent();
        ExpectNaming(ErrorOf([&] { LoadSegments(text); }), {"tempeditorfile_segments.json", "\"Segments\"", "no segment has a tile"});
        EXPECT_EQ(M::CitySegments, old) << text;
        EXPECT_TRUE(M::HasSortedLists);
        // The lengths are logged only by a load that succeeds.
        EXPECT_FALSE(engine::Log::Contains("segments length")) << text;
    }
    // One segment with a tile is track enough; others may be empty.
    LoadSegments(SegmentsFile(empty + "," + Segment("one", "Glider")));
    EXPECT_EQ(Names(M::GliderSegments), "one");
}

TEST_F(ZKSegmentLoaderTest, AnEditorOnlySegmentIsSkippedUnread) {
    // The skipped segment names an unknown tile and lacks the spawn keys. Either would raise an
    // error if it were read, so the clean load shows that the check for "EditorDev" comes first.
    LoadSegments(SegmentsFile(R"({"Name":"dev","EditorDev":"yes","Tiles":["Nowhere"]},)" + Segment("kept", "City")));
    EXPECT_EQ(Names(M::CitySegments), "kept");
}

TEST_F(ZKSegmentLoaderTest, BadSegmentsNameTheFileTheSegmentAndTheKeyAndChangeNothing) {
    LoadSegments(SegmentsFile(Segment("old", "City")));
    M::HasSortedLists = true;
    const auto old = M::CitySegments;
    // `key` is the key that the error has to name. In the pairs of speeds, 0.6 to 0.5 is the wrong
    // way round, while 0.46 to 0.49 is in order but still refused, with the blame on the lowest
    // speed.
    struct {
        std::string segment;
        const char* key;
    } cases[] = {
        {R"({"Name":"lost","Tiles":["A","Nowhere"],"MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"})",
         "\"Tiles\""},
        {R"({"Name":"slow","Tiles":["A"],"MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"})", "\"MinSpawnDistance\""},
        {R"({"Name":"lock","Tiles":["A"],"MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"soon"})",
         "\"TimeUntilNextAllowed\""},
        // Twelve is past the last spawn location: an error, not a segment dropped in silence.
        {Segment("twelve", "12"), "\"location\""},
        {Segment("lower", "city"), "\"location\""},
        // Spawn speeds no speed band takes in: such a segment would never be drawn.
        {Speeds("0.6", "0.5"), "\"MinSpawnDistance\""},
        {Speeds("0.9", "0"), "\"MinSpawnDistance\""},
        {Speeds("0", "0.3"), "\"MaxSpawnDistance\""},
        {Speeds("-2", "-1"), "\"MaxSpawnDistance\""},
        {Speeds("0.46", "0.49"), "\"MinSpawnDistance\""},
    };
    for (const auto& c : cases) {
        // The valid segment comes first, which makes the bad one index 1. It also shows that
        // loading is all or nothing: "fine" has been read by then, yet must not turn up in the
        // park list.
        const std::string error = ErrorOf([&] { LoadSegments(SegmentsFile(Segment("fine", "Park") + "," + c.segment)); });
        ExpectNaming(error, {"tempeditorfile_segments.json", "(index 1)", c.key});
        EXPECT_EQ(M::CitySegments, old) << c.segment;
        EXPECT_TRUE(M::ParkSegments.empty()) << c.segment;
        EXPECT_TRUE(M::HasSortedLists);
    }
    // The fastest and the slowest spawn speed are in.
    LoadSegments(SegmentsFile(Speeds("0.8", "0") + "," + Speeds("-1", "0.45")));
    // In the first pair the highest speed is 0, below the lowest of 0.8, and it is still accepted.
    // A highest speed of 0 is thus not held against the lowest one, as 0.5 was against 0.6.
    EXPECT_EQ(M::CitySegments.size(), 2u);
}

TEST_F(ZKSegmentLoaderTest, WithoutATileTableEveryTileNameIsAnError) {
    // Destroyed at once and not at the end of a frame, so the table is already gone when the next
    // line loads. Even A and B, valid until now, are then unknown.
    engine::World::Get().DestroyImmediate(tiles->gameObject());
    ExpectNaming(ErrorOf([&] { LoadSegments(SegmentsFile(Segment("s", "City"))); }), {"segment \"s\"", "\"Tiles\""});
}

TEST_F(ZKSegmentLoaderTest, InTestingModeTheMarkedSegmentsMakeUpTheTrack) {
    // The leading comma is needed because Segment adds this text after its last key.
    const std::string marked = R"(,"ShouldTest":"True")";
    LoadSegments(SegmentsFile(Segment("city", "City", marked) + "," + Segment("other", "Anywhere") + "," +
                              Segment("ramp", "GliderStart") + "," + Segment("tut", "Tutorial", marked)));
    // A marked city segment switches the load to the test lists, which drops every unmarked
    // segment. The marked tutorial reaches neither the city list nor its own.
    EXPECT_EQ(Names(M::CitySegments), "city");
    EXPECT_TRUE(M::ParkSegments.empty());
    EXPECT_TRUE(M::MegaRampSegments.empty());
    EXPECT_TRUE(M::TutorialSegments.empty());

    // A marked transition alone does not switch to the test lists.
    LoadSegments(SegmentsFile(Segment("city", "City") + "," + Segment("bridge", "TransitionGeneric", marked)));
    EXPECT_EQ(Names(M::CitySegments), "city");
    EXPECT_EQ(Names(M::FromParkTransitionSegments), "bridge");

    // Outside testing mode the marks change nothing, and the shipped file is read.
    REMain::IsInTestingMode = false;
    // Both files are written as resources and loaded by name, tiles before segments. The editor's
    // files from the loads above play no part once testing mode is off.
    WriteResource("Shipped_tiles", TilesFile(R"({"Name":"A","Type":"Run"},{"Name":"B","Type":"Run"})"));
    WriteResource("Shipped_segments", SegmentsFile(Segment("city", "City", marked) + "," + Segment("other", "Anywhere")));
    ZKTileLoader::Load("Shipped_tiles");
    ZKSegmentLoader::Load("Shipped_segments");
    EXPECT_EQ(Names(M::CitySegments), "city other");
    EXPECT_EQ(Names(M::ParkSegments), "other");
}

TEST_F(ZKSegmentLoaderTest, SpawnLocationsByName) {
    // Empty text means Anywhere, spaces around a name are ignored, and a number counts as the
    // value of the enum, up to 11 for Tutorial.
    EXPECT_EQ(ZKSegmentLoader::GetSpawnLocFromName(""), SegmentSpawnLoc::Anywhere);
    EXPECT_EQ(ZKSegmentLoader::GetSpawnLocFromName(" GliderStart "), SegmentSpawnLoc::GliderStart);
    EXPECT_EQ(ZKSegmentLoader::GetSpawnLocFromName("11"), SegmentSpawnLoc::Tutorial);
    // The two numbers lie just past either end of the range. The two names show that case matters
    // and that a name has to match in full.
    for (const char* bad : {"12", "-1", "glider", "Gliders"}) {
        EXPECT_THROW(ZKSegmentLoader::GetSpawnLocFromName(bad), LevelDataError) << bad;
    }
}

}  // namespace
}  // namespace leveltest
