#include <gtest/gtest.h>

#include <map>
#include <set>

#include "leveldata/LevelEnums.h"
#include "leveldata/ZKTile.h"
#include "runner/GamePlayer.h"
#include "world/DressingFixture.h"
#include "world/ZIZEnvironmentSet.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace dressingtest {
namespace {

// The run controller with what it reads of the runner and the daily word set by the test.
class TestKorrin : public csKorrin {
public:
    float RunnerTimeRunning() const override { return timeRunning; }
    bool DailyWordHandsOutLetters() const override { return letters; }
    void SpawnDailyWordLetter(stCell*, const glm::vec3&) override { ++lettersPlaced; }

    float timeRunning = 0.0f;
    bool letters = false;
    int lettersPlaced = 0;
};

// A stand-in at every path, the theme loaded, and a run controller whose frame callbacks are off
// so the test alone decides what is dressed.
class CellDressingTest : public DressingTest {
protected:
    void SetUp() override {
        DressingTest::SetUp();
        WriteEveryTemplate(resources);
        coins = MakeCoinPool(50);
        korrin = engine::GameObject::Create("Korrin")->AddComponent<TestKorrin>();
        korrin->SetEnabled(false);
        korrin->m_CoinManager = coins;
        ZIZEnvironmentManager::Instance().LoadEnvironment(enCellTheme::NewYork);
        PlayerData::SetPlayedBefore(true);
        GameData::CurrentSubTheme = enCellSubTheme::Default;
        GameData::PlayerRunSpeed = 0.375f;
    }
    void TearDown() override {
        for (auto& cell : korrin->m_cells) cell->Release();
        korrin->m_cells.clear();
        DressingTest::TearDown();
    }

    stCell* AddCell(enCellType type, ZKTile* tile = nullptr, enCellDir direction = enCellDir::North) {
        const glm::vec3 at(0.0f, 0.0f, 39.99f * static_cast<float>(korrin->m_cells.size()));
        stCell* previous = korrin->m_cells.empty() ? nullptr : korrin->m_cells.back().get();
        korrin->m_cells.push_back(std::make_unique<stCell>(at, direction, type, previous));
        if (previous) {
            previous->NeighbourN = korrin->m_cells.back().get();
            korrin->m_cells.back()->NeighbourS = previous;
        }
        korrin->m_cells.back()->TileDefinition = tile;
        return korrin->m_cells.back().get();
    }
    static std::string ModelOf(const stCell* cell) { return cell->CellModel() ? cell->CellModel().templateObject()->Name() : "none"; }
    std::vector<PowerUpType> Placed(stCell* cell) const {
        std::vector<PowerUpType> types;
        for (const auto& p : cell->PowerUps) types.push_back(p.type);
        return types;
    }

