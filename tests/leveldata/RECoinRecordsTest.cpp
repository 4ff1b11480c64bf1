// The coin-set and coin-arc records: their points, their notifications and the global settings.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "leveldata/JSONNode.h"
#include "leveldata/RECoinCurveData.h"
#include "leveldata/RECoinSetData.h"
#include "leveldata/RECoinSettings.h"
#include "leveldata/RecordingSubscribers.h"

namespace {

using recordtest::Journal;

class CoinRecordTest : public ::testing::Test {
protected:
    // The coin settings are static and several tests change them, so they go back to their
    // defaults before the next test.
    void TearDown() override { RECoinSettings::ResetForTests(); }
};

// The tolerance allows for expected values written with four decimals.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

void ExpectPoints(const std::vector<glm::vec3>& actual, const std::vector<glm::vec3>& expected) {
    // Guards the loop below, which indexes both lists by the length of the first.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) ExpectNear(actual[i], expected[i]);
}

TEST_F(CoinRecordTest, ASetIsAStraightOrBentRowFromItsPositionToItsOffsetEnd) {
    RECoinSetData set;
    // Four coins split the default length of 8 into three steps of 8/3, with both ends included.
    ExpectPoints(set.CoinPositions(), {{0, 0.5f, 0}, {0, 0.5f, 2.6667f}, {0, 0.5f, 5.3333f}, {0, 0.5f, 8}});
    set.SetCurved(true);
    // The bent row is a cubic curve whose inner control points are (0, 1.3, 2.64) and (0, 1.3,
    // 5.28). At t = 1/3 the height is 0.5 + 2/3 * 0.8 = 1.0333 and z is 4/9 * 2.64 + 2/9 * 5.28 +
    // 8/27 = 2.6430, a little short of the straight row's 2.6667.
    ExpectPoints(set.CoinPositions(), {{0, 0.5f, 0}, {0, 1.0333f, 2.6430f}, {0, 1.0333f, 5.3037f}, {0, 0.5f, 8}});
    set.SetCurved(false);
    set.SetYOffset(1.0f);
    ExpectNear(set.CoinPositions().back(), {0, 1.5f, 8});
    set.SetXOffset(-1.5f);
    set.SetZOffset(4.0f);
    // Offsets move the far end alone: 8 + 4 = 12 along z, while the first coin stays at the set's
    // position.
    ExpectNear(set.CoinPositions().back(), {-1.5f, 1.5f, 12});
    // On a curved set the end offset upwards also lifts the second control point.
    set.SetXOffset(0.0f);
    set.SetZOffset(0.0f);
    // The y offset of 1 is still in force; only x and z were put back.
    set.SetCurved(true);
    // Controls (0, 0.5, 0), (0, 1.63, 2.64), (0, 2.96, 5.28), (0, 1.5, 8) at t = 2/3.
    ExpectNear(set.CoinPositions()[2], {0, 2.1407f, 5.3037f});
}

TEST_F(CoinRecordTest, TheCoinCountStaysWithinTheCoinPoolAndALoneCoinSitsAtTheStart) {
    RECoinSetData set;
    set.SetPosition(glm::vec3(1.5f, 0.5f, -4.0f));
    set.SetCoinNumOffset(-5);  // would leave no coins: taken as 0
    EXPECT_EQ(set.CoinNumOffset(), 0);
    // With four coins by default, an offset of -3 leaves exactly one, the lowest count the setter
    // accepts here.
    set.SetCoinNumOffset(-3);
    EXPECT_EQ(set.CoinNumOffset(), -3);
    ExpectPoints(set.CoinPositions(), {{1.5f, 0.5f, -4.0f}});
    // The stored offset stays at -3 when the global count drops, so 1 - 3 leaves no coins. The set
    // then has no points and writes an empty text.
    RECoinSettings::CoinNumberPerSpawn = 1;
    // Assigning the setting changes nothing by itself; the sets rebuild their points when this
    // event is raised.
    RECoinSettings::OnCoinSettingsChanged();
    EXPECT_TRUE(set.CoinPositions().empty());
    EXPECT_EQ(set.ConstructJSONString(), "");
    RECoinSettings::CoinNumberPerSpawn = 100000;
    RECoinSettings::OnCoinSettingsChanged();
    // 100000 - 3 is held to the 200 coins of the pool.
    EXPECT_EQ(set.CoinPositions().size(), 200u);
}

TEST_F(CoinRecordTest, SetSettersTellTheirChangeAndTheGlobalSettingsRebuildTheShownCoins) {
    RECoinSetData set;
    Journal journal;
    // Both watchers write to the same journal, so a change told to both appears twice. Just one is
    // marked as shown, which separates the rebuilding calls from the plain notifications.
    recordtest::CoinSetWatcher shown(set, journal);
    recordtest::CoinSetWatcher hidden(set, journal);
    shown.shown = true;
    set.SetPosition(glm::vec3(0, 0.5f, 2));
    // The same position again adds nothing to the journal.
    set.SetPosition(glm::vec3(0, 0.5f, 2));
    set.SetCurved(true);
    set.SetXOffset(1.5f);
    set.SetYOffset(1.0f);
    set.SetZOffset(2.0f);
    EXPECT_EQ(journal,
              (Journal{"OnCoinSetDataPositionChanged(0.00,0.50,2.00)", "OnCoinSetDataPositionChanged(0.00,0.50,2.00)",
                       "OnCoinSetDataCurveChanged(true)", "OnCoinSetDataCurveChanged(true)",
                       "OnCoinSetDataLaneOffsetChanged(1.5)", "OnCoinSetDataLaneOffsetChanged(1.5)",
                       "OnCoinSetDataYOffsetChanged(1)", "OnCoinSetDataYOffsetChanged(1)",
                       "OnCoinSetDataZOffsetChanged(2)", "OnCoinSetDataZOffsetChanged(2)"}));
    journal.clear();
    RECoinSettings::CoinNumberPerSpawn = 5;
    RECoinSettings::OnCoinSettingsChanged();
    EXPECT_EQ(set.CoinPositions().size(), 5u);
    // Changed settings take the coins of the shown watcher out and put them back, and then tell
    // both watchers the position. The hidden one gets no scene calls.
    EXPECT_EQ(journal, (Journal{"_RemoveFromScene", "_AddToScene(none;0.00,0.50,2.00)",
                                "OnCoinSetDataPositionChanged(0.00,0.50,2.00)",
                                "OnCoinSetDataPositionChanged(0.00,0.50,2.00)"}));
    journal.clear();
    set.SetCoinNumOffset(2);
    // An offset in the number of coins causes the same four calls as a global change: remove, add
    // and two position notices.
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(set.CoinPositions().size(), 7u);
}

TEST_F(CoinRecordTest, EveryLiveSetFollowsTheSettingsAndAGoneOneLeavesTheEvent) {
    // Counts are compared with this starting number, so the test does not depend on the event
    // being empty.
    const std::size_t before = RECoinSettings::OnCoinSettingsChanged.Count();
    {
        RECoinSetData a;
        // A copy must join the event itself; if it did not, the count would be one short and its
        // row would stay at the old length.
        const auto b = RECoinSetData::CopyOf(a);
        RECoinCurveData arc;
        EXPECT_EQ(RECoinSettings::OnCoinSettingsChanged.Count(), before + 3);
        RECoinSettings::CoinLength = 16.0f;
        RECoinSettings::OnCoinSettingsChanged();
        ExpectNear(a.CoinPositions().back(), {0, 0.5f, 16});
        ExpectNear(b->CoinPositions().back(), {0, 0.5f, 16});
    }
    // The three records ended with the block. A handler left behind would make the next call run
    // on a destroyed record.
    EXPECT_EQ(RECoinSettings::OnCoinSettingsChanged.Count(), before);
    RECoinSettings::OnCoinSettingsChanged();  // nothing left to call into
}

TEST_F(CoinRecordTest, AnArcIsPreviewedAtItsSpeed) {
    RECoinCurveData arc;
    ASSERT_EQ(arc.CoinPositions().size(), 6u);
    ExpectNear(arc.CoinPositions().front(), {0, 0.5f, 0});
    ExpectNear(arc.CoinPositions().back(), {0, 0.5f, 9.375f});
    float top = 0.0f;
    for (const glm::vec3& p : arc.CoinPositions()) top = std::max(top, p.y);
    // The highest coin is bracketed rather than fixed: above 1.3 and below 1.75.
    EXPECT_LT(top, 0.5f + 1.25f);
    EXPECT_GT(top, 1.3f);
    const struct {
        float speed;
        std::size_t coins;
        float length;
    } speeds[] = {{0.45f, 9, 11.25f}, {0.5f, 10, 12.5f}, {0.55f, 12, 13.75f}};
    // The length is 25 times the speed. The counts fit a straight line from 6 coins at 0.375 to 10
    // at 0.5, rounded up: 0.45 gives 8.4 and so 9, while 0.55 gives 11.6 and so 12. The line
    // therefore runs on past 10.
    for (const auto& s : speeds) {
        arc.SetCurrentSpeed(s.speed);
        EXPECT_EQ(arc.CoinPositions().size(), s.coins) << s.speed;
        EXPECT_NEAR(arc.CoinPositions().back().z, s.length, 1e-3f) << s.speed;
    }
    arc.SetCurrentSpeed(0.375f);
    arc.SetJumpType(CoinCurveGenerator::JumpType::SPRING);
    // A spring jump is 2.5 times as long as the first arc at the same speed: 2.5 * 9.375 =
    // 23.4375.
    EXPECT_NEAR(arc.CoinPositions().back().z, 23.4375f, 1e-3f);
    arc.SetFromCenter(true);
    // Centring moves the start back by half the length, 23.4375 / 2.
    EXPECT_NEAR(arc.CoinPositions().front().z, -11.71875f, 1e-3f);
    // Counts outside the pool or below nothing are held, and one coin sits at the start.
    arc.SetMaxCoins(0);
    arc.SetMinCoins(-4);
    EXPECT_TRUE(arc.CoinPositions().empty());
    arc.SetMinCoins(1);
    arc.SetMaxCoins(1);
    ExpectPoints(arc.CoinPositions(), {{0, 0.5f, -11.71875f}});
    // At this speed the minimum decides the count, so 5000 is held to 200 although the maximum is
    // still 1.
    arc.SetMinCoins(5000);
    EXPECT_EQ(arc.CoinPositions().size(), 200u);
}

TEST_F(CoinRecordTest, ArcSettersRebuildTheShownCoinsThenTellTheirChange) {
    RECoinCurveData arc;
    Journal journal;
    recordtest::CoinCurveWatcher watcher(arc, journal);
    watcher.shown = true;
    arc.SetMinCoins(8);
    arc.SetMinCoins(8);
    arc.SetJumpType(CoinCurveGenerator::JumpType::RAMP);
    arc.SetFromCenter(true);
    // Three setters changed something and each left three entries: remove, add, then its own
    // notice. The repeated minimum left none. The position passed on is that of the record, so it
    // stays the same when the arc is centred.
    EXPECT_EQ(journal, (Journal{"_RemoveFromScene", "_AddToScene(none;0.00,0.50,0.00)",
                                "OnCoinSetDataPositionChanged(0.00,0.50,0.00)", "_RemoveFromScene",
                                "_AddToScene(none;0.00,0.50,0.00)", "OnJumpTypeChanged(2)", "_RemoveFromScene",
                                "_AddToScene(none;0.00,0.50,0.00)", "OnFromCenterChanged(true)"}));
}

TEST_F(CoinRecordTest, APreviewSpeedSurvivesACopyAndTheFile) {
    RECoinCurveData arc;
    // Differs from the speed a new arc starts with, so a copy or a read that lost it would not
    // pass by chance.
    arc.SetCurrentSpeed(0.5f);
    EXPECT_FLOAT_EQ(RECoinCurveData::CopyOf(arc)->CurrentSpeed(), 0.5f);
    const auto read = RECoinCurveData::FromJSONNode(JSONNode::Parse(arc.ConstructJSONString()), LevelRecordPlace{});
    EXPECT_FLOAT_EQ(read->CurrentSpeed(), 0.5f);
    // Without coin counts the arc has the game's 6 and 10, and at no preview speed no coins.
    const auto bare = RECoinCurveData::FromJSONNode(JSONNode::Parse("{}"), LevelRecordPlace{});
    EXPECT_EQ(bare->MinCoins(), 6);
    EXPECT_EQ(bare->MaxCoins(), 10);
    // An arc built in code starts with a preview speed and so has coins; one read without that key
    // does not.
    EXPECT_TRUE(bare->CoinPositions().empty());
}

TEST_F(CoinRecordTest, ASetReadBackFromItsTextGivesTheVeryPointsWrittenWithIt) {
    RECoinSetData set;
    // These values have more than two decimals, so a difference between what the text stores and
    // what the points are worked out from could show in the comparison.
    set.SetPosition(glm::vec3(0.125f, 0.5f, -3.333f));
    set.SetZOffset(1.005f);
    set.SetCurved(true);
    // The text comes from the editor's form of writing, while the comparison below uses the other
    // form, so the reader has to understand the editor's text as well.
    const auto read = RECoinSetData::FromJSONNode(JSONNode::Parse(set.ConstructEditorJSONString()), LevelRecordPlace{});
    EXPECT_EQ(read->ConstructJSONString(), set.ConstructJSONString());
}

}  // namespace
