#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

using engine::Ease;
using engine::TweenMethod;

namespace {

struct EaseCase {
    TweenMethod method;
    float quarter;
    float middle;
    float threeQuarters;
};

class EasingTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTest, StartsAtZeroEndsAtOneAndFollowsItsCurve) {
    const EaseCase& c = GetParam();
    EXPECT_FLOAT_EQ(Ease(c.method, 0.0f), 0.0f);
    EXPECT_NEAR(Ease(c.method, 0.25f), c.quarter, 1e-4f);
    EXPECT_NEAR(Ease(c.method, 0.5f), c.middle, 1e-4f);
    EXPECT_NEAR(Ease(c.method, 0.75f), c.threeQuarters, 1e-4f);
    EXPECT_NEAR(Ease(c.method, 1.0f), 1.0f, 1e-6f);
    // Times past either end hold the end values rather than overshooting.
    EXPECT_FLOAT_EQ(Ease(c.method, -0.5f), 0.0f);
    EXPECT_NEAR(Ease(c.method, 1.5f), 1.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    AllMethods, EasingTest,
    ::testing::Values(EaseCase{TweenMethod::Linear, 0.25f, 0.5f, 0.75f},
                      // Slow start: behind the straight line early on.
                      EaseCase{TweenMethod::EaseIn, 0.07612f, 0.29289f, 0.61732f},
                      // Fast start: ahead of it.
                      EaseCase{TweenMethod::EaseOut, 0.38268f, 0.70711f, 0.92388f},
                      // Symmetric about the middle.
                      EaseCase{TweenMethod::EaseInOut, 0.14645f, 0.5f, 0.85355f},
                      EaseCase{TweenMethod::BounceOut, 0.47266f, 0.76563f, 0.97266f},
                      EaseCase{TweenMethod::BounceIn, 0.02734f, 0.23438f, 0.52734f}));

TEST(EasingShapeTest, BounceOutTouchesTheEndBetweenBounces) {
    // The first arc lands on 1 at t = 1/2.75 before bouncing up again.
    EXPECT_NEAR(Ease(TweenMethod::BounceOut, 1.0f / 2.75f), 1.0f, 1e-5f);
    EXPECT_LT(Ease(TweenMethod::BounceOut, 1.5f / 2.75f), 1.0f);
}

}  // namespace
