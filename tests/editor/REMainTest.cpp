/*
 * Checks the editor's level files and its bookkeeping of unsaved records, mostly without running a
 * frame. Records are made or loaded into the master lists, written as a pair of tiles and segments
 * texts through `ZKFile`, and compared character by character. Uploads stay in the store's pending
 * list while no frame runs, so a test can read what a save handed over and then play the server by
 * invoking the store's events itself. File table, data store and coin settings are shared by the
 * whole process and are reset around the tests.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/LevelStoreAccess.h"
#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "editor/RETileInstance.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/util/AtomicTextFile.h"
#include "foundation/util/CommaLocale.h"
#include "foundation/util/ZKFile.h"
#include "leveldata/JSONNode.h"
#include "leveldata/RECoinSettings.h"
#include "leveldata/RETileData.h"
#include "services/ServiceServer.h"
#include "support/EngineFixture.h"

namespace {

// A tiles file as the editor writes it, with children of every kind.
const char* kTiles =
    R"({"Version":1,"Tiles":[)"
    R"({"Name":"Road","Type":"Run","Powerups":[{"type":"Magnet","chance":"50","location":"0.00,1.00,4.50","UseGlobalChance":"True"}],)"
    R"("Obstacles":[{"type":"BUS","locationNodes":["0.00,0.00,0.00","0.00,0.00,9.00"],"rotationNodes":["0.00,0.00,0.00","0.00,0.00,0.00"],)"
    R"("CoinLocations":["0.00,0.50,0.00","0.00,0.50,2.67","0.00,0.50,5.33","0.00,0.50,8.00"],)"
    R"("CoinSetData":[{"Position":"0.00,0.50,0.00","Curved":"False","XOffset":"0.00","YOffset":"0.00","ZOffset":"0.00","CoinNumOffset":"0"}],)"
    R"("scale":2.5,"activationDistance":0,"rotationActivationDistance":0,"wrapMode":"","speed":0.375,"rotationSpeed":1,)"
    R"("animation":"HIT_LARGE","hitSound":"DEFAULT","idleSound":"DEFAULT"}],)"
    R"("CoinLocations":["-1.50,0.50,2.00","-1.50,0.50,4.67","-1.50,0.50,7.33","-1.50,0.50,10.00"],)"
    R"("CoinSetData":[{"Position":"-1.50,0.50,2.00","Curved":"False","XOffset":"0.00","YOffset":"0.00","ZOffset":"0.00","CoinNumOffset":"0"}],)"
    R"("CoinCurveData":[{"Position":"0.00,0.50,0.00","CurrentSpeed":"0.375","MinCoins":"6","MaxCoins":"12","JumpType":"RAMP","FromCenter":"True"}],)"
    R"("CameraEffect":""},)"
    R"({"Name":"Hill","Type":"Hill_Down","Powerups":[],"Obstacles":[],"CoinLocations":[],"CoinSetData":[],"CoinCurveData":[],"CameraEffect":""}]})";

// Road stands in the list twice, so loading this segment gives that tile two subscribed instances,
// one for each place.
const char* kSegments =
    R"({"Version":1,"Level":"default","Segments":[)"
    R"({"Name":"Intro","ShouldTest":"True","EditorDev":"False","MaxPolyCount":1200,"location":"Park",)"
    R"("Tiles":["Road","Hill","Road"],"MinSpawnDistance":"0.375","MaxSpawnDistance":"0.5","TimeUntilNextAllowed":"25"}]})";

// The resource is named without a file extension, unlike the names in the file table.
std::string Shipped(const char* name) { return engine::Resources::LoadText(std::string("JSON/LevelData/") + name).value(); }

// The editor made here has not started, because no frame has run: its lists are empty and it has
// opened no level. A test that wants the opening of a level runs a frame, and one that wants a
// second editor calls `NewEditor`.
class REMainTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A store where nothing answers: without frames the uploads stay on their way, so the
        // tests see what each save hands over.
        setenv(LevelStoreAccess::AddressVariable, servicetest::ServiceServer::RefusedUrl("/vkp/api").c_str(), 1);
        // Both variables are set before the editor is made, so anything it sends goes to the
        // refusing address.
        setenv(LevelStoreAccess::TokenVariable, "abcdefghijklmnopqrstuvwxyz012345", 1);
        ZKFile::ClearForTests();
        REDataStore::ResetForTests();
        RECoinSettings::ResetForTests();
        // Comes after the resets, so that the editor connects to the store's events when they are
        // fresh and not before they are thrown away.
        editor_ = NewEditor("Editor");
    }
    void TearDown() override {
        // The flag is static and outlives the editor. Left on, it would keep the next test's
        // editor from opening a level.
        REMain::IsInTestingMode = false;
        engine::Application::SetDataDirectory("");
        // Empty unless the test asked for a directory of its own, and then there is nothing to
        // remove.
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_);
        ZKFile::ClearForTests();
        REDataStore::ResetForTests();
        unsetenv(LevelStoreAccess::AddressVariable);
        unsetenv(LevelStoreAccess::TokenVariable);
        EngineTest::TearDown();
    }
    static REMain* NewEditor(const char* name) { return engine::GameObject::Create(name)->AddComponent<REMain>(); }
    // Writes the two files that make up one level; a load needs both under the same base name.
    void Put(const std::string& base, const std::string& tiles, const std::string& segments) {
        ZKFile::WriteAllText(base + "_tiles.json", tiles);
        ZKFile::WriteAllText(base + "_segments.json", segments);
    }
    // A data directory of the test's own, as the game has one.
    std::filesystem::path UseDataDirectory() {
        // The fixture's address tells directories of tests running at the same time within one
        // process apart. An address can come round again, so remains of an earlier run are removed
        // before the directory is made.
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("vellora-editor-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        // From here on the editor can keep the level on disk; the tests that never call this work
        // with the file table alone.
        engine::Application::SetDataDirectory(dataDir_.string());
        return dataDir_;
    }
    REMain* editor_ = nullptr;
    std::filesystem::path dataDir_;
};

TEST_F(REMainTest, SavingNothingWritesEmptyLists) {
    // The second argument is the upload switch; off, the save only writes the two files.
    editor_->Save("level", false);
    EXPECT_EQ(ZKFile::ReadAllText("level_segments.json"), R"({"Version":1,"Level":"default","Segments":[]})");
    EXPECT_EQ(ZKFile::ReadAllText("level_tiles.json"), R"({"Version":1,"Tiles":[]})");
    EXPECT_TRUE(engine::Log::Contains("Save"));
}

TEST_F(REMainTest, ThePairIsWrittenInItsExactTextsAndReadBackUnchanged) {
    // Held to the end of the test, so writing, reading back and writing again all happen under a
    // locale with a decimal comma. A number that followed it would come out as 2,5.
    const CommaLocale comma;  // the files' numbers never follow the machine's locale
    const std::shared_ptr<RETileData> road = editor_->CreateNewTile("Road")->Data();
    road->SetType(enCellType::Run);
    const auto spot = road->CreateNewPowerup();
    spot->SetPowType(PowerUpType::Magnet);
    spot->SetSpawnChance(50.0f);
    spot->SetPosition(glm::vec3(0.0f, 1.0f, 4.5f));
    spot->SetUseGlobalChance(true);
    const auto bus = road->CreateNewObstacle();
    // The end position becomes the second entry of the obstacle's location nodes; the first stays
    // at the origin.
    bus->SetEndPosition(glm::vec3(0.0f, 0.0f, 9.0f));
    bus->SetSpeed(0.375f);
    bus->SetScale(2.5f);
    bus->CreateNewCoinSet();
    // Moving the set moves its coins: four of them over a length of 8 lie 8 / 3 apart, so from z =
    // 2 they stand at 2.00, 4.67, 7.33 and 10.00. The set on the bus was left where it was made
    // and runs from 0.00 to 8.00.
    road->CreateNewCoinSet()->SetPosition(glm::vec3(-1.5f, 0.5f, 2.0f));
    // Only the jump type and the centre flag are set; the speed of 0.375 and the 6 to 12 coins in
    // the expected text are the curve's own starting values.
    const auto arc = road->CreateNewCoinCurve();
    arc->SetJumpType(CoinCurveGenerator::JumpType::RAMP);
    arc->SetFromCenter(true);
    editor_->CreateNewTile("Hill")->Data()->SetType(enCellType::Hill_Down);
    const auto intro = editor_->CreateNewSegment("Intro");
    for (const char* name : {"Road", "Hill", "Road"}) {
        // Each place in the segment gets an instance of its own over the shared tile data, which
        // is how Road can stand in it twice.
        intro->AddTileToSegment(std::make_shared<RETileInstance>(editor_->GetTileByName(name)), false);
    }
    intro->SetSegmentLocation(SegmentSpawnLoc::Park);
    intro->SetShouldTest(true);
    intro->SetMaxPolyCount(1200);
    intro->SetMinSpawn(0.375f);
    intro->SetMaxSpawn(0.5f);
    intro->SetTimeUntilNextAllowed(25.0f);

    editor_->Save("level", false);
    EXPECT_EQ(ZKFile::ReadAllText("level_tiles.json"), kTiles);
    EXPECT_EQ(ZKFile::ReadAllText("level_segments.json"), kSegments);

    // A second editor with empty lists, so what it writes can come only from the files it has
    // read.
    REMain* other = NewEditor("Other");
    other->Load("level");
    // Saved under another name, so the comparison cannot pass on the texts of the first save.
    other->Save("again", false);
    EXPECT_EQ(ZKFile::ReadAllText("again_tiles.json"), kTiles);
    EXPECT_EQ(ZKFile::ReadAllText("again_segments.json"), kSegments);
}

TEST_F(REMainTest, TheShippedLevelGoesThroughLoadAndSaveUnchanged) {
    const std::string tiles = Shipped("ServerData_tiles");
    const std::string segments = Shipped("ServerData_segments");
    Put("shipped", tiles, segments);
    editor_->Load("shipped");
    // Equal counts show that no shipped record was skipped for its name or taken for a duplicate.
    EXPECT_EQ(editor_->GetMasterTileList().size(), JSONNode::Parse(tiles)["Tiles"].Count());
    EXPECT_EQ(editor_->GetMasterSegmentList().size(), JSONNode::Parse(segments)["Segments"].Count());
    editor_->Save("out", false);
    EXPECT_EQ(ZKFile::ReadAllText("out_tiles.json"), tiles);
    EXPECT_EQ(ZKFile::ReadAllText("out_segments.json"), segments);
}

TEST_F(REMainTest, LoadReadsTilesThenSegmentsAndLeavesThemSaved) {
    // The segments text has neither a version nor a level name, and it still loads.
    Put("in", kTiles,
        R"({"Segments":[{"Name":"S","location":"City","Tiles":["Hill","Missing","Road"],"ShouldTest":"yes"}]})");
    editor_->Load("in");
    auto& tiles = editor_->GetMasterTileList();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_FALSE(tiles[0]->IsDirty());
    const RESegmentInstance& s = *editor_->GetMasterSegmentList().at(0);
    EXPECT_FALSE(s.IsDirty());
    ASSERT_EQ(s.Tiles().size(), 2u);  // "Missing" has no record and is dropped
    // With "Missing" gone the places close up: Hill is first and Road second. Both point into the
    // tile list, not to copies.
    EXPECT_EQ(s.Tiles()[0]->Data(), tiles[1]);
    // One use in one segment means one subscriber, so the dropped entry has left nothing behind.
    EXPECT_EQ(tiles[1]->SubscribedTiles.size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("Should test: S"));
}

TEST_F(REMainTest, LoadingThePairAgainAddsNoSecondCopy) {
    Put("in", kTiles, kSegments);
    editor_->Load("in");
    // Records are known by their names, so a second load of the same texts finds every one already
    // there.
    editor_->Load("in");
    EXPECT_EQ(editor_->GetMasterTileList().size(), 2u);
    EXPECT_EQ(editor_->GetMasterSegmentList().size(), 1u);
}

TEST_F(REMainTest, APairThatIsMissingBrokenOrRefusedLoadsNothing) {
    Put("in", kTiles, kSegments);
    editor_->Load("in");
    // Only the tiles half exists. Its tiles must not be taken in without the segments.
    ZKFile::WriteAllText("half_tiles.json", kTiles);
    editor_->Load("half");
    EXPECT_TRUE(engine::Log::Contains("Tile/Segment file doesn't exist"));
    // The tiles are good and the segments text breaks off in the middle, so the failure comes when
    // half of the pair could already have been read.
    Put("bad", kTiles, R"({"Segments":[{"Name":)");
    editor_->Load("bad");
    EXPECT_TRUE(engine::Log::Contains("Error Loading [bad]: "));

    // Each row holds a tiles text, a segments text and the words the log must contain to lead to
    // the fault: the file, the record with its index, and the key. In the first row tile A is good
    // and B is not, and in the second the whole tiles file is good, so both would leave tiles
    // behind if a load were not taken back as a whole.
    const struct {
        const char* tiles;
        const char* segments;
        const char* named;
    } refused[] = {
        {R"({"Tiles":[{"Name":"A"},{"Name":"B","Powerups":[{"type":"Magnet"}]}]})", R"({"Segments":[]})",
         R"(refused_tiles.json: tile "B" (index 1), power-up 0: key "location")"},
        {R"({"Tiles":[{"Name":"A"}]})", R"({"Segments":[{"Name":"S","location":"Nowhere","Tiles":["A"]}]})",
         R"(refused_segments.json: segment "S" (index 0): key "location")"},
        {R"({"Tiles":[{"Name":"A","Type":"Ramp"}]})", R"({"Segments":[]})", R"(tile "A" (index 0): key "Type")"},
    };
    for (const auto& r : refused) {
        // Cleared for every row, or the message of an earlier row could satisfy the check.
        engine::Log::ClearRecent();
        Put("refused", r.tiles, r.segments);
        editor_->Load("refused");
        EXPECT_TRUE(engine::Log::Contains("Error Loading [refused]: "));
        EXPECT_TRUE(engine::Log::Contains(r.named)) << r.named;
        // Nothing of the refused pair stays, and what was there before is untouched.
        EXPECT_EQ(editor_->GetMasterTileList().size(), 2u);
        EXPECT_EQ(editor_->GetMasterSegmentList().size(), 1u);
        // Intro uses Road twice, hence 2. A refused load must not have added or cut off any
        // subscriber.
        EXPECT_EQ(editor_->GetTileByName("Road")->SubscribedTiles.size(), 2u);
    }
}

TEST_F(REMainTest, NamesThatCannotBeWrittenOrAreTakenAreRefused) {
    // An empty name, a quotation mark, a backslash and a control character: one example of each
    // kind that is turned down, for tiles and segments alike.
    for (const char* bad : {"", "Say \"hi\"", "back\\slash", "tab\there"}) {
        engine::Log::ClearRecent();
        EXPECT_EQ(editor_->CreateNewTile(bad), nullptr) << bad;
        EXPECT_EQ(editor_->CreateNewSegment(bad), nullptr) << bad;
        EXPECT_TRUE(engine::Log::Contains("not made: A name cannot")) << bad;
    }
    ASSERT_NE(editor_->CreateNewTile("Road"), nullptr);
    // The name is taken by now, so the answer is null and the list does not grow. Callers have to
    // expect null from both creating calls.
    EXPECT_EQ(editor_->CreateNewTile("Road"), nullptr);
    ASSERT_NE(editor_->CreateNewSegment("Intro"), nullptr);
    EXPECT_EQ(editor_->CreateNewSegment("Intro"), nullptr);
    EXPECT_EQ(editor_->GetMasterTileList().size(), 1u);
    EXPECT_EQ(editor_->GetMasterSegmentList().size(), 1u);

    engine::Log::ClearRecent();
    // These escapes are valid JSON and yield the names a"b and x\y. Such records are skipped one
    // by one, unlike a faulty key, which refuses the whole pair.
    Put("in", R"({"Tiles":[{"Name":"a\"b"},{"Name":""},{"Name":"Fine"}]})",
        R"({"Segments":[{"Name":"x\\y","Tiles":["Fine"]},{"Name":"Good","Tiles":["Fine"]}]})");
    editor_->Load("in");
    EXPECT_TRUE(engine::Log::Contains("Tile \"a\"b\" skipped: A name cannot hold"));
    EXPECT_TRUE(engine::Log::Contains("Segment \"x\\y\" skipped"));
    // Road and Fine: the two tiles with bad names are missing and the good one was still read. The
    // segments come to two in the same way, Intro and Good.
    EXPECT_EQ(editor_->GetMasterTileList().size(), 2u);
    EXPECT_EQ(editor_->GetMasterSegmentList().size(), 2u);
    EXPECT_NE(editor_->GetSegmentByName("Good"), nullptr);
}

TEST_F(REMainTest, TheStoreNameWinsOverTheObjectName) {
    // The first argument is the name the store keeps the record under, and it replaces the "Name"
    // inside the text.
    editor_->ParseSegment("B", JSONNode::Parse(R"({"Name":"A","location":"City"})"));
    // The same text again is no duplicate, since the first one was filed as B and the name A is
    // still free.
    editor_->ParseSegment(JSONNode::Parse(R"({"Name":"A","location":"City"})"));
    EXPECT_EQ(editor_->GetMasterSegmentList()[0]->Name(), "B");
    EXPECT_EQ(editor_->GetMasterSegmentList()[1]->Name(), "A");
}

TEST_F(REMainTest, SavingOnlineUploadsOnlyUnsavedRecordsSegmentsFirst) {
    Put("in", kTiles, kSegments);
    editor_->Load("in");
    // Loading leaves every record saved, so this edit makes Hill the only unsaved tile.
    editor_->GetMasterTileList()[1]->SetType(enCellType::Tunnel);
    // Put straight into the master list, without `CreateNewSegment`, so no automatic save has run
    // for it. It counts as unsaved from the start.
    auto fresh = std::make_shared<RESegmentInstance>();
    fresh->SetName("New Segment 1");
    editor_->GetMasterSegmentList().push_back(fresh);

    editor_->Save(REMain::TempFileName, true);
    const auto& uploads = REDataStore::Instance().PendingUploads();
    ASSERT_EQ(uploads.size(), 2u);
    // Segments go first although the tile was changed earlier; Road and Intro are unchanged and
    // are not sent at all.
    EXPECT_EQ(uploads[0].name, "New Segment 1");
    EXPECT_FALSE(uploads[0].isTile);
    EXPECT_EQ(uploads[0].data, fresh->ConstructJSONString());
    EXPECT_EQ(uploads[1].name, "Hill");
    EXPECT_TRUE(uploads[1].isTile);
    // The upload carries the edited type, not the text that was loaded.
    EXPECT_NE(uploads[1].data.find(R"("Type":"Tunnel")"), std::string::npos);
    EXPECT_TRUE(engine::Log::Contains("SAVE ONLINE "));

}

TEST_F(REMainTest, ARecordStaysUnsavedUntilTheServerHasWhatItHoldsNow) {
    Put("in", kTiles, kSegments);
    editor_->Load("in");
    const std::shared_ptr<RETileData> hill = editor_->GetMasterTileList()[1];
    const std::shared_ptr<RESegmentInstance> intro = editor_->GetMasterSegmentList()[0];
    hill->SetType(enCellType::Tunnel);
    intro->SetShouldTest(false);
    REDataStore& store = REDataStore::Instance();

    // No answer (a failed upload): both go again at the next save, in their places, newest text.
    editor_->Save(REMain::TempFileName, true);
    EXPECT_TRUE(hill->IsDirty());
    // Changed again between the saves, so the text waiting from the first one is now out of date.
    hill->SetType(enCellType::Bridge);
    editor_->Save(REMain::TempFileName, true);
    // Still two and not four: a record that is already waiting has its text replaced and keeps its
    // place, with Hill second.
    ASSERT_EQ(store.PendingUploads().size(), 2u);
    EXPECT_EQ(store.PendingUploads()[1].data, hill->ConstructJSONString());

    // An answer for a text the record no longer holds leaves it unsaved; the current text saves it.
    store.OnAddSuccess.Invoke("Hill", store.PendingUploads()[1].data, true);
    EXPECT_FALSE(hill->IsDirty());
    // The text as it was sent, kept before the next edit. When the answer arrives the segment
    // holds something newer, so it has to stay unsaved.
    const std::string sent = intro->ConstructJSONString();
    intro->SetMinSpawn(3.0f);
    store.OnAddSuccess.Invoke("Intro", sent, false);
    EXPECT_TRUE(intro->IsDirty());
    // The name and the text both fit, but the kind does not, and tiles and segments may share a
    // name.
    store.OnAddSuccess.Invoke("Intro", intro->ConstructJSONString(), true);
    EXPECT_TRUE(intro->IsDirty()) << "a tile's answer is not the segment's";
    store.OnAddSuccess.Invoke("Intro", intro->ConstructJSONString(), false);
    EXPECT_FALSE(intro->IsDirty());
}

TEST_F(REMainTest, ACreatedRecordIsAutoSavedAndUploadedAtOnce) {
    // Without an argument the editor picks the name itself, numbering from 0.
    const auto tile = editor_->CreateNewTile();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Data()->Name, "New Tile 0");
    // A tile made this way belongs to the level but stands in no segment yet.
    EXPECT_EQ(tile->CurrentParent, nullptr);
    EXPECT_TRUE(tile->Data()->IsDirty()) << "the server has not answered";
    EXPECT_NE(ZKFile::ReadAllText("tempeditorfile_tiles.json").find("New Tile 0"), std::string::npos);
    editor_->CreateNewSegment();
    const auto& uploads = REDataStore::Instance().PendingUploads();
    ASSERT_EQ(uploads.size(), 2u);
    // The tile is still waiting from its own save, so the segment comes second. Its number starts
    // at 0 too, because tiles do not count towards it.
    EXPECT_EQ(uploads[1].name, "New Segment 0");
}

TEST_F(REMainTest, ARenamedTileGoesUpAgainWithEverySegmentThatUsesIt) {
    Put("in", kTiles, kSegments);
    editor_->Load("in");
    // Uses Road but not Hill, so the rename must leave this segment out of the uploads.
    editor_->ParseSegment(JSONNode::Parse(R"({"Name":"Other","Tiles":["Road"]})"));
    // Plays the server's answer to a rename: the old name, the new one and the mark for a tile.
    REDataStore::Instance().OnRenameSuccess.Invoke("Hill", "Valley", true);
    EXPECT_EQ(editor_->GetMasterTileList()[1]->Name, "Valley");
    const auto& uploads = REDataStore::Instance().PendingUploads();
    // Only Intro is waiting, since its text lists its tiles by name and has changed with the
    // rename. The tile itself is not queued again.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].name, "Intro");
    EXPECT_NE(uploads[0].data.find(R"("Tiles":["Road","Valley","Road"])"), std::string::npos);
    // Answers that upload so Intro counts as saved. Without this the last check could not show
    // that renaming a segment leaves it clean.
    REDataStore::Instance().OnAddSuccess.Invoke("Intro", uploads[0].data, false);
    // A name the files cannot carry is not taken; a segment rename is only the name.
    REDataStore::Instance().OnRenameSuccess.Invoke("Valley", "Val\"ley", true);
    EXPECT_EQ(editor_->GetMasterTileList()[1]->Name, "Valley");
    REDataStore::Instance().OnRenameSuccess.Invoke("Intro", "Start", false);
    EXPECT_EQ(editor_->GetMasterSegmentList()[0]->Name(), "Start");
    EXPECT_FALSE(editor_->GetMasterSegmentList()[0]->IsDirty());
}

TEST_F(REMainTest, DeleteAnswersAndDownloadsChangeTheMasterLists) {
    Put("in", kTiles, kSegments);
    editor_->Load("in");
    REDataStore& store = REDataStore::Instance();
    // The flag tells the kind: false deletes a segment, true a tile. The segment goes first here,
    // and the unknown name further down must change nothing.
    store.OnDeleteResponse.Invoke("Intro", false);
    store.OnDeleteResponse.Invoke("Hill", true);
    store.OnDeleteResponse.Invoke("Nothing", true);
    EXPECT_TRUE(editor_->GetMasterSegmentList().empty());
    ASSERT_EQ(editor_->GetMasterTileList().size(), 1u);
    // Delete answers do not count as a download.
    EXPECT_FALSE(editor_->HasEverDownloaded());
    // For a tile the name inside the text counts and the store's is passed over. The segment that
    // follows is filed under the store's name, and it finds its tile as "Downloaded".
    store.OnTileLoad.Invoke("ignored", R"({"Name":"Downloaded","Type":"Tunnel"})");
    store.OnSegmentLoad.Invoke("Fetched", R"({"Name":"Other","Tiles":["Downloaded"]})");
    // An unknown obstacle type makes the record fail. It is logged and dropped, and the downloads
    // before it stay.
    store.OnTileLoad.Invoke("broken", R"({"Name":"Bad","Obstacles":[{"type":"UFO"}]})");
    EXPECT_TRUE(engine::Log::Contains("Exception on le parsing: "));
    EXPECT_TRUE(editor_->HasEverDownloaded());
    // Road, which was not deleted, and the downloaded tile; the broken one has left nothing.
    EXPECT_EQ(editor_->GetMasterTileList().size(), 2u);
    ASSERT_NE(editor_->GetSegmentByName("Fetched"), nullptr);
    EXPECT_EQ(editor_->GetSegmentByName("Fetched")->Tiles().size(), 1u);
}

TEST_F(REMainTest, TheTestStartHandsTheLevelToTheGameScene) {
    Put("in", kTiles, kSegments);
    editor_->Load("in");
    // Marks the tile as unsaved without changing its text, so the files can be compared with the
    // loaded ones while there is still one record to upload.
    editor_->GetMasterTileList()[0]->SetIsDirty(true);
    editor_->StartTest();
    EXPECT_TRUE(REMain::IsInTestingMode);
    // The editor gives up its place at once, before any frame has run.
    EXPECT_EQ(REMain::Instance(), nullptr);
    // The level is handed over through the temporary pair in the file table, where the game scene
    // can read it.
    EXPECT_EQ(ZKFile::ReadAllText("tempeditorfile_tiles.json"), kTiles);
    EXPECT_EQ(ZKFile::ReadAllText("tempeditorfile_segments.json"), kSegments);
    EXPECT_EQ(REDataStore::Instance().PendingUploads().size(), 1u);
    // The store outlives the editor, so the handlers have to be gone: an answer arriving during
    // the test run would otherwise call into an editor that no longer exists.
    EXPECT_TRUE(REDataStore::Instance().OnTileLoad.Empty());
    EXPECT_TRUE(REDataStore::Instance().OnRenameSuccess.Empty());
    EXPECT_TRUE(REDataStore::Instance().OnAddSuccess.Empty());
}

TEST_F(REMainTest, TheLevelPairIsAlsoKeptOnDiskAndOpenedNextTime) {
    const std::filesystem::path level = UseDataDirectory() / "level";
    Put("in", kTiles, kSegments);
    editor_->Load("in");
    editor_->Save(REMain::TempFileName, true);
    EXPECT_FALSE(std::filesystem::exists(level));  // the auto-save stays in memory
    // Gives the disk copy something that differs from the shipped and the first texts, so the next
    // launch can be told apart by it.
    editor_->GetTileByName("Hill")->SetType(enCellType::Tunnel);
    // This name, unlike the temporary one, also writes the pair to the data directory.
    editor_->Save(REMain::LevelDataFileName, true);
    const std::string tiles = ZKFile::ReadAllText(std::string(REMain::LevelDataFileName) + "_tiles.json");
    EXPECT_EQ(AtomicTextFile::Read(level / "ServerData_tiles.json"), tiles);
    // Only a tile was changed, so the segments on disk are still the loaded text.
    EXPECT_EQ(AtomicTextFile::Read(level / "ServerData_segments.json"), kSegments);

    // The next launch: an empty file table, and the editor opens what is on disk.
    ZKFile::ClearForTests();
    REMain* next = NewEditor("Next");
    // Runs the new editor's start. The file table is empty by now, so what it opens can come only
    // from the disk.
    Frames(1);
    EXPECT_EQ(next->GetMasterTileList().size(), 2u);
    EXPECT_EQ(next->GetTileByName("Hill")->Type(), enCellType::Tunnel);

    // Without it the editor opens the shipped level.
    std::filesystem::remove_all(level);
    ZKFile::ClearForTests();
    REMain* fresh = NewEditor("Fresh");
    // Called directly, with no name and no frame: with both the table and the disk copy gone, the
    // shipped level is what remains.
    fresh->Load();
    EXPECT_EQ(fresh->GetMasterTileList().size(), JSONNode::Parse(Shipped("ServerData_tiles"))["Tiles"].Count());
}

TEST_F(REMainTest, AnEditorStartedForATestRunLoadsNothing) {
    // Set before the editor is made, because the flag is what its start looks at.
    REMain::IsInTestingMode = true;
    REMain* editor = NewEditor("Testing");
    // In this frame an editor would normally open a level; with the flag on the lists stay empty.
    Frames(1);
    EXPECT_TRUE(editor->GetMasterTileList().empty());
}

}  // namespace