    GameCoinManager* coins = nullptr;
    TestKorrin* korrin = nullptr;
};

// Tile models.

struct ModelCase {
    enCellType type;
    enCellSubTheme subTheme;
    std::set<std::string> models;
    bool fallback;  // logged as a cell with no model of its own
};

std::set<std::string> Straights() {
    using P = ResourcePaths::EnvTemplates;
    return {P::New_York_Straight1, P::New_York_Straight2, P::New_York_Straight3, P::New_York_StraightCross};
}

std::vector<ModelCase> ModelCases() {
    using P = ResourcePaths::EnvTemplates;
    const auto city = enCellSubTheme::City;
    const auto tutorial = enCellSubTheme::Tutorial;
    return {
        {enCellType::StartTile, city, {P::New_York_StartTile}, false},
        {enCellType::Run, city, Straights(), false},
        {enCellType::Hill_Down, city, {P::New_York_Hill1}, false},
        {enCellType::Hill_Down, tutorial, Straights(), true},
        {enCellType::Mega_Ramp_Start, city, {P::New_York_MegaRampStart1}, false},
        {enCellType::Half_Pipe, city, Straights(), true},
        {enCellType::AreaTransition, city, Straights(), true},
        {enCellType::Tunnel, tutorial, {P::New_York_Straight1}, false},
        {enCellType::Bridge_Left_Lane, tutorial, {P::New_York_Bridge_Left}, false},
        {enCellType::Broken_Bridge_Right, city, {P::New_York_Broken_Bridge_Right}, false},
        {enCellType::RoadBridge, city, {P::New_York_RoadBridge}, false},
        {enCellType::Underpass_Tile, city, {P::New_York_Underpass_Section}, false},
        {enCellType::Underpass_Tile, enCellSubTheme::Park, Straights(), true},
        {enCellType::City_Bridge_End, city, {P::New_York_Bridge_End}, false},
        {enCellType::Small_Bridge, tutorial, Straights(), false},
    };
}

class CellModelTest : public CellDressingTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(CellModelTest, EachCellTypeGetsItsModelAndNeverStandsWithoutGround) {
    GameData::CurrentSubTheme = GetParam().subTheme;
    stCell* cell = AddCell(GetParam().type);
    engine::Log::ClearRecent();
    korrin->CreateCellModel(cell);
    EXPECT_EQ(GetParam().models.count(ModelOf(cell)), 1u) << ModelOf(cell);
    EXPECT_EQ(engine::Log::Contains("No tile model for cell type " + LevelEnumName(GetParam().type)),
              GetParam().fallback);
    EXPECT_EQ(cell->CellModel().transform()->Position(), cell->CellPosition);
}

INSTANTIATE_TEST_SUITE_P(Types, CellModelTest, ::testing::ValuesIn(ModelCases()));

TEST_F(CellDressingTest, ModelsTurnWithTheCellAndTheFirstEverStartIsItsOwn) {
    const std::pair<enCellDir, float> turns[] = {
        {enCellDir::North, 0.0f}, {enCellDir::East, 90.0f}, {enCellDir::South, 180.0f}, {enCellDir::West, 270.0f}};
    for (const auto& [direction, yaw] : turns) {
        stCell* cell = AddCell(enCellType::Run, nullptr, direction);
        korrin->CreateCellModel(cell);
        const glm::quat expected = engine::Transform::Euler({0.0f, yaw, 0.0f});
        EXPECT_NEAR(std::fabs(glm::dot(cell->CellModel().transform()->Rotation(), expected)), 1.0f, 1e-5f);
    }
    PlayerData::SetPlayedBefore(false);
    stCell* start = AddCell(enCellType::StartTile);
    korrin->CreateCellModel(start);
    EXPECT_EQ(ModelOf(start), ResourcePaths::EnvTemplates::New_York_StartTileFirst);
}

TEST_F(CellDressingTest, RunCellsGetGliderTilesWhileFlyingOrWhileFlightTilesAreDue) {
    using P = ResourcePaths::EnvTemplates;
    const std::set<std::string> gliders{P::New_York_Straight1_For_Glider, P::New_York_Straight2_For_Glider,
                                        P::New_York_Straight3_For_Glider};
    GamePlayer* runner = engine::GameObject::Create("Runner")->AddComponent<GamePlayer>();
    runner->SetEnabled(false);
    runner->currentPlayerState = PlayerState::Flying;
    stCell* flying = AddCell(enCellType::Run);
    korrin->CreateCellModel(flying);
    EXPECT_EQ(gliders.count(ModelOf(flying)), 1u) << "flying, though no flight tiles are due";

    runner->currentPlayerState = PlayerState::Running;
    GameData::SpawnFlightTiles = true;
    stCell* due = AddCell(enCellType::Run);
    korrin->CreateCellModel(due);
    EXPECT_EQ(gliders.count(ModelOf(due)), 1u);
    stCell* gate = AddCell(enCellType::Park_Gate);
    gate->HasInitialized = true;  // as the streamer marks it, so the rebuild it asks for keeps it
    korrin->CreateCellModel(gate);
    EXPECT_EQ(Straights().count(ModelOf(gate)), 1u) << "a gate is never a glider tile";
}

// What some models do to the track ahead: a flight or a sub-theme change, and a rebuild of the
// cells not dressed yet.
struct AfterCase {
    enCellType type;
    enCellSubTheme before;
    enCellSubTheme after;
    bool rebuilds;
};

class CellModelAfterTest : public CellDressingTest, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(CellModelAfterTest, SwitchesTheSubThemeAndRebuildsWhereDue) {
    GameData::CurrentSubTheme = GetParam().before;
    stCell* cell = AddCell(GetParam().type);
    cell->HasInitialized = true;
    GameData::PlayerCurrentCell = cell;
    const int ahead = AddCell(enCellType::Run)->id;
    korrin->CreateCellModel(cell);
    EXPECT_EQ(GameData::CurrentSubTheme, GetParam().after);
    bool kept = false;
    for (const auto& c : korrin->m_cells) kept = kept || c->id == ahead;
    EXPECT_EQ(kept, !GetParam().rebuilds);
    EXPECT_EQ(korrin->m_cells.front().get(), cell) << "the cell being dressed stays";
}

INSTANTIATE_TEST_SUITE_P(
    Types, CellModelAfterTest,
    ::testing::Values(AfterCase{enCellType::Mega_Ramp, enCellSubTheme::Default, enCellSubTheme::Default, true},
                      AfterCase{enCellType::Tunnel_Start, enCellSubTheme::Default, enCellSubTheme::City, true},
                      AfterCase{enCellType::Park_Gate, enCellSubTheme::Park, enCellSubTheme::City, true},
                      AfterCase{enCellType::TutorialEnd, enCellSubTheme::Tutorial, enCellSubTheme::City, true},
                      AfterCase{enCellType::Park_Underpass_End, enCellSubTheme::Tutorial, enCellSubTheme::City, false},
                      AfterCase{enCellType::Park_Underpass_End, enCellSubTheme::City, enCellSubTheme::City, true},
                      AfterCase{enCellType::City_Underpass_End, enCellSubTheme::Tutorial, enCellSubTheme::City, true},
                      AfterCase{enCellType::City_Underpass_End, enCellSubTheme::Default, enCellSubTheme::City, false},
                      AfterCase{enCellType::Run, enCellSubTheme::Default, enCellSubTheme::Default, false}));

TEST_F(CellDressingTest, AMegaRampCallsUpTheFlightTiles) {
    stCell* cell = AddCell(enCellType::Mega_Ramp);
    cell->HasInitialized = true;
    korrin->CreateCellModel(cell);
    EXPECT_TRUE(GameData::SpawnFlightTiles);
}

// Coins and obstacles.

TEST_F(CellDressingTest, TileCoinsArcsAndObstacleCoinsAreTheCellsAndGoBackWithIt) {
    ZKTile tile;
    tile.CoinLocations = {{-1.5f, 0.5f, -10.0f}, {0.0f, 0.5f, 0.0f}, {1.5f, 0.5f, 10.0f}};
    ZKCoinCurveDefinition arc;
    arc.MinCoins = 4;
    arc.MaxCoins = 8;
    arc.Position = {0.0f, 0.5f, -5.0f};
    tile.CoinCurves = {arc};
    KXObstacleDefinition pipe;
    pipe.Type = KXObstacleType::PIPE;
    pipe.PositionNodes = {{1.5f, 0.0f, 5.0f}};
    pipe.CoinLocations = {{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 1.0f}};
    tile.Obstacles = {pipe};
    stCell* cell = AddCell(enCellType::Run, &tile);
    cell->CellPosition = {0.0f, 0.0f, 100.0f};

    korrin->CreateCoins(cell);
    ASSERT_EQ(cell->m_Coins.size(), 3u + 4u) << "three loose coins and an arc of four at the slowest speed";
    EXPECT_EQ(cell->m_Coins[0]->Position, glm::vec3(-1.5f, 0.5f, 90.0f));
    // The arc spans what the runner covers in a jump: 25 x the run speed.
    EXPECT_NEAR(cell->m_Coins.back()->Position.z - cell->m_Coins[3]->Position.z, 25.0f * 0.375f, 1e-3f);

    korrin->CreateObstacles(cell);
    ASSERT_EQ(cell->m_ObstacleList.size(), 1u);
    ASSERT_EQ(cell->m_Coins.size(), 9u);
    engine::GameObject* pipeObject = cell->m_ObstacleList[0]->ObjectMesh.sceneObject();
    EXPECT_EQ(pipeObject->Name(), "SceneryPipe");
    EXPECT_EQ(cell->m_Coins[7]->parentObject.Get(), pipeObject);
    EXPECT_EQ(cell->m_Coins[8]->Position, glm::vec3(1.5f, 1.0f, 106.0f));

    const int missed = GameData::CoinsMissed;
    const std::size_t free = coins->InactiveCoins.size();
    cell->Release();
    EXPECT_EQ(GameData::CoinsMissed - missed, 9);
    EXPECT_EQ(coins->InactiveCoins.size(), free + 9);
    EXPECT_EQ(pools->InUseCount(), 0u);
}

TEST_F(CellDressingTest, AnObstacleOfUnknownKindIsSkippedWithAnErrorLineAndBusesComeInFourColours) {
    ZKTile tile;
    tile.Name = "Odd Street";
    KXObstacleDefinition bus, odd;
    bus.Type = KXObstacleType::BUS;
    bus.PositionNodes = {{0.0f, 0.0f, 0.0f}};
    odd.Type = static_cast<KXObstacleType>(77);
    odd.PositionNodes = {{0.0f, 0.0f, 0.0f}};
    tile.Obstacles = {odd, bus};
    stCell* cell = AddCell(enCellType::Run, &tile);
    engine::Log::ClearRecent();
    korrin->CreateObstacles(cell);
    ASSERT_EQ(cell->m_ObstacleList.size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("Obstacle of unknown kind 77 skipped on tile Odd Street"));

    std::set<std::string> colours;
    for (int i = 0; i < 100; ++i) colours.insert(korrin->GetRandomBus(KXObstacleType::BENDY_BUS_2_QUAD)->Name());
    EXPECT_EQ(colours, (std::set<std::string>{"SceneryBusBendyQuad", "SceneryBusBendyQuadBlue",
                                               "SceneryBusBendyQuadYellow", "SceneryBusBendyQuadRed"}));
    EXPECT_EQ(korrin->GetRandomBus(KXObstacleType::TAXI), nullptr);
}

// Warm-up.

TEST_F(CellDressingTest, TheWarmUpLeavesOneFreeInstanceOfEveryTemplateItTouches) {
    for (int i = 0; i < 10; ++i) korrin->CreateBuses();
    for (int i = 0; i < 3; ++i) korrin->CreateInitialObstacles();
    korrin->CreatePowerups();
    EXPECT_EQ(pools->InUseCount(), 0u);
    for (const char* name : {"SceneryPipe", "SceneryPipeLong", "SpringPlatform", "GrindSectionUpKerb", "SceneryRamp",
                             "SceneryRoadSign", "ArrowDuck", "SceneryFenceJump", "SceneryBusMini"}) {
        const engine::GameObject* original = nullptr;
        for (const auto& field : KorrinObstacles::Fields) {
            if (std::string(field.name) == name) original = (korrin->Obstacles.*(field.member)).Get();
        }
        ASSERT_NE(original, nullptr) << name;
        EXPECT_EQ(pools->PoolSize(original), 1u) << name;
        EXPECT_TRUE(PoolingManager::GetIsOneInPool(original)) << name;
    }
    for (const auto& field : KorrinObstacles::Fields) {
        EXPECT_LE(pools->PoolSize((korrin->Obstacles.*(field.member)).Get()), 1u) << field.name;
    }
    EXPECT_EQ(pools->PoolSize(korrin->Obstacles.SceneryTrex.Get()), 0u) << "not warmed";
    EXPECT_EQ(pools->PoolSize(korrin->PowerupTemplates.MysteryBox.Get()), 1u);
    EXPECT_EQ(pools->PoolSize(korrin->PowerupTemplates.MonthlyCollectable.Get()), 0u) << "not warmed";
}

// Power-ups.

class PowerupPlacementTest : public CellDressingTest {
protected:
    void SetUp() override {
        CellDressingTest::SetUp();
        korrin->CreatePowerups();  // the warm-up: one free mystery box
    }
    static ZKPowerupDefinition Spot(PowerUpType type, float chance, bool global = false) {
        ZKPowerupDefinition spot;
        spot.Type = type;
        spot.Chance = chance;
        spot.UseGlobalChance = global;
        return spot;
    }
    // The share of many fresh cells of this tile that got a pick-up, with the timer set to
    // `timer` before each.
    double PlacedShare(ZKTile& tile, float timer, int cells = 3000) {
        int placed = 0;
        for (int i = 0; i < cells; ++i) {
            stCell cell({0.0f, 0.0f, 0.0f}, enCellDir::North, enCellType::Run, nullptr);
            cell.TileDefinition = &tile;
            korrin->timeSincePowerupSpawned = timer;
            korrin->CreatePowerups(&cell);
            placed += cell.PowerUps.empty() ? 0 : 1;
            cell.Release();
        }
        return static_cast<double>(placed) / cells;
    }
};

TEST_F(PowerupPlacementTest, ALongGapPlacesTheNextPickUpWhateverItsChanceAndTheOneAfterWaits) {
    ZKTile tile;
    tile.Powerups = {Spot(PowerUpType::Magnet, 0.0f), Spot(PowerUpType::DoubleJump, 100.0f)};
    stCell* cell = AddCell(enCellType::Run, &tile);
    korrin->timeSincePowerupSpawned = 30.0f;
    korrin->CreatePowerups(cell);
    EXPECT_EQ(Placed(cell), std::vector<PowerUpType>{PowerUpType::Magnet});
    EXPECT_EQ(korrin->timeSincePowerupSpawned, 0.0f);
    EXPECT_EQ(cell->PowerUps[0].mesh.transform()->Position(), cell->CellPosition + tile.Powerups[0].Position);

    stCell* next = AddCell(enCellType::Run, &tile);
    korrin->timeSincePowerupSpawned = 9.0f;
    korrin->CreatePowerups(next);
    EXPECT_TRUE(Placed(next).empty()) << "9 s is not more than 9 s";
    ZKTile sure;
    sure.Powerups = {Spot(PowerUpType::DoubleJump, 100.0f)};
    korrin->timeSincePowerupSpawned = 9.01f;
    stCell* later = AddCell(enCellType::Run, &sure);
    korrin->CreatePowerups(later);
    EXPECT_EQ(Placed(later), std::vector<PowerUpType>{PowerUpType::DoubleJump});
}

struct GlobalChanceCase {
    float runSpeed;
    double share;  // of rolls 0..99 at or under the chance
};

class GlobalChanceTest : public PowerupPlacementTest, public ::testing::WithParamInterface<GlobalChanceCase> {};

TEST_P(GlobalChanceTest, TheGlobalChanceFallsAsTheRunSpeedsUp) {
    ZKTile tile;
    tile.Powerups = {Spot(PowerUpType::ScoreMultiplier, 0.0f, true)};
    GameData::PlayerRunSpeed = GetParam().runSpeed;
    EXPECT_NEAR(PlacedShare(tile, 10.0f), GetParam().share, 0.03);
}

// 15 / speed below 0.7: 40 at 0.375, 30 at 0.5, 27.3 at 0.55; 35 / speed from 0.7.
INSTANTIATE_TEST_SUITE_P(Speeds, GlobalChanceTest,
                         ::testing::Values(GlobalChanceCase{0.375f, 0.41}, GlobalChanceCase{0.5f, 0.31},
                                           GlobalChanceCase{0.55f, 0.28}, GlobalChanceCase{0.2f, 0.41},
                                           GlobalChanceCase{1.0f, 0.36}));

TEST_F(PowerupPlacementTest, LettersGoOutByTheirOwnChanceAndLeaveThePickUpTimerAlone) {
    korrin->letters = true;
    ZKTile tile;
    tile.Powerups = {Spot(PowerUpType::DailyTaskLetter, 0.0f)};
    korrin->lettersPlaced = 0;
    const double share = PlacedShare(tile, 3.0f);
    EXPECT_EQ(share, 0.0) << "a letter is not a pick-up of the pools";
    EXPECT_NEAR(korrin->lettersPlaced / 3000.0, 0.01, 0.006) << "placed only on a roll of 0";
    EXPECT_EQ(korrin->timeSincePowerupSpawned, 3.0f);

    tile.Powerups = {Spot(PowerUpType::DailyTaskLetter, 0.0f, true)};
    korrin->lettersPlaced = 0;
    PlacedShare(tile, 3.0f, 100);
    EXPECT_EQ(korrin->lettersPlaced, 100) << "the global letter chance is 100";
}

TEST_F(PowerupPlacementTest, ALetterSpotBecomesAMysteryBoxLateInARunAndOnlyOneStandsAtATime) {
    ZKTile tile;
    tile.Powerups = {Spot(PowerUpType::DailyTaskLetter, 0.0f, true)};
    GameData::MysteryBoxChance = 100.0f;
    korrin->timeRunning = 24.9f;
    stCell* early = AddCell(enCellType::Run, &tile);
    korrin->CreatePowerups(early);
    EXPECT_TRUE(Placed(early).empty());
    EXPECT_EQ(tile.Powerups[0].Type, PowerUpType::DailyTaskLetter);

    korrin->timeRunning = 25.0f;
    korrin->timeSincePowerupSpawned = 5.0f;
    stCell* first = AddCell(enCellType::Run, &tile);
    korrin->CreatePowerups(first);
    EXPECT_EQ(Placed(first), std::vector<PowerUpType>{PowerUpType::MysteryBox});
    EXPECT_EQ(tile.Powerups[0].Type, PowerUpType::MysteryBox) << "the tile keeps the box for later cells";
    EXPECT_EQ(korrin->timeSincePowerupSpawned, 5.0f) << "the timer untouched";

    korrin->timeSincePowerupSpawned = 30.0f;
    stCell* second = AddCell(enCellType::Run, &tile);
    korrin->CreatePowerups(second);
    EXPECT_TRUE(Placed(second).empty()) << "one box already stands on the track";

    first->Release();
    GameData::GotMysteryBoxThisRun = true;
    stCell* third = AddCell(enCellType::Run, &tile);
    korrin->timeSincePowerupSpawned = 30.0f;
    korrin->CreatePowerups(third);
    EXPECT_TRUE(Placed(third).empty()) << "one box a run";
}

TEST_F(PowerupPlacementTest, ARandomSpotIsAMagnetAScoreMultiplierOrADoubleJump) {
    ZKTile tile;
    tile.Powerups = {Spot(PowerUpType::Random, 100.0f)};
    std::set<PowerUpType> seen;
    for (int i = 0; i < 300; ++i) {
        stCell cell({0.0f, 0.0f, 0.0f}, enCellDir::North, enCellType::Run, nullptr);
        cell.TileDefinition = &tile;
        korrin->timeSincePowerupSpawned = 30.0f;
        korrin->CreatePowerups(&cell);
        ASSERT_EQ(cell.PowerUps.size(), 1u);
        seen.insert(cell.PowerUps[0].type);
        cell.Release();
    }
    EXPECT_EQ(seen, (std::set<PowerUpType>{PowerUpType::Magnet, PowerUpType::ScoreMultiplier, PowerUpType::DoubleJump}));
}

TEST_F(PowerupPlacementTest, APickUpWithoutATemplateLeavesItsSpotEmptyAfterResettingTheTimer) {
    ZKTile tile;
    tile.Powerups = {Spot(PowerUpType::CoinMultiplier, 100.0f)};
    stCell* cell = AddCell(enCellType::Run, &tile);
    korrin->timeSincePowerupSpawned = 30.0f;
    korrin->CreatePowerups(cell);
    EXPECT_TRUE(Placed(cell).empty());
    EXPECT_EQ(korrin->timeSincePowerupSpawned, 0.0f);
}

}  // namespace
}  // namespace dressingtest
