// The three slots: the refresh, the cash-in for stars and ranks, the choice of the next
// mission, the rank rewards and the saved rank state.
#include <gtest/gtest.h>

#include <set>

#include "engine/log/Log.h"
#include "progression/ProgressionFixture.h"

namespace progressiontest {
namespace {

using MissionSlotsTest = ProgressionTest;

}  // namespace
}  // namespace progressiontest

// Stands a table mission in for a kind the table has no mission of.
struct MissionTestAccess {
    // Only the kind changes. The mission keeps its goals and its place in the table, so reports of
    // the new kind count towards the old goals.
    static void SetKind(Mission& mission, MissionType kind) { mission.m_MissionType = kind; }
};

namespace progressiontest {
namespace {

// Completes the mission in a slot as a report would.
void Complete(Mission& m) { m.SetProgress(static_cast<float>(m.Goal())); }

// Stars gathered since a fresh save, from the rank state.
int StarsEarned() {
    // Starts with the stars of the unfinished rank, then adds the full size of each rank already
    // passed. At rank index 1 with 0 stars that is 0 + 3 = 3.
    int stars = Mission::StarsInRank;
    for (int r = 0; r < Mission::CurrentRank; ++r) stars += Mission::Ranks()[static_cast<std::size_t>(r)].StarsInLevel;
    return stars;
}

TEST_F(MissionSlotsTest, AFreshSaveGetsMissionsZeroOneAndTwoAtRankOne) {
    Mission::LoadAll();
    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(Mission::CurrentMissionA, 0);
    EXPECT_EQ(Mission::CurrentMissionB, 1);
    EXPECT_EQ(Mission::CurrentMissionC, 2);
    // CurrentRank is an index from 0, so 0 stands for "RANK 1".
    EXPECT_EQ(Mission::CurrentRank, 0);
    EXPECT_EQ(Mission::CurrentMultiplier, 0);
    // The default of -1 is no valid slot value, so a key that was not written cannot pass for a
    // saved one.
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentMissionB", -1), 1);
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentMissionC", -1), 2);
    EXPECT_TRUE(Mission::M_IsRankDirty);
}

TEST_F(MissionSlotsTest, TheRankTableFillsWithMoreStarsAndPaysMoreCoins) {
    const auto& ranks = Mission::Ranks();
    struct Case {
        int number;
        int stars;
        int coins;
        Mission::RankRewards reward;
    };
    const Case cases[] = {{1, 3, 200, Mission::RankRewards::Multiplier},  {5, 4, 400, Mission::RankRewards::Multiplier},
                          {9, 6, 400, Mission::RankRewards::Multiplier},  {20, 9, 1000, Mission::RankRewards::Multiplier},
                          {35, 15, 1500, Mission::RankRewards::Multiplier}, {36, 15, 1500, Mission::RankRewards::MysteryBox},
                          {96, 20, 1500, Mission::RankRewards::MysteryBox}, {99, 30, 9999, Mission::RankRewards::MysteryBox}};
    for (const Case& c : cases) {
        // Rank names count from 1 and the table from 0: "RANK 36", the first case here with a
        // mystery box, is ranks[35].
        const Mission::Rank& rank = ranks[static_cast<std::size_t>(c.number - 1)];
        EXPECT_EQ(rank.Name, "RANK " + std::to_string(c.number));
        EXPECT_EQ(rank.StarsInLevel, c.stars) << rank.Name;
        EXPECT_EQ(rank.CoinReward, c.coins) << rank.Name;
        EXPECT_EQ(rank.Reward, c.reward) << rank.Name;
    }
}

TEST_F(MissionSlotsTest, ACashInPaysStarsMovesTheMissionUpAndGivesTheSlotANewMission) {
    PlayerData::SetCoins(100);
    GameData::SetCoinsToSpend(100);
    PutInSlots(0, 1, 2);
    Mission& old = At(1);
    // Reaching the goal does not pay by itself; the stars are given when the next refresh finds
    // the mission complete in its slot.
    Complete(old);
    Mission::UpdateCurrentMissionSet();
    EXPECT_NE(Mission::CurrentMissionB, 1);
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentMissionB"), Mission::CurrentMissionB);
    EXPECT_EQ(InSlot(1).Progress(), 0.0f);
    // The cash-in clears the completion and the progress but counts the level, so the mission can
    // come back later at its next level.
    EXPECT_FALSE(old.IsComplete());
    EXPECT_EQ(old.TimesCompleted(), 1);
    EXPECT_EQ(old.Progress(), 0.0f);
    EXPECT_EQ(Mission::StarsInRank, 1);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::CompleteMission), 1);
    EXPECT_TRUE(PlayerData::ShowingNewMissionTag());
    // Saved at once: slots, missions and the rank state.
    EXPECT_EQ(PlayerData::GetIntSecure("TimesCompletedMMission 6"), 1);
    EXPECT_EQ(PlayerData::GetIntSecure("StarsInRank"), 1);
    // One star does not fill rank 1, which takes three, and a mission pays no coins of its own, so
    // the wallet stays as it was.
    EXPECT_EQ(PlayerData::Coins(), 100);
}

