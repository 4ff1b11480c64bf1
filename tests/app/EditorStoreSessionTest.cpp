#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "LevelStore.h"
#include "LevelStoreServer.h"
#include "foundation/util/OwnerOnlyFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using apptest::GameProcess;

constexpr const char* kToken = "Sess10n-_ZYXWVUTSRQPONMLKJIHGFED";

// Touch points on the 540x960 headless screen, y up from the bottom: "Download" above the test
// speed, the first row of the workspace hierarchy, the segment inspector's "Type" button and its
// "Park" entry, and the toolbox's "Save". Headless frames run far faster than the clock, so the
// answers of the store get twenty seconds of frames (a fraction of a second) before the next step.
const char* kDownloadEditAndSave =
    "0.5 tap 166 140\n"
    "20.0 tap 400 908\n"
    "21.0 tap 371 535\n"
    "21.5 tap 430 479\n"
    "22.5 tap 36 871\n";
const char* kDownloadAndSave =
    "0.5 tap 166 140\n"
    "20.0 tap 36 871\n";

// A data folder whose saved level is empty, so the editor opens with nothing but what it downloads.
fs::path EmptyLevel(const fs::path& data) {
    fs::create_directories(data / "level");
    std::ofstream(data / "level" / "ServerData_tiles.json") << R"({"Version":1,"Tiles":[]})";
    std::ofstream(data / "level" / "ServerData_segments.json") << R"({"Version":1,"Level":"default","Segments":[]})";
    return data;
}

std::string StoredSegment(levelstore::LevelStore& store, const std::string& name) {
    const auto records = store.LoadAll();
    if (!records) return {};
    for (const auto& record : *records) {
        if (!record.isTile && record.name == name) return record.data;
    }
    return {};
}

TEST(EditorStoreSessionTest, ASegmentEditedAfterADownloadIsUploadedAndTheNextSessionDownloadsTheEdit) {
    testsupport::TempFolder folder("vellora-store-session");
    levelstore::LevelStore store((folder.Path() / "levels.db").string());
    ASSERT_EQ(store.Add("Store Road", R"({"Name":"Store Road","Type":"Run"})", true), levelstore::Result::success);
    ASSERT_EQ(store.Add("Store Segment", R"({"Name":"Store Segment","location":"City","Tiles":["Store Road"]})", false),
              levelstore::Result::success);
    levelstore::LevelStoreServer server(store, kToken);
    ASSERT_TRUE(server.Start(0));
    const fs::path tokenFile = folder.Path() / "token";
    ASSERT_TRUE(OwnerOnlyFile::Create(tokenFile, std::string(kToken) + "\n"));
    const std::vector<std::pair<std::string, std::string>> environment{
        {"VELLORA_LEVEL_STORE_URL", server.Address()},
        {"VELLORA_LEVEL_STORE_TOKEN_FILE", tokenFile.string()},
        {"VELLORA_LEVEL_STORE_TOKEN", ""},
        {"no_proxy", "127.0.0.1"}};

    const fs::path first = EmptyLevel(folder.Path() / "first");
    std::ofstream(folder.Path() / "first.txt") << kDownloadEditAndSave;
    GameProcess editor({"--headless", "--scene", "Editor", "--frames", "2600", "--data-dir", first.string(),
                        "--input-script", (folder.Path() / "first.txt").string()},
                       folder.Path(), environment);
    ASSERT_TRUE(editor.ExitedWith(0)) << editor.Err();
    EXPECT_EQ(nlohmann::json::parse(StoredSegment(store, "Store Segment"))["location"], "Park") << editor.Err();

    const fs::path second = EmptyLevel(folder.Path() / "second");
    std::ofstream(folder.Path() / "second.txt") << kDownloadAndSave;
    GameProcess next({"--headless", "--scene", "Editor", "--frames", "2400", "--data-dir", second.string(),
                      "--input-script", (folder.Path() / "second.txt").string()},
                     folder.Path(), environment);
    ASSERT_TRUE(next.ExitedWith(0)) << next.Err();
    const nlohmann::json segments =
        nlohmann::json::parse(apptest::ReadText(second / "level" / "ServerData_segments.json"));
    ASSERT_EQ(segments["Segments"].size(), 1u) << segments.dump();
    EXPECT_EQ(segments["Segments"][0]["Name"], "Store Segment");
    EXPECT_EQ(segments["Segments"][0]["location"], "Park");
    EXPECT_EQ(segments["Segments"][0]["Tiles"], nlohmann::json::array({"Store Road"}));

    for (const GameProcess* session : {&editor, &next}) {
        EXPECT_EQ(session->Err().find(kToken), std::string::npos);
        EXPECT_EQ(session->Out().find(kToken), std::string::npos);
    }
}

}  // namespace
