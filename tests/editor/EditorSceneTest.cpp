/*
 * Loads the real "Editor" scene with the shipped level, and follows a designer from there into a
 * test run in the "main" scene and back. Unsaved edits travel through temporary level files, since
 * each scene change destroys the editor and a new one has to read them again. Static flags and
 * settings carry the rest, such as the test speed, so the fixture resets the player and game data
 * around each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "leveldata/JSONNode.h"
#include "leveldata/RETileData.h"
#include "menus/NMenuManager.h"
#include "runner/GamePlayer.h"
#include "world/csKorrin.h"

namespace editortest {
namespace {

// Keeps the list's order, so comparing two results checks the order of the segments as well as
// which ones are there.
std::vector<std::string> Names(const std::vector<std::shared_ptr<RESegmentInstance>>& segments) {
    std::vector<std::string> names;
    for (const auto& segment : segments) names.push_back(segment->Name());
    return names;
}

class EditorSceneTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
    }
    void TearDown() override {
        PlayerData::ResetCaches();
        EditorTest::TearDown();
    }
    // The pointer is good only while this scene is loaded. After a change of scene the editor must
    // be fetched again through Instance, which is null while the game scene is active.
    static REMain* OpenEditorScene() {
        engine::SceneManager::LoadSceneNow("Editor");
        return REMain::Instance();
    }
};

TEST_F(EditorSceneTest, TheEditorOpensTheLevelTheGamePlaysWithEverySegmentBuiltInTheWorkspace) {
    REMain* main = OpenEditorScene();
    ASSERT_NE(main, nullptr);
    Frames(2);
    // The expected number is read from the shipped level itself, so the test holds when segments
    // are added or removed.
    const std::size_t shipped =
        JSONNode::Parse(engine::Resources::LoadText("JSON/LevelData/ServerData_segments").value())["Segments"].Count();
    ASSERT_EQ(main->WorkspaceSegments().size(), shipped);
    EXPECT_EQ(main->WorkspaceSegments().size(), main->GetMasterSegmentList().size());
    for (const auto& segment : main->WorkspaceSegments()) {
        ASSERT_NE(segment->RenderParent(), nullptr) << segment->Name();
        for (const auto& tile : segment->Tiles()) EXPECT_NE(tile->TileMesh(), nullptr) << segment->Name();
        EXPECT_GT(segment->MaxPolyCount(), 0) << "counted every frame from the built models";
    }
    EXPECT_TRUE(main->SelectedObjects().empty());
}

TEST_F(EditorSceneTest, PlayStartsATestRunAtTheChosenSpeedAndShiftPComesBackToTheTestedLevel) {
    REMain* main = OpenEditorScene();
    Frames(2);
    // An edit the designer has not saved: the test run plays it, and the editor comes back to it.
    const std::shared_ptr<RESegmentInstance> first = main->WorkspaceSegments()[0];
    // The name is kept as text because the returning editor builds new records; the edited tile
    // can then only be found by its name.
    const std::string edited = first->Tiles()[0]->Data()->Name;
    first->Tiles()[0]->Data()->SetType(enCellType::Tunnel);
    // With one segment taken out, the workspace no longer equals the master list, so an editor
    // that simply opened every segment on its return would fail the comparison below.
    main->RemoveFromWorkspace(main->WorkspaceSegments().back().get());
    Frames(1);
    const std::vector<std::string> workspace = Names(main->WorkspaceSegments());

    // Must differ from the 0.375 that the fixture sets; otherwise the check on the run's spawn
    // speed could pass without the value being carried over.
    REMain::TestingSpeed = 0.5f;
    Frames(1);
    EXPECT_FALSE(REMain::IsIncrementingSpeed) << "a speed above the slowest is held";
    // "Play!", under the speed slider at the bottom of the screen.
    Tap({166.0f, 920.0f}, 3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "main");
    EXPECT_TRUE(REMain::IsInTestingMode);
    EXPECT_EQ(REMain::Instance(), nullptr);
    // The changed type is in the temporary file, so the run was handed the edit without the
    // designer saving the level.
    EXPECT_NE(ZKFile::ReadAllText("tempeditorfile_tiles.json").find("\"Type\":\"Tunnel\""), std::string::npos);

    Frames(2);
    NMenuManager::Manager->PlayGame();
    Frames(120);
    ASSERT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_FLOAT_EQ(GameData::PlayerSpawnSpeed, 0.5f) << "the run holds the editor's test speed";

    // P goes down while Shift is held. At 60 frames a second Shift is released at frame 12, and
    // the remaining frames leave time for the scene change.
    Play("0 key down LeftShift\n0.05 key press P\n0.2 key up LeftShift\n", 20);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Editor");
    EXPECT_FALSE(REMain::IsInTestingMode);
    EXPECT_EQ(csKorrin::Instance.Get(), nullptr);
    REMain* back = REMain::Instance();
    // A new editor object: the one behind `main` went with its scene, so nothing may be read
    // through the old pointer here.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Names(back->WorkspaceSegments()), workspace) << "the workspace is as the run found it";
    EXPECT_EQ(back->GetTileByName(edited)->Type(), enCellType::Tunnel);
    EXPECT_NE(back->WorkspaceSegments()[0]->Tiles()[0]->TileMesh(), nullptr);

    // Escape ends the editor without reaching for the game scene's controller, which is gone.
    Play("0 key press Escape\n", 2);
    EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
}  // namespace editortest
