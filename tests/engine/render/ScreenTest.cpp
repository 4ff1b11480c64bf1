/*
 * Checks screen size events, clamped screen settings, and the fog and sky formulas of the render
 * settings. Both classes keep their state in statics, so each test resets it before it starts and
 * again at the end to keep values from leaking into other tests.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

TEST(ScreenTest, ResizeEventFiresOnlyWhenTheSizeChanges) {
    Screen::Reset();
    std::vector<std::pair<int, int>> seen;
    const auto token = Screen::Resized().Add([&](int w, int h) { seen.emplace_back(w, h); });
    // This raises no event because it equals the size after a reset. Of the calls below, the
    // repeated size is silent too, and (0, -5) is raised to (1, 1) before it is reported.
    Screen::SetSize(540, 960);
    Screen::SetSize(1080, 1920);
    Screen::SetSize(1080, 1920);
    Screen::SetSize(0, -5);
    // The handler captures a local vector by reference, so it has to be removed before the test
    // returns.
    Screen::Resized().Remove(token);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1080, 1920}, {1, 1}}));
    // Levels above the top one are clamped, so 9 becomes 5.
    Screen::SetQualityLevel(9);
    EXPECT_EQ(Screen::QualityLevel(), 5);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::GetSleepTimeout(), SleepTimeout::NeverSleep);
    Screen::Reset();
}

TEST(RenderSettingsTest, FogGrowsLinearlyBetweenItsDistances) {
    RenderSettings::Reset();
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(500.0f), 0.0f) << "fog off";
    RenderSettings::SetFog(true);
    RenderSettings::SetFogStartDistance(10.0f);
    RenderSettings::SetFogEndDistance(30.0f);
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(5.0f), 0.0f);
    // (20 - 10) / (30 - 10) = 0.5; distances outside the range are held at 0 or 1.
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(20.0f), 0.5f);
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(99.0f), 1.0f);
    RenderSettings::SetFogStartDistance(30.0f);  // a degenerate range is a wall at its end
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(29.0f), 0.0f);
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(31.0f), 1.0f);
    RenderSettings::Reset();
}

TEST(RenderSettingsTest, SkyBlendsFromHorizonToTopAndBottom) {
    RenderSettings::Reset();
    RenderSettings::SetSkyTopColor({0, 0, 1, 1});
    RenderSettings::SetSkyHorizonColor({1, 1, 1, 1});
    RenderSettings::SetSkyBottomColor({0, 0, 0, 1});
    EXPECT_EQ(RenderSettings::SkyColor({0, 1, 0}), glm::vec4(0, 0, 1, 1));
    // The direction need not have unit length: only the height of its normalised form picks the
    // blend.
    EXPECT_EQ(RenderSettings::SkyColor({0, 0, 5}), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(RenderSettings::SkyColor({0, -2, 0}), glm::vec4(0, 0, 0, 1));
    // Half way up, the view lies between horizon and top. Blue is 1 in both colours and stays
    // there, while red falls from 1 towards 0.
    const glm::vec4 mid = RenderSettings::SkyColor({1, 1, 0});
    EXPECT_GT(mid.b, 0.99f);
    EXPECT_GT(mid.r, 0.0f);
    EXPECT_LT(mid.r, 1.0f);
    RenderSettings::Reset();
}

}  // namespace
