/*
 * Checks the geometry builders for simple, sliced, tiled and filled sprites, first on their own
 * and then through sprites in a scene. The geometry tests describe a picture with Shape, build
 * into a UIGeometry and compare quad counts, covered area, corners and texture coordinates. The
 * scene tests share an atlas with one bordered and one plain picture, set a sprite's fields, run a
 * frame and read the mesh, the material or the hit test. Atlas loading from a file is tested with
 * a temporary resource folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UISprite.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// The area the triangles of a geometry cover.
float Area(const UIGeometry& g) {
    float area = 0.0f;
    // Written as i + 2 < size so that an empty index list ends the loop at once; size() - 2 would
    // wrap round, being unsigned.
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const glm::vec3 a = g.vertices[g.indices[i]], b = g.vertices[g.indices[i + 1]], c = g.vertices[g.indices[i + 2]];
        // Half the cross product of two edges. The absolute value makes winding irrelevant,
        // overlapping triangles count twice and gaps count nothing, so a wrong total gives away
        // either.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

glm::vec2 Min(const std::vector<glm::vec2>& v) {
    // Starts beyond any coordinate used here, so the first point replaces it. An empty list would
    // return 1e9 itself.
    glm::vec2 m(1e9f);
    for (auto p : v) m = glm::min(m, p);
    return m;
}
glm::vec2 Max(const std::vector<glm::vec2>& v) {
    glm::vec2 m(-1e9f);
    for (auto p : v) m = glm::max(m, p);
    return m;
}

// A 100x50 picture at the bottom-left of a 200x100 texture: texture coordinates 0..0.5 by 0..0.5.
UISpriteShape Shape(Rect rect, glm::vec4 border = glm::vec4(0.0f)) {
    UISpriteShape s;
    s.rect = rect;
    s.uvMin = {0.0f, 0.0f};
    s.uvMax = {0.5f, 0.5f};
    // With these coordinates one picture pixel is 0.005 across and 0.01 up, the numbers behind the
    // texture checks below.
    s.pictureSize = {100.0f, 50.0f};
    s.border = border;
    return s;
}

TEST(SpriteGeometryTest, SlicedCornersKeepTheirSizeAndShrinkTogetherWhenTooBig) {
    UIGeometry g;
    // The border is left, bottom, right, top: 10, 20, 30, 5. Three columns by three rows make nine
    // quads.
    BuildSliced(g, Shape({0, 0, 300, 120}, {10, 20, 30, 5}));
    EXPECT_EQ(g.QuadCount(), 9u);
    EXPECT_FLOAT_EQ(Area(g), 300.0f * 120.0f);
    // The bottom-left corner quad: 10 x 20 units showing 10 x 20 of the picture's pixels.
    EXPECT_EQ(glm::vec2(g.vertices[2]), glm::vec2(10, 20));
    // A quad's vertices start at its bottom-left and go round by top-left and top-right to
    // bottom-right, so index 2 is the top-right: here u 0.05 and v 0.2.
    EXPECT_FLOAT_EQ(g.uvs[2].x, 0.5f * 10 / 100);
    EXPECT_FLOAT_EQ(g.uvs[2].y, 0.5f * 20 / 50);
    // The top-right corner ends on the picture's corner.
    EXPECT_EQ(glm::vec2(g.vertices.back()), glm::vec2(300, 115));
    // Second from the end is the last quad's top-right. The very last vertex is its bottom-right,
    // at y 120 - 5 = 115.
    EXPECT_EQ(g.uvs[g.uvs.size() - 2], glm::vec2(0.5f, 0.5f));

    // Narrower than its two side borders: they share what there is, in proportion, no middle.
    UIGeometry narrow;
    BuildSliced(narrow, Shape({0, 0, 20, 120}, {10, 20, 30, 5}));
    // The side borders want 10 + 30 = 40 of 20 units, so both are halved to 5 and 15. The middle
    // column vanishes, leaving two columns by three rows.
    EXPECT_EQ(narrow.QuadCount(), 6u);
    EXPECT_FLOAT_EQ(Area(narrow), 20.0f * 120.0f);
    EXPECT_FLOAT_EQ(narrow.vertices[2].x, 5.0f);
}

TEST(SpriteGeometryTest, TilesRepeatAtThePicturesSizeWithTheLastOnesCut) {
    UIGeometry g;
    // Tiles are 100x50, so the columns are 100, 100 and 50 wide and the rows 50 and 10 high.
    BuildTiled(g, Shape({0, 0, 250, 60}));
    EXPECT_EQ(g.QuadCount(), 6u);  // 3 across, 2 up
    EXPECT_FLOAT_EQ(Area(g), 250.0f * 60.0f);
    // The top-right tile is half a picture wide and a fifth high, and shows that much of it.
    EXPECT_EQ(glm::vec2(g.vertices[g.vertices.size() - 2]), glm::vec2(250, 60));
    EXPECT_EQ(g.uvs[g.uvs.size() - 2], glm::vec2(0.25f, 0.1f));
    // A huge area is drawn with bigger tiles rather than an unbounded count.
    UIGeometry huge;
    // At the picture's own size this would take 1000 x 1000 tiles, a million quads.
    BuildTiled(huge, Shape({0, 0, 100000, 50000}));
    EXPECT_LE(huge.QuadCount(), static_cast<std::size_t>(kMaxTiles));
    // The area is 5e9, so 1e6 is 0.02 percent, room for rounding in a float sum of many tiles.
    EXPECT_NEAR(Area(huge), 100000.0f * 50000.0f, 1e6f);
}

TEST(SpriteGeometryTest, FillsCoverTheirShareFromTheirOrigin) {
    struct Case {
        UIFillMethod method;
        bool invert;
        float amount;
        glm::vec2 min, max, uvMin, uvMax;
    };
    // An inverted fill keeps the far end: a quarter of 200 units is x 150..200, showing u
    // 0.375..0.5, so the picture is cut and not squeezed.
    const Case cases[] = {
        {UIFillMethod::Horizontal, false, 0.25f, {0, 0}, {50, 100}, {0, 0}, {0.125f, 0.5f}},
        {UIFillMethod::Horizontal, true, 0.25f, {150, 0}, {200, 100}, {0.375f, 0}, {0.5f, 0.5f}},
        {UIFillMethod::Vertical, false, 0.5f, {0, 0}, {200, 50}, {0, 0}, {0.5f, 0.25f}},
        {UIFillMethod::Vertical, true, 0.5f, {0, 50}, {200, 100}, {0, 0.25f}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        UIGeometry g;
        BuildFilled(g, Shape({0, 0, 200, 100}), c.method, c.amount, c.invert);
        ASSERT_EQ(g.QuadCount(), 1u);
        std::vector<glm::vec2> corners;
        for (auto v : g.vertices) corners.emplace_back(v);
        // Compared through the smallest and largest corner, so the order of the vertices does not
        // matter.
        EXPECT_EQ(Min(corners), c.min);
        EXPECT_EQ(Max(corners), c.max);
        EXPECT_EQ(Min(g.uvs), c.uvMin);
        EXPECT_EQ(Max(g.uvs), c.uvMax);
    }
    UIGeometry none;
    // An amount of zero must give no triangles at all, not a quad of no width.
    BuildFilled(none, Shape({0, 0, 200, 100}), UIFillMethod::Horizontal, 0.0f, false);
    EXPECT_TRUE(none.indices.empty());
}

TEST(SpriteGeometryTest, ARadialFillSweepsClockwiseFromTwelveOClock) {
    for (float amount : {0.1f, 0.25f, 0.3f, 0.5f, 0.8f, 1.0f}) {
        UIGeometry g;
        BuildFilled(g, Shape({-50, -50, 100, 100}), UIFillMethod::Radial, amount, false);
        // A square's sweep covers its share of the area exactly at the quarters, and close
        // to it between (the edge is straight, the sweep round).
        const float expected = 100.0f * 100.0f * amount;
        // At 0.1 the edge stands at 36 degrees and cuts a triangle of 0.5 * 50 * 50 * tan 36,
        // about 908, where an even share is 1000. The wide tolerance covers that difference.
        EXPECT_NEAR(Area(g), expected, amount == 0.25f || amount == 0.5f || amount == 1.0f ? 1.0f : 1200.0f) << amount;
    }
    // A quarter lies in the top-right: nothing left of the middle or below it.
    UIGeometry quarter;
    BuildFilled(quarter, Shape({-50, -50, 100, 100}), UIFillMethod::Radial, 0.25f, false);
    for (auto v : quarter.vertices) {
        // The small slack is for rounding where the sweep's edge runs along an axis.
        EXPECT_GE(v.x, -1e-3f);
        EXPECT_GE(v.y, -1e-3f);
    }
    UIGeometry back;
    BuildFilled(back, Shape({-50, -50, 100, 100}), UIFillMethod::Radial, 0.25f, true);
    // Inverted, the sweep runs the other way from twelve o'clock, so the quarter lies left of the
    // middle.
    for (auto v : back.vertices) EXPECT_LE(v.x, 1e-3f);
}

TEST(SpriteGeometryTest, AClipCutsQuadsAndTheirPictureAlike) {
    UIGeometry g;
    g.clip = Rect{50, 0, 100, 25};
    BuildSimple(g, Shape({0, 0, 200, 100}));
    ASSERT_EQ(g.QuadCount(), 1u);
    EXPECT_EQ(glm::vec2(g.vertices[0]), glm::vec2(50, 0));
    EXPECT_EQ(glm::vec2(g.vertices[2]), glm::vec2(150, 25));
    // The clip keeps x 50..150 of 200 and y 0..25 of 100. Scaled by the picture's 0.5, that is u
    // 0.125..0.375 and v 0..0.125.
    EXPECT_EQ(g.uvs[0], glm::vec2(0.125f, 0.0f));
    EXPECT_EQ(g.uvs[2], glm::vec2(0.375f, 0.125f));
    // Builders add to the geometry, so it is emptied before it is used again.
    g.Clear();
    g.clip = Rect{500, 500, 10, 10};
    BuildSliced(g, Shape({0, 0, 200, 100}, {10, 10, 10, 10}));
    EXPECT_TRUE(g.indices.empty());
}

// Sprites in a scene: the atlas's borders, the kinds as scene fields, full-screen stretch and the
// cut-off handed to the material.
class SpriteKindsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        atlas = std::make_shared<UIAtlas>(std::make_shared<Texture2D>(200, 100));
        // The border is what sets this picture apart from "coin": it makes a sprite slice without
        // being told to.
        atlas->AddSprite("panel", Rect{0, 50, 100, 50}, {10, 10, 10, 10});
        atlas->AddSprite("coin", Rect{100, 50, 100, 50});
    }
    UISprite* Make(const std::string& picture, glm::vec2 size) {
        auto* s = Child(picture)->AddComponent<UISprite>();
        s->SetAtlas(atlas);
        s->SetSpriteName(picture);
        s->SetSize(size);
        return s;
    }
    std::shared_ptr<UIAtlas> atlas;
};

TEST_F(SpriteKindsTest, APictureWithABorderIsSlicedUnlessToldOtherwise) {
    UISprite* panel = Make("panel", {300, 200});
    UISprite* coin = Make("coin", {300, 200});
    Frames(1);
    // Nine quads of two triangles, against a single quad for the picture without a border.
    EXPECT_EQ(panel->GetMesh()->TriangleCount(), 18u);
    EXPECT_EQ(coin->GetMesh()->TriangleCount(), 2u);
    panel->SetTypeName("simple");
    coin->SetTypeName("tiled");
    Frames(1);
    EXPECT_EQ(panel->GetMesh()->TriangleCount(), 2u);
    // 300 / 100 = 3 tiles across and 200 / 50 = 4 up, with two triangles each.
    EXPECT_EQ(coin->GetMesh()->TriangleCount(), 2u * 3u * 4u);
    coin->SetTypeName("filled");
    coin->SetFillMethodName("radial");
    coin->SetFillAmount(0.5f);
    Frames(1);
    EXPECT_EQ(coin->GetMesh()->TriangleCount(), 3u);  // to the top-right corner, down the side, on to six
}

TEST_F(SpriteKindsTest, TheAtlasFileGivesSlicedPicturesTheirBorders) {
    testsupport::TempFolder dir("vellora-atlas");
    ASSERT_TRUE(Texture2D(64, 32, glm::vec4(1.0f)).SavePng((dir.Path() / "sheet.png").string()));
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the atlas is loaded.
    std::ofstream(dir.Path() / "sheet.json") << R"({"texture": "sheet", "sprites": {
        "coin": [16, 0, 16, 8],
        "panel": {"rect": [32, 0, 32, 32], "border": [4, 5, 6, 7]},
        "plain": {"rect": [0, 0, 8, 8]},
        "torn": {"rect": [0, 0, 8, 8], "border": [1, 2]}}})";
    Resources::SetRoots({dir.Path()});
    auto sheet = UIAtlas::Load("sheet");
    // Restored before the assertions, since a failing ASSERT returns from the test at once and
    // would leave later tests looking in the temporary folder.
    Resources::UseDefaultRoots();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->Find("panel"), nullptr);
    EXPECT_EQ(sheet->Find("panel")->border, glm::vec4(4, 5, 6, 7));
    EXPECT_EQ(sheet->Find("panel")->pixels, (Rect{32, 0, 32, 32}));
    EXPECT_FALSE(sheet->Find("coin")->HasBorder());
    EXPECT_FALSE(sheet->Find("plain")->HasBorder());
    // A border of two numbers instead of four costs that one sprite and not the sheet.
    EXPECT_EQ(sheet->Find("torn"), nullptr);
}

TEST_F(SpriteKindsTest, AClipRegionShowsItsShareOfTheSprite) {
    UISprite* coin = Make("coin", {200, 100});
    coin->SetClipRegion({0.0f, 0.0f, 0.5f, 1.0f});
    Frames(1);
    const auto& v = coin->GetMesh()->Vertices();
    ASSERT_EQ(v.size(), 4u);
    // Vertex 2 is the quad's top-right corner and vertex 0 its bottom-left, so the 200 units from
    // -100 to 100 are cut at 0.
    EXPECT_FLOAT_EQ(v[2].x, 0.0f);  // centred sprite: its left half ends at its middle
    EXPECT_FLOAT_EQ(v[0].x, -100.0f);
}

TEST_F(SpriteKindsTest, AFullScreenSpriteCoversTheWholeWindowWhereverItStandsAndFollowsResizes) {
    GameObject* popup = Child("popup");
    popup->transform()->SetLocalPosition({100, -50, 0});
    // The parent is both off-centre and half size, so a cover that ignored either would leave part
    // of the window bare.
    popup->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    auto* cover = Child("cover", popup->transform())->AddComponent<UISprite>();
    cover->SetFullScreen(true);
    Frames(1);
    const glm::vec2 corners[] = {{0, 0}, {539, 959}, {0, 959}, {539, 0}, {270, 480}};
    for (glm::vec2 p : corners) EXPECT_TRUE(cover->ContainsScreenPoint(p)) << p.x << "," << p.y;
    EXPECT_FALSE(cover->ContainsScreenPoint({541, 480}));
    Screen::SetSize(1920, 1080);
    // The stretch is worked out again in a frame, so one has to run between the resize and the
    // checks.
    Frames(1);
    EXPECT_TRUE(cover->ContainsScreenPoint({1, 1}));
    EXPECT_TRUE(cover->ContainsScreenPoint({1919, 1079}));
    EXPECT_FALSE(cover->ContainsScreenPoint({1921, 500}));
}

TEST_F(SpriteKindsTest, ACutoffReachesTheMaterial) {
    UISprite* coin = Make("coin", {100, 100});
    Frames(1);
    EXPECT_FALSE(coin->GetMaterial()->HasProperty(Material::kCutoff));
    coin->SetCutoff(0.4f);
    // Read back with no frame in between: a cut-off set after the first frame shows on the
    // material straight away.
    EXPECT_FLOAT_EQ(coin->GetMaterial()->GetFloat(Material::kCutoff), 0.4f);
    coin->SetCutoff(0.0f);
    Frames(1);
    // The fallback of 1 tells a stored 0 from a missing property: going back to 0 has to overwrite
    // the 0.4.
    EXPECT_FLOAT_EQ(coin->GetMaterial()->GetFloat(Material::kCutoff, 1.0f), 0.0f);
}

}  // namespace
