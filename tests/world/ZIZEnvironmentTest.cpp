#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/render/Texture2D.h"
#include "world/DressingFixture.h"
#include "world/ResourcePaths.h"
#include "world/ZIZEnvironmentAssetData.h"
#include "world/ZIZEnvironmentHelper.h"
#include "world/ZIZEnvironmentSet.h"
#include "world/ZKSmartMaterial.h"
#include "world/ZKSmartMesh.h"

namespace dressingtest {
namespace {

using Env = ZIZEnvironmentHelper;
using NY = ZIZEnvironmentSet::New_York;

// Every New York tile written to the test's root as an object named after its path.
class ZIZEnvironmentTest : public DressingTest {
protected:
    // Initialise has to run before the loop, since it fills AssetData with the records whose paths
    // are written out. Each object is named after its path, so a test can tell which tile was
    // chosen from its name alone. The theme itself is not loaded here: tests first change files or
    // clear the log where they need to.
    void SetUp() override {
        DressingTest::SetUp();
        OnlyTestResources();
        ZIZEnvironmentManager::Instance().Initialise();
        for (const ZIZEnvironmentAssetData* record : ZIZEnvironmentManager::Instance().AssetData) {
            resources.Write(record->Path, PlainObject(record->Path));
        }
        GameData::CurrentTheme = enCellTheme::NewYork;
        GameData::CurrentSubTheme = enCellSubTheme::Default;
    }
    // Turns a null choice into a name no tile path matches, so a missing tile shows up as a failed
    // comparison and not as a crash.
    static std::string NameOf(const engine::GameObject* t) { return t ? t->Name() : "none"; }
};

// The fixture has already initialised the manager once, so a second call that registered again
// would raise the count above 27. Comparing the number of records with the number of distinct
// paths also rules out two records sharing one path.
TEST_F(ZIZEnvironmentTest, TheNewYorkSetRegistersEveryTileOnceWithItsPath) {
    ZIZEnvironmentManager::Instance().Initialise();  // again: nothing more
    std::set<std::string> paths;
    for (const ZIZEnvironmentAssetData* record : ZIZEnvironmentManager::Instance().AssetData) {
        EXPECT_EQ(record->Theme, enCellTheme::NewYork);
        paths.insert(record->Path);
    }
    EXPECT_EQ(ZIZEnvironmentManager::Instance().AssetData.size(), 27u);
    EXPECT_EQ(paths.size(), 27u);
    EXPECT_EQ(NY::Straight1->Path, "Env/NewYork/ZIZ_Tile_Straight");
    EXPECT_EQ(NY::CityUnderpassTile->Path, "Env/NewYork/Underpass/ZIZ_Tile_Underpass");
    EXPECT_EQ(NY::StraightTiles.size(), 4u);
    EXPECT_EQ(NY::GliderTiles.size(), 3u);
}

TEST_F(ZIZEnvironmentTest, LoadingTheLoadedThemeAgainReadsNothing) {
    auto& manager = ZIZEnvironmentManager::Instance();
    manager.LoadEnvironment(enCellTheme::NewYork);
    const engine::GameObject* first = Env::GetTunnelStart(nullptr);
    ASSERT_EQ(NameOf(first), NY::Straight1->Path);
    // The file is changed and the resource cache emptied, so a second read would have to build a
    // new object from the new contents. Getting the same pointer back shows that the manager kept
    // the tile it had.
    resources.Write(NY::Straight1->Path, PlainObject("changed on disk"));
    engine::Resources::ClearCache();
    manager.LoadEnvironment(enCellTheme::NewYork);
    EXPECT_EQ(Env::GetTunnelStart(nullptr), first);
}

TEST_F(ZIZEnvironmentTest, AfterUnloadingEveryChoiceIsNoneAndSaysSo) {
    auto& manager = ZIZEnvironmentManager::Instance();
    manager.LoadEnvironment(enCellTheme::NewYork);
    manager.UnloadEnvironment(enCellTheme::NewYork);
    EXPECT_FALSE(manager.HasLoadedTheme());
    // Cleared so that the bridge path found below can only come from the choices made after the
    // unload.
    engine::Log::ClearRecent();
    EXPECT_EQ(Env::GetRandomStraightTile(nullptr, true), nullptr);
    EXPECT_EQ(Env::GetCityBridge(nullptr, enCellType::Bridge), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Env/NewYork/Bridges/ZIZ_Tile_Bridge"));
    manager.LoadEnvironment(enCellTheme::NewYork);
    EXPECT_NE(Env::GetRandomStraightTile(nullptr, true), nullptr);
}

TEST_F(ZIZEnvironmentTest, AMissingTileLeavesItsRecordEmptyAndNamesItsPath) {
    // The file has to go before the load, which is when the tiles are read. Hill1 is the tile the
    // hill choice depends on, so that choice turns null, while the mega ramp shows that one failed
    // tile does not stop the others from loading.
    std::filesystem::remove(resources.Root() / (std::string(NY::Hill1->Path) + ".json"));
    engine::Log::ClearRecent();
    ZIZEnvironmentManager::Instance().LoadEnvironment(enCellTheme::NewYork);
    EXPECT_TRUE(engine::Log::Contains(NY::Hill1->Path));
    EXPECT_EQ(Env::GetRandomHillTile(nullptr), nullptr);
    EXPECT_NE(Env::GetRandomMegaRampTile(nullptr), nullptr);
}

// One helper call with its expected reach: cityOnly marks a piece that must be null in the park
// and tutorial sub-themes. The call is kept as a function so that it runs after the test has set
// the theme and sub-theme, not when the table is built.
struct ChoiceCase {
    const char* name;
    std::function<const engine::GameObject*()> choose;
    bool cityOnly;
};

// The flags are set piece by piece and do not follow from the names: the underpass start and
// section are city only, yet the underpass end answers in every sub-theme tested.
std::vector<ChoiceCase> Choices() {
    return {
        {"start", [] { return Env::GetStartTile(false, nullptr); }, false},
        {"straight", [] { return Env::GetRandomStraightTile(nullptr, false); }, false},
        {"glider", [] { return Env::GetRandomGliderTile(nullptr); }, true},
        {"hill", [] { return Env::GetRandomHillTile(nullptr); }, true},
        {"mega ramp", [] { return Env::GetRandomMegaRampTile(nullptr); }, true},
        {"mega ramp start", [] { return Env::GetRandomMegaRampStartTile(nullptr); }, true},
        {"small bridge", [] { return Env::GetSmallBridge(nullptr); }, false},
        {"tunnel start", [] { return Env::GetTunnelStart(nullptr); }, false},
        {"tunnel", [] { return Env::GetTunnelSection(nullptr); }, false},
        {"bridge", [] { return Env::GetCityBridge(nullptr, enCellType::Bridge); }, false},
        {"broken bridge", [] { return Env::GetBrokenBridge(nullptr, enCellType::Broken_Bridge); }, false},
        {"road bridge", [] { return Env::GetRoadBridge(nullptr, enCellType::RoadBridge); }, false},
        {"underpass start", [] { return Env::GetUnderpassStart(nullptr); }, true},
        {"underpass end", [] { return Env::GetCityUnderpassEnd(nullptr); }, false},
        {"underpass", [] { return Env::GetUnderpassSection(nullptr); }, true},
        {"city bridge start", [] { return Env::GetCityBridgeStart(nullptr); }, true},
        {"city bridge end", [] { return Env::GetCityBridgeEnd(nullptr); }, true},
    };
}

class ZIZEnvironmentSubThemeTest : public ZIZEnvironmentTest, public ::testing::WithParamInterface<enCellSubTheme> {};

TEST_P(ZIZEnvironmentSubThemeTest, CityPiecesAnswerOnlyInTheCity) {
    ZIZEnvironmentManager::Instance().LoadEnvironment(enCellTheme::NewYork);
    GameData::CurrentSubTheme = GetParam();
    // Default counts as the city. In Park, city is false, so the hill (cityOnly true) must be null
    // and the tunnel (cityOnly false) must still give a tile; in Default both must give one.
    const bool city = GetParam() == enCellSubTheme::Default || GetParam() == enCellSubTheme::City;
    for (const ChoiceCase& c : Choices()) {
        EXPECT_EQ(c.choose() != nullptr, city || !c.cityOnly) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(SubThemes, ZIZEnvironmentSubThemeTest,
                         ::testing::Values(enCellSubTheme::Default, enCellSubTheme::City, enCellSubTheme::Park,
                                           enCellSubTheme::Tutorial));

TEST_F(ZIZEnvironmentTest, BridgesByLaneStartTilesByPlayAndRandomPiecesFromTheirPool) {
    ZIZEnvironmentManager::Instance().LoadEnvironment(enCellTheme::NewYork);
    const std::pair<enCellType, const char*> bridges[] = {
        {enCellType::Bridge, ResourcePaths::EnvTemplates::New_York_Bridge},
        {enCellType::Bridge_Left_Lane, ResourcePaths::EnvTemplates::New_York_Bridge_Left},
        {enCellType::Bridge_Right_Lane, ResourcePaths::EnvTemplates::New_York_Bridge_Right},
        {enCellType::Bridge_Middle_Lane, ResourcePaths::EnvTemplates::New_York_Bridge_Middle},
        {enCellType::Bridge_Two_Lane, ResourcePaths::EnvTemplates::New_York_Bridge_Double},
    };
    for (const auto& [type, path] : bridges) EXPECT_EQ(NameOf(Env::GetCityBridge(nullptr, type)), path);

    // The saved flag and the argument change together here: a player who has not played before,
    // asked with true, gets the first-run tile, and one who has, asked with false, gets the
    // ordinary one.
    PlayerData::SetPlayedBefore(false);
    EXPECT_EQ(NameOf(Env::GetStartTile(true, nullptr)), ResourcePaths::EnvTemplates::New_York_StartTileFirst);
    PlayerData::SetPlayedBefore(true);
    EXPECT_EQ(NameOf(Env::GetStartTile(false, nullptr)), ResourcePaths::EnvTemplates::New_York_StartTile);

    std::set<std::string> straights, gliders;
    // Enough draws to see the whole pool: if the four straights are equally likely, the chance of
    // missing a given one is 0.75 to the power 200, about 1 in 10^25. Comparing whole sets also
    // catches a straight from outside the pool, while the gliders are only counted.
    for (int i = 0; i < 200; ++i) {
        straights.insert(NameOf(Env::GetRandomStraightTile(nullptr, false)));
        gliders.insert(NameOf(Env::GetRandomGliderTile(nullptr)));
    }
    EXPECT_EQ(straights, (std::set<std::string>{NY::Straight1->Path, NY::Straight2->Path, NY::Straight3->Path,
                                                 NY::StraightCross->Path}));
    EXPECT_EQ(gliders.size(), 3u);
}

// The shared-texture cache.

class ZKSmartMaterialTest : public DressingTest {
protected:
    // The cache is static and outlives a test, so it is emptied first; otherwise entries left
    // behind could upset the exact reference counts checked below.
    void SetUp() override {
        DressingTest::SetUp();
        ZKSmartMaterial::ClearCache();
        static const unsigned char png[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
            0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x64, 0x60, 0xf8, 0x5f, 0x0f, 0x00, 0x02, 0x87, 0x01, 0x80,
            0xeb, 0x47, 0xba, 0x92, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        std::filesystem::create_directories(resources.Root() / "Textures");
        // Binary mode keeps the bytes unchanged on platforms that translate line ends. The
        // temporary stream closes at the end of the statement, so the file is complete before a
        // test loads it. Materials name this texture without its extension, as "Textures/Brick".
        std::ofstream(resources.Root() / "Textures" / "Brick.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png), sizeof(png));
    }
    void TearDown() override {
        ZKSmartMaterial::ClearCache();
        DressingTest::TearDown();
    }
    // Gives each wrapper an engine material of its own, so two of them can share only the texture.
    // Nothing is loaded until the test calls Load.
    static ZKSmartMaterial Material(const std::string& texture) {
        ZKSmartMaterial m;
        m.Mat = std::make_shared<engine::Material>();
        m.TexturePath = texture;
        return m;
    }
};

// Follows the count through its whole life: two loads make it 2, the first Unload clears only its
// own material and leaves the entry for the other, and the second removes the entry.
TEST_F(ZKSmartMaterialTest, MaterialsNamingOneTextureShareItUntilTheLastLetsGo) {
    ZKSmartMaterial a = Material("Textures/Brick");
    ZKSmartMaterial b = Material("Textures/Brick");
    a.Load();
    b.Load();
    ASSERT_NE(a.Mat->MainTexture(), nullptr);
    EXPECT_EQ(a.Mat->MainTexture(), b.Mat->MainTexture()) << "loaded once";
    EXPECT_EQ(ZKSmartMaterial::CachedTextures().at("Textures/Brick").RefCount, 2);
    a.Unload();
    EXPECT_EQ(a.Mat->MainTexture(), nullptr);
    EXPECT_NE(b.Mat->MainTexture(), nullptr);
    EXPECT_EQ(ZKSmartMaterial::CachedTextures().count("Textures/Brick"), 1u);
    b.Unload();
    EXPECT_EQ(ZKSmartMaterial::CachedTextures().count("Textures/Brick"), 0u);
}

TEST_F(ZKSmartMaterialTest, AMissingTextureIsLoggedAndSharedEmptyAndAMissingMaterialCannotUnload) {
    ZKSmartMaterial a = Material("Textures/Nowhere");
    // A failed load still takes a cache entry with a count of 1, although the material is left
    // without a texture.
    a.Load();
    EXPECT_TRUE(engine::Log::Contains("ZKSmartMaterial: Problem loading texture from path: Textures/Nowhere"));
    EXPECT_EQ(a.Mat->MainTexture(), nullptr);
    EXPECT_EQ(ZKSmartMaterial::CachedTextures().at("Textures/Nowhere").RefCount, 1);

    // This one has a path but no engine material, so Unload has nothing to clear and logs the
    // problem with the path.
    ZKSmartMaterial none;
    none.TexturePath = "Textures/Brick";
    none.Unload();
    EXPECT_TRUE(engine::Log::Contains("Problem Unloading texture: Textures/Brick"));

    ZKSmartMesh mesh;
    EXPECT_EQ(mesh.ToString(), "Unset");
    mesh.MeshPath = "Meshes/Van";
    EXPECT_EQ(mesh.ToString(), "Meshes/Van");
}

}  // namespace
}  // namespace dressingtest
