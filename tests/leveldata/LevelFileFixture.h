/*
 * Gives level tests a scene with a tile loader and a segment loader, and feeds them text without
 * real level files. A test passes JSON to LoadTiles or LoadSegments, which store it under the
 * temporary editor name and run the static load; results are then read through the loader
 * pointers, or the error through ErrorOf. WriteResource covers the other source, shipped
 * resources, through a temporary folder. The file store, segment lists and testing flag are shared
 * statics, so both ends of a test reset them.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>

#include "editor/REMain.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ZKFile.h"
#include "leveldata/LevelDataError.h"
#include "leveldata/ZKSegmentLoader.h"
#include "leveldata/ZKTileLoader.h"
#include "support/EngineFixture.h"
#include "world/KXSegmentManager.h"

namespace leveltest {

// A game scene with both level loaders that reads the editor's temporary files, so each test
// hands the loaders the text it wants.
class LevelFileTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ZKFile::ClearForTests();
        KXSegmentManager::ClearLists();
        REMain::IsInTestingMode = true;
        // The loaders are created after the base set-up and after the shared lists are cleared, so
        // they start from an empty state.
        tiles = engine::GameObject::Create("TileLoader")->AddComponent<ZKTileLoader>();
        segments = engine::GameObject::Create("SegmentLoader")->AddComponent<ZKSegmentLoader>();
    }
    void TearDown() override {
        REMain::IsInTestingMode = false;
        if (!resourceFolder_.empty()) {
            // The error_code form does not throw; an exception here would skip the clean-up below.
            std::error_code ec;
            std::filesystem::remove_all(resourceFolder_, ec);
        }
        KXSegmentManager::ClearLists();
        ZKFile::ClearForTests();
        EngineTest::TearDown();
    }

    void LoadTiles(const std::string& text) {
        // The name differs from the one loaded: in testing mode the loader takes its text from
        // this temporary file.
        ZKFile::WriteAllText("tempeditorfile_tiles.json", text);
        ZKTileLoader::Load("ServerData_tiles");
    }
    void LoadSegments(const std::string& text) {
        ZKFile::WriteAllText("tempeditorfile_segments.json", text);
        ZKSegmentLoader::Load("ServerData_segments");
    }
    // A tiles file of the given tile objects.
    static std::string TilesFile(const std::string& tileObjects) { return "{\"Version\":1,\"Tiles\":[" + tileObjects + "]}"; }
    // The objects are pasted in unchanged, separated by commas the caller supplies, so broken text
    // can be passed on purpose.
    static std::string SegmentsFile(const std::string& segmentObjects) {
        return "{\"Version\":1,\"Level\":\"default\",\"Segments\":[" + segmentObjects + "]}";
    }

    // Puts a level file among the shipped resources, as "JSON/LevelData/" + name.
    void WriteResource(const std::string& name, const std::string& text) {
        // The first call creates the folder and makes it the resource root; later calls add files
        // to it.
        if (resourceFolder_.empty()) {
            resourceFolder_ = std::filesystem::temp_directory_path() /
                              ("vellora-level-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
            std::filesystem::create_directories(resourceFolder_ / "JSON" / "LevelData");
            engine::Resources::SetRoots({resourceFolder_});
        }
        // The unnamed stream closes at the end of this statement, so the text is complete before a
        // load reads it.
        std::ofstream(resourceFolder_ / "JSON" / "LevelData" / (name + ".json")) << text;
    }

    const ZKTile& Tile(const std::string& name) const { return *tiles->dict.at(name); }

    // The error a load raises, or "" when it raises none.
    static std::string ErrorOf(const std::function<void()>& load) {
        // Other exception types pass through and fail the test.
        try {
            load();
        } catch (const LevelDataError& e) {
            return e.what();
        }
        return "";
    }
    static void ExpectNaming(const std::string& error, std::initializer_list<const char*> fragments) {
        // The assertion leaves only this helper; the calling test goes on.
        ASSERT_FALSE(error.empty()) << "no error was raised";
        for (const char* f : fragments) EXPECT_NE(error.find(f), std::string::npos) << "'" << f << "' not in: " << error;
    }

    ZKTileLoader* tiles = nullptr;
    ZKSegmentLoader* segments = nullptr;

private:
    // Stays empty until WriteResource is first used, which tells TearDown whether there is a
    // folder to remove.
    std::filesystem::path resourceFolder_;
};

}  // namespace leveltest
