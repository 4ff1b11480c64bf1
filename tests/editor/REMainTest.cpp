#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "editor/RETileInstance.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/util/ZKFile.h"
#include "leveldata/RETileData.h"
#include "support/EngineFixture.h"

namespace {

// A tiles file as the editor writes it, with children of every kind.
const char* kTiles =
    R"({"Version":1,"Tiles":[)"
    R"({"Name":"Street \"A\"\\1","Type":"Run","Powerups":[{"type":"Magnet","chance":"50","location":"0.00,1.00,4.50","UseGlobalChance":"True"}],)"
    R"("Obstacles":[{"type":"BUS","locationNodes":["0.00,0.00,0.00","0.00,0.00,9.00"],"rotationNodes":["0.00,0.00,0.00","0.00,0.00,0.00"],"CoinLocations":[],"CoinSetData":[],"scale":"1","activationDistance":"0","rotationActivationDistance":"0","wrapMode":"","speed":"1","rotationSpeed":"1","animation":"HIT_LARGE","hitSound":"DEFAULT","idleSound":"DEFAULT"}],)"
    R"("CoinLocations":["0.00,0.50,0.00"],"CoinSetData":[{"Position":"0.00,0.50,0.00","Curved":"False","XOffset":"0.00","YOffset":"0.00","ZOffset":"0.00","CoinNumOffset":"0"}],)"
    R"("CoinCurveData":[],"CameraEffect":"shake"},)"
    R"({"Name":"Hill","Type":"Hill_Down","Powerups":[],"Obstacles":[],"CoinLocations":[],"CoinSetData":[],"CoinCurveData":[],"CameraEffect":""}]})";

const char* kSegments =
    R"({"Version":1,"Level":"default","Segments":[)"
    R"({"Name":"Intro","ShouldTest":"True","EditorDev":"False","MaxPolyCount":1200,"location":"Park","Tiles":["Street \"A\"\\1","Missing","Hill"],"MinSpawnDistance":"0.375","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"}]})";

class REMainTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ZKFile::ClearForTests();
        REDataStore::ResetForTests();
        editor_ = engine::GameObject::Create("Editor")->AddComponent<REMain>();
    }
    void TearDown() override {
        REMain::IsInTestingMode = false;
        ZKFile::ClearForTests();
        REDataStore::ResetForTests();
        EngineTest::TearDown();
    }
    void Put(const std::string& base, const std::string& tiles, const std::string& segments) {
        ZKFile::WriteAllText(base + "_tiles.json", tiles);
        ZKFile::WriteAllText(base + "_segments.json", segments);
    }
    REMain* editor_ = nullptr;
};

TEST_F(REMainTest, SavingNothingWritesEmptyLists) {
    editor_->Save("level", false);
    EXPECT_EQ(ZKFile::ReadAllText("level_segments.json"), R"({"Version":1,"Level":"default","Segments":[]})");
    EXPECT_EQ(ZKFile::ReadAllText("level_tiles.json"), R"({"Version":1,"Tiles":[]})");
    EXPECT_TRUE(engine::Log::Contains("Save"));
}

TEST_F(REMainTest, LoadReadsTilesThenSegments) {
    Put("in", kTiles, kSegments);
    editor_->Load("in");
    auto& tiles = editor_->GetMasterTileList();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->Name, "Street \"A\"\\1");
    EXPECT_EQ(tiles[0]->Type(), enCellType::Run);
    EXPECT_EQ(tiles[0]->CameraEffect, "shake");
    EXPECT_FALSE(tiles[0]->IsDirty());
    EXPECT_EQ(tiles[1]->Type(), enCellType::Hill_Down);

    auto& segments = editor_->GetMasterSegmentList();
    ASSERT_EQ(segments.size(), 1u);
    const RESegmentInstance& intro = *segments[0];
    EXPECT_EQ(intro.Name(), "Intro");
    EXPECT_TRUE(intro.ShouldTest());
    EXPECT_EQ(intro.MaxPolyCount(), 1200);
    EXPECT_EQ(intro.SegmentLocation(), SegmentSpawnLoc::Park);
    EXPECT_FLOAT_EQ(intro.MinSpawn(), 0.375f);
    EXPECT_FALSE(intro.IsDirty());
    ASSERT_EQ(intro.Tiles().size(), 2u);  // "Missing" has no record and is dropped
    EXPECT_EQ(intro.Tiles()[1]->Data(), tiles[1]);
    EXPECT_TRUE(engine::Log::Contains("Should test: Intro"));
}

