// The game scene as shipped holds the daily word and the token counters from its start, and
// hands its letters out of the object pools.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/scene/SceneManager.h"
#include "progression/CardRewardsManager.h"
#include "progression/DailyTaskManager.h"
#include "progression/ProgressionFixture.h"
#include "world/PoolingManager.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace progressiontest {
namespace {

class ProgressionSceneTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        app::RegisterAllComponents();
        PlayerData::SetCompletedTutorial(true);
        PlayerData::ResetCaches();
    }
};

TEST_F(ProgressionSceneTest, TheGameSceneStartsWithItsSlotsTheDailyWordAndEveryTokenCounter) {
    engine::SceneManager::LoadSceneNow("main");
    Frames(2);
    EXPECT_EQ(Mission::CurrentMissionA, 0);
    EXPECT_EQ(Mission::CurrentMissionB, 1);
    EXPECT_EQ(Mission::CurrentMissionC, 2);
    DailyTaskManager* words = DailyTaskManager::Manager.Get();
    ASSERT_NE(words, nullptr);
    EXPECT_FALSE(words->GetCurrentWord().empty());
    ASSERT_NE(words->LetterTemplate.Get(), nullptr);
    // A present taken in the first run, before any card screen, still counts.
    ASSERT_NE(SantaToken::Instance, nullptr);
    EXPECT_TRUE(SantaToken::Instance->AddToken());
    EXPECT_EQ(SantaToken::Instance->CurrentTokens(), 1);
    ASSERT_NE(CardRewardsManager::Instance, nullptr);
    EXPECT_TRUE(CardRewardsManager::Instance->CanGetToken());
}

TEST_F(ProgressionSceneTest, ALetterSpotOfTheTrackGetsTheNextLetterFromThePools) {
    engine::SceneManager::LoadSceneNow("main");
    Frames(2);
    DailyTaskManager* words = DailyTaskManager::Manager.Get();
    ASSERT_NE(words, nullptr);
    const engine::GameObject* original = words->LetterTemplate.Get();
    ASSERT_NE(PoolingManager::Manager.Get(), nullptr);
    EXPECT_EQ(PoolingManager::Manager->PoolSize(original), 1u) << "made once at the scene's start";
    words->KillLetter();  // the backdrop's track may already show one
    stCell cell(glm::vec3(0.0f), enCellDir::North, enCellType::Run, nullptr);
    csKorrin::Instance->SpawnDailyWordLetter(&cell, glm::vec3(0.0f, 0.5f, 10.0f));
    ASSERT_EQ(cell.PowerUps.size(), 1u);
    EXPECT_EQ(cell.PowerUps[0].type, PowerUpType::DailyTaskLetter);
    EXPECT_EQ(cell.PowerUps[0].mesh.templateObject(), original);
    ASSERT_TRUE(words->m_CurrentTexture);
    EXPECT_EQ(words->m_CurrentTexture->Width(), 64);
    cell.RemoveObstacles();
    EXPECT_EQ(PoolingManager::Manager->PoolSize(original), 1u);
}

}  // namespace
}  // namespace progressiontest
