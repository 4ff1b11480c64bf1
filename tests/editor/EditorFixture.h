#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "editor/BaseWindow.h"
#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "editor/RESettings.h"
#include "editor/RETileInstance.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GuiFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/util/ZKFile.h"
#include "leveldata/RECoinSettings.h"
#include "leveldata/RETileData.h"

namespace editortest {

inline const char* kNoTiles = R"({"Version":1,"Tiles":[]})";
inline const char* kNoSegments = R"({"Version":1,"Level":"default","Segments":[]})";

// The editor on the GUI tests' headless 540x960 screen with scripted input: a main camera
// carrying REMain, as the scene "Editor" has it, opening an empty level unless the test puts one
// in the file table.
class EditorTest : public guitest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        app::RegisterAllComponents();
        ResetEditorState();
    }
    void TearDown() override {
        GuiTest::TearDown();
        ResetEditorState();
    }
    static void ResetEditorState() {
        REMain::IsInTestingMode = false;
        REMain::IsIncrementingSpeed = false;
        REMain::TestingSpeed = 0.375f;
        RESettings::Gridstep = RESettings::GridStepDefault;
        REMain::DebugLogs.clear();
        RunEdit::BaseWindow::DestroyAllWindows();
        RECoinSettings::ResetForTests();
        REDataStore::ResetForTests();
        ZKFile::ClearForTests();
        engine::Application::ClearQuit();
    }

    // The level the editor opens when it starts.
    static void PutLevel(const std::string& tiles, const std::string& segments) {
        ZKFile::WriteAllText(std::string(REMain::LevelDataFileName) + "_tiles.json", tiles);
        ZKFile::WriteAllText(std::string(REMain::LevelDataFileName) + "_segments.json", segments);
    }

    // Makes the editor and runs its first frame; an empty level unless one was put.
    REMain* StartEditor() {
        if (!ZKFile::Exists(std::string(REMain::LevelDataFileName) + "_tiles.json")) PutLevel(kNoTiles, kNoSegments);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        editor = camera->AddComponent<REMain>();
        Frames(1);
        return editor;
    }

    // Holds the key for `seconds` of frames.
    void Hold(const std::string& key, double seconds) {
        const int frames = static_cast<int>(seconds * 60.0) + 4;
        Play("0 key down " + key + "\n" + std::to_string(seconds) + " key up " + key + "\n", frames);
    }

    // A tile record of its own (not in the master list) in a tile object.
    static std::shared_ptr<RETileInstance> TileOf(enCellType type, const std::string& name = "T") {
        auto record = std::make_shared<RETileData>();
        record->Name = name;
        record->SetType(type);
        return std::make_shared<RETileInstance>(record);
    }
    static std::shared_ptr<RESegmentInstance> SegmentOf(std::initializer_list<enCellType> types,
                                                        const std::string& name = "S") {
        auto segment = std::make_shared<RESegmentInstance>();
        segment->SetName(name);
        for (enCellType type : types) segment->AddTileToSegment(TileOf(type), false);
        return segment;
    }

    REMain* editor = nullptr;
};

}  // namespace editortest
