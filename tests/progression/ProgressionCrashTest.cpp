// A game killed while it saves its progress leaves a whole state behind: the coins paid for
// ranks and daily prizes agree with the ranks, stars, mission levels and streak that paid them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <random>

#include "progression/DailyTaskManager.h"
#include "progression/ProgressionFixture.h"
#include "support/KilledChild.h"

namespace progressiontest {
namespace {

using namespace std::chrono_literals;

constexpr int kKills = 40;
// Below this rank index no mission reaches its top level, so every cash-in shows in the levels.
constexpr int kRankLimit = 8;
// The gems a fresh save starts with.
constexpr int kStartingGems = 10;

engine::Clock::TimePoint FirstDay() { return engine::Clock::FromLocal(2024, 5, 14, 12, 0, 0); }

std::int64_t DayNumber(engine::Clock::TimePoint t) {
    const engine::DateTime d = engine::Clock::ToLocal(t);
    return engine::Clock::DaysFromCivil(d.year, d.month, d.day);
}

// Daily words completed so far, from the saved streak: one a day from the first day on.
int WordsCompleted() {
    const auto start = DailyTaskManager::ParseDate(engine::Prefs::GetString("StartingDate", ""));
    if (!start) return 0;
    return static_cast<int>(DayNumber(*start) - DayNumber(FirstDay())) + engine::Prefs::GetInt("CurrentDay", 0);
}

class ProgressionCrashTest : public ProgressionTest {
protected:
    // The child: plays on from the state it finds, one day after another, completing the day's
    // word and then the mission in slot A, until it is killed.
    [[noreturn]] void PlayUntilKilled(int readyFd) {
        if (!engine::Prefs::Open(StoreFile())) _exit(3);
        PlayerData::ResetCaches();
        Mission::Reset();
        Achievements::Reset();
        Mission::LoadAll();
        Mission::UpdateCurrentMissionSet();
        engine::Clock::SetFake(FirstDay() + std::chrono::hours(24) * WordsCompleted());
        DailyTaskManager* words = engine::GameObject::Create("DailyTask")->AddComponent<DailyTaskManager>();
        const char ready = 'r';
        if (write(readyFd, &ready, 1) != 1) _exit(4);
        // Between saves the game goes on playing for a while, as a run does after the cash-in
        // at its start, so a kill finds whatever the last save left.
        const auto play = [] { usleep(1500); };
        for (;;) {
            if (DailyTaskManager::SpawningLetters) {
                while (!words->GetCurrentWord().empty()) words->AwardLetter();
                play();
            }
            if (Mission::CurrentRank < kRankLimit) {
                Mission& a = *Mission::OneStarMissions()[static_cast<std::size_t>(Mission::CurrentMissionA)];
                a.SetProgress(static_cast<float>(a.Goal()));
                Mission::UpdateCurrentMissionSet();
                play();
            }
            engine::Clock::AdvanceFake(24h);
            words->Update();
            play();
        }
    }

    // Checks that the saved state is one the game could have saved; returns the cash-ins so far.
    int CheckWholeState() {
        PlayerData::ResetCaches();
        Mission::Reset();
        Achievements::Reset();
        Mission::LoadAll();
        const auto& ranks = Mission::Ranks();
        int starsEarned = Mission::StarsInRank;
        int rankCoins = 0;
        for (int r = 0; r < Mission::CurrentRank; ++r) {
            starsEarned += ranks[static_cast<std::size_t>(r)].StarsInLevel;
            rankCoins += ranks[static_cast<std::size_t>(r)].CoinReward;
        }
        int starsOfLevels = 0;
        int cashIns = 0;
        for (const Mission* m : Mission::MissionList()) {
            const int levels = m->TimesCompleted();
            starsOfLevels += levels * (levels + 1) / 2;
            cashIns += levels;
        }
        EXPECT_EQ(starsEarned, starsOfLevels) << "rank " << Mission::CurrentRank;
        EXPECT_EQ(Achievements::AchievementsArray()[18]->Progress(), static_cast<float>(cashIns));
        const int words = WordsCompleted();
        int dailyCoins = 0;
        int dailyGems = 0;
        for (int i = 0; i < words; ++i) {
            const int prize = PlayerData::DailyRewards[static_cast<std::size_t>(i % 5)];
            (prize >= 1 ? dailyCoins : dailyGems) += prize >= 1 ? prize : -prize;
        }
        EXPECT_EQ(PlayerData::Coins(), rankCoins + dailyCoins) << words << " words, rank " << Mission::CurrentRank;
        EXPECT_EQ(PlayerData::Gems(), kStartingGems + dailyGems) << words << " words";
        return cashIns + words;
    }
};

TEST_F(ProgressionCrashTest, KilledWhileSavingLeavesProgressThatAddsUp) {
    std::mt19937 random(20240612u);  // fixed, so a failure can be run again the same way
    std::uniform_int_distribution<int> delayMicros(1000, 40000);
    int last = 0;
    for (int round = 0; round < kKills; ++round) {
        engine::Prefs::Close();  // never carry an open store across fork
        const pid_t pid = testsupport::StartChild([this](int readyFd) { PlayUntilKilled(readyFd); });
        ASSERT_GT(pid, 0) << "the game did not start";
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ASSERT_TRUE(testsupport::KillChild(pid)) << "the game ended by itself";

        ASSERT_TRUE(engine::Prefs::Open(StoreFile()));
        const int progress = CheckWholeState();
        ASSERT_GE(progress, last) << "saved progress was lost in round " << round;
        last = progress;
        if (HasFailure()) return;
    }
    EXPECT_GT(last, 0) << "the game never saved, so nothing was tested";
}

}  // namespace
}  // namespace progressiontest
