/*
 * Checks the shield and the magnet helmet: when a shield may be raised and what it costs, how long
 * it lasts, and which parts of the model show meanwhile. ShowHelmet pays from the stock, while
 * ShowHelmetForMegaRamp gives a shield free; both start the time that UpdateHelmet counts down
 * until the shield falls. The stock, the time left and the permission live in GameData, so tests
 * set them there before calling the controller. The hair is shared by both helmets, which makes
 * the order of showing and hiding matter.
 */
#include <gtest/gtest.h>

#include "foundation/state/GameConstants.h"
#include "runner/GearFixture.h"

namespace {

using geartest::GearTest;

// One double tap: the stock, shield and permission before it, then whether it raises the shield
// and what stock is left.
struct DoubleTap {
    int stock;
    bool shieldUp;
    bool allowed;
    bool raised;
    int stockAfter;
};

class ShowHelmetTest : public GearTest, public ::testing::WithParamInterface<DoubleTap> {};

TEST_P(ShowHelmetTest, RaisesTheShieldOnlyFromAStockWhenAllowedAndDown) {
    const DoubleTap tap = GetParam();
    GameData::m_HelmetQuantity = tap.stock;
    helmet->isActive = tap.shieldUp;
    GameData::CanUseHelmet = tap.allowed;
    // A value unlike the full length, so that a refused tap can be seen to leave the time alone.
    GameData::HelmetTimeRemaining = 4.0f;

    EXPECT_EQ(helmet->ShowHelmet(), tap.raised);
    EXPECT_EQ(GameData::HelmetQuantity(), tap.stockAfter);
    // A refused tap must not lower a shield that was already up.
    EXPECT_EQ(helmet->IsActive(), tap.raised || tap.shieldUp);
    EXPECT_EQ(Mission::ReportCount(MissionType::UseHelmet), tap.raised ? 1 : 0);
    EXPECT_FLOAT_EQ(GameData::HelmetTimeRemaining, tap.raised ? GameConstants::HelmetLength : 4.0f);
    // The shield shows as the board the runner rides, never as a helmet model.
    EXPECT_FALSE(shieldModel->ActiveSelf());
}

// Only the second case meets all three conditions. The others fail one each: an empty stock, a
// shield already up, no permission, and a stock below zero, which is left at -1.
INSTANTIATE_TEST_SUITE_P(Cases, ShowHelmetTest,
                         ::testing::Values(DoubleTap{0, false, true, false, 0}, DoubleTap{2, false, true, true, 1},
                                           DoubleTap{2, true, true, false, 2}, DoubleTap{2, false, false, false, 2},
                                           DoubleTap{-1, false, true, false, -1}));

TEST_F(GearTest, SecondDoubleTapWhileTheShieldIsUpTakesNothing) {
    GameData::m_HelmetQuantity = 2;
    EXPECT_TRUE(helmet->ShowHelmet());
    EXPECT_FALSE(helmet->ShowHelmet());
    EXPECT_EQ(GameData::HelmetQuantity(), 1);
    EXPECT_EQ(Mission::ReportCount(MissionType::UseHelmet), 1);
}

TEST_F(GearTest, UsingTheLastShieldIsRecordedAsAUse) {
    GameData::m_HelmetQuantity = 1;
    EXPECT_TRUE(helmet->ShowHelmet());
    EXPECT_TRUE(PlayerData::HelmetUsed());
}

TEST_F(GearTest, MegaRampGivesAFreshShieldWithoutTouchingTheStock) {
    GameData::m_HelmetQuantity = 0;
    helmet->ShowHelmetForMegaRamp();
    EXPECT_TRUE(helmet->IsActive());
    EXPECT_EQ(GameData::HelmetQuantity(), 0);
    EXPECT_EQ(Mission::ReportCount(MissionType::UseHelmet), 1);

    // Part of the time is used up, so the second call can be seen to fill it again although the
    // shield is still up.
    GameData::HelmetTimeRemaining = 3.0f;
    helmet->ShowHelmetForMegaRamp();
    EXPECT_FLOAT_EQ(GameData::HelmetTimeRemaining, GameConstants::HelmetLength);
    EXPECT_EQ(Mission::ReportCount(MissionType::UseHelmet), 1) << "a shield already up is not counted again";
}

TEST_F(GearTest, ShieldRunsOutThirtySecondsAfterItWasRaisedAndSaysSoOnce) {
    GameData::m_HelmetQuantity = 1;
    ASSERT_TRUE(helmet->ShowHelmet());
    int runOut = 0;
    int runOutFrame = -1;
    // Goes on for 40 s, ten more than the shield lasts, so a second report of running out would be
    // counted.
    for (int frame = 1; frame <= 40 * 60; ++frame) {
        if (helmet->UpdateHelmet(1.0f / 60.0f)) {
            ++runOut;
            runOutFrame = frame;
        }
    }
    EXPECT_EQ(runOut, 1);
    // 30 s at 60 frames a second is frame 1800; one frame either way allows for rounding in the
    // added steps.
    EXPECT_NEAR(runOutFrame, 30 * 60, 1);
    EXPECT_FALSE(helmet->IsActive());
}

TEST_F(GearTest, LoweringTheShieldKeepsTheHairUnderARunningMagnetHelmet) {
    GameData::m_HelmetQuantity = 1;
    // The magnet helmet goes on first and hides the hair, so lowering the shield must not bring
    // the hair back through it.
    helmet->ShowMagnetHelmet();
    ASSERT_TRUE(helmet->ShowHelmet());
    helmet->HideHelmet();
    EXPECT_FALSE(hair->ActiveSelf());
    EXPECT_TRUE(magnetModel->ActiveSelf());
    helmet->HideMagnetHelmet();
    EXPECT_TRUE(hair->ActiveSelf());
    // Hiding a shield that is already down changes nothing, and the hair stays.
    helmet->HideHelmet();
    EXPECT_TRUE(hair->ActiveSelf());
}

TEST_F(GearTest, SetupHangsBothHelmetsHiddenOnTheBone) {
    EXPECT_EQ(shieldModel->transform()->Parent(), bone);
    EXPECT_EQ(magnetModel->transform()->Parent(), bone);
    EXPECT_EQ(magnetModel->transform()->LocalPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(shieldModel->ActiveSelf());
    EXPECT_FALSE(magnetModel->ActiveSelf());

    // Setup for a new model allows the shield again, even if it was forbidden before.
    GameData::CanUseHelmet = false;
    helmet->Setup(shieldModel, magnetModel, nullptr);
    EXPECT_TRUE(GameData::CanUseHelmet);
}

// The bone, the hair and the shield model are all null here, so each show and hide has to skip the
// missing parts.
TEST_F(GearTest, ModelWithoutHairOrBoneStillTakesTheMagnetHelmet) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<HelmetController>();
    engine::GameObject* magnet = engine::GameObject::Create("Magnet");
    bare->Setup(nullptr, magnet, nullptr);
    bare->ShowMagnetHelmet();
    EXPECT_TRUE(magnet->ActiveSelf());
    bare->HideMagnetHelmet();
    bare->HideHelmet();
    EXPECT_FALSE(magnet->ActiveSelf());
}

TEST_F(GearTest, FootballerHidesItsOptionalItem) {
    engine::GameObject* model = engine::GameObject::Create("Footballer");
    engine::GameObject* ball = engine::GameObject::Create("Ball", model->transform());
    auto* footballer = model->AddComponent<HelmetControllerFootballer>();
    footballer->OptionalItemToDisable = ball;
    footballer->HelmetBone = model->transform();
    // Called through the base type, because the ball has to vanish for a caller that knows just a
    // HelmetController.
    HelmetController* asShield = footballer;
    asShield->Setup(engine::GameObject::Create("Shield"), engine::GameObject::Create("Magnet"), nullptr);
    EXPECT_FALSE(ball->ActiveSelf());
    // The footballer's Setup still does the common work, such as allowing the shield.
    EXPECT_TRUE(GameData::CanUseHelmet);
}

}  // namespace
