/*
 * Checks that a coin curve shown in the editor keeps its models in step with the record behind it,
 * and that keys move or duplicate the selected curve. SetUp places one tile with one curve in the
 * workspace and selects the curve so that keys act on it. Tests then change the record or play
 * keys, and compare the record with the models.
 */
#include <string>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/RECoinCurveInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "leveldata/RECoinCurveData.h"
#include "leveldata/RETileData.h"

namespace editortest {
namespace {

// An editor showing one lone tile with one selected coin arc.
class RECoinCurveInstanceTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        StartEditor();
        tile = TileOf(enCellType::Run);
        tile->Data()->CreateNewCoinCurve();
        editor->AddToWorkspace(tile);
        curve = tile->EditorCoinCurves().at(0);
        editor->SetSelectedHeirarchyObject(curve);
        Frames(1);
        // Cleared last, so that a dirty tile later on comes from the test's own changes and not
        // from this setup.
        tile->Data()->SetIsDirty(false);
    }
    RECoinCurveData& Record() { return *curve->Data(); }
    void Press(const std::string& key) { Play("0 key down " + key + "\n0.02 key up " + key + "\n", 4); }

    std::shared_ptr<RETileInstance> tile;
    std::shared_ptr<RECoinCurveInstance> curve;
};

TEST_F(RECoinCurveInstanceTest, OneModelPerArcPointFollowsEveryChangeOfTheArc) {
    ASSERT_FALSE(Record().CoinPositions().empty());
    EXPECT_EQ(curve->CoinMeshes().Count(), Record().CoinPositions().size());
    EXPECT_GT(curve->_PolyCount, 0);
    // No frame passes between the setter and the count, so the models have to be rebuilt within
    // the setter's call.
    for (auto jump : {CoinCurveGenerator::JumpType::SPRING, CoinCurveGenerator::JumpType::RAMP}) {
        Record().SetJumpType(jump);
        EXPECT_EQ(curve->CoinMeshes().Count(), Record().CoinPositions().size()) << static_cast<int>(jump);
    }
    // The maximum rises first, so the minimum that follows never passes it.
    Record().SetMaxCoins(Record().MaxCoins() + 5);
    Record().SetMinCoins(Record().MaxCoins());
    EXPECT_EQ(curve->CoinMeshes().Count(), Record().CoinPositions().size());
    const glm::vec3 last = Record().CoinPositions().back();
    const glm::vec3 shown = curve->CoinMeshes().At(curve->CoinMeshes().Count() - 1)->transform()->LocalPosition();
    EXPECT_NEAR(shown.z, last.z, 1e-4f);
    EXPECT_TRUE(tile->Data()->IsDirty());
}

TEST_F(RECoinCurveInstanceTest, BracketsStepThroughTheLanesAndStopAtTheEdge) {
    Record().SetPosition({1.5f, 0.0f, 4.0f});
    // The lanes lie 1.5 apart: 1.5 goes to 0, then to -1.5, and the third press stays there.
    for (float want : {0.0f, -1.5f, -1.5f}) {
        Press("LeftBracket");
        EXPECT_FLOAT_EQ(Record().Position().x, want);
    }
    // A plain step would give -0.7 + 1.5 = 0.8; the lane at 0 is expected instead.
    Record().SetPosition({-0.7f, 0.0f, 4.0f});
    Press("RightBracket");
    EXPECT_FLOAT_EQ(Record().Position().x, 0.0f) << "between lanes it snaps to the next lane that way";
    EXPECT_EQ(curve->_GetHeirarchyName(), "Coin Curve (0.0, 0.0, 4.0)");
}

TEST_F(RECoinCurveInstanceTest, ControlDDuplicatesOnceAndDoesNotMove) {
    const glm::vec3 before = Record().Position();
    // D stays down from 0.05 to 0.5 under Control, long enough for a repeated copy or a sideways
    // move to show.
    Play("0 key down LeftControl\n0.05 key down D\n0.5 key up D\n0.6 key up LeftControl\n", 40);
    EXPECT_FLOAT_EQ(Record().Position().x, before.x);
    EXPECT_EQ(tile->Data()->CoinCurveData.size(), 2u);
    // Keys still move the original curve after the copy is made.
    Hold("W", 0.5);
    EXPECT_GT(Record().Position().z, before.z + 3.5f);
}

TEST_F(RECoinCurveInstanceTest, AnArcWithoutCoinsShowsNoModelsAndReportsTheTile) {
    Record().SetMinCoins(-5);
    Record().SetMaxCoins(-5);
    ASSERT_TRUE(Record().CoinPositions().empty());
    EXPECT_EQ(curve->CoinMeshes().Count(), 0u);
    EXPECT_EQ(curve->_PolyCount, 0);
    // With no models to take a position from, the curve answers with its tile's position.
    const glm::vec3 world = curve->_GetWorldPosition();
    const glm::vec3 tileWorld = tile->_GetWorldPosition();
    EXPECT_FLOAT_EQ(world.x, tileWorld.x);
    EXPECT_FLOAT_EQ(world.z, tileWorld.z);
}

TEST_F(RECoinCurveInstanceTest, ModelsGoneWithTheTileLeaveNoDanglingHandles) {
    tile->_RemoveFromScene();
    Frames(1);
    glm::vec3 mean;
    EXPECT_FALSE(curve->CoinMeshes().MeanWorldPosition(mean));
    Record().SetPosition({0.0f, 0.0f, 2.0f});  // a rebuild without the tile's model
    EXPECT_EQ(curve->CoinMeshes().Count(), 0u) << "no coins stand loose in the street";
    EXPECT_FLOAT_EQ(curve->_GetWorldPosition().x, 0.0f);
}

}  // namespace
}  // namespace editortest
