/*
 * Streams real cells and checks how the track grows ahead of the runner and is released behind it.
 * Segments from the lists become tiles in GameData::TileSpawnList, the queue becomes cells linked
 * to their neighbours, and the first six cells are dressed with models and pickups. The tests
 * steer this through PlayerCurrentCell and PlayerTimer, then call the streaming or rebuilding
 * step. They follow cells by id as well as by address, because a released cell can come back at
 * the same address under a new id.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "world/StreamFixture.h"

namespace worldtest {
namespace {

class csKorrinStreamingTest : public StreamTest {
protected:
    void SetUp() override {
        // The segment goes in after the base set-up but before any Build, since Build already
        // streams the first track from the lists. Each test calls Build itself and can change the
        // lists first.
        StreamTest::SetUp();
        street = Add(M::CitySegments, "Street", 0.0f, 0.0f, 0.0f, 3);
    }
    std::shared_ptr<M::KXSegment> street;
};

TEST_F(csKorrinStreamingTest, TheBackdropIsTheStartCellTheEmptyStraightAndSegmentsAfter) {
    Build();
    // A refill runs until more than six tiles wait, so at least seven tiles plus the start cell
    // give eight cells.
    ASSERT_GE(Cells().size(), 8u);
    EXPECT_EQ(Cell(0)->CellType, enCellType::StartTile);
    EXPECT_EQ(Cell(0)->TileDefinition, nullptr);
    EXPECT_EQ(Cell(1)->TileDefinition, &ZKTile::StraightEmpty());
    EXPECT_EQ(Cell(2)->TileDefinition->Segment, "Street");
    EXPECT_TRUE(GameData::TileSpawnList.empty()) << "the whole queue became cells";
    // Starts at 1 because each cell is compared with the one before it. Both directions of the
    // link are checked, as one side alone could be left stale.
    for (std::size_t i = 1; i < Cells().size(); ++i) {
        stCell* cell = Cell(i);
        // Cells lie 39.99 apart, so cell 3 is expected at 119.97. The tolerance absorbs float
        // rounding.
        EXPECT_NEAR(cell->CellPosition.z, 39.99f * static_cast<float>(i), 1e-3f);
        EXPECT_EQ(cell->CellDirection, enCellDir::North);
        EXPECT_EQ(cell->Previous(), Cell(i - 1));
        EXPECT_EQ(Cell(i - 1)->NeighbourN, cell);
        EXPECT_EQ(cell->NeighbourS, Cell(i - 1));
        EXPECT_EQ(cell->CellType, cell->TileDefinition->Type);
    }
    // The first six get their models and pickups; every cell made by the stream gets its
    // obstacles, the start cell (there before it) none.
    EXPECT_EQ(korrin->dressed, (std::vector<int>{Cell(0)->id, Cell(1)->id, Cell(2)->id, Cell(3)->id, Cell(4)->id, Cell(5)->id}));
    EXPECT_EQ(korrin->powerups, korrin->dressed);
    EXPECT_EQ(korrin->obstacles.size(), Cells().size() - 1);
    EXPECT_EQ(korrin->obstacles.front(), Cell(1)->id);
    // Cell 5 is the sixth and last dressed one; cell 6 is the first left bare.
    EXPECT_TRUE(Cell(5)->HasInitialized);
    EXPECT_FALSE(Cell(6)->HasInitialized);
}

TEST_F(csKorrinStreamingTest, TheTutorialStartsStraightWithItsLesson) {
    Add(M::TutorialSegments, "Lesson", 0.0f, 0.0f, 0.0f, 2);
    Build(false);
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::Tutorial);
    // Index 1 is where the empty straight stands outside the tutorial; here the lesson takes that
    // place directly.
    EXPECT_EQ(Cell(1)->TileDefinition->Segment, "Lesson");
}

TEST_F(csKorrinStreamingTest, CellsBehindGoOnlyOnceTheRunnerIsPastTheMiddleOfItsSecondCell) {
    Build();
    const std::vector<int> before = Ids();
    // Nothing lies behind the first cell, so even a timer well past the middle must release
    // nothing.
    GameData::PlayerCurrentCell = Cell(0);
    GameData::PlayerTimer = 0.9f;
    korrin->CreateNewCellsIfNeeded(false);
    EXPECT_EQ(Ids(), before) << "the current cell is the first";

    GameData::PlayerCurrentCell = Cell(2);
    GameData::PlayerTimer = 0.5f;
    korrin->CreateNewCellsIfNeeded(false);
    EXPECT_EQ(Ids(), before) << "exactly the middle is not past it";

    // Just over the limit: the comparison is strict, so 0.5 keeps the two cells behind and 0.5001
    // lets them go.
    GameData::PlayerTimer = 0.5001f;
    // Counted before the call, because the call turns the queue into cells: the new length is the
    // old one less the two released plus these.
    const std::size_t queued = GameData::TileSpawnList.size();
    korrin->CreateNewCellsIfNeeded(false);
    EXPECT_EQ(Cell(0), GameData::PlayerCurrentCell);
    EXPECT_EQ(Cell(0)->id, before[2]);
    EXPECT_EQ(Cells().size(), before.size() - 2 + queued);
    EXPECT_EQ(Cell(0)->GetNextCell(), Cell(1));

    // Forced streaming never releases what lies behind.
    GameData::PlayerCurrentCell = Cell(3);
    // The timer is still past the middle and three cells lie behind, so only the forced flag keeps
    // the front cell in place.
    korrin->CreateNewCellsIfNeeded(true);
    EXPECT_EQ(Cell(0)->id, before[2]);
}

// A stand-in cell of the tests' own kind, which the track must never hand out as one of its own.
class ForeignCell : public stCell {
public:
    // Derived from stCell, so its real type differs from that of the track's own cells although
    // the track can hold it.
    ForeignCell() : stCell(glm::vec3(0.0f), enCellDir::North, enCellType::Run, nullptr) {}
};

TEST_F(csKorrinStreamingTest, CellsReleasedBehindTheRunnerBecomeTheNextCellsAhead) {
    Build();
    // Put at the front so that it is released in the same call as the plain cells behind the
    // runner, cells 1 and 2.
    korrin->m_cells.insert(korrin->m_cells.begin(), std::make_unique<ForeignCell>());
    const stCell* foreign = Cell(0);
    const stCell* plain = Cell(1);
    int newest = 0;
    // A reused cell keeps its address but gets a higher id, so everything above this mark was made
    // by the call below, whether from old storage or new.
    for (const auto& c : Cells()) newest = std::max(newest, c->id);
    GameData::PlayerCurrentCell = Cell(3);
    GameData::PlayerTimer = 0.6f;
    // Only a short track refills, so nothing is queued yet: the release comes before the queue
    // becomes cells.
    GameData::TileSpawnList.clear();
    GameData::TileSpawnList.push_back(&ZKTile::StraightEmpty());
    GameData::TileSpawnList.push_back(&ZKTile::StraightEmpty());
    GameData::TileSpawnList.push_back(&ZKTile::StraightEmpty());
    korrin->CreateNewCellsIfNeeded(false);

    std::vector<const stCell*> made;
    for (const auto& c : Cells()) {
        if (c->id > newest) made.push_back(c.get());
    }
    ASSERT_FALSE(made.empty());
    EXPECT_NE(std::find(made.begin(), made.end(), plain), made.end()) << "a released cell is made new";
    EXPECT_EQ(std::find(made.begin(), made.end(), foreign), made.end()) << "a stand-in is let go";
    for (const stCell* c : made) {
        // Only the last cell may lack a next one. A reused cell that kept an old link, or was not
        // joined up, would break this.
        EXPECT_EQ(c->GetNextCell() == nullptr, c == Cells().back().get()) << "linked into the new track";
    }
}

TEST_F(csKorrinStreamingTest, TheStreamKeepsTheTrackAheadFilled) {
    Build();
    GameData::PlayerCurrentCell = Cell(0);
    // Each step moves the runner one cell on and past its middle, so one cell is released each
    // time and many refills are crossed.
    for (int step = 0; step < 200; ++step) {
        GameData::PlayerCurrentCell = GameData::PlayerCurrentCell->GetNextCell();
        ASSERT_NE(GameData::PlayerCurrentCell, nullptr) << "the track ran out at step " << step;
        GameData::PlayerTimer = 0.6f;
        korrin->CreateNewCellsIfNeeded(false);
        ASSERT_EQ(Cell(0), GameData::PlayerCurrentCell);
        // Refilled once six or fewer are left; a refill adds segments until more than six tiles wait.
        EXPECT_GE(Cells().size(), 6u);
        // At most six cells are left at a refill, and three-tile segments fill the queue by 3, 6,
        // then 9, the first count above six: 6 + 9 = 15.
        EXPECT_LE(Cells().size(), 15u);
        EXPECT_TRUE(Cell(std::min<std::size_t>(5, Cells().size() - 1))->HasInitialized);
    }
}

TEST_F(csKorrinStreamingTest, AHillDropsTheTrackTenButNotInTheDeathRocket) {
    // Removes the street added in SetUp, so that every city segment drawn is the hill.
    M::ClearLists();
    auto hill = std::make_shared<ZKTile>();
    hill->Type = enCellType::Hill_Down;
    hill->Name = "Hill";
    street = Add(M::CitySegments, "Hill");
    street->Definitions = {hill, hill};
    Build();
    // A hill lowers the cell after it, not itself: the first hill, cell 2, is still at 0, then the
    // heights are -10 and -20.
    EXPECT_FLOAT_EQ(Cell(2)->CellPosition.y, 0.0f);   // after the empty straight
    EXPECT_FLOAT_EQ(Cell(3)->CellPosition.y, -10.0f);  // after one hill
    EXPECT_FLOAT_EQ(Cell(4)->CellPosition.y, -20.0f);
    // Zeroed before the rebuild so that the offset counts only the drops of the new track and can
    // be compared with its last cell.
    GameData::tileOffsetY = 0.0f;
    korrin->RecreateCells();
    EXPECT_FLOAT_EQ(GameData::tileOffsetY, Cells().back()->CellPosition.y) << "every drop is counted";

    // In the death rocket only empty straights are queued, and no hill drops the track.
    player->currentPlayerState = PlayerState::DeathRocket;
    korrin->RecreateCells();
    for (std::size_t i = 1; i < Cells().size(); ++i) EXPECT_EQ(Cell(i)->TileDefinition, &ZKTile::StraightEmpty()) << i;
    // Two hills are needed because a drop would show only on the cell that follows a hill.
    GameData::TileSpawnList.push_back(hill.get());
    GameData::TileSpawnList.push_back(hill.get());
    const float y = Cells().back()->CellPosition.y;
    korrin->CreateNextCell(Cells().back().get(), 0);
    EXPECT_FLOAT_EQ(Cells().back()->CellPosition.y, y);
}

TEST_F(csKorrinStreamingTest, AfterASurvivedCrashOnlyTheCurrentCellStaysAndAnEmptyStraightFollows) {
    Build();
    stCell* current = Cell(3);
    GameData::PlayerCurrentCell = current;
    GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = GameData::SpawnBoostTiles = true;
    // Cells on both sides of the current one go, yet it must remain the same object, still
    // dressed, and be linked to the new straight. The three spawn flags were switched on
    // beforehand so that their clearing can be seen.
    korrin->DestroyAndCreate();
    EXPECT_EQ(Cell(0), current);
    EXPECT_TRUE(current->HasInitialized);
    EXPECT_EQ(Cell(1)->TileDefinition, &ZKTile::StraightEmpty());
    EXPECT_EQ(current->GetNextCell(), Cell(1));
    EXPECT_FALSE(GameData::SpawnFlightTiles || GameData::SpawnFlightTiles2 || GameData::SpawnBoostTiles);
    EXPECT_GE(Cells().size(), 8u);
}

TEST_F(csKorrinStreamingTest, ClearingTheUndressedTrackKeepsWhatIsDressedAndStreamsAgain) {
    Build();
    GameData::PlayerCurrentCell = Cell(1);
    const std::vector<int> before = Ids();
    korrin->ClearUninitilized();
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(Cell(i)->id, before[i]);
    // Ids only rise along the track, so one above the old last id proves the cell was made after
    // the clearing.
    EXPECT_GT(Cell(6)->id, before.back()) << "the undressed cells were made again";
    EXPECT_EQ(Cell(5)->GetNextCell(), Cell(6));
}

TEST_F(csKorrinStreamingTest, ARebuildWhileDressingLetsTheFlightSegmentsFollow) {
    M::ClearLists();
    auto ramp = Add(M::CitySegments, "Ramp", 0.0f, 0.0f, 0.0f, 2);
    ramp->Definitions[1]->Type = enCellType::Mega_Ramp;
    Add(M::GliderSegments, "Glide");
    korrin = nullptr;
    Build();
    // Placing a mega ramp's model turns on the flight tiles and drops the track ahead.
    korrin->onModel = [](csKorrin& k, stCell* cell) {
        if (cell->CellType != enCellType::Mega_Ramp || GameData::SpawnFlightTiles) return;
        GameData::SpawnFlightTiles = true;
        k.ClearUninitilized();
    };
    // Build streamed its track before the hook was set, so a second track is made to meet it.
    korrin->RecreateCells();
    std::size_t rampAt = 0;
    while (Cell(rampAt)->CellType != enCellType::Mega_Ramp) ++rampAt;
    // Dressing covers six cells, so a ramp further on would never have triggered the hook.
    ASSERT_LT(rampAt, 6u);
    // City cells already made beyond the ramp were not dressed yet, so they must have been dropped
    // and replaced by glider ones.
    for (std::size_t i = rampAt + 1; i < Cells().size(); ++i) {
        EXPECT_EQ(Cell(i)->TileDefinition->Segment, "Glide") << i;
    }
}

TEST_F(csKorrinStreamingTest, ARevivalStartsANewTrackAtTheOrigin) {
    Build();
    GameData::PlayerCurrentCell = Cell(4);
    korrin->CreateResurrectionCells();
    // A revival begins on a plain Run cell and not a StartTile, which sets it apart from the track
    // built for a new run.
    EXPECT_EQ(Cell(0)->CellType, enCellType::Run);
    EXPECT_EQ(Cell(0)->TileDefinition, nullptr);
    EXPECT_EQ(Cell(0)->CellPosition, glm::vec3(0.0f));
    EXPECT_EQ(GameData::PlayerCurrentCell, Cell(0));
    EXPECT_EQ(Cell(1)->TileDefinition, &ZKTile::StraightEmpty());
    EXPECT_GE(Cells().size(), 8u);

    korrin->DestroyAllCells();
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(GameData::TileSpawnList.empty());
    EXPECT_EQ(GameData::PlayerCurrentCell, nullptr);
}

}  // namespace
}  // namespace worldtest
