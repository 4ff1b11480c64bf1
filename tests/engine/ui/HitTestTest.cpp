/*
 * Checks that a widget's hit rectangle, laid out in the root's units, agrees with window pixels
 * and with what the root's camera shows. The tests build widgets with Child, turn root units into
 * pixels with Screen(...) and ask ContainsScreenPoint; those that read a mesh, a material or the
 * camera run a frame first. A parameterised suite puts one sprite through several window sizes,
 * and the other tests cover pivot, parent scale, clipping, layer and colour.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

using namespace engine;

namespace {

struct ScreenCase {
    int width;
    int height;
};

class SpriteHitTest : public uitest::UiTest, public ::testing::WithParamInterface<ScreenCase> {};

// A 80x40 sprite centred at (100, 200) UI units: its edges are at x 60..140 and y 180..220
// whatever the window's size, since the root keeps 960 units from bottom to top.
TEST_P(SpriteHitTest, EdgesFollowTheRootsScaling) {
    Screen::SetSize(GetParam().width, GetParam().height);
    auto* sprite = Child("sprite")->AddComponent<UISprite>();
    sprite->transform()->SetLocalPosition({100, 200, 0});
    sprite->SetSize({80, 40});
    // Height alone sets the scale: 1920 pixels give 0.5 units a pixel, 720 give 1.333 and 480 give
    // 2.
    const float unitsPerPixel = 960.0f / GetParam().height;
    EXPECT_FLOAT_EQ(root->PixelSizeAdjustment(), unitsPerPixel);
    EXPECT_TRUE(sprite->ContainsScreenPoint(Screen({100, 200})));
    // The probes stand one unit either side of an edge: 61 is in and 59 out for the left edge at
    // 60. In the 300x480 window that is half a pixel.
    EXPECT_TRUE(sprite->ContainsScreenPoint(Screen({61, 181})));
    EXPECT_TRUE(sprite->ContainsScreenPoint(Screen({139, 219})));
    EXPECT_FALSE(sprite->ContainsScreenPoint(Screen({59, 200})));
    EXPECT_FALSE(sprite->ContainsScreenPoint(Screen({141, 200})));
    EXPECT_FALSE(sprite->ContainsScreenPoint(Screen({100, 221})));
    EXPECT_FALSE(sprite->ContainsScreenPoint(Screen({100, 179})));
    // The screen's middle is the root's origin; its top edge is 480 units up.
    EXPECT_EQ(root->ScreenToLocal({GetParam().width / 2.0f, GetParam().height / 2.0f}), glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(root->ScreenToLocal({0.0f, static_cast<float>(GetParam().height)}).y, 480.0f);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SpriteHitTest,
                         ::testing::Values(ScreenCase{540, 960}, ScreenCase{1080, 1920}, ScreenCase{640, 960},
                                           ScreenCase{1280, 720}, ScreenCase{300, 480}));

using WidgetTest = uitest::UiTest;

TEST_F(WidgetTest, PivotAndParentScaleShapeTheHitRectangle) {
    GameObject* panel = Child("panel");
    panel->transform()->SetLocalPosition({-100, 0, 0});
    panel->transform()->SetLocalScale({2, 2, 1});
    auto* sprite = Child("sprite", panel->transform())->AddComponent<UISprite>();
    sprite->SetSize({50, 20});
    // With the pivot left at the centre the sprite would span local -25..25, which the root sees
    // as -150..-50, and the probe at (-1, 39) would miss.
    sprite->SetPivot(UIPivot::BottomLeft);
    // The sprite spans local 0..50 x 0..20, so the root sees -100..0 x 0..40.
    EXPECT_TRUE(sprite->ContainsScreenPoint(Screen({-99, 1})));
    EXPECT_TRUE(sprite->ContainsScreenPoint(Screen({-1, 39})));
    EXPECT_FALSE(sprite->ContainsScreenPoint(Screen({1, 20})));
    EXPECT_FALSE(sprite->ContainsScreenPoint(Screen({-50, -1})));
    EXPECT_FALSE(sprite->ContainsScreenPoint(Screen({-50, 41})));
}

TEST_F(WidgetTest, AClipRectangleLimitsDrawingAndHits) {
    auto* sprite = Child("sprite")->AddComponent<UISprite>();
    sprite->SetSize({200, 200});
    // The sprite spans -100..100 both ways, so the clip leaves its top-right quarter: (-50, -50)
    // is on the sprite but no longer a hit.
    sprite->SetClipRect(glm::vec4(0, 0, 100, 100));
    Frames(1);
    ASSERT_TRUE(sprite->GetMaterial()->ClipRect().has_value());
    EXPECT_EQ(*sprite->GetMaterial()->ClipRect(), glm::vec4(0, 0, 100, 100));
    EXPECT_TRUE(sprite->ContainsScreenPoint(Screen({50, 50})));
    EXPECT_FALSE(sprite->ContainsScreenPoint(Screen({-50, -50})));
}

TEST_F(WidgetTest, TheRootsCameraIsOrthographicAndSeesOnlyTheUiLayer) {
    Frames(1);
    Camera* camera = root->UiCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 480.0f);
    EXPECT_EQ(camera->CullingMask(), 1u << UIRoot::kDefaultLayer);
    // What the camera shows and what hit tests assume agree: the root's origin is mid-screen.
    const glm::vec3 onScreen = camera->WorldToScreenPoint(root->transform()->TransformPoint({240, -120, 0}));
    // In the fixture's 540x960 window a unit is a pixel, so both routes should give (270 + 240,
    // 480 - 120) = (510, 360).
    EXPECT_NEAR(onScreen.x, root->LocalToScreen({240, -120}).x, 0.01f);
    EXPECT_NEAR(onScreen.y, root->LocalToScreen({240, -120}).y, 0.01f);
}

TEST_F(WidgetTest, WidgetsDrawOnTheRootsLayerWithTheirColourTimesPanelAlpha) {
    GameObject* panelObject = Child("panel");
    auto* panel = panelObject->AddComponent<UIPanel>();
    auto* sprite = Child("sprite", panelObject->transform())->AddComponent<UISprite>();
    sprite->SetColor({1, 0.5f, 0, 0.8f});
    panel->SetAlpha(0.5f);
    Frames(1);
    EXPECT_EQ(sprite->gameObject()->Layer(), UIRoot::kDefaultLayer);
    // Panel alpha scales the widget's alpha, 0.8 * 0.5 = 0.4, and leaves red, green and blue
    // alone. Halving a float is exact, so plain equality holds.
    EXPECT_EQ(sprite->GetMaterial()->Color(), glm::vec4(1, 0.5f, 0, 0.4f));
    EXPECT_TRUE(sprite->GetMaterial()->Transparent());
    EXPECT_EQ(sprite->GetMesh()->TriangleCount(), 2u);
}

}  // namespace
