/*
 * Checks which file a SmartTexture2D loads, when it loads it and how loads are counted. Each test
 * gets a small resource folder of real PNG files, and the choice between the full and half-size
 * texture follows from the quality level and from whether the variant file exists. The load count
 * is shared by all SmartTexture2D objects, so it is reset before each test.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "foundation/util/SmartTexture2D.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

// A resource store of its own holding "Menus/Coin" (8 wide) and, when asked, its half-size
// variant "Menus/Coin-sd" (4 wide).
class SmartTexture2DTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directories(folder.Path() / "Menus");
        engine::Texture2D(8, 8).SavePng((folder.Path() / "Menus/Coin.png").string());
        engine::Resources::SetRoots({folder.Path()});
        SmartTexture2D::ResetCountForTests();
    }
    // The quality level and the resource roots belong to the whole process. SetUp pointed the
    // roots at this fixture's own folder, so both are put back for the tests that follow.
    void TearDown() override {
        engine::Screen::Reset();
        engine::Resources::UseDefaultRoots();
        EngineTest::TearDown();
    }
    void AddLowQualityVariant() { engine::Texture2D(4, 4).SavePng((folder.Path() / "Menus/Coin-sd.png").string()); }

    testsupport::TempFolder folder;
};

TEST_F(SmartTexture2DTest, TheLowestQualityTakesTheHalfSizeVariantWhenThereIsOne) {
    // Width times multiplier comes to 8 in each row, for example 4 * 2.0 for the variant and 8 *
    // 1.0 for the full texture, so the size on screen does not depend on the file chosen. The last
    // row is the lowest quality with no variant to take.
    struct Case {
        int quality;
        bool variant;
        int width;
        float multiplier;
    } cases[] = {{0, true, 4, 2.0f}, {1, true, 8, 1.0f}, {5, true, 8, 1.0f}, {0, false, 8, 1.0f}};
    for (const Case& c : cases) {
        // Removing a file that is not there is no error, so the first case can pass through here
        // too.
        std::filesystem::remove(folder.Path() / "Menus/Coin-sd.png");
        if (c.variant) AddLowQualityVariant();
        // A texture cached by an earlier case could otherwise answer for a file that has since
        // been added or removed.
        engine::Resources::ClearCache();
        engine::Screen::SetQualityLevel(c.quality);
        SmartTexture2D texture("Menus/Coin");
        ASSERT_NE(texture.Texture(), nullptr) << c.quality;
        EXPECT_EQ(texture.Texture()->Width(), c.width) << "quality " << c.quality << " variant " << c.variant;
        EXPECT_FLOAT_EQ(texture.SizeMultiplier, c.multiplier) << "quality " << c.quality << " variant " << c.variant;
    }
}

TEST_F(SmartTexture2DTest, LoadsOnceUntilUnloadedAndAMissingTextureIsTriedAgain) {
    SmartTexture2D coin("Menus/Coin");
    EXPECT_EQ(SmartTexture2D::LoadedTextures(), 0) << "nothing is loaded before the first read";
    const engine::Texture2D* first = coin.Texture().get();
    EXPECT_EQ(coin.Texture().get(), first);
    EXPECT_EQ(SmartTexture2D::LoadedTextures(), 1);
    coin.Unload();
    // Repeated on purpose: if the second call also lowered the count, it would end at -1.
    coin.Unload();
    EXPECT_EQ(SmartTexture2D::LoadedTextures(), 0) << "a second unload holds nothing and counts nothing";

    SmartTexture2D missing("Menus/Gem");
    EXPECT_EQ(missing.Texture(), nullptr);
    // The empty result is not remembered, so this read goes to the store again. The count was back
    // at 0 after the unloads, and the two tries bring it to 2.
    EXPECT_EQ(missing.Texture(), nullptr);
    EXPECT_EQ(SmartTexture2D::LoadedTextures(), 2) << "every failed try counts as a load";
    SmartTexture2D none;
    EXPECT_EQ(none.Texture(), nullptr);
    EXPECT_FLOAT_EQ(none.SizeMultiplier, 1.0f);
}

}  // namespace
