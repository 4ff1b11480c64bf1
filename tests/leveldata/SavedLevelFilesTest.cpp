/*
 * Checks when the game's loaders play a level saved in the data directory instead of the shipped
 * one. The fixture points the application at a temporary directory of its own and creates both
 * loaders; the tests then write or delete the saved files, load again and look at the loaders'
 * results. The segment lists and the data directory are shared by the whole process, so they are
 * reset around every test.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "leveldata/SavedLevelFiles.h"
#include "leveldata/ZKSegmentLoader.h"
#include "leveldata/ZKTileLoader.h"
#include "support/EngineFixture.h"
#include "world/KXSegmentManager.h"

namespace {

// The tile's name has to match the entry in the segment's Tiles list below and the one
// PlaysTheSavedLevel looks for.
const char* kTiles = R"({"Version":1,"Tiles":[{"Name":"Saved Road","Type":"Run"}]})";
const char* kSegments =
    R"({"Version":1,"Level":"default","Segments":[{"Name":"Saved","location":"City","Tiles":["Saved Road"],)"
    R"("MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"}]})";

// A game scene's two loaders with a data directory of its own.
class SavedLevelFilesTest : public testsupport::EngineTest {
protected:
    // The directory name contains the fixture's address, which keeps fixtures alive at the same
    // time in one process apart. Leftovers from an earlier run may have the same name, so they are
    // deleted first.
    void SetUp() override {
        EngineTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("vellora-saved-level-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Application::SetDataDirectory(dir_.string());
        KXSegmentManager::ClearLists();
        tiles_ = engine::GameObject::Create("TileLoader")->AddComponent<ZKTileLoader>();
        engine::GameObject::Create("SegmentLoader")->AddComponent<ZKSegmentLoader>();
    }
    // Clears the data directory setting before deleting the folder, so the application is not left
    // pointing at a path that has gone. The base class goes last, mirroring SetUp.
    void TearDown() override {
        engine::Application::SetDataDirectory("");
        std::filesystem::remove_all(dir_);
        KXSegmentManager::ClearLists();
        EngineTest::TearDown();
    }
    // Loads tiles before segments, since segments name their tiles, and reports whether the saved
    // tile arrived. It can be called repeatedly: each load replaces the dictionary, as the drop to
    // one entry in the first test shows.
    bool PlaysTheSavedLevel() {
        ZKTileLoader::Load(SavedLevelFiles::TilesName);
        ZKSegmentLoader::Load(SavedLevelFiles::SegmentsName);
        return tiles_->dict.count("Saved Road") == 1;
    }
    std::filesystem::path dir_;
    ZKTileLoader* tiles_ = nullptr;
};

TEST_F(SavedLevelFilesTest, TheGamePlaysTheSavedPairWhileBothFilesAreThere) {
    EXPECT_FALSE(PlaysTheSavedLevel());
    EXPECT_GT(tiles_->dict.size(), 1u);  // the shipped level

    ASSERT_TRUE(SavedLevelFiles::Write(kSegments, kTiles));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "level" / "ServerData_tiles.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "level" / "ServerData_segments.json"));
    EXPECT_TRUE(PlaysTheSavedLevel());
    // Exactly one entry means the saved level replaced the shipped tiles instead of being added to
    // them.
    EXPECT_EQ(tiles_->dict.size(), 1u);
    ASSERT_EQ(KXSegmentManager::CitySegments.size(), 1u);
    EXPECT_EQ(KXSegmentManager::CitySegments[0]->Name, "Saved");

    // Half a pair is no pair; and without the folder the shipped level is back.
    std::filesystem::remove(dir_ / "level" / "ServerData_segments.json");
    // The tiles file is still there, but without its partner it is ignored, so new tiles are never
    // combined with old segments.
    EXPECT_FALSE(PlaysTheSavedLevel());
    ASSERT_TRUE(SavedLevelFiles::Write(kSegments, kTiles));
    std::filesystem::remove_all(dir_ / "level");
    EXPECT_FALSE(PlaysTheSavedLevel());
}

// Names are matched whole, so a path leading out of the folder or an unrelated name gives no file.
// Without a data directory there is no folder, and writing reports failure.
TEST_F(SavedLevelFilesTest, OnlyThePairsOwnNamesMapToFiles) {
    EXPECT_EQ(SavedLevelFiles::PathOf("ServerData_tiles"), dir_ / "level" / "ServerData_tiles.json");
    EXPECT_FALSE(SavedLevelFiles::PathOf("../ServerData_tiles"));
    EXPECT_FALSE(SavedLevelFiles::PathOf("Other_tiles"));
    engine::Application::SetDataDirectory("");
    EXPECT_FALSE(SavedLevelFiles::Folder());
    EXPECT_FALSE(SavedLevelFiles::Write(kSegments, kTiles));
}

}  // namespace
