/*
 * Opens the high-score screen through the menu manager and checks what then unfolds over time: the
 * runner model growing in, the music returning after a delay, and the way out to the results. The
 * fixture builds both screens, hands them to the manager and puts the game in its Death state; the
 * tests then advance time with Run. Mute flag and music volume are shared through AudioManager, so
 * SetUp gives both a known value.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "foundation/audio/AudioManager.h"
#include "menus/screens/MenuDeath.h"
#include "menus/screens/MenuHighScore.h"
#include "menus/screens/ScreenFixture.h"
#include "runner/ZIZCharaceBikeManager.h"
#include "services/ZKConsentForm.h"

namespace screentest {
namespace {

// The shipped high-score screen, with the results under it and music on the main camera.
class HighScoreTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        if (!ZIZCharaceBikeManager::Instance) engine::GameObject::Create("Models")->AddComponent<ZIZCharaceBikeManager>();
        // The music source is looked up statically, so a tagged camera carrying one is built only
        // when the lookup finds none; otherwise the existing source is reused.
        if (AudioManager::MusicSource() == nullptr) {
            engine::GameObject* camera = engine::GameObject::Create("Music Camera");
            camera->SetTag("MainCamera");
            camera->AddComponent<engine::Camera>();
            camera->AddComponent<engine::AudioSource>();
        }
        best = Screen<MenuHighScore>("Menus/MenuHighScore");
        results = Screen<MenuDeath>("Menus/MenuDeath");
        menus->m_MenuHighScore = best;
        menus->m_MenuDeath = results;
        Frames(1);
        GameData::GameState = GameState::Death;
        AudioManager::MusicMuted = false;
        // Neither silence nor full volume, so that untouched (0.37), restarted from zero and
        // restored to 1.0 can be told apart by the value alone.
        Music()->SetVolume(0.37f);
    }
    void TearDown() override {
        // One test ends with the music muted, and the static flag would otherwise carry over into
        // whatever runs next.
        AudioManager::MusicMuted = false;
        ScreensTest::TearDown();
    }
    static engine::AudioSource* Music() { return AudioManager::MusicSource(); }
    engine::Transform* Model() const { return best->m_PlayerObject->transform(); }

    MenuHighScore* best = nullptr;
    MenuDeath* results = nullptr;
};

TEST_F(HighScoreTest, TheBestScoreReadsWithoutSeparatorsAndTheRunnerGrowsInFromTheLeft) {
    GameData::BestScore = 12345;
    menus->DisplayMenuHighScore(false);
    EXPECT_EQ(best->HighScore->Text(), "12345");
    ASSERT_NE(best->m_PlayerObject.Get(), nullptr);
    EXPECT_EQ(Model()->Parent(), best->CharacterHolder->transform());
    EXPECT_FLOAT_EQ(Model()->LocalScale().x, 0.1f);
    EXPECT_FLOAT_EQ(Model()->LocalPosition().x, -1.0f);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(Model()->LocalRotation()).y), 31.3f, 0.01f);
    ASSERT_NE(best->m_PlayerBikeObject.Get(), nullptr);
    EXPECT_EQ(best->m_PlayerBikeObject->transform()->Parent(), Model());
    EXPECT_EQ(best->m_PlayerBikeObject->Layer(), 9);

    Run(1.0f);
    const float halfway = Model()->LocalScale().x;
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 1.0f);
    // Now 2.5 s after opening, the scale has gone from 0.1 to at least 1.0. The bound of 1.1
    // leaves room for the last frame's step to overshoot.
    Run(1.5f);
    const glm::vec3 grown = Model()->LocalScale();
    const glm::vec3 at = Model()->LocalPosition();
    EXPECT_GE(grown.x, 1.0f);
    EXPECT_LT(grown.x, 1.1f) << "the growth stops as it reaches full size";
    Run(0.5f);
    EXPECT_EQ(Model()->LocalScale(), grown);
    EXPECT_EQ(Model()->LocalPosition(), at) << "short of the centre";
    EXPECT_LT(at.x, 0.0f);
}

TEST_F(HighScoreTest, TheMusicComesBackTwoSecondsAfterTheStingUnlessMutedOrLeft) {
    menus->DisplayMenuHighScore(false);
    Run(1.9f);
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.37f) << "nothing before two seconds";
    Run(0.2f);
    // At 2.1 s the rise has lasted about 0.1 s. Half the range a second makes that roughly 0.05,
    // far below the earlier 0.37.
    EXPECT_LT(Music()->Volume(), 0.1f) << "resumed from silence";
    Run(1.0f);
    EXPECT_NEAR(Music()->Volume(), 0.5f, 0.05f) << "half its range a second";
    best->Hide();
    Frames(1);
    EXPECT_FLOAT_EQ(Music()->Volume(), 1.0f) << "left during the rise: full volume";

    Music()->SetVolume(0.37f);
    menus->DisplayMenuHighScore(false);
    Run(1.0f);
    best->Hide();
    // This runs to 4 s after opening, well past the two-second mark, so a resume that Hide failed
    // to cancel would show in the volume.
    Run(3.0f);
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.37f) << "left before the rise: untouched";

    AudioManager::MusicMuted = true;
    menus->DisplayMenuHighScore(false);
    Run(4.0f);
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.37f) << "muted: untouched";
}

TEST_F(HighScoreTest, ATapOrTheBackKeyLeadsToTheResultsUnlessTheConsentFormShows) {
    menus->DisplayMenuHighScore(false);
    ZKConsentForm::showing = true;
    best->OnBackButtonPressed();
    EXPECT_EQ(menus->TopMenu(), best);
    ZKConsentForm::showing = false;
    best->OnBackButtonPressed();
    EXPECT_EQ(menus->TopMenu(), results);
    EXPECT_FALSE(best->IsPanelShowing());
    EXPECT_TRUE(results->IsPanelShowing());

    menus->DisplayMenuHighScore(false);
    EXPECT_EQ(menus->TopMenu(), best);
    best->TapToContinue->Click();
    EXPECT_EQ(menus->TopMenu(), results);
}

}  // namespace
}  // namespace screentest
