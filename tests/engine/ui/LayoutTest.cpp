/*
 * Checks how the root fits its layout to the window, how depths add up into draw and tap order,
 * and how an anchor shares a position with a tween. Buttons stacked on one spot write their names
 * to a log, so a tap at the origin tells which one is on top. Changes to panels, parents or
 * anchors are followed by a frame before the results are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

using namespace engine;

namespace {

// The root's units against the window, depth and hit order, and anchors.
class LayoutTest : public uitest::UiTest {
protected:
    // Makes a 200x100 button at its parent's origin, so buttons made here overlap when their
    // parents share a position. The click handler copies the name but keeps a reference to the
    // log, which must outlive every tap on the button.
    UIButton* Button(const std::string& name, Transform* parent, int depth, std::vector<std::string>& log) {
        GameObject* o = Child(name, parent);
        auto* sprite = o->AddComponent<UISprite>();
        sprite->SetSize({200, 100});
        sprite->SetDepth(depth);
        auto* button = o->AddComponent<UIButton>();
        button->Clicked().Add([&log, name] { log.push_back(name); });
        return button;
    }
};

struct FitCase {
    int width, height;
    glm::vec2 virtualSize;
};

// A 640x960 layout, 1133 units tall, always fits the window: tall and narrow windows gain
// height, wide ones width.
TEST_F(LayoutTest, TheLayoutFitsInsideEveryWindow) {
    root->SetManualHeight(1133);
    root->SetLayoutSize({640, 960});
    const float layoutWidth = 1133.0f * 640.0f / 960.0f;
    // The layout is 755.33 x 1133 units. At 540x1200 a height of 1133 would leave 1133 * 540 /
    // 1200 = 509.85 units of width, too few, so the width is held at 755.33 and the height grows
    // to 1678.5. At 300x300 the width is 1133, already enough, so the height stays.
    const FitCase cases[] = {
        {640, 960, {layoutWidth, 1133.0f}},
        {1280, 1920, {layoutWidth, 1133.0f}},
        {1920, 1080, {1133.0f * 1920.0f / 1080.0f, 1133.0f}},
        {540, 1200, {layoutWidth, layoutWidth * 1200.0f / 540.0f}},
        {300, 300, {1133.0f, 1133.0f}},
    };
    for (const FitCase& c : cases) {
        Screen::SetSize(c.width, c.height);
        const glm::vec2 size = root->VirtualSize();
        EXPECT_NEAR(size.x, c.virtualSize.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(size.y, c.virtualSize.y, 0.01f) << c.width << "x" << c.height;
        // The 0.01 is room for float rounding where the window and the layout match exactly in one
        // direction.
        EXPECT_GE(size.x + 0.01f, root->LayoutExtent().x);
        EXPECT_GE(size.y + 0.01f, root->LayoutExtent().y);
        // The layout's corner lands inside the window, centred.
        const glm::vec2 corner = root->LocalToScreen(root->LayoutExtent() * 0.5f);
        EXPECT_LE(corner.x, c.width + 0.01f);
        EXPECT_LE(corner.y, c.height + 0.01f);
        EXPECT_NEAR(root->LocalToScreen({0, 0}).x, c.width / 2.0f, 0.01f);
    }
    Frames(1);
    EXPECT_NEAR(root->UiCamera()->OrthographicSize(), root->VirtualSize().y / 2.0f, 0.01f);
}

TEST_F(LayoutTest, APanelsDepthIsTheBaseOfEverythingBelowIt) {
    std::vector<std::string> log;
    GameObject* screen = Child("screen");
    screen->AddComponent<UIPanel>()->SetDepth(0);
    GameObject* popup = Child("popup");
    popup->AddComponent<UIPanel>()->SetDepth(100);
    GameObject* inner = Child("inner", popup->transform());
    inner->AddComponent<UIPanel>()->SetDepth(10);
    UIButton* under = Button("under", screen->transform(), 50, log);
    UIButton* over = Button("over", inner->transform(), 1, log);
    Frames(1);
    // Nested panels add up: popup 100 + inner 10 + the button's own 1.
    EXPECT_EQ(over->Widget()->DrawDepth(), 111);
    EXPECT_EQ(over->GetComponent<MeshRenderer>()->SortingOrder(), 111);
    EXPECT_EQ(under->GetComponent<MeshRenderer>()->SortingOrder(), 50);
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, std::vector<std::string>{"over"});
    // Moved under a panel of lower depth, it draws and takes taps below.
    inner->transform()->SetParent(screen->transform(), false);
    Frames(1);
    // Now 0 + 10 + 1 = 11, below the 50 of "under", which therefore takes the next tap.
    EXPECT_EQ(over->GetComponent<MeshRenderer>()->SortingOrder(), 11);
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"over", "under"}));
}

TEST_F(LayoutTest, ATapGoesToTheRootWhoseCameraDrawsLastBeforeDepth) {
    std::vector<std::string> log;
    GameObject* second = GameObject::Create("Popup Root");
    second->SetLayer(UIRoot::kDefaultLayer);
    auto* popupRoot = second->AddComponent<UIRoot>();
    popupRoot->SetCameraDepth(root->CameraDepth() + 1.0f);
    Button("deep", root->transform(), 500, log);
    Button("popup", second->transform(), 0, log);
    Frames(1);
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, std::vector<std::string>{"popup"});
    // Camera depth outranks widget depth: once this root draws first, the button at depth 500
    // wins, where before it lost to one at depth 0.
    popupRoot->SetCameraDepth(root->CameraDepth() - 1.0f);
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"popup", "deep"}));
}

TEST_F(LayoutTest, AnAnchoredGroupSlidByATweenStaysWhereTheTweenPutIt) {
    GameObject* group = Child("buttons");
    auto* anchor = group->AddComponent<UIAnchor>();
    anchor->SetSide(UIPivot::BottomLeft);
    anchor->SetOffset({60, 60});
    Frames(1);
    // The window is 540x960 units, so its bottom-left corner is (-270, -480), and the offset of 60
    // each way gives (-210, -420).
    EXPECT_EQ(group->transform()->LocalPosition(), glm::vec3(-210, -420, 0));
    // Off the bottom of the screen and held there, as a screen's hide would.
    Tween::Position(group, {-210, -600, 0}, {.duration = 0.4f});
    // More frames than the 0.4 second tween needs; the 30 after it would show the anchor pulling
    // the group back.
    Frames(40);
    EXPECT_EQ(group->transform()->LocalPosition(), glm::vec3(-210, -600, 0));
    Frames(30);
    EXPECT_EQ(group->transform()->LocalPosition(), glm::vec3(-210, -600, 0));
    // A wider window moves it with its corner and keeps the slide.
    Screen::SetSize(1080, 960);
    Frames(1);
    // The corner moves from x -270 to -540, and adding 60 gives -480. The height is unchanged, so
    // y keeps the tween's 180 units below the anchored -420.
    EXPECT_NEAR(group->transform()->LocalPosition().x, -480.0f, 1e-3f);
    EXPECT_NEAR(group->transform()->LocalPosition().y, -600.0f, 1e-3f);
}

}  // namespace
