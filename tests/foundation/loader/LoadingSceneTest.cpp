/*
 * Runs the real loading scene and follows it into the main scene, watching the bar on the way. The
 * loader starts an asynchronous load and draws its bar at half the load's progress. The load waits
 * at 0.9 until activation is allowed, so the bar gets no further than 0.45 before the switch. The
 * switch happens at the end of a frame and destroys the loader, so tests look it up again instead
 * of keeping it across frames that may switch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "foundation/loader/LoadGame.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "support/EngineFixture.h"
#include "world/csKorrin.h"

namespace {

class LoadingSceneTest : public testsupport::EngineTest {
protected:
    // Components are registered before a scene is loaded. The frame rate and loading priority
    // start at values the loading scene doesn't use, so finding 60 and High later proves that it
    // set them.
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterAllComponents();
        PlayerData::ResetCaches();
        GameData::RestoreLaunchDefaults();
        engine::Time::SetTargetFrameRate(-1);
        engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::BelowNormal);
    }
    void TearDown() override {
        PlayerData::ResetCaches();
        EngineTest::TearDown();
    }
    // Null once the loading scene has gone, which the tests use as a sign of the switch.
    static LoadGame* Loader() { return engine::FindObjectOfType<LoadGame>(); }
    static engine::UISprite* Bar() {
        engine::GameObject* bar = engine::World::Get().Find("UI Root/Bar");
        return bar ? bar->GetComponent<engine::UISprite>() : nullptr;
    }
};

TEST_F(LoadingSceneTest, TheGameStartsThereAndReachesTheGameSceneWithTheBarRisingToItsEnd) {
    const std::string first = app::ParseCommandLine({}).options.scene;
    ASSERT_EQ(first, "loading");
    engine::SceneManager::LoadSceneNow(first);
    // The bar as each frame draws it, before the frame's end makes a pending switch.
    std::vector<float> widths;
    bool loadStarted = true;
    // Sampling in the render phase catches the loader's last frame, which is over by the time
    // Frames returns. After the switch there is no loader and nothing more is added. A single
    // frame without a load leaves loadStarted false for good.
    engine::Engine::AddHook(engine::FramePhase::Render, [&] {
        if (LoadGame* loader = Loader()) {
            loadStarted = loadStarted && loader->op != nullptr;
            widths.push_back(loader->BarClip().z);
        }
    });
    // Stops at the switch; the limit of 300 frames turns a load that never finishes into a failure
    // of the scene name check.
    for (int frame = 0; frame < 300 && engine::SceneManager::GetActiveScene().name == first; ++frame) Frames(1);
    EXPECT_TRUE(loadStarted) << "the load starts on the first frame";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "main");
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(engine::Application::BackgroundLoadingPriority(), engine::ThreadPriority::High);
    // Guards front and back below, and makes sure there is at least one step to compare.
    ASSERT_GE(widths.size(), 2u);
    for (std::size_t i = 1; i < widths.size(); ++i) EXPECT_GE(widths[i], widths[i - 1]) << "frame " << i;
    EXPECT_FLOAT_EQ(widths.front(), 0.0f);
    // The last frame of the loading scene shows the load's 0.9: the bar's 0.45.
    EXPECT_FLOAT_EQ(widths.back(), 0.45f);
    EXPECT_EQ(Loader(), nullptr) << "nothing of the loading scene survives the switch";
    Frames(2);
    EXPECT_NE(csKorrin::Instance.Get(), nullptr);
}

TEST_F(LoadingSceneTest, TheBarIsDrawnAtHalfTheLoadProgress) {
    engine::SceneManager::LoadSceneNow("loading");
    Frames(1);
    LoadGame* loader = Loader();
    engine::UISprite* bar = Bar();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(loader->loadingBar.Get(), bar);
    const float left = bar->transform()->LocalPosition().x;
    const float width = bar->Size().x;
    // ShowProgress is called by hand with no frame in between, so the real load can't overwrite
    // the value. The clip rectangle keeps the bar's left edge and full height, and only its width
    // changes: 0.9 shows 0.45 of the bar, and a finished load shows half.
    for (const float progress : {0.0f, 0.5f, 0.9f, 1.0f}) {
        loader->ShowProgress(progress);
        EXPECT_FLOAT_EQ(loader->BarClip().z, progress * 0.5f);
        ASSERT_TRUE(bar->ClipRect().has_value());
        const glm::vec4 clip = *bar->ClipRect();
        EXPECT_NEAR(clip.x, left, 1e-3f) << progress;
        EXPECT_NEAR(clip.z, progress * 0.5f * width, 1e-3f) << progress;
        EXPECT_NEAR(clip.w, bar->Size().y, 1e-3f) << progress;
    }
}

TEST_F(LoadingSceneTest, ALoadHeldBackWaitsAtNinetyPercentWithTheBarAtFortyFive) {
    engine::SceneManager::LoadSceneNow("loading");
    Frames(1);
    ASSERT_NE(Loader(), nullptr);
    // Activation has to be held back before the load completes, or the scene would switch within
    // the frames below.
    Loader()->op->SetAllowSceneActivation(false);
    Frames(20);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "loading");
    // Twenty frames bring the load to its waiting point, where 0.9 x 0.5 gives 0.45.
    EXPECT_FLOAT_EQ(Loader()->BarClip().z, 0.45f);
    Loader()->op->SetAllowSceneActivation(true);
    Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "main");
}

}  // namespace
