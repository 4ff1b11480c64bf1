// The daily word over the calendar: new words, the five-day streak and its prizes, missed days,
// midnights, the letters on the track and what a relaunch restores.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Game.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "progression/DailyTaskManager.h"
#include "progression/ProgressionFixture.h"
#include "world/LetterMaterial.h"
#include "world/PoolingManager.h"
#include "world/stCell.h"

namespace progressiontest {
namespace {

using namespace std::chrono_literals;

class DailyTaskTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        app::RegisterAllComponents();  // the letter's template names the letter's face
        PlayerData::SetCoins(0);
        pools = engine::GameObject::Create("Pools")->AddComponent<PoolingManager>();
    }

    // The game scene's daily task, as its creation leaves it.
    DailyTaskManager* Create() {
        words = engine::GameObject::Create("DailyTask")->AddComponent<DailyTaskManager>();
        words->LetterTemplate.SetPath("Powerups/Letter");
        words->LoadLetters();  // as its creation in the scene, where the path comes first, does
        Frames(1);
        return words;
    }
    // What a new launch finds: the store as last flushed and a new scene.
    void RelaunchScene() {
        if (words) engine::Destroy(words->gameObject());
        Frames(1);
        Relaunch();
        Create();
    }
    void CollectWord() {
        const std::size_t letters = words->GetCurrentWord().size();
        ASSERT_GT(letters, 0u);
        for (std::size_t i = words->GetNumLettersCollected(); i < letters; ++i) words->AwardLetter();
    }
    // The clock moves on; the per-frame test sees it on its next pass.
    void Wait(std::chrono::seconds by) {
        AdvanceClock(by);
        words->Update();
    }
    int Gems() const { return PlayerData::Gems(); }

    PoolingManager* pools = nullptr;
    DailyTaskManager* words = nullptr;
};

TEST_F(DailyTaskTest, TheFirstLaunchDrawsAWordWhoseLastLetterPaysTwoHundredCoins) {
    UseFileStore();
    Create();
    const std::string word = words->GetCurrentWord();
    EXPECT_NE(std::find(DailyTaskManager::Words.begin(), DailyTaskManager::Words.end(), word),
              DailyTaskManager::Words.end());
    EXPECT_EQ(words->CurrentDay, 0);
    EXPECT_EQ(words->GetCurrentDayIntoStreak(), 0);
    EXPECT_TRUE(DailyTaskManager::SpawningLetters);
    EXPECT_EQ(DailyTaskManager::Manager.Get(), words);

    words->AwardLetter();
    EXPECT_EQ(words->GetCurrentProgress(), word.substr(0, 1));
    EXPECT_EQ(menus->UnshownRequest(), "SendLetterNotification");
    CollectWord();
    EXPECT_EQ(menus->UnshownRequest(), "SendNotification");
    EXPECT_EQ(PlayerData::Coins(), 200);
    EXPECT_EQ(GameData::CoinsToSpend(), 200);
    EXPECT_EQ(words->CurrentDay, 1);
    EXPECT_FALSE(DailyTaskManager::SpawningLetters);
    EXPECT_TRUE(words->DateOfMostRecentTaskComplete.has_value());

    // The next word is drawn at once, but its letters wait for tomorrow.
    Frames(1);
    EXPECT_FALSE(words->GetCurrentWord().empty());
    EXPECT_FALSE(DailyTaskManager::SpawningLetters);
    EXPECT_EQ(words->GetDaysCompleted(), 1);

    // The prize and the day that paid it were flushed together.
    RelaunchScene();
    EXPECT_EQ(PlayerData::Coins(), 200);
    EXPECT_EQ(words->CurrentDay, 1);
    EXPECT_FALSE(DailyTaskManager::SpawningLetters);
}

TEST_F(DailyTaskTest, FiveConsecutiveDaysPayRisingPrizesAndTheSixthStartsOver) {
    Create();
    const int gemsBefore = Gems();
    GameData::GemsToSpend = gemsBefore;
    // 200, 500, 1000 and 1500 coins, then 5 gems; the sixth day pays 200 again.
    const int expectedCoins[] = {200, 700, 1700, 3200, 3200, 3400};
    const int expectedGems[] = {0, 0, 0, 0, 5, 5};
    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE(day);
        if (day > 0) Wait(24h);
        ASSERT_TRUE(DailyTaskManager::SpawningLetters);
        CollectWord();
        EXPECT_EQ(PlayerData::Coins(), expectedCoins[day]);
        EXPECT_EQ(GameData::CoinsToSpend(), expectedCoins[day]);
        EXPECT_EQ(Gems() - gemsBefore, expectedGems[day]);
        EXPECT_EQ(GameData::GemsToSpend - gemsBefore, expectedGems[day]);
        Frames(1);
    }
    EXPECT_EQ(words->CurrentDay, 1) << "day six was the first of a new streak";
}

