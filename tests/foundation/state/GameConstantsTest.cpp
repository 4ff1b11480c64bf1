/*
 * Pins the version string and the tuned distance and jump constants, so an accidental change to
 * one of them fails a test.
 */
#include "foundation/state/GameConstants.h"

#include <gtest/gtest.h>

namespace {

TEST(GameConstantsTest, TheVersionIsTheBaseVersionAndMarksTheOtherStoresBuild) {
    EXPECT_EQ(GameConstants::VersionNumber(), "1.0.0");
    GameConstants::CompileForAmazonAppStore = true;
    EXPECT_EQ(GameConstants::VersionNumber(), "1.0.0.amzn");
    // The flag is class-wide and these tests have no fixture to restore it, so it is put back by
    // hand; EXPECT_EQ does not stop the test, so this line runs even after a mismatch.
    GameConstants::CompileForAmazonAppStore = false;
}

TEST(GameConstantsTest, TwentyFiveCellsAreShortOfAThousandUnits) {
    // 999.75 / 25 gives 39.99 units for a cell, a little under 40.
    EXPECT_NEAR(GameConstants::CellSpacing * 25.0f, 999.75f, 1e-3f);
    EXPECT_EQ(GameConstants::DistancePerTile, 25);
}

// These three are the exact single-precision values, one step away from the rounded decimals.
TEST(GameConstantsTest, GravityAndForceAreTheirExactFloats) {
    EXPECT_NE(GameConstants::PlayerJumpGravity, -7.38f);
    EXPECT_NE(GameConstants::PlayerFallGravity, -5.4f);
    EXPECT_NE(GameConstants::PlayerJumpForce, 3.84f);
    EXPECT_NEAR(GameConstants::PlayerJumpGravity, -7.38f, 1e-5f);
    EXPECT_NEAR(GameConstants::PlayerFallGravity, -5.4f, 1e-5f);
    EXPECT_NEAR(GameConstants::PlayerJumpForce, 3.84f, 1e-5f);
}

}  // namespace
