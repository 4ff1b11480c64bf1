#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIText.h"

using namespace engine;

namespace {

class TextTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        font = Font::Load();
        ASSERT_NE(font, nullptr) << "the DejaVu fonts (fonts-dejavu-core) are needed";
    }
    std::vector<TextQuad> quads;
    std::shared_ptr<Font> font;
};

TEST_F(TextTest, TheFontIsBakedWithItsMetrics) {
    EXPECT_FLOAT_EQ(font->Ascent() - font->Descent(), font->PixelHeight());
    EXPECT_GE(font->LineHeight(), font->PixelHeight());
    EXPECT_TRUE(font->Has(U'A'));
    EXPECT_TRUE(font->Has(U'\u00e9'));
    EXPECT_TRUE(font->Has(U'\u20ac'));
    ASSERT_NE(font->Atlas(), nullptr);
    // Some of the atlas is covered, none of it coloured: text takes its colour from the widget.
    const auto& px = font->Atlas()->Pixels();
    bool covered = false;
    for (std::size_t i = 0; i < px.size(); i += 4) {
        ASSERT_EQ(px[i], 255);
        covered = covered || px[i + 3] > 128;
    }
    EXPECT_TRUE(covered);
}

TEST_F(TextTest, BoundsOfOneLineAreTheSizeHighAndGrowWithTheText) {
    const TextStyle style{.size = 32.0f};
    EXPECT_EQ(LayoutText(*font, "", style).size, glm::vec2(0.0f));
    const glm::vec2 narrow = LayoutText(*font, "iii", style).size;
    const glm::vec2 wide = LayoutText(*font, "WWW", style).size;
    EXPECT_FLOAT_EQ(narrow.y, 32.0f);
    EXPECT_GT(wide.x, narrow.x * 2.0f);
    const glm::vec2 doubled = LayoutText(*font, "WWW", TextStyle{.size = 64.0f}).size;
    EXPECT_NEAR(doubled.x, wide.x * 2.0f, 0.01f);
}

TEST_F(TextTest, LinesStackByTheLineDistanceTimesTheSpacing) {
    const float step = font->LineHeight() * (32.0f / font->PixelHeight());
    const TextBlock two = LayoutText(*font, "one\ntwo", TextStyle{.size = 32.0f});
    EXPECT_EQ(two.lines, 2);
    EXPECT_NEAR(two.size.y, 32.0f + step, 0.01f);
    const TextBlock spaced = LayoutText(*font, "one\ntwo\n", TextStyle{.size = 32.0f, .lineSpacing = 1.5f});
    EXPECT_EQ(spaced.lines, 3);
    EXPECT_NEAR(spaced.size.y, 32.0f + 2.0f * 1.5f * step, 0.01f);
}

TEST_F(TextTest, AlignmentPlacesShortLinesInsideTheWidestOne) {
    // Where the short line's middle sits across the block: near the left, middle or right.
    const std::pair<TextAlignment, float> cases[] = {
        {TextAlignment::Left, 0.0f}, {TextAlignment::Center, 0.5f}, {TextAlignment::Right, 1.0f}};
    for (const auto& [alignment, share] : cases) {
        SCOPED_TRACE(static_cast<int>(alignment));
        const TextBlock block = LayoutText(*font, "WWWWWW\nii", TextStyle{.size = 32.0f, .alignment = alignment}, &quads);
        ASSERT_EQ(quads.size(), 8u);
        const float lineWidth = quads[7].max.x - quads[6].min.x;
        const float middle = (quads[6].min.x + quads[7].max.x) * 0.5f;
        const float expected = lineWidth * 0.5f + (block.size.x - lineWidth) * share;
        EXPECT_NEAR(middle, expected, 3.0f);
        // Every glyph sits inside the block.
        for (const TextQuad& q : quads) {
            EXPECT_GE(q.min.x, -2.0f);
            EXPECT_LE(q.max.x, block.size.x + 2.0f);
            EXPECT_LE(q.max.y, 0.5f);
            EXPECT_GE(q.min.y, -block.size.y - 0.5f);
        }
    }
}

