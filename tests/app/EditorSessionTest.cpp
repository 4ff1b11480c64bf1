#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using apptest::GameProcess;

// A designer's session on the 540x960 headless screen, in the editor's own layout: the first
// segment's row in the hierarchy, its inspector's "Create New Tile", the dialog's "Create" and the
// toolbox's "Save" (touch points, y up from the bottom).
const char* kAddTileAndSave =
    "0.5 tap 400 915\n"
    "1.0 tap 327 365\n"
    "1.5 tap 111 452\n"
    "2.0 tap 36 871\n";

nlohmann::json ReadJson(const fs::path& file) { return nlohmann::json::parse(apptest::ReadText(file)); }

TEST(EditorSessionTest, ATileAddedToASegmentAndSavedIsOnDiskAndTheNextGamePlaysIt) {
    testsupport::TempFolder folder("vellora-editor");
    const fs::path data = folder.Path() / "data";
    const fs::path script = folder.Path() / "session.txt";
    std::ofstream(script) << kAddTileAndSave;

    GameProcess editor({"--headless", "--scene", "Editor", "--frames", "180", "--data-dir", data.string(),
                        "--input-script", script.string()},
                       folder.Path());
    ASSERT_TRUE(editor.ExitedWith(0)) << editor.Err();

    const fs::path level = data / "level";
    ASSERT_TRUE(fs::exists(level / "ServerData_segments.json")) << editor.Err();
    const nlohmann::json segments = ReadJson(level / "ServerData_segments.json");
    const nlohmann::json tiles = ReadJson(level / "ServerData_tiles.json");
    const nlohmann::json& first = segments["Segments"][0];
    ASSERT_EQ(first["Tiles"].size(), 4u) << first.dump();
    const std::string added = first["Tiles"][3];
    EXPECT_EQ(added, "New Tile " + std::to_string(tiles["Tiles"].size() - 1));
    EXPECT_EQ(tiles["Tiles"].back()["Name"], added);

    GameProcess game({"--headless", "--bot", "--seed", "1", "--frames", "600", "--data-dir", data.string()},
                     folder.Path());
    ASSERT_TRUE(game.ExitedWith(0)) << game.Err();
    EXPECT_NE(game.Err().find("playing the level the editor saved"), std::string::npos) << game.Err();
}

}  // namespace