TEST_F(DailyTaskTest, ASkippedDayStartsTheStreakAgainWithANewWord) {
    Create();
    CollectWord();
    Frames(1);
    Wait(24h);
    CollectWord();  // day 2: 500
    EXPECT_EQ(PlayerData::Coins(), 700);
    Frames(1);
    Wait(48h);  // day 3 skipped
    EXPECT_EQ(words->CurrentDay, 0);
    EXPECT_EQ(words->GetNumLettersCollected(), 0);
    EXPECT_TRUE(DailyTaskManager::SpawningLetters);
    CollectWord();
    EXPECT_EQ(PlayerData::Coins(), 900);
}

TEST_F(DailyTaskTest, AMissedDayFoundAtLaunchRestartsTheStreak) {
    UseFileStore();
    Create();
    CollectWord();
    RelaunchScene();
    EXPECT_EQ(words->CurrentDay, 1);
    AdvanceClock(72h);
    RelaunchScene();
    EXPECT_EQ(words->CurrentDay, 0);
    EXPECT_TRUE(DailyTaskManager::SpawningLetters);
}

TEST_F(DailyTaskTest, DatesAreComparedWholeSoTheNewYearContinuesAndTheSameDayAYearOnDoesNot) {
    engine::Clock::SetFake(engine::Clock::FromLocal(2024, 12, 31, 20, 0, 0));
    Create();
    CollectWord();
    Frames(1);
    Wait(24h);  // 1 January 2025: the second day of the streak
    EXPECT_EQ(words->GetCurrentDayIntoStreak(), 1);
    ASSERT_TRUE(DailyTaskManager::SpawningLetters);
    CollectWord();
    EXPECT_EQ(PlayerData::Coins(), 700);
    Frames(1);
    // A year and a day after the start the day and month of the start come round again, but
    // the streak is long broken.
    engine::Clock::SetFake(engine::Clock::FromLocal(2026, 1, 1, 9, 0, 0));
    words->Update();
    EXPECT_EQ(words->CurrentDay, 0);
    EXPECT_TRUE(DailyTaskManager::SpawningLetters);
}

TEST_F(DailyTaskTest, MidnightDuringARunBringsANewWordWithinElevenSeconds) {
    engine::Clock::SetFake(engine::Clock::FromLocal(2024, 5, 14, 23, 59, 50));
    Create();
    const std::string old = words->GetCurrentWord();
    words->AwardLetter();
    stCell cell(glm::vec3(0.0f), enCellDir::North, enCellType::Run, nullptr);
    words->SpawnLetter(&cell, glm::vec3(0.0f, 0.5f, 10.0f));
    ASSERT_TRUE(DailyTaskManager::LetterObject.Current());
    // A second of the clock a frame, so the test runs as often as the game would let it.
    int seconds = 0;
    while (words->GetNumLettersCollected() != 0 && seconds < 60) {
        AdvanceClock(1s);
        Frames(1);
        ++seconds;
    }
    EXPECT_LE(seconds, 11);
    EXPECT_EQ(words->GetNumLettersCollected(), 0);
    EXPECT_TRUE(DailyTaskManager::SpawningLetters);
    // The letter that was already on the track counts once, for the new word.
    words->AwardLetter();
    EXPECT_EQ(words->GetNumLettersCollected(), 1);
}

TEST_F(DailyTaskTest, TheDayChangeTestUsesTheTimeElapsedNotItsSecondsPart) {
    engine::Clock::SetFake(engine::Clock::FromLocal(2024, 5, 14, 23, 59, 30));
    Create();
    words->AwardLetter();
    // 70 seconds: one minute and ten seconds; the change is seen on the first pass.
    Wait(70s);
    EXPECT_EQ(words->GetNumLettersCollected(), 0);
}

TEST_F(DailyTaskTest, LettersCollectedSurviveARelaunchOnTheSameDay) {
    UseFileStore();
    engine::Prefs::SetString("CurrentWord", "keep");
    engine::Prefs::SetInt("NumLetters", 0);
    engine::Prefs::SetString("StartingDate", DailyTaskManager::FormatDate(engine::Clock::Now()));
    Create();
    ASSERT_EQ(words->GetCurrentWord(), "keep");
    for (int i = 0; i < 3; ++i) words->AwardLetter();
    words->Save();  // as the run's save does
    engine::Prefs::Save();
    AdvanceClock(2h);
    RelaunchScene();
    EXPECT_EQ(words->GetCurrentWord(), "keep");
    EXPECT_EQ(words->GetNumLettersCollected(), 3);
    EXPECT_EQ(words->GetCurrentProgress(), "kee");
    stCell cell(glm::vec3(0.0f), enCellDir::North, enCellType::Run, nullptr);
    words->SpawnLetter(&cell, glm::vec3(0.0f));
    ASSERT_TRUE(words->m_CurrentTexture);
    EXPECT_EQ(words->m_CurrentTexture, engine::Texture2D::Load("Letters/p"));
}

