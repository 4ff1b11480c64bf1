#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "foundation/loader/LoadGame.h"
#include "support/WindowFixture.h"

namespace {

// The loading scene in a real window: its background, the bar's frame and track, and the bar
// drawn over the left part of the track as far as the load has come.
class LoadingScreenshotTest : public testsupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        OpenWindow(540, 960);
    }
};

// A pixel by its distance from the top of the frame, as the picture is seen.
glm::vec4 At(const engine::Texture2D& frame, int x, int yFromTop) { return frame.GetPixel(x, frame.Height() - 1 - yFromTop); }

bool IsBar(const glm::vec4& c) { return c.r > 0.85f && c.g > 0.45f && c.g < 0.8f && c.b < 0.3f; }
bool IsTrack(const glm::vec4& c) { return c.b > c.r && c.r < 0.3f && c.b > 0.2f && c.b < 0.4f; }

TEST_F(LoadingScreenshotTest, ShowsTheBarAsFarAsTheLoadHasCome) {
    ASSERT_TRUE(engine::RenderSystem::IsWindowed());
    engine::SceneManager::LoadSceneNow("loading");
    Frames(1);
    LoadGame* loader = engine::FindObjectOfType<LoadGame>();
    ASSERT_NE(loader, nullptr);
    loader->op->SetAllowSceneActivation(false);
    Frames(5);
    ASSERT_FLOAT_EQ(loader->BarClip().z, 0.45f);
    auto frame = engine::RenderSystem::CaptureFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->Width(), 540);
    ASSERT_EQ(frame->Height(), 960);

    // 960 UI units fill the 960 pixels; the track spans x -200..200 around the middle, and 45%
    // of the bar's 800 units (360) is drawn from its left end.
    const int middleY = 480;
    const int left = 270 - 200;
    EXPECT_TRUE(IsBar(At(*frame, left + 20, middleY)));
    EXPECT_TRUE(IsBar(At(*frame, left + 340, middleY)));
    EXPECT_TRUE(IsTrack(At(*frame, left + 380, middleY))) << "the bar stops where the load is";
    EXPECT_FALSE(IsBar(At(*frame, left + 20, middleY - 60))) << "nothing of the bar above it";
    const glm::vec4 background = At(*frame, 20, 20);
    EXPECT_LT(background.r + background.g + background.b, 0.5f);
    EXPECT_GT(background.b, background.r);
}

}  // namespace