TEST_F(REMainTest, ASaveOfALoadKeepsEveryField) {
    Put("in", kTiles, kSegments);
    editor_->Load("in");
    editor_->Save("out", false);
    const std::string tiles = ZKFile::ReadAllText("out_tiles.json");
    const std::string segments = ZKFile::ReadAllText("out_segments.json");
    EXPECT_EQ(tiles, kTiles);
    // Only the unknown tile name is gone from the segment.
    std::string expected = kSegments;
    expected.erase(expected.find(R"("Missing",)"), 10);
    EXPECT_EQ(segments, expected);

    REMain* other = engine::GameObject::Create("Other")->AddComponent<REMain>();
    other->Load("out");
    other->Save("again", false);
    EXPECT_EQ(ZKFile::ReadAllText("again_tiles.json"), tiles);
    EXPECT_EQ(ZKFile::ReadAllText("again_segments.json"), segments);
}

TEST_F(REMainTest, LoadingThePairTwiceDoublesSegmentsButNotTiles) {
    Put("in", kTiles, kSegments);
    editor_->Load("in");
    editor_->Load("in");
    EXPECT_EQ(editor_->GetMasterTileList().size(), 2u);
    EXPECT_EQ(editor_->GetMasterSegmentList().size(), 2u);
}

TEST_F(REMainTest, AMissingOrBrokenPairLoadsNothing) {
    ZKFile::WriteAllText("half_tiles.json", kTiles);
    editor_->Load("half");
    EXPECT_TRUE(engine::Log::Contains("Tile/Segment file doesn't exist"));

    Put("bad", kTiles, R"({"Segments":[{"Name":)");
    editor_->Load("bad");
    EXPECT_TRUE(engine::Log::Contains("Error Loading [bad]: "));
    EXPECT_TRUE(editor_->GetMasterTileList().empty());
    EXPECT_TRUE(editor_->GetMasterSegmentList().empty());
}

TEST_F(REMainTest, ABadLocationKeepsTheRestOfTheSegment) {
    Put("in", kTiles,
        R"({"Segments":[{"Name":"S","EditorDev":"True","location":"Nowhere","Tiles":["Hill"],)"
        R"("MinSpawnDistance":"0.4","MaxSpawnDistance":"0.5"}]})");
    editor_->Load("in");
    ASSERT_EQ(editor_->GetMasterSegmentList().size(), 1u);
    const RESegmentInstance& s = *editor_->GetMasterSegmentList()[0];
    EXPECT_EQ(s.SegmentLocation(), SegmentSpawnLoc::Anywhere);
    EXPECT_FALSE(s.IsEditorDevVersion());
    EXPECT_FLOAT_EQ(s.MinSpawn(), 0.4f);
    EXPECT_FLOAT_EQ(s.MaxSpawn(), 0.5f);
    EXPECT_EQ(s.Tiles().size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("Exception on le parsing: "));
}

TEST_F(REMainTest, TheStoreNameWinsOverTheObjectName) {
    editor_->ParseSegment("B", JSONNode::Parse(R"({"Name":"A","location":"City"})"));
    editor_->ParseSegment(JSONNode::Parse(R"({"Name":"A","location":"City"})"));
    EXPECT_EQ(editor_->GetMasterSegmentList()[0]->Name(), "B");
    EXPECT_EQ(editor_->GetMasterSegmentList()[1]->Name(), "A");
}

