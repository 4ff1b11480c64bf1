/*
 * Checks how a camera turns world points into screen and viewport points and back, what rays it
 * casts, and how the engine picks the main camera and orders the rest. Cameras are placed through
 * the fixture's helper on a screen that is reset before each test, and the expected pixels are
 * worked out by hand from its 540x960 size. Screen points carry the distance along the view as z,
 * which is what lets a point be turned back into the world. Results are compared with a tolerance,
 * since they pass through float matrices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The screen's size is shared by all tests, and the pixel values below hold only for the
        // size that Reset restores.
        Screen::Reset();
    }
    // The default tag keeps a camera from being taken for the main one; a test that wants that
    // passes "MainCamera".
    Camera* MakeCamera(const glm::vec3& position, const glm::vec3& euler, const std::string& tag = "Untagged") {
        GameObject* o = GameObject::Create("Cam");
        o->SetTag(tag);
        o->transform()->SetPosition(position);
        o->transform()->SetEulerAngles(euler);
        return o->AddComponent<Camera>();
    }
};

// Each of the three components must be within eps on its own, so a small error in one cannot make
// up for a large one in another.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps, const std::string& what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps))) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                                        << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST_F(CameraTest, WorldPointsRoundTripThroughTheScreenForEveryKindOfView) {
    struct Case {
        const char* name;
        bool ortho;
        Rect viewport;
        glm::vec3 position, euler;
    } cases[] = {
        {"perspective full screen", false, {0, 0, 1, 1}, {0, 1, -10}, {0, 0, 0}},
        {"perspective turned and tilted", false, {0, 0, 1, 1}, {3, 4, -2}, {25, -40, 0}},
        {"perspective lower-right viewport", false, {0.5f, 0.0f, 0.5f, 0.5f}, {0, 2, -6}, {10, 15, 0}},
        {"orthographic full screen", true, {0, 0, 1, 1}, {0, 0, -10}, {0, 0, 0}},
        {"orthographic rolled in a viewport", true, {0.1f, 0.2f, 0.6f, 0.7f}, {1, 1, -5}, {0, 30, 20}},
    };
    const glm::vec3 points[] = {{0, 1, 0}, {1.5f, -0.5f, 3}, {-2, 2.5f, 8}};
    for (const auto& c : cases) {
        Camera* cam = MakeCamera(c.position, c.euler);
        cam->SetOrthographic(c.ortho);
        cam->SetOrthographicSize(4.0f);
        cam->SetViewportRect(c.viewport);
        for (const glm::vec3& p : points) {
            const glm::vec3 screen = cam->WorldToScreenPoint(p);
            // All the points lie in front of every camera here, so their distance must come out
            // positive.
            EXPECT_GT(screen.z, 0.0f) << c.name;
            // The whole screen point goes back in, z included. A pixel alone would fix only a line
            // through the world, not a point on it.
            ExpectNear(cam->ScreenToWorldPoint(screen), p, 1e-3f, c.name);
        }
    }
}

TEST_F(CameraTest, ScreenPointsAreBottomUpPixelsAndZIsTheDistanceAlongTheView) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    // The angle is the vertical one. Half of 90 degrees has a tangent of 1, so the view reaches as
    // far up and down as it is deep, which makes the numbers below easy to follow.
    cam->SetFieldOfView(90.0f);
    // Straight ahead lands in the middle of the 540x960 screen, 7 units away.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 7}), {270, 480, 7}, 1e-3f, "ahead");
    // With a 90 degree view, a point as far up as it is ahead sits on the top edge.
    ExpectNear(cam->WorldToScreenPoint({0, 7, 7}), {270, 960, 7}, 1e-2f, "top edge");
    // +X is to the right on screen (a left-handed world looking along +Z).
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 5}).x, 270.0f);
    // The bottom-left corner of the screen at distance 2 is down and to the left.
    const glm::vec3 corner = cam->ScreenToWorldPoint({0, 0, 2});
    // At distance 2 half the view's height is 2, and half its width is 2 * 540 / 960 = 1.125.
    ExpectNear(corner, {-2.0f * 540.0f / 960.0f, -2.0f, 2.0f}, 1e-3f, "corner");
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeightAtAnyDistance) {
    Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(480.0f);
    // A UI camera sized to half the screen height maps world units one to one to pixels.
    for (float z : {1.0f, 10.0f, 50.0f}) {
        // Half the height is 480, so half the width is 480 * 540 / 960 = 270, the same at each
        // distance. The camera stands at z = -10, so a distance of 1 lies at world z = -9.
        ExpectNear(cam->ScreenToWorldPoint({540, 960, z}), {270, 480, z - 10.0f}, 1e-2f, "top right");
        ExpectNear(cam->ScreenToWorldPoint({0, 0, z}), {-270, -480, z - 10.0f}, 1e-2f, "bottom left");
    }
}

TEST_F(CameraTest, ViewportRectsMapToPixelsAndAspect) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam->SetViewportRect({0.5f, 0.25f, 0.5f, 0.5f});
    // Worked from the 540x960 screen: x = 0.5 * 540 = 270, y = 0.25 * 960 = 240, width 270 and
    // height 480. The middle is then (270 + 135, 240 + 240) = (405, 480).
    EXPECT_EQ(cam->PixelRect(), (Rect{270, 240, 270, 480}));
    EXPECT_FLOAT_EQ(cam->Aspect(), 270.0f / 480.0f);
    // The middle of the viewport, not of the screen, is straight ahead.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 3}), {405, 480, 3}, 1e-3f, "viewport centre");
    // Viewport points run 0..1 across the viewport, beyond it outside, and keep their z.
    ExpectNear(cam->ScreenToViewportPoint({405, 480, 7}), {0.5f, 0.5f, 7}, 1e-5f, "viewport middle");
    ExpectNear(cam->ScreenToViewportPoint({270, 240, 0}), {0, 0, 0}, 1e-5f, "viewport corner");
    // Points outside the viewport are not clamped: x = (0 - 270) / 270 = -1 and y = (960 - 240) /
    // 480 = 1.5.
    ExpectNear(cam->ScreenToViewportPoint({0, 960, 1}), {-1, 1.5f, 1}, 1e-5f, "screen corner");
    // Rectangles reaching off the screen are clipped to it.
    cam->SetViewportRect({0.75f, -0.5f, 1.0f, 1.0f});
    // Unclipped, the rectangle would run from x = 405 to 945 and from y = -480 to 480. What
    // remains on the screen is 135 pixels wide and 480 high.
    EXPECT_EQ(cam->PixelRect(), (Rect{405, 0, 135, 480}));
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
    Camera* cam = MakeCamera({2, 3, -4}, {15, 20, 0});
    for (bool ortho : {false, true}) {
        cam->SetOrthographic(ortho);
        const glm::vec2 pixel(100, 700);
        const Ray ray = cam->ScreenPointToRay(pixel);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        ExpectNear(ray.origin, cam->ScreenToWorldPoint({pixel, cam->NearClipPlane()}), 1e-4f, "origin");
        const glm::vec3 far = cam->ScreenToWorldPoint({pixel, 40.0f});
        // The 40 is measured along the view, not along the ray, which is longer for a pixel off
        // the centre in perspective. Projecting onto the ray's unit direction gives the length
        // that GetPoint needs.
        const float along = glm::dot(far - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), far, 1e-3f, ortho ? "ortho ray" : "perspective ray");
        // Orthographic rays are parallel to the view whatever the pixel, while perspective rays
        // fan out.
        if (ortho) ExpectNear(ray.direction, cam->transform()->Forward(), 1e-5f, "ortho direction");
    }
}

TEST_F(CameraTest, ScalingTheCameraObjectDoesNotStretchTheView) {
    Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0});
    const glm::vec3 before = cam->WorldToScreenPoint({1, 1, 1});
    // The scale is uneven on purpose, so a view matrix that took it in would move the point on
    // screen. Only position and rotation may count.
    cam->transform()->SetLocalScale({3, 0.5f, 2});
    ExpectNear(cam->WorldToScreenPoint({1, 1, 1}), before, 1e-3f, "scaled");
}

TEST_F(CameraTest, MainIsTheFirstEnabledActiveCameraTaggedMainCamera) {
    // The untagged camera is made first, so being the earliest camera is not enough to be the main
    // one.
    Camera* untagged = MakeCamera({}, {});
    Camera* first = MakeCamera({}, {}, "MainCamera");
    Camera* second = MakeCamera({}, {}, "MainCamera");
    (void)untagged;
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    first->SetEnabled(true);
    // A disabled component and an inactive object are separate reasons to pass a camera over, so
    // both are tried on the same camera.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    Destroy(second->gameObject());
    // A frame runs so that the destruction has taken effect. The only tagged camera left is on an
    // inactive object, so there is no main one.
    Frames(1);
    EXPECT_EQ(Camera::Main(), nullptr);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::Main(), first);
}

TEST_F(CameraTest, CamerasDrawInDepthOrderAndCopiesKeepTheirSettings) {
    Camera* ui = MakeCamera({}, {});
    ui->SetDepth(10);
    Camera* world = MakeCamera({}, {});
    world->SetDepth(-1);
    Camera* off = MakeCamera({}, {});
    off->SetEnabled(false);
    // The lower depth comes first although that camera was made later, and the disabled camera is
    // not listed.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{world, ui}));

    ui->SetOrthographic(true);
    ui->SetCullingMask(1u << 5);
    ui->SetClearFlags(CameraClearFlags::Depth);
    ui->SetDrawsFog(false);
    GameObject* copy = Instantiate(ui->gameObject());
    Camera* clone = copy->GetComponent<Camera>();
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->Orthographic());
    EXPECT_TRUE(clone->SeesLayer(5));
    EXPECT_FALSE(clone->SeesLayer(0));
    EXPECT_EQ(clone->ClearFlags(), CameraClearFlags::Depth);
    EXPECT_FALSE(clone->DrawsFog());
    // The three are world, ui and the copy; the disabled camera still does not count.
    EXPECT_EQ(Camera::AllCameras().size(), 3u);
}

}  // namespace
