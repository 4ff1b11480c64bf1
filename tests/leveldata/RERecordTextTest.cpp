// The editable level records written and read in the tiles file's layout.
#include <functional>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "foundation/util/CommaLocale.h"
#include "leveldata/JSONNode.h"
#include "leveldata/LevelDataError.h"
#include "leveldata/RETileData.h"

namespace {

// Every read through the lambdas below is given this place. A failed read starts its message with
// it, as "level_tiles.json: tile "T" (index 4)", and the failure test further down searches for
// exactly that text, so the two must change together.
const LevelRecordPlace kPlace{"level_tiles.json", "tile \"T\" (index 4)"};

// Reads one object of a kind and writes it again.
using ReadWrite = std::function<std::string(const JSONNode&)>;
// Each of these lambdas parses into a record and returns only its text. The record lives in a
// temporary that ends with the return expression, so the string must be a value of its own, as it
// is here.
const ReadWrite kPowerup = [](const JSONNode& n) { return REPowerupData::FromJSONNode(n, kPlace)->ConstructJSONString(); };
const ReadWrite kObstacle = [](const JSONNode& n) { return REObstacleData::FromJSONNode(n, kPlace)->ConstructJSONString(); };
// Coin sets go through ConstructEditorJSONString because their ConstructJSONString writes the
// generated points instead: a new set gives four bare vectors, not an object that could be read
// again.
const ReadWrite kCoinSet = [](const JSONNode& n) {
    return RECoinSetData::FromJSONNode(n, kPlace)->ConstructEditorJSONString();
};
const ReadWrite kCoinArc = [](const JSONNode& n) { return RECoinCurveData::FromJSONNode(n, kPlace)->ConstructJSONString(); };
const ReadWrite kTile = [](const JSONNode& n) { return RETileData::CreateFromJSONNode(n, kPlace)->ConstructJSONString(); };

// Pins the values of default-constructed records. They differ from what a read fills in for
// missing members: a new power-up has chance 0 and flag False where a read gives 100 and True, and
// a new arc has speed 0.375 and at most 12 coins where a read gives 0 and 10. Changing one set of
// defaults must not drag the other along.
TEST(RERecordTextTest, NewRecordsAreWrittenInTheFilesLayout) {
    const struct {
        std::string written;
        const char* expected;
    } cases[] = {
        {REPowerupData().ConstructJSONString(),
         R"({"type":"CoinMultiplier","chance":"0","location":"0.00,0.00,0.00","UseGlobalChance":"False"})"},
        {RECoinCurveData().ConstructJSONString(),
         R"({"Position":"0.00,0.50,0.00","CurrentSpeed":"0.375","MinCoins":"6","MaxCoins":"12","JumpType":"STANDARD",)"
         R"("FromCenter":"False"})"},
        {RECoinSetData().ConstructEditorJSONString(),
         R"({"Position":"0.00,0.50,0.00","Curved":"False","XOffset":"0.00","YOffset":"0.00","ZOffset":"0.00",)"
         R"("CoinNumOffset":"0"})"},
        {RECoinSetData().ConstructJSONString(), R"("0.00,0.50,0.00","0.00,0.50,2.67","0.00,0.50,5.33","0.00,0.50,8.00")"},
        {REObstacleData().ConstructJSONString(),
         R"({"type":"BUS","locationNodes":["0.00,0.00,0.00","0.00,0.00,0.00"],)"
         R"("rotationNodes":["0.00,0.00,0.00","0.00,0.00,0.00"],"CoinLocations":[],"CoinSetData":[],"scale":1,)"
         R"("activationDistance":0,"rotationActivationDistance":0,"wrapMode":"","speed":1,"rotationSpeed":1,)"
         R"("animation":"HIT_LARGE","hitSound":"DEFAULT","idleSound":"DEFAULT"})"},
        {RETileData().ConstructJSONString(),
         R"({"Name":"","Type":"StartTile","Powerups":[],"Obstacles":[],"CoinLocations":[],"CoinSetData":[],)"
         R"("CoinCurveData":[],"CameraEffect":""})"},
        {RECoinData().ConstructJSONString(), R"("0.00,0.50,0.00")"},
    };
    // The texts were built while the table was initialised, so each row compares two finished
    // strings; no separate label is needed because a mismatch prints both.
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

// Each row gives the text read and the exact text expected back, so member order and number
// formats are pinned as well as values. Quoted numbers that cannot be read become 0 ("lots", "x"),
// and "yes" or "true" becomes True. An enum given by number comes back by name, as tile type "1"
// does as Run. The mini bus row has no CoinLocations of its own: the four written points come from
// its one coin set at 0,2,0, spaced 8/3 apart in z.
TEST(RERecordTextTest, ReadingKeepsWhatTheFileSaysAndFillsWhatItLacksAsTheGameDoes) {
    const struct {
        // Refers to one of the namespace-scope constants, which outlive the table, so a row needs
        // no copy of the function.
        const ReadWrite& kind;
        const char* read;
        const char* written;
    } cases[] = {
        // A missing chance is 100 to the game and a missing flag true.
        {kPowerup, R"({"type":"Magnet","location":"1,2,3"})",
         R"({"type":"Magnet","chance":"100","location":"1.00,2.00,3.00","UseGlobalChance":"True"})"},
        {kPowerup, R"({"type":"Helmet","chance":"35.5","location":"0,0.5,-1.25","UseGlobalChance":"False"})",
         R"({"type":"Helmet","chance":"35.5","location":"0.00,0.50,-1.25","UseGlobalChance":"False"})"},
        {kPowerup, R"({"type":"7","chance":"lots","location":"0,0,0","UseGlobalChance":"yes"})",
         R"({"type":"DoubleJump","chance":"0","location":"0.00,0.00,0.00","UseGlobalChance":"True"})"},
        // One node stands for both ends; nodes past two, the scale and the wrap mode are kept; a
        // missing rotation speed is 1 and a missing animation DEFAULT, as the game reads them.
        {kObstacle, R"({"type":"TAXI","locationNodes":["1,0,0"],"scale":2.5,"wrapMode":"Loop","hitSound":"HIT_BUS"})",
         R"({"type":"TAXI","locationNodes":["1.00,0.00,0.00","1.00,0.00,0.00"],)"
         R"("rotationNodes":["0.00,0.00,0.00","0.00,0.00,0.00"],"CoinLocations":[],"CoinSetData":[],"scale":2.5,)"
         R"("activationDistance":0,"rotationActivationDistance":0,"wrapMode":"Loop","speed":0,"rotationSpeed":1,)"
         R"("animation":"DEFAULT","hitSound":"HIT_BUS","idleSound":"DEFAULT"})"},
        {kObstacle,
         R"({"type":"BUS_MINI","locationNodes":["0,0,0","0,0,9","0,0,20"],"rotationNodes":["0,90,0","0,0,0"],)"
         R"("speed":"6","rotationSpeed":"0","activationDistance":90,"rotationActivationDistance":"1E-05",)"
         R"("CoinSetData":[{"Position":"0,2,0"}],"animation":"HIT_MOVING","idleSound":"BUS_MOVING"})",
         R"({"type":"BUS_MINI","locationNodes":["0.00,0.00,0.00","0.00,0.00,9.00","0.00,0.00,20.00"],)"
         R"("rotationNodes":["0.00,90.00,0.00","0.00,0.00,0.00"],)"
         R"("CoinLocations":["0.00,2.00,0.00","0.00,2.00,2.67","0.00,2.00,5.33","0.00,2.00,8.00"],)"
         R"("CoinSetData":[{"Position":"0.00,2.00,0.00","Curved":"False","XOffset":"0.00","YOffset":"0.00",)"
         R"("ZOffset":"0.00","CoinNumOffset":"0"}],"scale":1,"activationDistance":90,)"
         R"("rotationActivationDistance":1E-05,"wrapMode":"","speed":6,"rotationSpeed":0,"animation":"HIT_MOVING",)"
         R"("hitSound":"DEFAULT","idleSound":"BUS_MOVING"})"},
        {kCoinSet, R"({})",
         R"({"Position":"0.00,0.00,0.00","Curved":"False","XOffset":"0.00","YOffset":"0.00","ZOffset":"0.00",)"
         R"("CoinNumOffset":"0"})"},
        {kCoinSet, R"({"Position":"-1.5,0.5,-12","Curved":"true","ZOffset":"16","CoinNumOffset":"4","XOffset":"x"})",
         R"({"Position":"-1.50,0.50,-12.00","Curved":"True","XOffset":"0.00","YOffset":"0.00","ZOffset":"16.00",)"
         R"("CoinNumOffset":"4"})"},
        // Missing coin counts are the game's 6 and 10.
        {kCoinArc, R"({"JumpType":"SPRING","FromCenter":"True"})",
         R"({"Position":"0.00,0.00,0.00","CurrentSpeed":"0","MinCoins":"6","MaxCoins":"10","JumpType":"SPRING",)"
         R"("FromCenter":"True"})"},
        {kCoinArc, R"({"Position":"0,0.5,4","CurrentSpeed":"0.5","MinCoins":"8","MaxCoins":"14","JumpType":"RAMP"})",
         R"({"Position":"0.00,0.50,4.00","CurrentSpeed":"0.5","MinCoins":"8","MaxCoins":"14","JumpType":"RAMP",)"
         R"("FromCenter":"False"})"},
        // The camera effect is kept whatever the type; single coins are not written.
        {kTile, R"({"Name":"Road","Type":"1","CameraEffect":"shake"})",
         R"({"Name":"Road","Type":"Run","Powerups":[],"Obstacles":[],"CoinLocations":[],"CoinSetData":[],)"
         R"("CoinCurveData":[],"CameraEffect":"shake"})"},
    };
    // Uses EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the input
    // text is added to the failure to tell which row it was.
    for (const auto& c : cases) {
        // The first pass may change the text: defaults are filled in, a single node is doubled and
        // junk numbers turn to 0. The second pass below must change nothing, since by then every
        // value is in its written form. For example, chance "lots" is written as "0", and "0"
        // stays "0".
        const std::string written = c.kind(JSONNode::Parse(c.read));
        EXPECT_EQ(written, c.written) << c.read;
        // What was written reads back to the same text.
        EXPECT_EQ(c.kind(JSONNode::Parse(written)), written) << c.read;
    }
}

// Here a bad value must stop the read instead of being replaced. The rows show where leniency
// ends: a missing obstacle type or power-up location fails although a missing animation does not,
// type names are matched with their case ("run" fails where "Run" reads), and numbers outside the
// accepted ones, such as 45 for an obstacle or 29 for a tile, are refused. Indexes in the message
// count from 0, so PLANE in the second entry is "obstacle 1", and a nested record names both
// levels, as in "obstacle 0, coin set 0".
TEST(RERecordTextTest, ARecordTheEditorCannotHoldFailsTheReadNamingThePlaceAndTheKey) {
    const struct {
        const char* tile;
        // The array behind each list lives as long as the table because the rows are initialised
        // in place with braces. A row copied into something that outlives the table would be left
        // pointing at a dead array.
        std::initializer_list<const char*> named;
    } cases[] = {
        {R"({"Name":"T","Powerups":[{"type":"Magnet"}]})", {"power-up 0", "\"location\""}},
        {R"({"Name":"T","Powerups":[{"location":"1,2"}]})", {"power-up 0", "\"location\"", "1,2"}},
        {R"({"Name":"T","Obstacles":[{"type":"BUS"},{"type":"PLANE"}]})", {"obstacle 1", "\"type\"", "PLANE"}},
        {R"({"Name":"T","Obstacles":[{}]})", {"obstacle 0", "\"type\""}},
        {R"({"Name":"T","Obstacles":[{"type":"45"}]})", {"obstacle 0", "\"type\"", "45"}},
        {R"({"Name":"T","Obstacles":[{"type":"BUS","hitSound":"LOUD"}]})", {"obstacle 0", "\"hitSound\""}},
        {R"({"Name":"T","Obstacles":[{"type":"BUS","idleSound":"3"}]})", {"obstacle 0", "\"idleSound\""}},
        {R"({"Name":"T","Obstacles":[{"type":"BUS","animation":"DANCE"}]})", {"obstacle 0", "\"animation\""}},
        {R"({"Name":"T","Obstacles":[{"type":"BUS","locationNodes":["0,0,0","x"]}]})",
         {"obstacle 0", "\"locationNodes\"", "element 1"}},
        {R"({"Name":"T","Obstacles":[{"type":"BUS","CoinSetData":[{"Position":"0,1"}]}]})",
         {"obstacle 0, coin set 0", "\"Position\""}},
        {R"({"Name":"T","CoinSetData":[{},{"Position":"a,b,c"}]})", {"coin set 1", "\"Position\""}},
        {R"({"Name":"T","CoinCurveData":[{"JumpType":"HOP"}]})", {"coin arc 0", "\"JumpType\"", "HOP"}},
        {R"({"Name":"T","Type":"run"})", {"\"Type\"", "run"}},
        {R"({"Name":"T","Type":"29"})", {"\"Type\"", "29"}},
    };
    // The error starts empty for each row, and only a LevelDataError fills it. A read that
    // succeeds therefore leaves it empty, and an exception of another type is not caught here and
    // fails the test.
    for (const auto& c : cases) {
        std::string error;
        try {
            RETileData::CreateFromJSONNode(JSONNode::Parse(c.tile), kPlace);
        } catch (const LevelDataError& e) {
            error = e.what();
        }
        // Ends the test at the first row that was read without complaint, since the searches below
        // would have no message to look in.
        ASSERT_FALSE(error.empty()) << c.tile;
        EXPECT_NE(error.find("level_tiles.json: tile \"T\" (index 4)"), std::string::npos) << error;
        // Each part is searched for on its own, so the wording between the place, the key and the
        // bad value may change freely.
        for (const char* part : c.named) EXPECT_NE(error.find(part), std::string::npos) << part << " not in " << error;
    }
}

// Text in the level files uses a point for decimals whatever the process locale says. Formatting
// or parsing that follows the locale would write 0,45, or stop reading "0.45" at the point and get
// 0, and the commas between vector components would then be ambiguous too.
TEST(RERecordTextTest, NumbersAreWrittenAndReadTheSameUnderACommaLocale) {
    // Needs its name: an unnamed temporary would be destroyed at the end of this statement, before
    // the first read.
    const CommaLocale comma;
    const auto arc = RECoinCurveData::FromJSONNode(
        JSONNode::Parse(R"({"Position":"1.25,0.5,-3.75","CurrentSpeed":"0.45","MinCoins":"6","MaxCoins":"12"})"), kPlace);
    // Checks the parsed number itself, because matching mistakes in reading and writing could
    // cancel out in the text comparison below.
    EXPECT_FLOAT_EQ(arc->CurrentSpeed(), 0.45f);
    EXPECT_EQ(arc->CoinPositions().size(), 9u);
    EXPECT_EQ(arc->ConstructJSONString(),
              R"({"Position":"1.25,0.50,-3.75","CurrentSpeed":"0.45","MinCoins":"6","MaxCoins":"12","JumpType":"STANDARD",)"
              R"("FromCenter":"False"})");
    const auto obstacle = REObstacleData::FromJSONNode(JSONNode::Parse(R"({"type":"BUS","scale":2.5,"speed":0.375})"), kPlace);
    EXPECT_FLOAT_EQ(obstacle->Scale(), 2.5f);
    // A value above a thousand, so that a grouping separator would show up as well as a decimal
    // comma.
    obstacle->SetSpeed(1234.5f);
    // The comma at the end of the searched text marks where the number stops, so "2.50" would not
    // pass for "2.5".
    EXPECT_NE(obstacle->ConstructJSONString().find(R"("scale":2.5,)"), std::string::npos);
    EXPECT_NE(obstacle->ConstructJSONString().find(R"("speed":1234.5,)"), std::string::npos);
}

}  // namespace
