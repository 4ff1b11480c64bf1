/*
 * Drives one selected obstacle in a running editor with scripted keys and direct record edits,
 * then checks the stored record, the model handles and the tile's unsaved flag against each other.
 * Key scripts are timed and run over a number of frames, so a check holds only after those frames
 * have passed. The movement tests rest on one rule: start and end move together while they are
 * equal and separately once they differ, unless Shift picks the end alone.
 */
#include <string>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/REChildInstances.h"
#include "editor/RECoinInstance.h"
#include "editor/RECoinSetInstance.h"
#include "editor/REObstacleInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "leveldata/REObstacleData.h"

namespace editortest {
namespace {

using T = enCellType;

void ExpectNear(const glm::vec3& got, const glm::vec3& want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// An editor showing one lone tile with one selected obstacle.
class REObstacleInstanceTest : public EditorTest {
protected:
    // The obstacle is put in the record before the tile joins the workspace, and at(0) throws if
    // no editor object was made for it. The unsaved flag is cleared last, after the selection and
    // one frame, so the setup itself cannot make a later check for it pass.
    void SetUp() override {
        EditorTest::SetUp();
        StartEditor();
        tile = TileOf(T::Run);
        tile->Data()->CreateNewObstacle();
        editor->AddToWorkspace(tile);
        obstacle = tile->EditorObstacles().at(0);
        editor->SetSelectedHeirarchyObject(obstacle);
        Frames(1);
        tile->Data()->SetIsDirty(false);
    }
    REObstacleData& Record() { return *obstacle->Data(); }
    void Press(const std::string& key) { Play("0 key down " + key + "\n0.02 key up " + key + "\n", 4); }
    // The script must end with a newline, because the Shift release is appended straight to it.
    // Release comes at frames / 60.0 seconds, so 40 frames give 0.666667; pick a count that puts
    // this after the script's last key event. The two extra frames leave time for the release to
    // be played.
    void WithShift(const std::string& script, int frames) {
        Play("0 key down LeftShift\n" + script + std::to_string(frames / 60.0) + " key up LeftShift\n", frames + 2);
    }

    std::shared_ptr<RETileInstance> tile;
    std::shared_ptr<REObstacleInstance> obstacle;
};

TEST_F(REObstacleInstanceTest, AnObstacleThatDoesNotTravelMovesAsAWholeAndShowsNoGhost) {
    ASSERT_NE(obstacle->ObstacleMesh(), nullptr);
    Hold("W", 0.5);
    Hold("D", 0.25);
    Hold("R", 0.5);
    EXPECT_GT(Record().StartPosition().z, 3.5f);
    EXPECT_GT(Record().StartPosition().x, 0.8f);
    EXPECT_GT(Record().StartPosition().y, 0.8f);
    // Start and end began equal, so all three moves must have reached both. With no distance
    // between them there is nothing for a ghost to show.
    ExpectNear(Record().EndPosition(), Record().StartPosition(), 1e-5f);
    EXPECT_EQ(obstacle->ObstacleEndMesh(), nullptr);
    ExpectNear(obstacle->ObstacleMesh()->transform()->LocalPosition(), Record().StartPosition());
    EXPECT_TRUE(tile->Data()->IsDirty());
}

TEST_F(REObstacleInstanceTest, ShiftMovesOnlyTheEndAndTheGhostAndCameraFollowIt) {
    // Shift stays down until about 0.67 seconds, past W's release at 0.5, so the whole move goes
    // to the end.
    WithShift("0 key down W\n0.5 key up W\n", 40);
    ExpectNear(Record().StartPosition(), {0, 0, 0});
    EXPECT_GT(Record().EndPosition().z, 3.5f);
    ASSERT_NE(obstacle->ObstacleEndMesh(), nullptr) << "start and end differ, so the ghost shows";
    ExpectNear(obstacle->ObstacleEndMesh()->transform()->LocalPosition(), Record().EndPosition());
    // Shift stays held from this call into the next checks: while it is down the obstacle reports
    // the ghost's world position, and after the release that of its start model.
    Play("0 key down LeftShift\n", 2);
    ExpectNear(obstacle->_GetWorldPosition(), obstacle->ObstacleEndMesh()->transform()->Position());
    Play("0 key up LeftShift\n", 2);
    ExpectNear(obstacle->_GetWorldPosition(), obstacle->ObstacleMesh()->transform()->Position());

    Hold("S", 0.25);
    EXPECT_LT(Record().StartPosition().z, -1.5f) << "a travelling obstacle moves only its start";
    EXPECT_GT(Record().EndPosition().z, 3.5f);

    editor->SetSelectedHeirarchyObject(tile);
    Frames(1);
    EXPECT_EQ(obstacle->ObstacleEndMesh(), nullptr) << "deselection takes the ghost away";
}

TEST_F(REObstacleInstanceTest, CommaTurnsOnlyTheStartAndQThenTurnsOnlyTheStart) {
    Press("Comma");
    ExpectNear(Record().StartRotation(), {0, 90, 0});
    ExpectNear(Record().EndRotation(), {0, 0, 0});
    // From 90 the two presses give 0 and then -90. At 0 the start equals the end again, yet the
    // second press still leaves the end alone: quarter turns, unlike Q and E, do not depend on the
    // rotations matching.
    Press("Period");
    Press("Period");
    ExpectNear(Record().StartRotation(), {0, -90, 0});
    Hold("E", 0.5);
    EXPECT_GT(Record().StartRotation().y, -70.0f);
    ExpectNear(Record().EndRotation(), {0, 0, 0});
    // Equal rotations turn together.
    Record().SetStartRotation({0, 0, 0});
    Hold("Q", 0.5);
    EXPECT_LT(Record().StartRotation().y, -20.0f);
    ExpectNear(Record().EndRotation(), Record().StartRotation(), 1e-4f);
}

TEST_F(REObstacleInstanceTest, BracketsStepLanesForBothOrWithShiftForTheEnd) {
    struct Step {
        const char* key;
        bool shift;
        float startX, endX;
    };
    // The rows run in order on the same obstacle, each starting from the lanes the row before
    // left, so inserting or reordering one changes the expected values after it.
    const Step steps[] = {
        {"LeftBracket", false, -1.5f, -1.5f},
        {"LeftBracket", false, -1.5f, -1.5f},   // already in the left lane
        {"RightBracket", false, 0.0f, 0.0f},
        {"RightBracket", false, 1.5f, 1.5f},
        {"LeftBracket", true, 1.5f, 0.0f},      // the end alone
        {"LeftBracket", false, 0.0f, 0.0f},     // travelling: only the start
    };
    for (const Step& s : steps) {
        if (s.shift) {
            WithShift(std::string("0 key down ") + s.key + "\n0.02 key up " + s.key + "\n", 4);
        } else {
            Press(s.key);
        }
        EXPECT_FLOAT_EQ(Record().StartPosition().x, s.startX) << s.key << (s.shift ? " with Shift" : "");
        EXPECT_FLOAT_EQ(Record().EndPosition().x, s.endX) << s.key << (s.shift ? " with Shift" : "");
    }
}

TEST_F(REObstacleInstanceTest, ATypeChangeReplacesTheModelKeepsTheCoinSetsAndMarksTheTile) {
    Record().CreateNewCoinSet();
    ASSERT_EQ(obstacle->EditorCoinSets().size(), 1u);
    tile->Data()->SetIsDirty(false);
    engine::GameObject* before = obstacle->ObstacleMesh();
    Record().SetObsType(KXObstacleType::TAXI);
    Frames(1);
    ASSERT_NE(obstacle->ObstacleMesh(), nullptr);
    EXPECT_NE(obstacle->ObstacleMesh(), before);
    EXPECT_NE(obstacle->ObstacleMesh()->Name().find("SceneryTaxi"), std::string::npos) << obstacle->ObstacleMesh()->Name();
    EXPECT_TRUE(tile->Data()->IsDirty());
    EXPECT_EQ(obstacle->EditorCoinSets().size(), 1u);
    EXPECT_EQ(obstacle->_GetHeirarchyName(), "Obstacle: TAXI");
}

TEST_F(REObstacleInstanceTest, EveryKindHasATemplateAndAnUnknownOneShowsTheBendyBus) {
    EXPECT_EQ(REObstacleInstance::ObstacleTypeDropdownContent().size(), 45u);
    for (int i = 0; i < 45; ++i) {
        EXPECT_FALSE(REObstacleInstance::GetMeshResourcePathFromType(static_cast<KXObstacleType>(i)).empty());
    }
    EXPECT_EQ(REObstacleInstance::GetMeshResourcePathFromType(KXObstacleType::BENDY_BUS_2_FIVE),
              "Obstacles/SceneryBusBendyFive");
    // Valid kinds run from 0 to 44, so 45 is the first value past the end.
    for (int bad : {-1, 45, 1000}) {
        EXPECT_EQ(REObstacleInstance::GetMeshResourcePathFromType(static_cast<KXObstacleType>(bad)),
                  RESettings::ResourceData::BendyBus);
    }
}

TEST_F(REObstacleInstanceTest, ItsCoinSetsComeAndGoThroughTheQueueAndLeaveTheSelection) {
    Record().CreateNewCoinSet();
    ASSERT_EQ(obstacle->EditorCoinSets().size(), 1u);
    // This copy keeps the coin set alive after the obstacle drops it, so the raw pointer passed to
    // RemoveChild stays valid until the queued removal runs.
    const std::shared_ptr<RECoinSetInstance> set = obstacle->EditorCoinSets()[0];
    editor->SetSelectedHeirarchyObject(set);
    obstacle->RemoveChild(set.get());
    EXPECT_EQ(obstacle->EditorCoinSets().size(), 1u) << "removal waits for the next frame";
    Frames(1);
    EXPECT_TRUE(Record().CoinSetData.empty());
    EXPECT_TRUE(obstacle->EditorCoinSets().empty());
    EXPECT_TRUE(editor->SelectedObjects().empty());
    EXPECT_TRUE(tile->Data()->IsDirty());
}

TEST_F(REObstacleInstanceTest, ModelsGoneWithTheTileLeaveNoDanglingHandles) {
    // The test still owns the obstacle while its models go with the tile, so the handles must turn
    // null and the position must fall back to the origin.
    tile->_RemoveFromScene();
    Frames(1);
    EXPECT_EQ(obstacle->ObstacleMesh(), nullptr) << "the handle is weak";
    EXPECT_EQ(obstacle->GetCurrentTransform(), nullptr);
    ExpectNear(obstacle->_GetWorldPosition(), {0, 0, 0});
}

}  // namespace
}  // namespace editortest