TEST_F(DailyTaskTest, ALetterComesFromThePoolFacingTheRunnerWithItsPicture) {
    engine::Prefs::SetString("CurrentWord", "jump");
    Create();
    stCell cell(glm::vec3(0.0f), enCellDir::East, enCellType::Run, nullptr);
    words->SpawnLetter(&cell, glm::vec3(1.5f, 0.5f, 4.0f));
    ASSERT_EQ(cell.PowerUps.size(), 1u);
    EXPECT_EQ(cell.PowerUps[0].type, PowerUpType::DailyTaskLetter);
    engine::GameObject* pickup = DailyTaskManager::LetterObject.sceneObject();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(cell.PowerUps[0].mesh.sceneObject(), pickup);
    EXPECT_NEAR(pickup->transform()->EulerAngles().y, 90.0f, 0.01f);
    EXPECT_EQ(pickup->transform()->Position(), glm::vec3(1.5f, 0.5f, 4.0f));
    LetterMaterial* face = pickup->GetComponentInChildren<LetterMaterial>();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->Material(), nullptr);
    EXPECT_EQ(face->Material()->MainTexture(), engine::Texture2D::Load("Letters/j"));

    // One letter at a time.
    stCell other(glm::vec3(0.0f), enCellDir::North, enCellType::Run, nullptr);
    words->SpawnLetter(&other, glm::vec3(0.0f));
    EXPECT_TRUE(other.PowerUps.empty());

    // Released with its cell: back in the pool, and the next spot places a letter again.
    cell.RemoveObstacles();
    EXPECT_FALSE(DailyTaskManager::LetterObject.Current());
    EXPECT_FALSE(pickup->ActiveSelf());
    words->SpawnLetter(&other, glm::vec3(0.0f));
    ASSERT_EQ(other.PowerUps.size(), 1u);
    EXPECT_EQ(other.PowerUps[0].mesh.sceneObject(), pickup) << "the pool hands the same pickup out again";
    EXPECT_EQ(pools->PoolSize(words->LetterTemplate.Get()), 1u);
}

TEST_F(DailyTaskTest, NoLetterGoesOutOnceTodaysWordIsDone) {
    Create();
    CollectWord();
    Frames(1);
    stCell cell(glm::vec3(0.0f), enCellDir::North, enCellType::Run, nullptr);
    words->SpawnLetter(&cell, glm::vec3(0.0f));
    EXPECT_TRUE(cell.PowerUps.empty());
    // A stray pick-up after the word is done pays nothing more.
    const int coins = PlayerData::Coins();
    words->m_CurrentWord.clear();
    words->AwardLetter();
    EXPECT_EQ(PlayerData::Coins(), coins);
}

TEST_F(DailyTaskTest, SavedDatesReadBackAndUnreadableOnesCountAsNow) {
    const auto when = engine::Clock::FromLocal(2024, 3, 31, 2, 30, 0);  // the hour that is skipped
    EXPECT_EQ(DailyTaskManager::ParseDate(DailyTaskManager::FormatDate(engine::Clock::Now())), engine::Clock::Now());
    EXPECT_EQ(DailyTaskManager::FormatDate(engine::Clock::FromLocal(2024, 1, 2, 3, 4, 5)), "2024-01-02 03:04:05");
    EXPECT_TRUE(DailyTaskManager::ParseDate(DailyTaskManager::FormatDate(when)).has_value());
    for (const char* bad : {"", "yesterday", "2024-02-30 10:00:00", "2024-13-01 10:00:00", "2024-01-01T10:00:00",
                            "2024-01-01 24:00:00", "20x4-01-01 10:00:00"}) {
        EXPECT_FALSE(DailyTaskManager::ParseDate(bad).has_value()) << bad;
    }
    engine::Prefs::SetString("StartingDate", "not a date");
    engine::Prefs::SetString("TimeOfLastCheck", "not a date either");
    engine::Prefs::SetString("CurrentWord", "ramp");
    Create();
    EXPECT_EQ(words->DateOfStartingTaskStreak, engine::Clock::Now());
    EXPECT_EQ(words->TimeOfLastCheck, engine::Clock::Now());
    EXPECT_EQ(words->GetCurrentWord(), "ramp");
    EXPECT_TRUE(DailyTaskManager::SpawningLetters);
}

}  // namespace
}  // namespace progressiontest
