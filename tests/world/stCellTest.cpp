/*
 * Checks a single stCell: how it finds its neighbours, numbers itself, gives its contents back and
 * is used again. The first tests link bare cells by hand. The pool tests dress a cell with objects
 * taken from PoolingManager, run one of the removing methods, and then count what has returned to
 * the pools. Taking a cell off the track and using it again follows a fixed order: Release for its
 * contents, Unlink for its neighbours, then Reuse.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/state/GameData.h"
#include "support/EngineFixture.h"
#include "world/PoolingManager.h"
#include "world/stCell.h"

namespace worldtest {
namespace {

// The cell is constructed directly in the caller's variable, with no copy, so pointers to it stay
// valid for the caller's scope.
stCell MakeCell(enCellDir dir, stCell* previous = nullptr) { return stCell(glm::vec3(0.0f), dir, enCellType::Run, previous); }

TEST(stCellTest, ThePreviousCellIsTheOneBehindTheDirectionOfTravel) {
    // Pointers to members let one loop body test four directions. The side behind is the opposite
    // of the direction: a cell heading East has its previous cell in the West.
    struct {
        enCellDir dir;
        stCell* stCell::*behind;
        stCell* stCell::*ahead;
    } cases[] = {{enCellDir::North, &stCell::NeighbourS, &stCell::NeighbourN},
                 {enCellDir::East, &stCell::NeighbourW, &stCell::NeighbourE},
                 {enCellDir::West, &stCell::NeighbourE, &stCell::NeighbourW},
                 {enCellDir::South, &stCell::NeighbourN, &stCell::NeighbourS}};
    for (const auto& c : cases) {
        stCell cell = MakeCell(c.dir);
        stCell behind = MakeCell(c.dir);
        stCell ahead = MakeCell(c.dir);
        stCell other = MakeCell(c.dir);
        // Asked before anything is linked. The null answer must not be stored, since the same cell
        // has to find its neighbour a few lines later.
        EXPECT_EQ(cell.Previous(), nullptr);
        EXPECT_EQ(cell.GetNextCell(), nullptr);
        cell.*c.behind = &behind;
        cell.*c.ahead = &ahead;
        EXPECT_EQ(cell.Previous(), &behind);
        EXPECT_EQ(cell.GetNextCell(), &ahead);
        // Changing the neighbour after a successful lookup must not change the answer.
        cell.*c.behind = &other;
        EXPECT_EQ(cell.Previous(), &behind) << "the answer is stored";
    }
    // Without a direction there is no behind or ahead, so four set neighbours still give null both
    // ways.
    stCell none = MakeCell(enCellDir::None);
    stCell n = MakeCell(enCellDir::North);
    none.NeighbourS = none.NeighbourN = none.NeighbourE = none.NeighbourW = &n;
    EXPECT_EQ(none.Previous(), nullptr);
    EXPECT_EQ(none.GetNextCell(), nullptr);
    // A previous cell given at construction wins over the neighbour behind, which is set to a
    // different cell here.
    stCell given = MakeCell(enCellDir::North, &n);
    given.NeighbourS = &none;
    EXPECT_EQ(given.Previous(), &n);
}

TEST(stCellTest, ACornerHasANeighbourAcrossItsDirection) {
    stCell other = MakeCell(enCellDir::North);
    stCell north = MakeCell(enCellDir::North);
    // Neighbours along the direction of travel are a straight line. Only one at the side makes a
    // corner: East or West for a cell heading North, North or South for one heading West.
    north.NeighbourN = north.NeighbourS = &other;
    EXPECT_FALSE(north.IsCorner());
    north.NeighbourE = &other;
    EXPECT_TRUE(north.IsCorner());
    stCell west = MakeCell(enCellDir::West);
    west.NeighbourE = &other;
    EXPECT_FALSE(west.IsCorner());
    west.NeighbourS = &other;
    EXPECT_TRUE(west.IsCorner());
    stCell none = MakeCell(enCellDir::None);
    none.NeighbourE = none.NeighbourN = &other;
    EXPECT_FALSE(none.IsCorner());
}

TEST(stCellTest, EachCellHasTheNextSerialNumber) {
    stCell a = MakeCell(enCellDir::North);
    stCell b = MakeCell(enCellDir::North);
    // The counter is shared by all cells and holds the next number to give out. If a is 7, b is 8
    // and idIndex is 9. The test compares differences because other tests draw numbers too.
    EXPECT_EQ(b.id, a.id + 1);
    EXPECT_EQ(stCell::idIndex, b.id + 1);
    EXPECT_EQ(a.CellDirectionSecondary, enCellDir::None);
    EXPECT_EQ(a.CellTheme, enCellTheme::NewYork);
}

class stCellPoolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pool manager is put in the scene first, as Dress and Free both work through its
        // static calls.
        pools = engine::GameObject::Create("Pools")->AddComponent<PoolingManager>();
        model = engine::GameObject::CreateTemplate("Model");
        bus = engine::GameObject::CreateTemplate("Bus");
        pickup = engine::GameObject::CreateTemplate("Magnet");
    }
    // A dressed cell: a model, two obstacles, a pickup and a cloud.
    void Dress(stCell& cell, float obstacleZ = 0.0f) {
        cell.SetCellModel(PoolingManager::Create(model.get(), cell.CellPosition));
        for (int i = 0; i < 2; ++i) {
            // An obstacle stands where its first node puts it on the cell.
            const glm::vec3 at(0.0f, 0.0f, obstacleZ + 100.0f * static_cast<float>(i));
            // The definition gets the same offset as the placed object, so both agree on the
            // position. With obstacleZ 10 the offsets are 10 and 110.
            definitions[i].PositionNodes = {at};
            cell.m_ObstacleList.push_back(std::make_unique<KXObstacle>(
                PoolingManager::Create(bus.get(), cell.CellPosition + at), &definitions[i], &cell));
        }
        cell.PowerUps.emplace_back(PoolingManager::Create(pickup.get()), PowerUpType::Magnet);
        // The cloud is made from the same template as the cell's model, so a full release returns
        // two objects to that pool.
        cell.m_Clouds.push_back(PoolingManager::Create(model.get()));
        cell.HasInitialized = cell.HasInitializedObstacles = cell.HasInitializedPowerups = true;
    }
    std::size_t Free(const std::shared_ptr<engine::GameObject>& t) {
        // Counting empties the pool: each object found is taken and held in taken, which keeps it
        // from going back and lets the loop end. A second count of the same template would
        // therefore give 0.
        std::size_t n = 0;
        while (PoolingManager::GetIsOneInPool(t.get())) {
            taken.push_back(PoolingManager::Create(t.get()));
            ++n;
        }
        return n;
    }

    PoolingManager* pools = nullptr;
    std::shared_ptr<engine::GameObject> model, bus, pickup;
    KXObstacleDefinition definitions[2];
    std::vector<ZKManagedSceneObject> taken;
};

TEST_F(stCellPoolTest, ReleasingACellHandsEverythingBackAndUndressesIt) {
    stCell cell = MakeCell(enCellDir::North);
    Dress(cell);
    cell.Release();
    EXPECT_TRUE(cell.m_ObstacleList.empty() && cell.PowerUps.empty() && cell.m_Clouds.empty());
    EXPECT_FALSE(cell.CellModel().GetSlot());
    EXPECT_FALSE(cell.HasInitialized);
    EXPECT_FALSE(cell.HasInitializedObstacles);
    // Release leaves the pickup flag standing although the pickups are gone; Reuse is what clears
    // it.
    EXPECT_TRUE(cell.HasInitializedPowerups);
    EXPECT_EQ(Free(model), 2u);
    EXPECT_EQ(Free(bus), 2u);
    EXPECT_EQ(Free(pickup), 1u);
}

TEST_F(stCellPoolTest, RemovingObstaclesKeepsTheModelAndTheFlags) {
    stCell cell = MakeCell(enCellDir::North);
    Dress(cell);
    cell.RemoveObstacles();
    EXPECT_TRUE(cell.m_ObstacleList.empty() && cell.PowerUps.empty());
    EXPECT_TRUE(cell.CellModel());
    EXPECT_TRUE(cell.HasInitialized && cell.HasInitializedObstacles);
    EXPECT_EQ(Free(bus), 2u);
    // The model and the cloud are still held by the cell, so their pool has nothing to give.
    EXPECT_EQ(Free(model), 0u);
}

TEST_F(stCellPoolTest, OnlyTheObstaclesNearTheRunnerAreRemoved) {
    stCell cell = MakeCell(enCellDir::North);
    Dress(cell, 10.0f);  // obstacles at z 10 and 110
    // The runner stands 30 from the first obstacle and 70 from the second, so only the first
    // counts as near.
    GameData::PlayerPosition = glm::vec3(0.0f, 0.0f, 40.0f);
    cell.RemoveObstaclesIfNear();
    ASSERT_EQ(cell.m_ObstacleList.size(), 1u);
    EXPECT_FLOAT_EQ(cell.m_ObstacleList[0]->ObjectMesh.transform()->Position().z, 110.0f);
    // The position is static and would otherwise carry over into later tests.
    GameData::PlayerPosition = glm::vec3(0.0f);
}

TEST_F(stCellPoolTest, InsertionSetsReleaseAllButTheChosenOne) {
    stCell cell = MakeCell(enCellDir::North);
    EXPECT_EQ(cell.GetInsertionCellSet(), nullptr);
    // Cleaning up a cell that never had a set must do nothing.
    cell.CleanUpCellSets();
    stCell left = MakeCell(enCellDir::West);
    stCell right = MakeCell(enCellDir::East);
    Dress(left);
    Dress(right);
    cell.CreateNewInsertionSet(stCell::CellSetType::JUNCTION_LEFT)->AddCellToSet(&left);
    stCell::CellSet* rightSet = cell.CreateNewInsertionSet(stCell::CellSetType::JUNCTION_RIGHT);
    // A set has no list until its first cell is added, so callers have to expect null.
    EXPECT_EQ(rightSet->Cells(), nullptr);
    rightSet->AddCellToSet(&right);
    EXPECT_EQ(cell.GetInsertionCellSet(), nullptr) << "none is chosen yet";
    cell.InsertionCellSetType = stCell::CellSetType::JUNCTION_RIGHT;
    ASSERT_NE(cell.GetInsertionCellSet(), nullptr);
    EXPECT_EQ(cell.GetInsertionCellSet()->front(), &right);
    // The cells of the left set are released, while those of the chosen right set stay dressed for
    // use. The sets themselves go in both cases.
    cell.CleanUpCellSets();
    EXPECT_EQ(cell.CellSets, nullptr);
    EXPECT_FALSE(left.HasInitialized);
    EXPECT_TRUE(right.HasInitialized);
}

// Streaming reuses released cells; a reused one must be a new cell in every way but its storage.
TEST(stCellTest, AReusedCellIsNewWithItsOwnIdAndNoTiesToItsOldPlace) {
    stCell behind = MakeCell(enCellDir::North);
    stCell cell(glm::vec3(0.0f, 0.0f, 40.0f), enCellDir::North, enCellType::Hill_Down, &behind);
    stCell ahead = MakeCell(enCellDir::North);
    behind.NeighbourN = &cell;
    cell.NeighbourS = &behind;
    cell.NeighbourN = &ahead;
    ahead.NeighbourS = &cell;
    cell.HasInitialized = cell.HasInitializedObstacles = cell.HasInitializedPowerups = true;
    // Everything is switched on first, so the checks after Reuse can tell a reset flag from one
    // that was never set.
    cell.Visited = cell.RezUsedOnCell = cell.CheckedForMission = true;
    cell.CellTheme = enCellTheme::NewYork;
    cell.m_Coins.reserve(40);
    const int oldId = cell.id;

    cell.Release();
    // Clears the pointers the neighbours hold to this cell as well as its own. Otherwise the old
    // track would lead into a cell that now lies elsewhere.
    cell.Unlink();
    EXPECT_EQ(behind.NeighbourN, nullptr) << "the track forgets a cell taken off it";
    EXPECT_EQ(ahead.NeighbourS, nullptr);
    stCell previous = MakeCell(enCellDir::East);
    cell.Reuse(glm::vec3(5.0f, 0.0f, 500.0f), enCellDir::East, enCellType::Run, &previous);

    EXPECT_GT(cell.id, oldId);
    EXPECT_EQ(cell.CellPosition, glm::vec3(5.0f, 0.0f, 500.0f));
    EXPECT_EQ(cell.CellDirection, enCellDir::East);
    EXPECT_EQ(cell.CellType, enCellType::Run);
    EXPECT_EQ(cell.TileDefinition, nullptr);
    // The neighbour fields are still null here, so this answer can come only from the cell passed
    // to Reuse.
    EXPECT_EQ(cell.Previous(), &previous);
    EXPECT_EQ(cell.NeighbourN, nullptr);
    EXPECT_EQ(cell.NeighbourS, nullptr);
    EXPECT_FALSE(cell.HasInitialized || cell.HasInitializedObstacles || cell.HasInitializedPowerups);
    EXPECT_FALSE(cell.Visited || cell.RezUsedOnCell || cell.CheckedForMission);
    EXPECT_TRUE(cell.m_Coins.empty());
    // The list is emptied without giving up its memory, so a reused cell can take up to 40 coins
    // without allocating.
    EXPECT_GE(cell.m_Coins.capacity(), 40u) << "its lists keep their room";
}

}  // namespace
}  // namespace worldtest