TEST_F(MissionSlotsTest, TheNewMissionStartsFromZeroWhateverItHadSavedBefore) {
    PutInSlots(0, 1, 2);
    // Gives every mission outside the slots some progress, so whichever one is chosen has
    // something to clear.
    for (int i = 3; i < Mission::kMissionCount; ++i) At(i).SetProgress(1.0f);
    Complete(At(0));
    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(InSlot(0).Progress(), 0.0f);
}

TEST_F(MissionSlotsTest, SlotsAreCashedInInOrderAndEachRankFilledPaysBothWallets) {
    PlayerData::SetCoins(1000);
    GameData::SetCoinsToSpend(1000);
    PutInSlots(0, 1, 2);
    Complete(At(0));
    Complete(At(1));
    Complete(At(2));
    Mission::UpdateCurrentMissionSet();
    // Three one-star missions fill rank 1 (3 stars): 200 coins and multiplier 1.
    EXPECT_EQ(Mission::CurrentRank, 1);
    EXPECT_EQ(Mission::StarsInRank, 0);
    EXPECT_EQ(Mission::CurrentMultiplier, 1);
    EXPECT_EQ(PlayerData::Coins(), 1200);
    EXPECT_EQ(GameData::CoinsToSpend(), 1200);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::RankUp), 1);
    EXPECT_EQ(Mission::ReportCount(MissionType::GainRank), 1);
    // A set drops duplicates, so a size of 3 proves that the slots hold three different missions.
    const std::set<int> slots{Mission::CurrentMissionA, Mission::CurrentMissionB, Mission::CurrentMissionC};
    EXPECT_EQ(slots.size(), 3u);
    // Each cashed-in mission is now worth two stars, more than a rank this low accepts, so none of
    // them returns to another slot.
    for (int old : {0, 1, 2}) EXPECT_EQ(slots.count(old), 0u) << old;
}

TEST_F(MissionSlotsTest, TheRankRewardIsAddedToWalletsThatDisagreeWithoutEitherOverwritingTheOther) {
    PlayerData::SetCoins(500);
    GameData::SetCoinsToSpend(800);  // a copy of the wallet that has moved on since it was saved
    // One star short of the 3 that rank 1 takes, so the single cash-in below pays the rank's 200
    // coins.
    Mission::StarsInRank = 2;
    PutInSlots(0, 1, 2);
    Complete(At(0));
    Mission::UpdateCurrentMissionSet();
    // The 200 is added to each wallet separately: 500 becomes 700 and 800 becomes 1000. Copying
    // one wallet over the other would make them equal and lose the difference of 300.
    EXPECT_EQ(PlayerData::Coins(), 700);
    EXPECT_EQ(GameData::CoinsToSpend(), 1000);
}

TEST_F(MissionSlotsTest, AFourStarMissionCarriesItsSpareStarsIntoTheNextRank) {
    Mission::CurrentRank = 2;  // "RANK 3": 4 stars
    Mission::StarsInRank = 2;
    PutInSlots(0, 1, 2);
    // Three completions put the mission at level 4, where it is worth four stars. With the 2
    // already there that makes 6: 4 fill this rank and 2 carry over.
    At(0).SetTimesCompleted(3);
    Complete(At(0));
    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(Mission::CurrentRank, 3);
    EXPECT_EQ(Mission::StarsInRank, 2);
    // A level-4 mission loops at its top level.
    EXPECT_EQ(At(0).TimesCompleted(), 3);
    EXPECT_FALSE(At(0).IsComplete());
    EXPECT_EQ(At(0).Progress(), 0.0f);
    EXPECT_EQ(Achievements::ReportCount(AchievementType::CompleteMission), 1);
}

