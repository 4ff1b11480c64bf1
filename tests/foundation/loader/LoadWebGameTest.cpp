/*
 * Drives the web loading screen frame by frame and checks its background scale, its timed bar and
 * the scene load that follows. The bar fills over six seconds of engine time, and only then do the
 * label and spinners appear and the load of "Demo" begin. That scene can't be loaded here, so the
 * load ends with an error, which is a case of its own. The fixture puts the parts on separate
 * objects so that hiding one leaves the others alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "foundation/loader/LoadWebGame.h"
#include "support/EngineFixture.h"

namespace {

// The web loader screen with each of its parts on an object of its own.
class LoadWebGameTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        loader = engine::GameObject::Create("Web Loader")->AddComponent<LoadWebGame>();
        loader->backgroundTexture = Part<engine::UISprite>("Background");
        loader->LoaderParent = engine::GameObject::Create("Loader Parent");
        loader->loadingLabel = Part<engine::UIText>("Label");
        loader->loadingRotationSpriteOne = Part<engine::UISprite>("Spinner One");
        loader->loadingRotationSpriteTwo = Part<engine::UISprite>("Spinner Two");
        loader->loadingBar = Part<engine::UISprite>("Bar");
        loader->WemdoButton = Part<engine::UIButton>("Button");
    }
    // The screen size is global and one test changes it, so it is put back for the tests that
    // follow.
    void TearDown() override {
        EngineTest::TearDown();
        engine::Screen::Reset();
    }
    template <class T>
    static T* Part(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    // True only if the label and both spinners are active, so a false result means at least one of
    // them is hidden.
    bool PartsShown() const {
        return loader->loadingLabel->gameObject()->ActiveSelf() &&
               loader->loadingRotationSpriteOne->gameObject()->ActiveSelf() &&
               loader->loadingRotationSpriteTwo->gameObject()->ActiveSelf();
    }
    glm::vec3 BackgroundScale() const { return loader->backgroundTexture->transform()->LocalScale(); }

    LoadWebGame* loader = nullptr;
};

struct ScreenCase {
    int width, height;
    glm::vec3 scale;
};

TEST_F(LoadWebGameTest, TheBackgroundFitsTheWidthUnlessThatLeavesItTooShort) {
    // Width alone gives 650 for 640 pixels and 1300 for 1280, with the height following in the
    // same proportion. At 640 x 1920 that would be only 570 high, so the larger 1300 x 1140 is
    // used instead.
    for (const ScreenCase& c : {ScreenCase{640, 1920, {1300.0f, 1140.0f, 1.0f}}, ScreenCase{640, 480, {650.0f, 570.0f, 1.0f}},
                                ScreenCase{1280, 960, {1300.0f, 1140.0f, 1.0f}}}) {
        engine::Screen::SetSize(c.width, c.height);
        // Start runs again for the next size, so the scale is reset to keep an earlier result from
        // passing for a new one.
        loader->backgroundTexture->transform()->SetLocalScale(glm::vec3(1.0f));
        loader->Start();
        EXPECT_EQ(BackgroundScale(), c.scale) << c.width << " x " << c.height;
    }
}

TEST_F(LoadWebGameTest, StartsHiddenAndEmpty) {
    Frames(1);
    EXPECT_FALSE(PartsShown());
    EXPECT_FLOAT_EQ(loader->FillAmount(), 0.0f);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_LT(loader->LoaderParent->transform()->LocalScale().x, 0.001f);
    Frames(70);
    EXPECT_NEAR(loader->LoaderParent->transform()->LocalScale().x, 1.0f, 1e-4f) << "scaled in within about a second";
}

// The parameter is the length of a frame in seconds.
class BarTiming : public LoadWebGameTest, public ::testing::WithParamInterface<double> {};

TEST_P(BarTiming, TheBarTakesSixSecondsWhateverTheFrameRate) {
    const double dt = GetParam();
    double started = -1.0, full = -1.0;
    // Ten seconds of frames is the limit, so a bar that never fills fails the assertions below
    // instead of looping forever.
    for (int frame = 0; frame < static_cast<int>(10.0 / dt) && full < 0.0; ++frame) {
        Frames(1, dt);
        const double now = engine::Time::CurrentTime();
        // The fill is first seen after a frame has passed, so it began one frame earlier.
        if (started < 0.0 && loader->FillAmount() > 0.0f) started = now - dt;
        if (full < 0.0 && loader->FillAmount() >= 1.0f) full = now;
        if (full < 0.0) {
            EXPECT_FALSE(PartsShown());
        }
    }
    ASSERT_GE(started, 0.0);
    ASSERT_GE(full, 0.0);
    EXPECT_GE(full - started, 6.0 - 1e-3);
    // The end is noticed only on a frame, so it may come up to one frame late: at 7 frames a
    // second, up to about 6.143 seconds.
    EXPECT_LE(full - started, 6.0 + dt + 1e-3);
    // The parts and the load are checked one frame after the bar is full.
    Frames(1, dt);
    EXPECT_FLOAT_EQ(loader->FillAmount(), 1.0f);
    EXPECT_TRUE(PartsShown());
    ASSERT_NE(loader->Operation(), nullptr);
    EXPECT_EQ(loader->Operation()->SceneName(), "Demo");
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, BarTiming, ::testing::Values(1.0 / 60.0, 1.0 / 20.0, 1.0 / 7.0));

TEST_F(LoadWebGameTest, AMissingLevelEndsTheLoaderInsteadOfWaitingForever) {
    Frames(9 * 60);
    ASSERT_NE(loader->Operation(), nullptr);
    // A failed load still counts as done, so code waiting for IsDone gets to go on and can read
    // the error.
    EXPECT_TRUE(loader->Operation()->IsDone());
    EXPECT_FALSE(loader->Operation()->Error().empty());
    EXPECT_TRUE(engine::Log::Contains("Demo"));
}

TEST_F(LoadWebGameTest, TheSpinnersTurnOppositeWays) {
    Frames(60);
    auto turned = [](const engine::UISprite* sprite) {
        const float z = sprite->transform()->LocalEulerAngles().z;
        // Brings the angle into 0 to 360 whichever way it is reported: -6 becomes 354 and 354
        // stays 354. Equal turns in opposite directions then read as 6 and 354.
        return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
    };
    EXPECT_NEAR(turned(loader->loadingRotationSpriteOne.Get()), 6.0f, 0.05f);
    EXPECT_NEAR(turned(loader->loadingRotationSpriteTwo.Get()), 354.0f, 0.05f);
}

}  // namespace
