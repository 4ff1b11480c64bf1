/*
 * Exchanges records between a running editor and a local level store, in both directions, and
 * checks which side's text wins. `Stock` puts records into the store, `REDataStore::Load` fetches
 * them, and `Save` with uploads on sends the editor's changes; the requests finish while frames
 * run, so `Settle` has to come before any result is read. The deciding state is a record's dirty
 * flag: a clean record takes the store's text, a changed one keeps its own, and an upload clears
 * the flag only when the store has answered.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "LevelStoreFixture.h"
#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "editor/RETileInstance.h"
#include "engine/core/GameObject.h"
#include "leveldata/RETileData.h"

namespace editortest {
namespace {

const char* kTiles =
    R"({"Version":1,"Tiles":[{"Name":"Road","Type":"Run"},{"Name":"Hill","Type":"Hill_Down"}]})";
// `Park` gives only a name and tiles, so its spawn distances come from the defaults, while `Intro`
// lists both tiles.
const char* kSegments =
    R"({"Version":1,"Level":"default","Segments":[{"Name":"Intro","Tiles":["Road","Hill"],"MinSpawnDistance":"0.375"},)"
    R"({"Name":"Park","Tiles":["Road"]}]})";

// The editor with a level of its own open and every segment in the workspace, and a store that
// holds other texts of some of its records and records it lacks.
class REMainStoreTest : public LevelStoreTest {
protected:
    void SetUp() override {
        // Comes first, because it readies the store and the engine that the steps below rely on.
        LevelStoreTest::SetUp();
        // The editor opens an empty level when it starts, then this one.
        ZKFile::WriteAllText(std::string(REMain::LevelDataFileName) + "_tiles.json", R"({"Version":1,"Tiles":[]})");
        ZKFile::WriteAllText(std::string(REMain::LevelDataFileName) + "_segments.json",
                             R"({"Version":1,"Level":"default","Segments":[]})");
        ZKFile::WriteAllText("in_tiles.json", kTiles);
        ZKFile::WriteAllText("in_segments.json", kSegments);
        editor = engine::GameObject::Create("Editor")->AddComponent<REMain>();
        // The frame lets the editor start and open its level. Loading "in" before that would mix
        // the test's records with the opening of the first level.
        Frames(1);
        editor->Load("in");
        for (const auto& segment : editor->GetMasterSegmentList()) editor->AddToWorkspace(segment);
        // Drops whatever was selected while the workspace was filled, so a test can tell that a
        // download selects nothing.
        editor->UnselectAllObjects();
    }
    // The store's own answer is asserted, so a record it refuses fails here and not later as a
    // download that never came.
    void Stock(const std::string& name, const std::string& data, bool isTile) {
        ASSERT_EQ(store->Add(name, data, isTile), levelstore::Result::success);
    }
    // Names in workspace order, since the tests check places as well as presence.
    std::vector<std::string> WorkspaceNames() const {
        std::vector<std::string> names;
        for (const auto& segment : editor->WorkspaceSegments()) names.push_back(segment->Name());
        return names;
    }

    REMain* editor = nullptr;
};

TEST_F(REMainStoreTest, TheStoresRecordsTakeThePlaceOfSavedOnesAndNewSegmentsJoinTheWorkspace) {
    // Kept from before the download, so the checks can tell a tile changed in place from a new one
    // put in its stead.
    const std::shared_ptr<RETileData> road = editor->GetTileByName("Road");
    const std::shared_ptr<RESegmentInstance> park = editor->GetSegmentByName("Park");
    Stock("Road", R"({"Name":"Road","Type":"Tunnel"})", true);
    Stock("Ramp", R"({"Name":"Ramp","Type":"Bridge"})", true);
    // Uses "Ramp", which only the store knows. The tile has to be taken in before this segment, or
    // its first entry would have no record to refer to.
    Stock("Intro", R"({"Name":"Intro","Tiles":["Ramp","Road"],"MinSpawnDistance":"0.5"})", false);
    Stock("Fresh", R"({"Name":"Fresh","Tiles":["Ramp"]})", false);

    REDataStore::Instance().Load();
    ASSERT_TRUE(Settle());

    // A tile changes in place, so the segments showing it follow.
    EXPECT_EQ(editor->GetTileByName("Road"), road);
    EXPECT_EQ(road->Type(), enCellType::Tunnel);
    EXPECT_FALSE(road->IsDirty());
    ASSERT_NE(editor->GetTileByName("Ramp"), nullptr);
    // The segment still shows the same tile object, which is why it follows the new type without
    // being touched itself.
    EXPECT_EQ(park->Tiles()[0]->Data(), road);

    // Looked up after the download and compared by content and place; the test does not ask for it
    // to be the object that stood there before.
    const std::shared_ptr<RESegmentInstance> intro = editor->GetSegmentByName("Intro");
    ASSERT_EQ(intro->Tiles().size(), 2u);
    EXPECT_EQ(intro->Tiles()[0]->Data()->Name, "Ramp");
    EXPECT_FALSE(intro->IsDirty());
    EXPECT_EQ(editor->GetMasterSegmentList().front(), intro) << "the record keeps its place";
    // "Fresh" was not in the workspace before and joins at the end. "Ramp" is a tile and does not
    // appear.
    EXPECT_EQ(WorkspaceNames(), (std::vector<std::string>{"Intro", "Park", "Fresh"}));
    EXPECT_EQ(editor->WorkspaceSegments().front(), intro);
    EXPECT_TRUE(editor->SelectedObjects().empty());
    EXPECT_TRUE(editor->HasEverDownloaded());

    // Saving sends nothing back: what came from the store is saved.
    editor->Save(REMain::TempFileName, true);
    // A save uploads the records still marked as changed, so an empty list means that no
    // downloaded record was left with that mark.
    EXPECT_TRUE(REDataStore::Instance().PendingUploads().empty());
}

TEST_F(REMainStoreTest, RecordsWithUnsavedChangesAndRefusedOnesKeepTheEditorsText) {
    const std::shared_ptr<RETileData> hill = editor->GetTileByName("Hill");
    hill->SetType(enCellType::Bridge);
    // Makes the segment unsaved too, so both kinds of record meet a differing text in the store.
    editor->GetSegmentByName("Park")->SetMinSpawn(2.0f);
    // Taken after the edit, as the text that must survive; Road's is its untouched text, which a
    // refused record must leave whole.
    const std::string park = editor->GetSegmentByName("Park")->ConstructJSONString();
    const std::string road = editor->GetTileByName("Road")->ConstructJSONString();
    Stock("Hill", R"({"Name":"Hill","Type":"Run"})", true);
    // Road has no unsaved changes and would take the store's text, but the type is unknown. The
    // record fails in parsing and must not leave a half-changed tile behind.
    Stock("Road", R"({"Name":"Road","Type":"NoSuchType"})", true);
    Stock("Park", R"({"Name":"Park","Tiles":[]})", false);

    REDataStore::Instance().Load();
    ASSERT_TRUE(Settle());

    EXPECT_EQ(hill->Type(), enCellType::Bridge);
    EXPECT_TRUE(hill->IsDirty());
    EXPECT_TRUE(engine::Log::Contains("Tile \"Hill\" kept as it is here: it has changes the store has not got"));
    EXPECT_EQ(editor->GetSegmentByName("Park")->ConstructJSONString(), park);
    EXPECT_EQ(editor->GetTileByName("Road")->ConstructJSONString(), road);
    EXPECT_TRUE(engine::Log::Contains("Exception on le parsing: "));
    EXPECT_EQ(WorkspaceNames(), (std::vector<std::string>{"Intro", "Park"}));
}

TEST_F(REMainStoreTest, SavingSendsEachChangedRecordWithItsKindAndTheStoresWordSavesIt) {
    const std::shared_ptr<RETileData> road = editor->GetTileByName("Road");
    const std::shared_ptr<RETileData> hill = editor->GetTileByName("Hill");
    const std::shared_ptr<RESegmentInstance> park = editor->GetSegmentByName("Park");
    // Two tiles and one segment are changed and "Intro" is not, so exactly three records should
    // reach the store.
    road->SetType(enCellType::Bridge);
    hill->SetType(enCellType::Tunnel);
    park->SetMinSpawn(1.5f);

    editor->Save(REMain::LevelDataFileName, true);
    EXPECT_TRUE(road->IsDirty()) << "unsaved until the store answers";
    ASSERT_TRUE(Settle());

    const auto records = store->LoadAll();
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);
    for (const auto& record : *records) {
        // Park is the only segment sent, so every other record must carry the tile mark.
        EXPECT_EQ(record.isTile, record.name != "Park") << record.name;
        const std::string sent = record.isTile ? editor->GetTileByName(record.name)->ConstructJSONString()
                                               : park->ConstructJSONString();
        // The store holds the very text the editor would write now. That match is what lets its
        // answer clear the dirty flag.
        EXPECT_EQ(record.data, sent);
    }
    EXPECT_FALSE(road->IsDirty());
    EXPECT_FALSE(hill->IsDirty());
    EXPECT_FALSE(park->IsDirty());
    EXPECT_FALSE(editor->GetSegmentByName("Intro")->IsDirty());

    // Without a store that answers, the records stay unsaved for the next save.
    setenv(LevelStoreAccess::AddressVariable, server->Address().append("/gone").c_str(), 1);
    // The first save has cleared Road's flag, so this change is what marks it again.
    road->SetType(enCellType::Run);
    editor->Save(REMain::LevelDataFileName, true);
    // A failed upload must come to an end too, or the wait would never settle.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(road->IsDirty());
}

}  // namespace
}  // namespace editortest
