/*
 * Exercises the behaviour of PlayerData that goes beyond single keys: cached reads, counters that
 * rise once per kind of item, and waits measured against the clock. Tests often write through
 * Prefs to change the store behind PlayerData's back, then call ResetCaches to make it read again
 * as a new launch would. Timed tests put a fake time in Clock, which the fixture removes
 * afterwards. The store, the caches and the fake clock are shared state, so each has to be reset
 * between independent cases.
 */
#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/clock/Clock.h"
#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/persistence/SavedProgressFixture.h"
#include "services/ZKRatingsManager.h"

namespace {

using engine::Clock;
using engine::Prefs;
using foundationtest::SavedProgressTest;

class PlayerDataTest : public SavedProgressTest {
protected:
    // The fake time would otherwise outlive the test and affect later ones, so it is cleared here
    // even when a check has failed.
    void TearDown() override {
        Clock::ClearFake();
        SavedProgressTest::TearDown();
    }
};

TEST_F(PlayerDataTest, ASelectionIsReadOnceAndThenComesFromTheCache) {
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    Prefs::SetInt("CharacterSelected", 5);
    // The first read cached 0, so the 5 written directly to the store stays unseen until
    // ResetCaches.
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    PlayerData::SetCharacterSelected(3);
    EXPECT_EQ(PlayerData::CharacterSelected(), 3);
    Prefs::SetInt("CharacterSelected", 5);
    // Dropping the cache makes the next read go to the store, which now holds 5 and not the 3 set
    // through PlayerData.
    PlayerData::ResetCaches();
    EXPECT_EQ(PlayerData::CharacterSelected(), 5);
}

TEST_F(PlayerDataTest, TheTutorialFlagIsReadOnceAndThenComesFromTheCache) {
    EXPECT_FALSE(PlayerData::CompletedTutorial());
    // This generic setter changes the store but not the cached flag; only SetCompletedTutorial
    // updates both.
    PlayerData::SetBoolSecure("CompTut", true);
    EXPECT_FALSE(PlayerData::CompletedTutorial());
    PlayerData::SetCompletedTutorial(true);
    EXPECT_TRUE(PlayerData::CompletedTutorial());
}

// A sequence of first-use calls, run in order, and the number of distinct kinds it should count.
struct FirstUseCase {
    const char* name;
    std::vector<std::function<void()>> uses;
    int expectedCount;
};

void Magnet() { PlayerData::SetPickedUpMagnet(true); }
void Multiplier() { PlayerData::SetPickedUpScoreMultiplier(true); }
void Jetpack() { PlayerData::SetPickedUpJetpack(true); }

TEST_F(PlayerDataTest, EachPowerupKindCountsOnce) {
    const FirstUseCase cases[] = {
        {"three magnets", {Magnet, Magnet, Magnet}, 1},
        {"one of each", {Magnet, Multiplier, Jetpack}, 3},
        {"a magnet twice and a jetpack", {Magnet, Jetpack, Magnet}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the store and the caches must be emptied. If either kept the magnet flag from the
        // first case, the second would miss its magnet and count 2 instead of 3.
        Prefs::DeleteAll();
        PlayerData::ResetCaches();
        for (const auto& use : c.uses) use();
        EXPECT_EQ(PlayerData::NumDiffPowerupsUsed(), c.expectedCount);
        // The public static copy of the counter has to stay in step with the stored one.
        EXPECT_EQ(PlayerData::LocalNumDiffPowerupsUsed, c.expectedCount);
    }
}

TEST_F(PlayerDataTest, AConsumableUsedInTwoLaunchesCountsOnce) {
    PlayerData::SetHelmetUsed(true);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 1);
    PlayerData::ResetCaches();  // the next launch, same store
    // The in-memory flag is gone, so the setter has to find the stored one to avoid counting the
    // helmet again. It also turns LocalHelmet back on.
    PlayerData::SetHelmetUsed(true);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 1);
    EXPECT_TRUE(PlayerData::LocalHelmet);
    PlayerData::SetSuperBoostUsed(true);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 2);
}

TEST_F(PlayerDataTest, FirstUseCountersAtTheTopOfTheRangeStayThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    PlayerData::SetNumDiffPowerupsUsed(kTop);
    PlayerData::SetNumDiffConsumablesUsed(kTop);
    // Forgetting the cached values makes the next increments start from what the store holds.
    PlayerData::ResetCaches();
    // Adding one to the largest int would overflow, which is undefined for signed ints, so the
    // counter must stop at the top.
    Magnet();
    PlayerData::SetHelmetUsed(true);
    EXPECT_EQ(PlayerData::NumDiffPowerupsUsed(), kTop);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), kTop);
}

