/*
 * Exercises the workspace as a whole: where segments and tiles stand, which model each tile shows,
 * what a click selects, and how shared records keep their editor objects up to date. Several tests
 * give one record two editor objects, or hold a shared pointer to an object that is being removed,
 * to see both sides of a change. Removals, reorderings and layout updates are checked after at
 * least one further frame, because they do not take effect inside the call that asks for them.
 * Adding to the workspace also changes the selection, so the picking tests set the selection they
 * need first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/REChildInstances.h"
#include "editor/REPowerupInstance.h"
#include "editor/RECoinInstance.h"
#include "editor/RECoinSetInstance.h"
#include "editor/REObstacleInstance.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace editortest {
namespace {

using T = enCellType;

glm::vec3 WorldOf(REBaseInstance& obj) { return obj._GetWorldPosition(); }

// The tolerance absorbs the rounding of summed tile lengths such as 119.97.
void ExpectNear(const glm::vec3& got, const glm::vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

using REWorkspaceTest = EditorTest;

TEST_F(REWorkspaceTest, SegmentsThenLoneTilesStandTwoTileLengthsApartAndCloseUpWhenOneLeaves) {
    StartEditor();
    auto first = SegmentOf({T::Run}, "First");
    auto second = SegmentOf({T::Run, T::Run}, "Second");
    auto lone = TileOf(T::Run, "Lone");
    editor->AddToWorkspace(first);
    editor->AddToWorkspace(second);
    editor->AddToWorkspace(lone);
    Frames(1);
    // A tile is 39.99 long, so neighbours stand 79.98 apart along x. The second segment has two
    // tiles and still takes one step, because its tiles run along z: the lone tile lands at 159.96
    // and the segment's second tile at z 39.99.
    ExpectNear(WorldOf(*first), {0, 0, 0});
    ExpectNear(WorldOf(*second), {79.98f, 0, 0});
    ExpectNear(WorldOf(*lone), {159.96f, 0, 0});
    ExpectNear(WorldOf(*second->Tiles()[1]), {79.98f, 0, 39.99f});
    EXPECT_EQ(editor->SelectedObjects().back(), lone) << "what joins the workspace is selected";

    editor->AddToWorkspace(first);
    EXPECT_EQ(editor->WorkspaceSegments().size(), 2u) << "a segment is in the workspace once";

    // The local pointer keeps the segment alive after it leaves, so its cleared models can still
    // be inspected. The others each move one step down: 79.98 becomes 0 and 159.96 becomes 79.98.
    editor->RemoveFromWorkspace(first.get());
    Frames(2);
    EXPECT_EQ(first->RenderParent(), nullptr) << "its models go";
    EXPECT_EQ(first->Tiles()[0]->TileMesh(), nullptr);
    ExpectNear(WorldOf(*second), {0, 0, 0});
    ExpectNear(WorldOf(*lone), {79.98f, 0, 0});
}

TEST_F(REWorkspaceTest, EveryHillLowersTheTilesBehindIt) {
    struct Case {
        std::vector<T> types;
        std::vector<glm::vec3> positions;
    };
    // A hill keeps its own height and lowers by 10 everything after it, and the drops add up. In
    // the second case the first hill is at 0, the second at -10 and the road behind them at -20.
    // These segments never join the workspace, so positions must be right without any models.
    const Case cases[] = {
        {{T::Run, T::Hill_Down, T::Run, T::Run}, {{0, 0, 0}, {0, 0, 39.99f}, {0, -10, 79.98f}, {0, -10, 119.97f}}},
        {{T::Hill_Down, T::Hill_Down, T::Run}, {{0, 0, 0}, {0, -10, 39.99f}, {0, -20, 79.98f}}},
        {{T::Run}, {{0, 0, 0}}},
    };
    StartEditor();
    for (const Case& c : cases) {
        auto segment = std::make_shared<RESegmentInstance>();
        for (T type : c.types) segment->AddTileToSegment(TileOf(type), false);
        for (std::size_t i = 0; i < c.types.size(); ++i) ExpectNear(segment->Tiles()[i]->Position(), c.positions[i]);
    }
}

TEST_F(REWorkspaceTest, ATypeChangedToAHillLowersTheRestOfItsBuiltSegmentAndBackAgain) {
    StartEditor();
    auto segment = SegmentOf({T::Run, T::Run, T::Run});
    editor->AddToWorkspace(segment);
    // The segment owns this tile, so the reference is good only while the tile stays in it. Only
    // the tile behind it is measured, since the changed tile itself does not move.
    RETileInstance& middle = *segment->Tiles()[1];
    middle.Data()->SetType(T::Hill_Down);
    Frames(1);
    ExpectNear(WorldOf(*segment->Tiles()[2]), {0, -10, 79.98f});
    EXPECT_NE(middle.TileMesh()->Name().find("ZIZ_Tile_Hill"), std::string::npos) << middle.TileMesh()->Name();
    middle.Data()->SetType(T::Run);
    Frames(1);
    ExpectNear(WorldOf(*segment->Tiles()[2]), {0, 0, 79.98f});
}

TEST_F(REWorkspaceTest, ATypeChangeRebuildsTheBuiltObjectsOfTheRecordAndLeavesTheOthersOutOfTheScene) {
    StartEditor();
    auto built = TileOf(T::Run, "Shared");
    // Two editor objects share one record, but only the first is added to the workspace. The type
    // change reaches the record once, and the second object must not gain a model from it.
    auto unbuilt = std::make_shared<RETileInstance>(built->Data());
    editor->AddToWorkspace(built);
    Frames(1);
    built->Data()->SetType(T::Tunnel);
    Frames(1);
    ASSERT_NE(built->TileMesh(), nullptr);
    EXPECT_NE(built->TileMesh()->Name().find("Tunnel_1"), std::string::npos) << built->TileMesh()->Name();
    EXPECT_EQ(unbuilt->TileMesh(), nullptr) << "a tile outside the workspace does not appear at the origin";
    EXPECT_EQ(unbuilt->PolyCounts().size(), 0u);
}

TEST_F(REWorkspaceTest, EachCellTypeShowsItsModelAndRunTilesFollowTheSegmentsLocation) {
    // The path depends on the type alone here, as the tile belongs to no segment. The last row
    // casts 99, which is no listed type, to pin the fallback: it gets the same underpass end as
    // StartTile and AreaTransition. Each path is also loaded, so a misspelt one fails even if the
    // table and the code agree.
    const std::pair<T, const char*> table[] = {
        {T::Run, "Env/NewYork/ZIZ_Tile_Straight"},
        {T::TutorialEnd, "Env/NewYork/ZIZ_Tile_Straight"},
        {T::Hill_Down, "Env/NewYork/ZIZ_Tile_Hill"},
        {T::Mega_Ramp, "Env/NewYork/ZIZ_Tile_Ramp"},
        {T::Mega_Ramp_Start, "Env/NewYork/ZIZ_Tile_Ramp_Start"},
        {T::Half_Pipe, "Env/NewYork/ZIZ_Tile_Halfpipe"},
        {T::Half_Pipe_End, "Env/NewYork/ZIZ_Tile_HalfpipeEnd"},
        {T::Small_Bridge, "Env/Park/Park_Grass_Bridge"},
        {T::Tunnel_Start, "Env/NewYork/Tunnel/ZIZ_Tile_Tunnel_Start_1"},
        {T::Tunnel, "Env/NewYork/Tunnel/ZIZ_Tile_Tunnel_1"},
        {T::Bridge, "Env/NewYork/Bridges/ZIZ_Tile_Bridge"},
        {T::Bridge_Left_Lane, "Env/NewYork/Bridges/ZIZ_Tile_Bridge_1_Lane_Left"},
        {T::Bridge_Right_Lane, "Env/NewYork/Bridges/ZIZ_Tile_Bridge_1_Lane_Right"},
        {T::Bridge_Middle_Lane, "Env/NewYork/Bridges/ZIZ_Tile_Bridge_1_Lane_Middle"},
        {T::Bridge_Two_Lane, "Env/NewYork/Bridges/ZIZ_Tile_Bridge_2_Lanes"},
        {T::Broken_Bridge, "Env/NewYork/Bridges/ZIZ_Tile_Broke_Bridge"},
        {T::Broken_Bridge_Center, "Env/NewYork/Bridges/ZIZ_Tile_Broke_Bridge_Center"},
        {T::Broken_Bridge_Left, "Env/NewYork/Bridges/ZIZ_Tile_Broke_Bridge_Left"},
        {T::Broken_Bridge_Right, "Env/NewYork/Bridges/ZIZ_Tile_Broke_Bridge_Right"},
        {T::RoadBridge, "Env/NewYork/Bridges/ZIZ_Tile_Roadbridge"},
        {T::Park_Gate, "Env/NewYork/ZIZ_Tile_City2Park"},
        {T::Park_Underpass_End, "Env/NewYork/Underpass/ZIZ_Tile_Underpass_City_End"},
        {T::City_Underpass_End, "Env/NewYork/Underpass/ZIZ_Tile_Underpass_City_End"},
        {T::Underpass_Start, "Env/NewYork/Underpass/ZIZ_Tile_Underpass_City_Start"},
        {T::Underpass_Tile, "Env/NewYork/Underpass/ZIZ_Tile_Underpass"},
        {T::City_Bridge_Start, "Env/NewYork/Bridges/ZIZ_Tile_Roadbridge_City2Bridge"},
        {T::City_Bridge_End, "Env/NewYork/Bridges/ZIZ_Tile_Roadbridge_Bridge2City"},
        {T::StartTile, "Env/Park/Underpass/ZIZ_Tile_Underpass_Park_End"},
        {T::AreaTransition, "Env/Park/Underpass/ZIZ_Tile_Underpass_Park_End"},
        {static_cast<T>(99), "Env/Park/Underpass/ZIZ_Tile_Underpass_Park_End"},
    };
    auto tile = TileOf(T::Run);
    for (const auto& [type, path] : table) {
        EXPECT_EQ(tile->GetResourcePathFromType(type), path) << static_cast<int>(type);
        EXPECT_NE(engine::Resources::LoadTemplate(path), nullptr) << path << " is not a model we ship";
    }

    StartEditor();
    auto segment = SegmentOf({T::Run, T::Hill_Down, T::Run});
    editor->AddToWorkspace(segment);
    // Cleared first so that the later check proves the location change itself marked the segment.
    // Only the two Run tiles switch to the park model; the hill between them keeps its own.
    segment->SetIsDirty(false);
    segment->SetSegmentLocation(SegmentSpawnLoc::Park);
    Frames(1);
    EXPECT_TRUE(segment->IsDirty());
    EXPECT_NE(segment->Tiles()[0]->TileMesh()->Name().find("Park_Pavement"), std::string::npos)
        << segment->Tiles()[0]->TileMesh()->Name();
    EXPECT_NE(segment->Tiles()[2]->TileMesh()->Name().find("Park_Pavement"), std::string::npos);
    EXPECT_NE(segment->Tiles()[1]->TileMesh()->Name().find("ZIZ_Tile_Hill"), std::string::npos);
}

TEST_F(REWorkspaceTest, APickOnATilesModelSelectsItAndAPressOnThePanelsNeverDoes) {
    StartEditor();
    auto lone = TileOf(T::Run, "Lone");
    editor->AddToWorkspace(lone);
    // The tile was selected when it was added; without this the checks for an empty selection
    // below would fail at once.
    editor->UnselectAllObjects();
    // So close that the tile's road, walls and roofs fill the whole view, behind every panel too.
    Hold("UpArrow", 5.0);
    Frames(60);
    const engine::GuiRect hierarchy = RESettings::HierarchyRect();
    const engine::GuiRect toolbox = RESettings::ToolboxRect();
    // Both points lie 20 pixels inside a panel's far edge, with the tile's model behind them, so a
    // tap that leaked through the panel would select the tile.
    for (const glm::vec2 onPanel : {glm::vec2(hierarchy.x + hierarchy.width / 2.0f, hierarchy.y + hierarchy.height - 20.0f),
                                    glm::vec2(toolbox.width / 2.0f, toolbox.height - 20.0f)}) {
        Tap(onPanel);
        EXPECT_TRUE(editor->SelectedObjects().empty()) << onPanel.x << ", " << onPanel.y;
    }
    // This point is clear of both panels, and the hit shows that the empty results above were not
    // simply misses.
    Tap({190, 480});
    ASSERT_EQ(editor->SelectedObjects().size(), 1u);
    EXPECT_EQ(editor->SelectedObjects().front(), lone);
}

// On the narrow screen the inspector stands under the hierarchy, whose later rows run on behind it,
// out of the list's view: a press on the inspector is the inspector's.
TEST_F(REWorkspaceTest, AHierarchyRowScrolledOutOfViewCannotBePicked) {
    StartEditor();
    ASSERT_TRUE(RESettings::NarrowLayout());
    // Sixteen rows are enough to run on behind the inspector. The first segment is then selected,
    // so a wrongly picked hidden row would show up as a changed selection.
    for (int i = 0; i < 16; ++i) editor->CreateNewSegmentInWorkspace("Segment " + std::to_string(i));
    const auto first = editor->WorkspaceSegments().front();
    editor->SetSelectedHeirarchyObject(first);
    Frames(2);
    const engine::GuiRect inspector = RESettings::InspectorBodyRect();
    const engine::GuiRect hierarchy = RESettings::HierarchyRect();
    ASSERT_GT(inspector.y, hierarchy.y);
    // Rows are 28 pixels apart from y 51: the thirteenth, hidden, lies under this point.
    const float hiddenRow = 51.0f + 28.0f * 12.0f;
    // The hidden row is at 51 + 28 * 12 = 387. This guards the layout the test relies on: if the
    // inspector moved below that point, the tap would no longer land on it and the test would
    // prove nothing.
    ASSERT_GT(hiddenRow, inspector.y + 20.0f);
    Tap({hierarchy.x + 60.0f, hiddenRow});
    ASSERT_EQ(editor->SelectedObjects().size(), 1u);
    EXPECT_EQ(editor->SelectedObjects().front(), first);
    // A row in view is still picked.
    Tap({hierarchy.x + 60.0f, 79.0f});
    // 79 is 51 + 28, one row below the first, hence the segment at index 1.
    ASSERT_EQ(editor->SelectedObjects().size(), 1u);
    EXPECT_EQ(editor->SelectedObjects().front(), editor->WorkspaceSegments()[1]);
}

TEST_F(REWorkspaceTest, TriangleCountsArePeaksOfSixTilesAndTheInspectorsGroups) {
    StartEditor();
    // Builds a segment with chosen triangle counts by writing each count right after its tile is
    // added, while that tile is still the last one. The lambda captures nothing, so TileOf has to
    // be callable without the fixture object.
    const auto counted = [](std::initializer_list<int> counts) {
        auto segment = std::make_shared<RESegmentInstance>();
        for (int count : counts) {
            segment->AddTileToSegment(TileOf(T::Run), false);
            segment->Tiles().back()->_PolyCount = count;
        }
        return segment;
    };
    // Fewer tiles than six simply add up, 100 + 200 + 300 = 600, while eight tiles of 1000 stop at
    // six of them, 6000 and not 8000. An empty segment gives 0, and so does index 2 of a two-tile
    // segment, one past its last tile.
    EXPECT_EQ(counted({100, 200, 300})->GetMaxPolys(6), 600);
    EXPECT_EQ(counted({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000})->GetMaxPolys(6), 6000);
    EXPECT_EQ(counted({})->GetMaxPolys(6), 0);
    EXPECT_EQ(counted({5, 7})->GetPolysAtTileIndex(2), 0);

    auto tile = TileOf(T::Run);
    tile->Data()->CreateNewObstacle();
    tile->Data()->CreateNewPowerup();
    tile->Data()->CreateNewCoin();
    editor->AddToWorkspace(tile);
    // Stops the test before the indexing below could run past the end. The order of the groups is
    // fixed: scenery first, then the obstacle's kind, then powerups.
    ASSERT_GE(tile->PolyCounts().size(), 3u);
    EXPECT_EQ(tile->PolyCounts()[0].first, "Scenery");
    EXPECT_GT(tile->PolyCounts()[0].second, 0);
    EXPECT_EQ(tile->PolyCounts()[1].first, "BUS");
    EXPECT_EQ(tile->PolyCounts()[2].first, "Powerups");
    for (const auto& [group, count] : tile->PolyCounts()) EXPECT_NE(group, "Coins") << "no coin sets, no coin entry";
    EXPECT_EQ(tile->EditorCoins().size(), 1u) << "single coins count only in the tile's total";
}

TEST_F(REWorkspaceTest, ChildrenFollowTheirRecordAndRemovingOneWaitsForTheNextFrame) {
    StartEditor();
    auto shared = TileOf(T::Run, "Shared");
    auto other = std::make_shared<RETileInstance>(shared->Data());
    editor->AddToWorkspace(shared);
    // No frame runs between creating the obstacle and counting it: children appear at once in both
    // objects of the record, and only removal is delayed.
    shared->Data()->SetIsDirty(false);
    shared->Data()->CreateNewObstacle();
    EXPECT_EQ(shared->EditorObstacles().size(), 1u);
    EXPECT_EQ(other->EditorObstacles().size(), 1u) << "both objects of the record get the child";
    shared->Data()->SetIsDirty(false);
    shared->Data()->Obstacles[0]->SetSpeed(2.0f);
    EXPECT_TRUE(shared->Data()->IsDirty()) << "a child's change marks its tile unsaved";

    // Holding the child keeps its raw pointer valid until the removal runs. Removing it through
    // one object must empty the record and, through that, the other object's list too.
    const std::shared_ptr<REObstacleInstance> child = shared->EditorObstacles()[0];
    editor->SetSelectedHeirarchyObject(child);
    shared->RemoveChild(child.get());
    EXPECT_EQ(shared->EditorObstacles().size(), 1u);
    Frames(1);
    EXPECT_TRUE(shared->Data()->Obstacles.empty());
    EXPECT_TRUE(shared->EditorObstacles().empty());
    EXPECT_TRUE(other->EditorObstacles().empty());
    EXPECT_TRUE(editor->SelectedObjects().empty());
}

TEST_F(REWorkspaceTest, TilesMoveAlongTheirSegmentAndLeaveItOnTheNextFrame) {
    StartEditor();
    auto segment = SegmentOf({T::Run, T::Hill_Down, T::Run});
    editor->AddToWorkspace(segment);
    // These are copies of the pointers, so they go on naming the same tiles after the list is
    // reordered.
    const auto first = segment->Tiles()[0];
    const auto hill = segment->Tiles()[1];
    first->MoveUpParentSegmentList(segment.get());
    Frames(1);
    EXPECT_EQ(segment->Tiles()[0], first) << "the first tile stays first";
    // The order becomes hill, first, run. The former first tile now stands one length along and
    // behind the hill, hence 39.99 and -10.
    hill->MoveUpParentSegmentList(segment.get());
    Frames(1);
    EXPECT_EQ(segment->Tiles()[0], hill);
    ExpectNear(first->Position(), {0, -10, 39.99f});

    segment->SetIsDirty(false);
    editor->SetSelectedHeirarchyObject(first);
    // With the first tile gone the last one closes up into its place at 39.99, still lowered by
    // the hill. The tile must also end its subscription to its record, or later record changes
    // would go on reaching a tile that has left.
    first->RemoveFromParentSegment(segment.get());
    Frames(1);
    ASSERT_EQ(segment->Tiles().size(), 2u);
    EXPECT_TRUE(segment->IsDirty());
    EXPECT_EQ(first->TileMesh(), nullptr);
    EXPECT_TRUE(editor->SelectedObjects().empty());
    EXPECT_FALSE(first->Data()->SubscribedTiles.Contains(first.get()));
    ExpectNear(segment->Tiles()[1]->Position(), {0, -10, 39.99f});
}

TEST_F(REWorkspaceTest, ADeletedSegmentLeavesTheSelectionAndTakesItsModelsAlong) {
    // The level has to be in place before the editor starts, since the workspace is filled from it
    // at that point. The segment refers to its tile by name, so "Road" must match in both texts.
    PutLevel(R"({"Version":1,"Tiles":[{"Name":"Road","Type":"Run","Powerups":[],"Obstacles":[],"CoinLocations":[],"CoinSetData":[],"CoinCurveData":[],"CameraEffect":""}]})",
             R"({"Version":1,"Level":"default","Segments":[{"Name":"Only","ShouldTest":"False","EditorDev":"False","MaxPolyCount":0,"location":"City","Tiles":["Road"],"MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"}]})");
    StartEditor();
    ASSERT_EQ(editor->WorkspaceSegments().size(), 1u) << "the workspace opens with the level's segments";
    // Held here so the segment and its tile can still be examined once the workspace has let go of
    // them.
    const std::shared_ptr<RESegmentInstance> only = editor->WorkspaceSegments()[0];
    ASSERT_NE(only->Tiles()[0]->TileMesh(), nullptr);
    editor->SetSelectedHeirarchyObject(only);
    editor->OnDeleteResponse("Only", false);
    Frames(1);
    EXPECT_TRUE(editor->SelectedObjects().empty());
    EXPECT_TRUE(editor->WorkspaceSegments().empty());
    EXPECT_EQ(only->RenderParent(), nullptr);
    EXPECT_EQ(only->Tiles()[0]->TileMesh(), nullptr);
}

}  // namespace
}  // namespace editortest