TEST_F(MissionSlotsTest, ARankUpFromOneSlotCashesInAnotherSlotsRankMissionInTheSameRefresh) {
    // Mission 21 (goals 1, 5, 10, 15) stands in for a mission that counts ranks.
    constexpr int kRankMission = 17;
    MissionTestAccess::SetKind(At(kRankMission), MissionType::GainRank);
    // The order matters: slots are handled A, B, C, so the rank mission in C is looked at after A
    // has raised the rank.
    PutInSlots(0, 1, kRankMission);
    Mission::StarsInRank = 2;  // one star short of rank 2
    Complete(At(0));
    Mission::UpdateCurrentMissionSet();
    // Slot A filled rank 1, whose GainRank report completed slot C, which was cashed in after.
    EXPECT_EQ(Mission::CurrentRank, 1);
    // 2 + 1 fills rank 1 and leaves 0, then the rank mission in slot C adds its own star.
    EXPECT_EQ(Mission::StarsInRank, 1);
    EXPECT_NE(Mission::CurrentMissionC, kRankMission);
    EXPECT_EQ(At(kRankMission).TimesCompleted(), 1);
    EXPECT_FALSE(At(kRankMission).IsComplete());
    EXPECT_EQ(Achievements::ReportCount(AchievementType::CompleteMission), 2);
}

TEST_F(MissionSlotsTest, ARankMissionInAnEarlierSlotWaitsForTheNextRefresh) {
    constexpr int kRankMission = 17;
    MissionTestAccess::SetKind(At(kRankMission), MissionType::GainRank);
    // The same pair the other way round: slot A has been passed by the time slot C fills the rank.
    PutInSlots(kRankMission, 1, 2);
    Mission::StarsInRank = 2;
    Complete(At(2));
    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(Mission::CurrentMissionA, kRankMission);
    // Complete but still in its slot, because a refresh goes through the slots once and does not
    // turn back.
    EXPECT_TRUE(At(kRankMission).IsComplete());
    Mission::UpdateCurrentMissionSet();
    EXPECT_NE(Mission::CurrentMissionA, kRankMission);
    // The rank-up left 0 stars, and the rank mission cashed in by the second refresh gives 1.
    EXPECT_EQ(Mission::StarsInRank, 1);
}

TEST_F(MissionSlotsTest, TheNextMissionHasNoMoreStarsThanTheRankAllows) {
    struct Case {
        int rank;
        int specialLevel;
        int othersLevel;
        bool specialChosen;
    };
    // Ranks 1 to 5 (index 0 to 4) take one-star missions, 6 to 10 up to two, then three; a
    // mission at its top level comes back only when nothing else fits.
    const Case cases[] = {{4, 0, 1, true}, {4, 1, 0, false}, {5, 1, 2, true}, {10, 2, 3, true}, {9, 2, 1, false}};
    constexpr int kSpecial = 20;
    // A mission is worth one star more than its completions. In the first case "RANK 5" allows one
    // star: the special mission has one and the others two, so only it fits. In the last case
    // "RANK 10" allows two: the special mission has three and is passed over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Mission::Reset();
        Mission::CurrentRank = c.rank;
        for (int i = 0; i < Mission::kMissionCount; ++i) At(i).SetTimesCompleted(c.othersLevel);
        At(kSpecial).SetTimesCompleted(c.specialLevel);
        // Back to one star after the loop above, so the cash-in pays as little as it can. At two
        // stars afterwards it would itself fit "RANK 6", yet the special mission is expected
        // there: the mission leaving a slot is not chosen for it again.
        At(0).SetTimesCompleted(0);
        PutInSlots(0, 1, 2);
        Complete(At(0));
        Mission::UpdateCurrentMissionSet();
        EXPECT_EQ(Mission::CurrentMissionA == kSpecial, c.specialChosen) << Mission::CurrentMissionA;
        if (!c.specialChosen) {
            // Which of the others comes is left open; its level shows that it is one of them.
            EXPECT_EQ(InSlot(0).TimesCompleted(), c.othersLevel);
        }
    }
}

TEST_F(MissionSlotsTest, TheMultiplierStopsAtThirtyFiveWhileRanksGoOn) {
    Mission::CurrentRank = 34;  // "RANK 35": 15 stars
    Mission::CurrentMultiplier = 34;
    // The 15th star comes from the cash-in, and "RANK 35" is the last rank that raises the
    // multiplier, here from 34 to 35.
    Mission::StarsInRank = 14;
    PutInSlots(0, 1, 2);
    Complete(At(0));
    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(Mission::CurrentRank, 35);
    EXPECT_EQ(Mission::CurrentMultiplier, 35);
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentMultiplier"), 35);

    Mission::StarsInRank = 14;
    // Slot A holds a new mission by now, so it is completed through the slot and not as At(0). It
    // fills "RANK 36", whose reward is a mystery box, so the multiplier stays.
    Complete(InSlot(0));
    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(Mission::CurrentRank, 36);
    EXPECT_EQ(Mission::CurrentMultiplier, 35);
    Mission::SaveAll();
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentRank"), 36);
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentMultiplier"), 35);
}

