/*
 * Checks that a tile record keeps its child lists, its unsaved flag and its subscribers in step.
 * Watchers subscribed to a tile write every call into a shared journal, which the tests compare
 * whole, so an extra, missing or reordered call fails as surely as a wrong one. Before an
 * operation under test, the flag is usually cleared, because a new tile starts out dirty and would
 * hide a missing mark. The later tests cover copying between tiles, the coin points derived on
 * writing, and reading from JSON.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "leveldata/JSONNode.h"
#include "leveldata/RETileData.h"
#include "leveldata/RecordingSubscribers.h"

namespace {

using recordtest::Journal;
using recordtest::TileWatcher;

TEST(RETileDataTest, ANewTileIsAnUnsavedStartTileWithNothingOnIt) {
    RETileData tile;
    EXPECT_TRUE(tile.IsDirty());
    EXPECT_EQ(tile.Type(), enCellType::StartTile);
    EXPECT_TRUE(tile.Powerups.empty() && tile.Obstacles.empty() && tile.CoinData.empty() && tile.CoinSetData.empty() &&
                tile.CoinCurveData.empty());
}

// Runs as one chain: each step works on what the earlier ones left, so the steps cannot be
// reordered freely. For power-ups the list goes from 0 to 1 by creating, to 2 by duplicating and
// back to 1 by removing, and the other four kinds follow the same path.
TEST(RETileDataTest, EveryChildOperationTellsEachSubscriberInOrderAndMarksTheTile) {
    RETileData tile;
    Journal journal;
    // The journal order expected below is the order in which these two subscribe.
    TileWatcher first(tile, journal);
    TileWatcher second(tile, journal);
    first.tag = "1";
    second.tag = "2";
    // The lambdas capture by reference and look up elements such as Powerups[0] only when run.
    // Evaluated while the table is built, those lookups would index empty lists.
    const std::vector<std::pair<std::function<void()>, std::string>> steps = {
        {[&] { tile.CreateNewPowerup(); }, "OnPowerupCreated"},
        {[&] { tile.DuplicatePowerup(*tile.Powerups[0]); }, "OnPowerupCreated"},
        {[&] { tile.RemovePowerup(tile.Powerups[0]); }, "OnPowerupRemoved"},
        {[&] { tile.CreateNewObstacle(); }, "OnObstacleCreated"},
        {[&] { tile.DuplicateObstacle(*tile.Obstacles[0]); }, "OnObstacleCreated"},
        {[&] { tile.RemoveObstacle(tile.Obstacles[1]); }, "OnObstacleRemoved"},
        {[&] { tile.CreateNewCoin(); }, "OnCoinCreated"},
        {[&] { tile.DuplicateCoin(*tile.CoinData[0]); }, "OnCoinCreated"},
        {[&] { tile.RemoveCoin(tile.CoinData[0]); }, "OnCoinRemoved"},
        {[&] { tile.CreateNewCoinSet(); }, "OnCoinSetCreated"},
        {[&] { tile.DuplicateCoinSet(*tile.CoinSetData[0]); }, "OnCoinSetCreated"},
        {[&] { tile.RemoveCoinSet(tile.CoinSetData[0]); }, "OnCoinSetRemoved"},
        {[&] { tile.CreateNewCoinCurve(); }, "OnCoinCurveCreated"},
        {[&] { tile.DuplicateCoinCurve(*tile.CoinCurveData[0]); }, "OnCoinCurveCreated"},
        {[&] { tile.RemoveCoinCurve(tile.CoinCurveData[0]); }, "OnCoinCurveRemoved"},
        {[&] { tile.SetType(enCellType::Hill_Down); }, "OnTileTypeChanged(2)"},
    };
    for (const auto& [step, call] : steps) {
        journal.clear();
        // Reset before every step, so the check after it shows that this very step marked the
        // tile, not an earlier one.
        tile.SetIsDirty(false);
        step();
        EXPECT_EQ(journal, (Journal{"1:" + call, "2:" + call}));
        EXPECT_TRUE(tile.IsDirty()) << call;
    }
    EXPECT_EQ(tile.Powerups.size(), 1u);
    EXPECT_EQ(tile.Obstacles.size(), 1u);
    EXPECT_EQ(tile.CoinData.size(), 1u);
    EXPECT_EQ(tile.CoinSetData.size(), 1u);
    EXPECT_EQ(tile.CoinCurveData.size(), 1u);
}

// Setting the type a tile already has neither calls subscribers nor marks it.
TEST(RETileDataTest, WhatChangesNothingTellsNobody) {
    RETileData tile;
    RETileData other;
    other.CreateNewPowerup();
    Journal journal;
    TileWatcher watcher(tile, journal);
    tile.SetIsDirty(false);
    tile.SetType(enCellType::StartTile);
    // Must be checked before the removal below, which does mark the tile.
    EXPECT_FALSE(tile.IsDirty());
    // Removing a child that belongs to another tile removes nothing but still marks the tile.
    tile.RemovePowerup(other.Powerups[0]);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(tile.IsDirty());
    EXPECT_EQ(other.Powerups.size(), 1u);
}

// Subscribers may unsubscribe, or be destroyed, from inside a callback. The leaver is told first
// and destroys the second watcher, whose destructor takes it off the list while the tile is still
// going through it. The tile must then skip the watcher that has gone, which leaves one line in
// the journal.
TEST(RETileDataTest, ASubscriberThatGoesWhileOthersAreToldIsNotCalled) {
    struct Leaver : TileWatcher {
        using TileWatcher::TileWatcher;
        std::unique_ptr<TileWatcher> victim;
        void OnTileTypeChanged(enCellType type) override {
            TileWatcher::OnTileTypeChanged(type);
            victim.reset();
        }
    };
    // Declared before the watchers so that it is destroyed after them: their destructors still use
    // the tile's subscriber list.
    RETileData tile;
    Journal journal;
    Leaver leaver(tile, journal);
    // Created after the leaver, so it stands behind it in the list and has not been told when it
    // goes.
    leaver.victim = std::make_unique<TileWatcher>(tile, journal);
    tile.SetType(enCellType::Run);
    EXPECT_EQ(journal, (Journal{"OnTileTypeChanged(1)"}));
    EXPECT_EQ(tile.SubscribedTiles.size(), 1u);
}

// Copying replaces the destination's content but keeps its name. The expected journal fixes the
// order: the new type, then the copied children kind by kind, with the destination's own coin arc
// removed when its kind is reached.
TEST(RETileDataTest, CopyGivesTheDestinationItsOwnCopiesOfTheSourcesContent) {
    RETileData a;
    a.Name = "A";
    a.SetType(enCellType::Tunnel);
    a.CameraEffect = "shake";
    a.CreateNewPowerup()->SetUseGlobalChance(true);
    a.CreateNewObstacle()->SetScale(2.0f);
    a.CreateNewCoinSet();
    RETileData b;
    b.Name = "B";
    // Made before the watcher subscribes, so its creation does not appear in the journal.
    b.CreateNewCoinCurve();
    Journal journal;
    TileWatcher watcher(b, journal);
    b.SetIsDirty(false);

    RETileData::Copy(a, b);
    EXPECT_EQ(b.Name, "B");
    EXPECT_EQ(b.Type(), enCellType::Tunnel);
    EXPECT_EQ(b.CameraEffect, "shake");
    EXPECT_TRUE(b.IsDirty());
    EXPECT_EQ(journal, (Journal{"OnTileTypeChanged(10)", "OnPowerupCreated", "OnObstacleCreated", "OnCoinSetCreated",
                                "OnCoinCurveRemoved"}));
    ASSERT_EQ(b.Powerups.size(), 1u);
    // Compares the pointers, so sharing the source's child would fail here even though its values
    // are right.
    EXPECT_NE(b.Powerups[0], a.Powerups[0]);
    EXPECT_TRUE(b.Powerups[0]->UseGlobalChance());
    EXPECT_FLOAT_EQ(b.Obstacles[0]->Scale(), 2.0f);
    EXPECT_TRUE(b.CoinCurveData.empty());
    // An edit of the copy leaves the source as it was.
    b.CreateNewPowerup();
    EXPECT_EQ(a.Powerups.size(), 1u);
    const std::string before = a.ConstructJSONString();
    // Copying a tile onto itself must leave it whole; emptying the destination before reading the
    // source would lose every child.
    RETileData::Copy(a, a);
    EXPECT_EQ(a.ConstructJSONString(), before);
}

// Each set adds four points, so indexes 0 to 3 belong to the first and 4 to 7 to the second. The
// last point lies 8 beyond its set's start in z: -10 + 8 = -2.
TEST(RETileDataTest, CoinLocationsHoldEverySetsPointsSetAfterSet) {
    RETileData tile;
    tile.CreateNewCoinSet();
    tile.CreateNewCoinSet()->SetPosition(glm::vec3(1.5f, 0.5f, -10.0f));
    const JSONNode written = JSONNode::Parse(tile.ConstructJSONString());
    const JSONNode& points = written["CoinLocations"];
    ASSERT_EQ(points.Count(), 8u);
    EXPECT_EQ(points[0].Value(), "0.00,0.50,0.00");
    EXPECT_EQ(points[3].Value(), "0.00,0.50,8.00");
    EXPECT_EQ(points[4].Value(), "1.50,0.50,-10.00");
    EXPECT_EQ(points[7].Value(), "1.50,0.50,-2.00");
}

// Unlike a tile made with the constructor, one that was read starts out clean. The "9,9,9" under
// CoinLocations creates no coin, because that list is output derived from the coin sets and is not
// read back.
TEST(RETileDataTest, ReadingTellsNobodyAndLeavesTheTileSaved) {
    const auto tile = RETileData::CreateFromJSONNode(JSONNode::Parse(
        R"({"Name":"T","Type":"Run","Powerups":[{"location":"0,0,1"}],"Obstacles":[{"type":"BUS"}],)"
        R"("CoinLocations":["9,9,9"],"CoinSetData":[{}],"CoinCurveData":[{}],"CameraEffect":"shake"})"));
    EXPECT_FALSE(tile->IsDirty());
    EXPECT_EQ(tile->Type(), enCellType::Run);
    EXPECT_EQ(tile->CameraEffect, "shake");
    EXPECT_EQ(tile->Powerups.size(), 1u);
    EXPECT_EQ(tile->Obstacles.size(), 1u);
    EXPECT_EQ(tile->CoinSetData.size(), 1u);
    EXPECT_EQ(tile->CoinCurveData.size(), 1u);
    EXPECT_TRUE(tile->CoinData.empty());
    EXPECT_TRUE(tile->SubscribedTiles.empty());
}

}  // namespace