TEST_F(TextTest, BrokenUtf8ShowsAsQuestionMarks) {
    LayoutText(*font, "a\xff" "b\xc3", TextStyle{}, &quads);
    EXPECT_EQ(quads.size(), 4u);
    std::size_t i = 0;
    EXPECT_EQ(NextCodepoint("\xc3\xa9", i), U'\u00e9');
    EXPECT_EQ(i, 2u);
}

TEST_F(TextTest, ATextMeshIsSizedByItsTextAndPlacedByItsPivot) {
    auto* text = Child("score")->AddComponent<UIText>();
    text->SetFontSize(40.0f);
    text->SetText("Score 120");
    text->SetPivot(UIPivot::TopLeft);
    EXPECT_EQ(text->Size(), text->EstimateBounds("Score 120"));
    EXPECT_GT(text->EstimateBounds("Score 1200").x, text->Size().x);
    Frames(1);
    const Rect r = text->LocalRect();
    EXPECT_FLOAT_EQ(r.YMax(), 0.0f);
    EXPECT_FLOAT_EQ(r.x, 0.0f);
    const Mesh& mesh = *text->GetMesh();
    EXPECT_EQ(mesh.TriangleCount(), 2u * 8u);  // the space draws nothing
    for (const glm::vec3& v : mesh.Vertices()) {
        EXPECT_GE(v.x, r.x - 2.0f);
        EXPECT_LE(v.x, r.XMax() + 2.0f);
        EXPECT_GE(v.y, r.y - 0.5f);
        EXPECT_LE(v.y, r.YMax() + 0.5f);
    }
    text->SetScale(2.0f);
    EXPECT_NEAR(text->Size().y, 80.0f, 0.01f);
}

TEST_F(TextTest, AMissingFontDrawsNothingAndSaysSoOnce) {
    // A fresh name each run: the warning is given once per name for the program's life.
    static int run = 0;
    const std::string name = "NoSuchFont" + std::to_string(++run);
    EXPECT_EQ(Font::Load(name), nullptr);
    EXPECT_EQ(Font::Load(name), nullptr);
    EXPECT_EQ(Font::Load("../../etc/passwd"), nullptr);
    int warnings = 0;
    for (const LogEntry& e : Log::Recent()) warnings += e.text.find(name + "'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace

TEST_F(TextTest, EachSizeDrawsFromGlyphsBakedNearIt) {
    // Texels of the atlas behind each pixel of a capital: about one, so small text is not a
    // blur of shrunk texels and big text is not a smear of stretched ones.
    const float atlasHeight = static_cast<float>(font->Atlas()->Height());
    for (float size : {16.0f, 24.0f, 40.0f, 64.0f, 120.0f}) {
        SCOPED_TRACE(size);
        LayoutText(*font, "H", TextStyle{.size = size}, &quads);
        ASSERT_EQ(quads.size(), 1u);
        const float texels = (quads[0].uvMax.y - quads[0].uvMin.y) * atlasHeight;
        const float pixels = quads[0].max.y - quads[0].min.y;
        EXPECT_GE(texels / pixels, 0.9f);
        EXPECT_LE(texels / pixels, 2.2f);
    }
    // Characters the top rung leaves out still show at title sizes.
    LayoutText(*font, "\u00e9\u20ac", TextStyle{.size = 120.0f}, &quads);
    ASSERT_EQ(quads.size(), 2u);
    for (const TextQuad& q : quads) EXPECT_GT(q.max.y - q.min.y, 40.0f);
}

TEST_F(TextTest, AFontWithoutSomeCharactersStillLoads) {
    // The display font lacks a few of the quotation marks the ranges ask for; a missing
    // character falls back to '?' instead of costing the whole font.
    const auto display = Font::Load("Display-Bold");
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->Has(U'A'));
    EXPECT_FALSE(display->Has(U'\u201f'));
    EXPECT_EQ(display->Find(U'\u201f').uvMin, display->Find(U'?').uvMin);
}
