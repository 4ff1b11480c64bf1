/*
 * Checks how coin sets and single coins in the editor follow their records: when models are
 * rebuilt, when they are just moved, and what they hang under. Each test adds its own coins or
 * obstacle to the workspace tile from SetUp, takes the matching editor instance and compares its
 * models with the record's positions.
 */
#include <string>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/RECoinInstance.h"
#include "editor/RECoinSetInstance.h"
#include "editor/REObstacleInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "leveldata/RECoinData.h"
#include "leveldata/RECoinSetData.h"
#include "leveldata/REObstacleData.h"
#include "leveldata/RETileData.h"

namespace editortest {
namespace {

class RECoinSetInstanceTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        StartEditor();
        tile = TileOf(enCellType::Run);
        editor->AddToWorkspace(tile);
        Frames(1);
    }
    std::shared_ptr<RETileInstance> tile;
};

TEST_F(RECoinSetInstanceTest, TheCoinCountOffsetRebuildsTheModelsAndNeverLeavesNoCoins) {
    tile->Data()->CreateNewCoinSet();
    const auto set = tile->EditorCoinSets().at(0);
    RECoinSetData& r = *set->Data();
    const std::size_t before = set->CoinMeshes().Count();
    ASSERT_EQ(before, r.CoinPositions().size());
    tile->Data()->SetIsDirty(false);
    r.SetCoinNumOffset(1);
    EXPECT_EQ(set->CoinMeshes().Count(), before + 1);
    EXPECT_TRUE(tile->Data()->IsDirty());
    // The offset counts from the set's own number, not from the current one. For a set of 5, -5
    // would leave 0 coins, so 0 is stored and the count returns from 6 to 5.
    r.SetCoinNumOffset(-static_cast<int>(before));
    EXPECT_EQ(r.CoinNumOffset(), 0) << "an offset that leaves no coins is stored as 0";
    EXPECT_EQ(set->CoinMeshes().Count(), before);
}

TEST_F(RECoinSetInstanceTest, CurvedMovesTheModelsWithoutRebuildingThem) {
    tile->Data()->CreateNewCoinSet();
    const auto set = tile->EditorCoinSets().at(0);
    set->Data()->SetYOffset(2.0f);
    // Index 1 is an inner coin only if there are at least three.
    ASSERT_GE(set->CoinMeshes().Count(), 3u);
    engine::GameObject* middle = set->CoinMeshes().At(1);
    const glm::vec3 straight = middle->transform()->LocalPosition();
    set->Data()->SetCurved(true);
    // Comparing the pointer tells a moved model from a new one put in its place.
    EXPECT_EQ(set->CoinMeshes().At(1), middle) << "the same models";
    EXPECT_NE(middle->transform()->LocalPosition(), straight);
    EXPECT_EQ(middle->transform()->LocalPosition(), set->Data()->CoinPositions()[1]);
}

TEST_F(RECoinSetInstanceTest, ASetOfAnObstacleHangsUnderItsModelAndMovesWithIt) {
    tile->Data()->CreateNewObstacle();
    const auto obstacle = tile->EditorObstacles().at(0);
    obstacle->Data()->CreateNewCoinSet();
    const auto set = obstacle->EditorCoinSets().at(0);
    ASSERT_GT(set->CoinMeshes().Count(), 0u);
    EXPECT_EQ(set->CoinMeshes().At(0)->transform()->Parent(), obstacle->ObstacleMesh()->transform());
    EXPECT_EQ(set->Parent(), obstacle.get());
    const glm::vec3 before = set->_GetWorldPosition();
    // Start and end get the same point, so the obstacle stands at z = 5 wherever it would be on
    // its way. The set's own record is untouched; its shift of 5 comes through the parent.
    obstacle->Data()->SetStartPosition({0.0f, 0.0f, 5.0f});
    obstacle->Data()->SetEndPosition({0.0f, 0.0f, 5.0f});
    EXPECT_NEAR(set->_GetWorldPosition().z - before.z, 5.0f, 1e-3f);
}

TEST_F(RECoinSetInstanceTest, ASingleCoinMovesWithTheKeysAndLeavesTheTileSaved) {
    tile->Data()->CreateNewCoin();
    const auto coin = tile->EditorCoins().at(0);
    ASSERT_NE(coin->CoinMesh(), nullptr);
    editor->SetSelectedHeirarchyObject(coin);
    Frames(1);
    tile->Data()->SetIsDirty(false);
    Hold("W", 0.5);
    Play("0 key down RightBracket\n0.02 key up RightBracket\n", 4);
    EXPECT_GT(coin->Data()->Position().z, 3.5f);
    EXPECT_FLOAT_EQ(coin->Data()->Position().x, 1.5f);
    EXPECT_EQ(coin->CoinMesh()->transform()->LocalPosition(), coin->Data()->Position());
    // Moving a single coin leaves the tile's flag clear, unlike the offset change of a set above.
    EXPECT_FALSE(tile->Data()->IsDirty());
    // rfind with position 0 tests for a prefix. The z value is left out because it depends on how
    // far the held key carried the coin.
    EXPECT_EQ(coin->_GetHeirarchyName().rfind("Coin (1.5, 0.5, ", 0), 0u) << coin->_GetHeirarchyName();
}

}  // namespace
}  // namespace editortest