TEST_F(MissionSlotsTest, TheLastRankPaysAgainForEveryThirtyStarsButGoesNoHigher) {
    PlayerData::SetCoins(0);
    GameData::SetCoinsToSpend(0);
    // Index 98 is "RANK 99", the end of the table. One more star makes 30 and fills it.
    Mission::CurrentRank = 98;
    Mission::CurrentMultiplier = 35;
    Mission::StarsInRank = 29;
    PutInSlots(0, 1, 2);
    Complete(At(0));
    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(Mission::CurrentRank, 98);
    // The stars start again from 0 although the rank stays, which is what lets the last rank pay
    // more than once.
    EXPECT_EQ(Mission::StarsInRank, 0);
    EXPECT_EQ(PlayerData::Coins(), 9999);
    // The two reports part here: the achievement needs the rank to move, while missions that count
    // ranks still get their step for a filled one.
    EXPECT_EQ(Achievements::ReportCount(AchievementType::RankUp), 0);
    EXPECT_EQ(Mission::ReportCount(MissionType::GainRank), 1);
}

TEST_F(MissionSlotsTest, OneMissionSavedInTwoSlotsIsReplacedInTheLaterSlot) {
    // Nothing is complete, so any change of slot comes from the duplicates alone. The first slot
    // keeps the mission and the later two are given others.
    PutInSlots(5, 5, 5);
    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(Mission::CurrentMissionA, 5);
    const std::set<int> slots{Mission::CurrentMissionA, Mission::CurrentMissionB, Mission::CurrentMissionC};
    EXPECT_EQ(slots.size(), 3u);
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentMissionB"), Mission::CurrentMissionB);
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentMissionC"), Mission::CurrentMissionC);
}

TEST_F(MissionSlotsTest, WithNoMissionFreeTheSlotKeepsItsMissionAndTheGapIsLogged) {
    // A completed mission cannot be chosen, and the three in the slots are taken, so there is no
    // candidate left for any slot.
    for (int i = 0; i < Mission::kMissionCount; ++i) Complete(At(i));
    PutInSlots(0, 1, 2);
    // Drops earlier messages, so the one found below was written by this refresh.
    engine::Log::ClearRecent();
    Mission::UpdateCurrentMissionSet();
    EXPECT_TRUE(engine::Log::Contains("no mission is free"));
    EXPECT_EQ(Mission::CurrentMissionA, 0);
    // The cash-in goes through without a replacement: the mission counts its level, starts again
    // and stays in the slot.
    EXPECT_EQ(At(0).TimesCompleted(), 1);
    EXPECT_FALSE(At(0).IsComplete());
}

TEST_F(MissionSlotsTest, ASlotIndexPastTheTableIsLeftAloneAndCashesNothingIn) {
    PutInSlots(0, 40, 2);
    Complete(At(2));
    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(Mission::CurrentMissionB, 40);
    // The bad index in slot B does not stop the loop; slot C after it is still cashed in.
    EXPECT_NE(Mission::CurrentMissionC, 2);
    // Has no expectation of its own: the call has to return without using index 40 on the table.
    Mission::AddProgressToMissions(MissionType::Jumps, 1.0f);  // nothing to reach in slot B
}

TEST_F(MissionSlotsTest, TheRankStateSurvivesARelaunch) {
    UseFileStore();
    PutInSlots(0, 1, 2);
    Mission::StarsInRank = 2;
    Complete(At(0));
    // The refresh saves what it changed, so the relaunch below needs no save call before it.
    Mission::UpdateCurrentMissionSet();
    // Held in a local, so the slot loaded after the relaunch is compared with the value from
    // before it.
    const int a = Mission::CurrentMissionA;
    Relaunch();
    Mission::LoadAll();
    // A refresh right after loading has to find nothing to cash in. If the completed state had
    // been saved along with the stars, the mission would pay twice.
    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(Mission::CurrentRank, 1);
    EXPECT_EQ(Mission::CurrentMultiplier, 1);
    EXPECT_EQ(Mission::StarsInRank, 0);
    EXPECT_EQ(Mission::CurrentMissionA, a);
    EXPECT_EQ(At(0).TimesCompleted(), 1);
    EXPECT_EQ(PlayerData::Coins(), 200);
    // Rank 1 counts with its full 3 stars: the 2 set at the start and the 1 from the mission.
    EXPECT_EQ(StarsEarned(), 3);
}

}  // namespace
}  // namespace progressiontest
