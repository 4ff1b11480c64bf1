/*
 * Tests textures loaded from resource paths, files and memory, along with pixel edits and filtered
 * reads. Images are written to a folder that serves as the only resource root during a test, then
 * read back and compared pixel by pixel. Row 0 of a texture is the bottom one while image files
 * start at the top, so loading flips the rows. Failed loads give a null pointer and do not throw,
 * and the log is checked for the path.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <stb_image_write.h>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class TextureTest : public testsupport::EngineTest {
protected:
    fs::path root;
    // The folder has to exist with its Textures subfolder before a test writes images, as the PNG
    // writer does not create directories.
    void SetUp() override {
        EngineTest::SetUp();
        root = fs::temp_directory_path() / ("vellora-tex-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Textures");
        Resources::SetRoots({root});
    }
    // The default roots are restored before the folder is removed, so the resource system is not
    // left pointing at a deleted path.
    void TearDown() override {
        EngineTest::TearDown();
        Resources::UseDefaultRoots();
        fs::remove_all(root);
    }
};

// A 2x2 image as files store it, top row first: red, green / blue, white (half transparent).
const unsigned char kTopDown[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};

TEST_F(TextureTest, LoadsAPngByResourcePathWithRowsFromTheBottom) {
    // A row is 2 pixels of 4 bytes, hence the stride of 8.
    ASSERT_TRUE(stbi_write_png((root / "Textures/tiny.png").c_str(), 2, 2, 4, kTopDown, 8));
    auto tex = Texture2D::Load("Textures/tiny");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->Width(), 2);
    EXPECT_EQ(tex->Height(), 2);
    // The file's first row becomes y = 1, so red, its first pixel, is read at (0, 1) and blue at
    // (0, 0).
    EXPECT_EQ(tex->GetPixel(0, 1), glm::vec4(1, 0, 0, 1)) << "top left";
    EXPECT_EQ(tex->GetPixel(1, 1), glm::vec4(0, 1, 0, 1)) << "top right";
    EXPECT_EQ(tex->GetPixel(0, 0), glm::vec4(0, 0, 1, 1)) << "bottom left";
    EXPECT_NEAR(tex->GetPixel(1, 0).a, 128.0f / 255.0f, 1e-6f);
    // The same path (with or without its ending) hands out the same texture while it is held.
    EXPECT_EQ(Texture2D::Load("Textures/tiny.png"), Texture2D::Load("Textures/tiny"));
    EXPECT_EQ(Texture2D::Load("Textures/tiny"), tex);
}

TEST_F(TextureTest, SavedPngsReadBackTheSame) {
    // Red takes the values 0, 0.5 and 1 across the row. The comparison below can be exact because
    // it is made on the stored bytes, after rounding, and PNG loses nothing.
    auto tex = Texture2D::Generate(3, 2, [](int x, int y) { return glm::vec4(x / 2.0f, y, 0.5f, 1.0f); });
    const fs::path file = root / "Textures/made.png";
    ASSERT_TRUE(tex->SavePng(file.string()));
    auto back = Texture2D::LoadFromFile(file.string());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Pixels(), tex->Pixels());
}

TEST_F(TextureTest, MissingOrBrokenFilesGiveNoTextureAndSaySo) {
    std::ofstream(root / "Textures/broken.png") << "not an image at all";
    EXPECT_EQ(Texture2D::Load("Textures/broken"), nullptr);
    EXPECT_TRUE(Log::Contains("Textures/broken"));
    EXPECT_EQ(Texture2D::Load("Textures/nothing"), nullptr);
    EXPECT_TRUE(Log::Contains("Textures/nothing"));
    EXPECT_EQ(Texture2D::Load("../escape"), nullptr);
    // Begins like a PNG but ends after four bytes, so recognising the start is not enough to
    // decode it.
    const unsigned char junk[4] = {0x89, 'P', 'N', 'G'};
    EXPECT_EQ(Texture2D::LoadFromMemory(junk, sizeof junk), nullptr);
    EXPECT_EQ(Texture2D::LoadFromMemory(nullptr, 0), nullptr);
}

TEST_F(TextureTest, PixelEditsAreBoundedAndBumpTheVersion) {
    Texture2D tex(4, 4, {0, 0, 0, 1});
    const auto v0 = tex.Version();
    tex.SetPixel(9, 9, {1, 1, 1, 1});  // ignored
    tex.SetPixel(3, 0, {1, 0, 0, 1});
    tex.Apply();
    EXPECT_GT(tex.Version(), v0);
    EXPECT_EQ(tex.GetPixel(3, 0), glm::vec4(1, 0, 0, 1));
    // x = 50 clamps to 3 and y = -3 to 0, which lands on the red pixel set above. Writes outside
    // are dropped instead, so a stray edit cannot colour the edge.
    EXPECT_EQ(tex.GetPixel(50, -3), glm::vec4(1, 0, 0, 1)) << "reads clamp to the edge";
    // A 4x4 image needs 4 * 4 * 4 = 64 bytes, so 7 are refused.
    EXPECT_FALSE(tex.SetPixels(std::vector<std::uint8_t>(7)));
    // Bilinear reads blend neighbours; the middle of the right edge column is pure.
    tex.SetWrap(TextureWrapMode::Clamp);
    // Pixel centres lie at (x + 0.5) / 4, so pixel (3, 0) is centred on (0.875, 0.125) and is read
    // unblended.
    EXPECT_NEAR(tex.GetPixelBilinear(0.875f, 0.125f).r, 1.0f, 1e-5f);
    // 0.75 * 4 = 3 is midway between the centres at 2.5 and 3.5, so black and red mix equally to
    // 0.5.
    EXPECT_NEAR(tex.GetPixelBilinear(0.75f, 0.125f).r, 0.5f, 1e-5f);
    EXPECT_EQ(Texture2D::White()->GetPixel(0, 0), glm::vec4(1.0f));
}

}  // namespace