TEST_F(REMainTest, SavingOnlineUploadsOnlyUnsavedRecordsSegmentsFirst) {
    Put("in", kTiles, kSegments);
    editor_->Load("in");
    editor_->GetMasterTileList()[1]->SetType(enCellType::Tunnel);
    auto fresh = std::make_shared<RESegmentInstance>();
    fresh->SetName("New Segment 1");
    editor_->GetMasterSegmentList().push_back(fresh);

    editor_->Save(REMain::TempFileName, true);
    const auto& uploads = REDataStore::Instance().PendingUploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].name, "New Segment 1");
    EXPECT_FALSE(uploads[0].isTile);
    EXPECT_EQ(uploads[0].data, fresh->ConstructJSONString());
    EXPECT_EQ(uploads[1].name, "Hill");
    EXPECT_TRUE(uploads[1].isTile);
    EXPECT_NE(uploads[1].data.find(R"("Type":"Tunnel")"), std::string::npos);
    EXPECT_TRUE(engine::Log::Contains("SAVE ONLINE "));

    editor_->Save(REMain::TempFileName, true);
    EXPECT_EQ(REDataStore::Instance().PendingUploads().size(), 2u);  // nothing left unsaved
}

TEST_F(REMainTest, ANewSegmentIsWrittenInTheFileLayout) {
    RESegmentInstance segment;
    EXPECT_TRUE(segment.IsDirty());
    EXPECT_EQ(segment.ConstructJSONString(),
              R"({"Name":"","ShouldTest":"False","EditorDev":"False","MaxPolyCount":0,"location":"Anywhere",)"
              R"("Tiles":[],"MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"})");
}

TEST_F(REMainTest, TheTestStartHandsTheLevelToTheGameScene) {
    Put("in", kTiles, kSegments);
    editor_->Load("in");
    editor_->StartTest();
    EXPECT_TRUE(REMain::IsInTestingMode);
    EXPECT_EQ(REMain::Instance(), nullptr);
    EXPECT_EQ(ZKFile::ReadAllText("tempeditorfile_tiles.json"), kTiles);
    EXPECT_TRUE(ZKFile::Exists("tempeditorfile_segments.json"));
}

TEST(RETileDataTest, ReadingATypeThatIsNoCellTypeIsNoError) {
    const auto tile = RETileData::CreateFromJSONNode(JSONNode::Parse(R"({"Name":"T","Type":"run"})"));
    EXPECT_EQ(tile->Type(), enCellType::StartTile);
    EXPECT_FALSE(tile->IsDirty());
    EXPECT_EQ(RETileData::CreateFromJSONNode(JSONNode::Parse(R"({"Type":" 2 "})"))->Type(), enCellType::Hill_Down);
    tile->SetType(enCellType::StartTile);
    EXPECT_FALSE(tile->IsDirty());  // the same type changes nothing
    tile->SetType(enCellType::Run);
    EXPECT_TRUE(tile->IsDirty());
    RETileData fresh;
    EXPECT_TRUE(fresh.IsDirty());
    EXPECT_EQ(fresh.ConstructJSONString(),
              R"({"Name":"","Type":"StartTile","Powerups":[],"Obstacles":[],"CoinLocations":[],"CoinSetData":[],)"
              R"("CoinCurveData":[],"CameraEffect":""})");
}

TEST(RETileDataTest, SubscribersComeAndGoWithTheirTileObjects) {
    auto record = std::make_shared<RETileData>();
    {
        RETileInstance a(record);
        RETileInstance b(record);
        EXPECT_EQ(record->SubscribedTiles.size(), 2u);
    }
    EXPECT_TRUE(record->SubscribedTiles.empty());
    record->SetType(enCellType::Tunnel);  // nobody left to tell, nothing to call into
}

}  // namespace
