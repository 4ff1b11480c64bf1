/*
 * Feeds small tile files to the loader and checks the table of tiles by name that comes out:
 * defaults, every kind of value, errors, and which file is read. The table is the `dict` of the
 * loader object the fixture holds as `tiles`, and most tests reach it through LoadTiles and Tile.
 * A load either replaces the whole table or throws and leaves it as it was, so several tests put a
 * tile in first and look for it afterwards. Wrap modes and the built-in empty tile are tested
 * without any file.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "leveldata/LevelFileFixture.h"

namespace leveltest {
namespace {

using Def = KXObstacleDefinition;

class ZKTileLoaderTest : public LevelFileTest {};

// A missing key and an empty value are different cases. "MinCoins" is there but empty and still
// becomes 6, while "rotationSpeed" is left out and becomes 1; the next test gives it empty and
// gets 0.
TEST_F(ZKTileLoaderTest, MissingKeysTakeTheirDefaults) {
    LoadTiles(TilesFile(
        R"({"Name":"Bare","Type":"Run"},)"
        R"({"Name":"Full","Type":"Hill_Down","Powerups":[{"type":"Magnet"}],)"
        R"("CoinCurveData":[{"MinCoins":"","JumpType":"RAMP"}],)"
        R"("Obstacles":[{"type":"BUS","animation":"","locationNodes":["0,0,1","0,0,2","0,0,3"],)"
        R"("activationDistance":5,"rotationActivationDistance":0,"wrapMode":"","speed":2}]})"));
    const ZKTile& bare = Tile("Bare");
    EXPECT_EQ(bare.Type, enCellType::Run);
    EXPECT_TRUE(bare.CoinLocations.empty() && bare.CoinCurves.empty() && bare.Powerups.empty() && bare.Obstacles.empty());

    const ZKTile& full = Tile("Full");
    // A hard assertion, since the lines below index the first element; the same goes for the
    // curves, obstacles and nodes further down.
    ASSERT_EQ(full.Powerups.size(), 1u);
    EXPECT_EQ(full.Powerups[0].Type, PowerUpType::Magnet);
    EXPECT_EQ(full.Powerups[0].Position, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(full.Powerups[0].Chance, 100.0f);
    EXPECT_TRUE(full.Powerups[0].UseGlobalChance);
    ASSERT_EQ(full.CoinCurves.size(), 1u);
    EXPECT_EQ(full.CoinCurves[0].MinCoins, 6);
    EXPECT_EQ(full.CoinCurves[0].MaxCoins, 10);
    EXPECT_EQ(full.CoinCurves[0].JumpType, CoinCurveGenerator::JumpType::RAMP);
    EXPECT_FALSE(full.CoinCurves[0].FromCenter);
    ASSERT_EQ(full.Obstacles.size(), 1u);
    const Def& bus = full.Obstacles[0];
    EXPECT_EQ(bus.animationToPlay, Def::AnimationType::DEFAULT);
    EXPECT_EQ(bus.hitSoundToPlay, Def::HitSound::DEFAULT);
    EXPECT_FLOAT_EQ(bus.RotationSpeed, 1.0f);
    // The wrap mode was given as an empty string, which counts as Once, value 1, and not as
    // Default, which is 0.
    EXPECT_EQ(bus.NodeWrapMode, 1);
    ASSERT_EQ(bus.PositionNodes.size(), 3u);
    EXPECT_EQ(bus.PositionNodes[2], glm::vec3(0.0f, 0.0f, 3.0f));
    EXPECT_FLOAT_EQ(bus.MovementSpeed, 2.0f);
}

TEST_F(ZKTileLoaderTest, ReadsEveryValueTheEditorWrites) {
    // Numbers are accepted bare, as in "speed":3, and as text, as in "chance":"12.5". True and
    // false are read without regard to case or surrounding spaces. The keys "scale" and
    // "CameraEffect" are given but lead to no error.
    LoadTiles(TilesFile(
        R"({"Name":"T","Type":"1","Powerups":[{"type":"DailyTaskLetter","chance":"12.5","location":"1.50,0.50,-3.00,9","UseGlobalChance":" false "}],)"
        R"("Obstacles":[{"type":"SPRING_PLATFORM","locationNodes":["0.00,0.00,0.00","0.00,0.00,4.00"],)"
        R"("rotationNodes":["0.00,90.00,0.00"],"CoinLocations":["0.00,3.20,1.00"],"scale":1,)"
        R"("activationDistance":60,"rotationActivationDistance":30,"wrapMode":"PingPong","speed":3,)"
        R"("rotationSpeed":"","animation":"HIT_JUMP","hitSound":"HIT_WOOD","idleSound":"BUS_MOVING"}],)"
        R"("CoinLocations":["-1.50,0.50,2.67"],"CoinCurveData":[{"Position":"0.00,0.50,4.00","MinCoins":"3",)"
        R"("MaxCoins":"9","JumpType":"SPRING","FromCenter":"TRUE"}],"CameraEffect":"shake"})"));
    const ZKTile& t = Tile("T");
    EXPECT_EQ(t.Type, enCellType::Run);  // a decimal number is taken as that value
    EXPECT_EQ(t.Powerups[0].Position, glm::vec3(1.5f, 0.5f, -3.0f));  // a fourth part is ignored
    EXPECT_FLOAT_EQ(t.Powerups[0].Chance, 12.5f);
    EXPECT_FALSE(t.Powerups[0].UseGlobalChance);
    ASSERT_EQ(t.CoinLocations.size(), 1u);
    EXPECT_NEAR(t.CoinLocations[0].z, 2.67f, 1e-5f);
    EXPECT_EQ(t.CoinCurves[0].JumpType, CoinCurveGenerator::JumpType::SPRING);
    EXPECT_TRUE(t.CoinCurves[0].FromCenter);
    EXPECT_EQ(t.CoinCurves[0].MinCoins, 3);
    const Def& spring = t.Obstacles[0];
    EXPECT_EQ(spring.Type, KXObstacleType::SPRING_PLATFORM);
    // The three node lists are independent: this obstacle has two positions but only one rotation
    // and one coin.
    EXPECT_EQ(spring.RotationNodes.size(), 1u);
    EXPECT_EQ(spring.NodeWrapMode, 4);
    EXPECT_FLOAT_EQ(spring.RotationSpeed, 0.0f);  // the key is there: its lenient value
    EXPECT_FLOAT_EQ(spring.MovementActivationDistance, 60.0f);
    EXPECT_FLOAT_EQ(spring.RotationActivationDistance, 30.0f);
    EXPECT_EQ(spring.CoinLocations.size(), 1u);
    EXPECT_EQ(spring.animationToPlay, Def::AnimationType::HIT_JUMP);
    EXPECT_EQ(spring.hitSoundToPlay, Def::HitSound::HIT_WOOD);
    EXPECT_EQ(spring.idleSoundToPlay, Def::IdleSound::BUS_MOVING);
}

// A bad value fails the whole load with one error naming the file, the tile and the key.
TEST_F(ZKTileLoaderTest, BadValuesNameTheFileTheTileAndTheKey) {
    // Placed before each bad tile, so that the bad one is index 1 and there is already a good tile
    // read that must not stay in the table.
    const std::string good = R"({"Name":"Good","Type":"Run"},)";
    // The keys an obstacle cannot do without, so that the value under test is the only thing
    // wrong. The text ends without closing anything; each case adds the brackets itself.
    const std::string obstacle = R"("activationDistance":0,"rotationActivationDistance":0,"speed":1)";
    // `key` is the key that the error has to name. Numbers given in place of names are checked
    // against the range of their enum, so obstacle kind 45 and hit sound 7 are refused although
    // they are whole numbers.
    struct {
        std::string tile;
        const char* key;
    } cases[] = {
        {R"({"Name":"Lower","Type":"run"})", "\"Type\""},
        {R"({"Name":"NoSpeed","Type":"Run","Obstacles":[{"type":"BUS","activationDistance":0,"rotationActivationDistance":0}]})",
         "\"speed\""},
        {R"({"Name":"Kind45","Type":"Run","Obstacles":[{"type":"45",)" + obstacle + "}]}", "\"type\""},
        {R"({"Name":"Sound","Type":"Run","Obstacles":[{"type":"BUS","hitSound":"7",)" + obstacle + "}]}", "\"hitSound\""},
        {R"({"Name":"Wrap","Type":"Run","Obstacles":[{"type":"BUS","wrapMode":"Bounce",)" + obstacle + "}]}", "\"wrapMode\""},
        {R"({"Name":"Nodes","Type":"Run","Obstacles":[{"type":"BUS","locationNodes":["1,2"],)" + obstacle + "}]}",
         "\"locationNodes\""},
        {R"({"Name":"Arc","Type":"Run","CoinCurveData":[{"JumpType":"STANDARD","FromCenter":"yes"}]})", "\"FromCenter\""},
        {R"({"Name":"Arc2","Type":"Run","CoinCurveData":[{"JumpType":"HIGH"}]})", "\"JumpType\""},
        // An arc of two thousand million coins once took gigabytes in seconds.
        {R"({"Name":"Arc3","Type":"Run","CoinCurveData":[{"JumpType":"RAMP","MaxCoins":"2147483647"}]})", "\"MaxCoins\""},
        {R"({"Name":"Arc4","Type":"Run","CoinCurveData":[{"JumpType":"RAMP","MinCoins":"101"}]})", "\"MinCoins\""},
        {R"({"Name":"Arc5","Type":"Run","CoinCurveData":[{"JumpType":"RAMP","MinCoins":-1}]})", "\"MinCoins\""},
        {R"({"Name":"Spot","Type":"Run","Powerups":[{"type":"Magnet","chance":"lots"}]})", "\"chance\""},
        {R"({"Name":"Coins","Type":"Run","CoinLocations":"0,0,0"})", "\"CoinLocations\""},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf([&] { LoadTiles(TilesFile(good + c.tile)); });
        ExpectNaming(error, {"tempeditorfile_tiles.json", "(index 1)", c.key});
        // The table was empty before the loop and no load in it succeeds, so a single entry would
        // mean that "Good" had slipped in before the error.
        EXPECT_TRUE(tiles->dict.empty()) << "nothing half-loaded stays: " << c.tile;
    }
    // The error also gives the name of the tile, not just its index.
    ExpectNaming(ErrorOf([&] { LoadTiles(TilesFile(good + R"({"Name":"Lower","Type":"run"})")); }), {"tile \"Lower\""});
    // Both ends of the coin range are allowed: 0 and 100 load, while -1 and 101 are refused above.
    // The jump type is given as a number here, which is accepted as well.
    LoadTiles(TilesFile(R"({"Name":"Edge","Type":"Run","CoinCurveData":[{"JumpType":"0","MinCoins":"0","MaxCoins":"100"}]})"));
    EXPECT_EQ(Tile("Edge").CoinCurves[0].MaxCoins, 100);
}

TEST_F(ZKTileLoaderTest, ABadFileLeavesTheTableItReplacesNothingOf) {
    LoadTiles(TilesFile(R"({"Name":"Old","Type":"Run"})"));
    // Keeps the pointer, so the comparison at the end can tell the same tile from a new one with
    // the same name.
    const std::shared_ptr<ZKTile> old = tiles->dict.at("Old");
    // A name used twice within one file is an error, reported at the second tile, which is index
    // 1.
    ExpectNaming(ErrorOf([&] { LoadTiles(TilesFile(R"({"Name":"New","Type":"Run"},{"Name":"New","Type":"Run"})")); }),
                 {"tile \"New\" (index 1)", "\"Name\""});
    // The text breaks off in the middle of a tile, so it fails as JSON before any tile is looked
    // at.
    ExpectNaming(ErrorOf([&] { LoadTiles("{\"Tiles\":[{\"Name\":"); }), {"tempeditorfile_tiles.json", "not JSON"});
    // A hundred thousand nested arrays would be valid JSON, but a parser that calls itself for
    // each level could run out of stack. The limit on depth turns this into an ordinary error.
    ExpectNaming(ErrorOf([&] { LoadTiles("{\"Tiles\":" + std::string(100000, '[') + std::string(100000, ']') + "}"); }),
                 {"tempeditorfile_tiles.json", "nested deeper than"});
    ASSERT_EQ(tiles->dict.size(), 1u);
    EXPECT_EQ(tiles->dict.at("Old"), old);

    // A good file replaces the whole table, so loading twice is no duplicate.
    LoadTiles(TilesFile(R"({"Name":"New","Type":"Run"})"));
    LoadTiles(TilesFile(R"({"Name":"New","Type":"Run"})"));
    EXPECT_EQ(tiles->dict.count("Old"), 0u);
    EXPECT_EQ(tiles->dict.size(), 1u);
}

TEST_F(ZKTileLoaderTest, EmptyFilesGiveAnEmptyTable) {
    // All three are accepted and give no tiles. This differs from the segment loader, which
    // refuses a file without any track.
    for (const char* text : {"{}", "{\"Tiles\":[]}", "{\"Version\":1}"}) {
        // Loaded anew in each round, so that the empty table below is the work of the second load
        // and not left over from the round before.
        LoadTiles(TilesFile(R"({"Name":"Old","Type":"Run"})"));
        LoadTiles(text);
        EXPECT_TRUE(tiles->dict.empty()) << text;
    }
}

TEST_F(ZKTileLoaderTest, ReadsTheEditorsFileOnlyInTestingModeAndNamesAMissingOne) {
    ZKFile::WriteAllText("tempeditorfile_tiles.json", TilesFile(R"({"Name":"Edited","Type":"Run"})"));
    // In testing mode the name passed in is ignored, and the editor's file is read whatever it
    // says.
    ZKTileLoader::Load("anything at all");
    EXPECT_EQ(tiles->dict.count("Edited"), 1u);

    // With the files gone, the error has to name the editor's file and not ServerData_tiles, since
    // that is the one the loader looked for.
    ZKFile::ClearForTests();
    ExpectNaming(ErrorOf([] { ZKTileLoader::Load("ServerData_tiles"); }), {"tempeditorfile_tiles.json"});
    REMain::IsInTestingMode = false;
    ExpectNaming(ErrorOf([] { ZKTileLoader::Load("NoSuchTiles"); }), {"JSON/LevelData/NoSuchTiles"});
    // Two failed loads later, the tile from the first one is still in the table.
    EXPECT_EQ(tiles->dict.count("Edited"), 1u);
}

TEST_F(ZKTileLoaderTest, WithoutALoaderNothingLoads) {
    // Takes away the object that holds the table, so there is nothing left to load into.
    engine::World::Get().DestroyImmediate(tiles->gameObject());
    EXPECT_EQ(ZKTileLoader::tileList(), nullptr);
    // This text would raise an error if it were parsed. That nothing is thrown shows that Load
    // gives up before it gets that far.
    ZKFile::WriteAllText("tempeditorfile_tiles.json", "not json");
    EXPECT_NO_THROW(ZKTileLoader::Load("ServerData_tiles"));
}

TEST_F(ZKTileLoaderTest, WrapModesByNameOrNumber) {
    // Empty text, Once and Clamp all give 1. The values in use are 0, 1, 2, 4 and 8, which is why
    // the number 2 is accepted and 3 is refused in the loop below.
    struct {
        const char* text;
        int mode;
    } cases[] = {{"", 1}, {"Default", 0}, {"Once", 1}, {"Clamp", 1}, {"Loop", 2}, {" PingPong ", 4}, {"ClampForever", 8}, {"2", 2}};
    for (const auto& c : cases) EXPECT_EQ(ZKTileLoader::GetWrapModeFromName(c.text), c.mode) << c.text;
    // Case matters here, unlike for true and false: "Loop" is known, "loop" is not.
    for (const char* bad : {"loop", "3", "Bounce"}) EXPECT_THROW(ZKTileLoader::GetWrapModeFromName(bad), LevelDataError) << bad;
}

// Uses no fixture, because this tile is built in and needs neither a loader nor a file.
TEST(ZKTileTest, TheEmptyStraightIsARunTileWithNothingOnIt) {
    const ZKTile& t = ZKTile::StraightEmpty();
    EXPECT_EQ(t.Type, enCellType::Run);
    EXPECT_EQ(t.Name, "Straight empty");
    EXPECT_TRUE(t.Segment.empty());
    EXPECT_TRUE(t.CoinLocations.empty() && t.CoinCurves.empty() && t.Powerups.empty() && t.Obstacles.empty());
}

}  // namespace
}  // namespace leveltest