TEST_F(PlayerDataTest, WritingFalseToAFirstUseFlagDoesNothing) {
    // False neither counts as a use nor, as the second half shows, clears a flag that is already
    // set.
    PlayerData::SetDeathRocketUsed(false);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 0);
    EXPECT_FALSE(PlayerData::DeathRocketUsed());
    PlayerData::SetDeathRocketUsed(true);
    PlayerData::SetDeathRocketUsed(false);
    EXPECT_TRUE(PlayerData::DeathRocketUsed());
}

TEST_F(PlayerDataTest, TheGemVideoComesBackOnlyAfterAWholeDay) {
    const auto watched = Clock::FromUtc(2021, 3, 14, 9, 0, 0);
    Clock::SetFake(watched);
    EXPECT_TRUE(PlayerData::CanShowGemVideo());
    PlayerData::GemVideoWatched();
    EXPECT_FALSE(PlayerData::CanShowGemVideo());
    // The wait is strict: exactly 86400 seconds (24 hours) later the video is still held back, and
    // one second more brings it back.
    Clock::SetFake(watched + std::chrono::seconds(86400));
    EXPECT_FALSE(PlayerData::CanShowGemVideo());
    Clock::SetFake(watched + std::chrono::seconds(86401));
    EXPECT_TRUE(PlayerData::CanShowGemVideo());
}

TEST_F(PlayerDataTest, TheFriendGateOpensAfterItsWaitAndDrawsANewOne) {
    const auto last = Clock::FromUtc(2021, 3, 14, 9, 0, 0);
    // The store keeps times as int seconds since the epoch; this date is about 1.6 billion, below
    // the int limit of about 2.1 billion.
    const int lastSeconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(last.time_since_epoch()).count());
    Prefs::SetInt("TimeUpdatedFriends ", lastSeconds);
    Prefs::SetInt("TimeBeforeNextFriendCheck", 10);
    Clock::SetFake(last + std::chrono::seconds(10));
    // The elapsed time must exceed the wait, so 10 seconds against a wait of 10 keeps the gate
    // closed and 11 opens it.
    EXPECT_FALSE(PlayerData::TimeForFriendUpdate());
    Clock::SetFake(last + std::chrono::seconds(11));
    EXPECT_TRUE(PlayerData::TimeForFriendUpdate());
    EXPECT_EQ(Prefs::GetInt("TimeUpdatedFriends "), lastSeconds + 11);
    const int wait = Prefs::GetInt("TimeBeforeNextFriendCheck");
    // The new wait varies from call to call, so only its range of 10 to 99 seconds can be checked.
    EXPECT_GE(wait, 10);
    EXPECT_LE(wait, 99);
    // The successful call recorded the current time, so no time has passed since and the gate is
    // closed again.
    EXPECT_FALSE(PlayerData::TimeForFriendUpdate());
}

TEST_F(PlayerDataTest, WithNothingStoredTheFriendGateWaitsTenSecondsFromTheEpoch) {
    // A missing last check reads as 0 and a missing wait as 10, so the gate first opens at second
    // 11.
    Clock::SetFake(Clock::FromUtc(1970, 1, 1, 0, 0, 10));
    EXPECT_FALSE(PlayerData::TimeForFriendUpdate());
    Clock::SetFake(Clock::FromUtc(1970, 1, 1, 0, 0, 11));
    EXPECT_TRUE(PlayerData::TimeForFriendUpdate());
}

// On the desktop the version is the application's own, so the mark is kept per version.
TEST_F(PlayerDataTest, TheMonthlyPopupMarkIsKeptUnderTheApplicationsVersion) {
    // The ratings manager keeps state outside the store, so it is reset before the test and again
    // at the end.
    ZKRatingsManager::ResetForTests();
    EXPECT_EQ(PlayerData::ShownMonthlyPopup(), 0);
    PlayerData::SetShownMonthlyPopup(1);
    EXPECT_EQ(PlayerData::ShownMonthlyPopup(), 1);
    // Builds the key by hand; a version of "1.0.0" would give "MonthlyPopup1.0.0". A new version
    // therefore starts with an unset mark.
    EXPECT_EQ(Prefs::GetInt(std::string("MonthlyPopup") + engine::Application::Version()), 1);
    ZKRatingsManager::ResetForTests();
}

}  // namespace
