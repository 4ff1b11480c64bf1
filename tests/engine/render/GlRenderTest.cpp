// Draws real frames through a window; needs a display (scripts/test starts Xvfb when there is none).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Billboards.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class GlRenderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // GoogleTest still calls TearDown after a skip, so the shutdown there also runs when no
        // window was ever opened.
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        Application::SetHeadless(false);
        RenderSettings::Reset();
        // The expected colours below are worked out from this ambient share of 0.2.
        RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
        RenderOptions options;
        // The pixel positions in the tests belong to this size: (90, 160) is the middle, and row
        // 319 is the top one because rows count from the bottom.
        options.width = 180;
        options.height = 320;
        ASSERT_TRUE(RenderSystem::Init(options)) << "a window with OpenGL 3.3 should open on this display";
    }
    void TearDown() override {
        // The window goes first. Then the headless flag, the screen and the render settings, which
        // are shared by the whole program, are put back for the tests that follow.
        RenderSystem::Shutdown();
        Application::SetHeadless(true);
        Screen::Reset();
        RenderSettings::Reset();
        EngineTest::TearDown();
    }
    Camera* MakeCamera(const glm::vec3& at) {
        GameObject* o = GameObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->transform()->SetPosition(at);
        return o->AddComponent<Camera>();
    }
    MeshRenderer* MakeBox(const glm::vec3& at, const glm::vec4& color, int layer = 0) {
        GameObject* o = GameObject::Create("Box");
        o->SetLayer(layer);
        o->transform()->SetPosition(at);
        MeshRenderer* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Box());
        // GetMaterial gives this box a material of its own, so colouring it leaves other boxes
        // alone.
        r->GetMaterial()->SetColor(color);
        return r;
    }
    // The capture belongs to the frame just drawn, so the order matters. Callers check for null
    // before they read pixels from the first frame.
    std::shared_ptr<Texture2D> Draw() {
        RenderSystem::DrawFrame();
        return RenderSystem::CaptureFrame();
    }
};

void ExpectColor(const glm::vec4& got, const glm::vec4& want, const char* where) {
    // Eight-bit channels round each value, so a difference of up to three steps is accepted. Alpha
    // is not compared.
    const float tolerance = 3.0f / 255.0f;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(got[i], want[i], tolerance) << where << " channel " << i;
    }
}

TEST_F(GlRenderTest, SkyAtTheTopAndTheLitBoxInTheMiddle) {
    Camera* cam = MakeCamera({0, 0, -4});
    // The light shines straight at the box's front, so with ambient 0.2 and light 0.8 the front
    // shows exactly its own colour.
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->SetColor({0.8f, 0.8f, 0.8f, 1});
    MakeBox({0, 0, 0}, {0.8f, 0.3f, 0.2f, 1});
    auto frame = Draw();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->Width(), 180);
    ASSERT_EQ(frame->Height(), 320);
    ExpectColor(frame->GetPixel(90, 160), {0.8f, 0.3f, 0.2f, 1}, "box");
    // The half pixels aim the ray through the centre of pixel (90, 319), the point whose sky
    // colour the frame should show there.
    const Ray up = cam->ScreenPointToRay({90.5f, 319.5f});
    ExpectColor(frame->GetPixel(90, 319), RenderSettings::SkyColor(up.direction), "sky top");

    // Without the light only the ambient share is left.
    sun->SetActive(false);
    // The ambient share alone gives 0.2 * 0.8 = 0.16, 0.2 * 0.3 = 0.06 and 0.2 * 0.2 = 0.04.
    ExpectColor(Draw()->GetPixel(90, 160), {0.16f, 0.06f, 0.04f, 1}, "box in ambient light");
}

TEST_F(GlRenderTest, AnOrthographicCameraDrawsItsLayerOverTheWorldInItsViewport) {
    Camera* world = MakeCamera({0, 0, -4});
    world->SetClearFlags(CameraClearFlags::Color);
    world->SetBackgroundColor({0, 0, 0, 1});
    // Each camera sees one layer, the world camera 0 and the other 5, so neither draws the other's
    // box.
    world->SetCullingMask(1u << 0);
    GameObject* uiCam = GameObject::Create("UI Camera");
    Camera* ui = uiCam->AddComponent<Camera>();
    ui->SetOrthographic(true);
    ui->SetOrthographicSize(1.0f);
    // Clearing depth alone keeps the colours the world camera left, and the higher depth value
    // makes this camera draw after it. With a colour clear the world would vanish inside the
    // viewport.
    ui->SetClearFlags(CameraClearFlags::Depth);
    ui->SetDepth(5);
    ui->SetCullingMask(1u << 5);
    // On the 180x320 window this is the upper right quarter, from (90, 160) up, with its middle at
    // (135, 240), where the sprite is read below.
    ui->SetViewportRect({0.5f, 0.5f, 0.5f, 0.5f});
    uiCam->transform()->SetPosition({100, 0, -10});
    MeshRenderer* sprite = MakeBox({100, 0, 0}, {0, 1, 0, 0.5f}, 5);
    sprite->GetMaterial()->SetUnlit(true);
    sprite->GetMaterial()->SetTransparent(true);
    MakeBox({0, 0, 0}, {1, 1, 1, 1})->GetMaterial()->SetUnlit(true);

    auto frame = Draw();
    ASSERT_NE(frame, nullptr);
    // This pixel is also the bottom-left corner of the second camera's viewport, so white here
    // shows that its clear did not wipe the world.
    ExpectColor(frame->GetPixel(90, 160), {1, 1, 1, 1}, "world box");
    // The sprite is half transparent green over the black the world camera cleared to.
    ExpectColor(frame->GetPixel(135, 240), {0, 0.5f, 0, 1}, "ui sprite");
    // Column 20 lies left of the viewport, which starts at 90, so the world camera's background
    // must show.
    ExpectColor(frame->GetPixel(20, 300), {0, 0, 0, 1}, "outside both");
}

TEST_F(GlRenderTest, BillboardsAndScreenshotsOfTheFrame) {
    Camera* cam = MakeCamera({0, 0, -4});
    cam->SetClearFlags(CameraClearFlags::Color);
    cam->SetBackgroundColor({0, 0, 0, 1});
    const Billboard puff{{0, 0, 0}, 1.0f, {1, 0, 1, 1}};
    SubmitBillboards(&puff, 1, nullptr);
    auto frame = Draw();
    ExpectColor(frame->GetPixel(90, 160), {1, 0, 1, 1}, "billboard");
    // The queue empties with the frame.
    ExpectColor(Draw()->GetPixel(90, 160), {0, 0, 0, 1}, "next frame");

    // The process number in the name keeps test runs going on at the same time from writing to one
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("vellora-shot-" + std::to_string(::getpid()) + ".png");
    // The billboard is submitted again because drawing a frame empties the queue.
    SubmitBillboards(&puff, 1, nullptr);
    ASSERT_TRUE(RenderSystem::RequestScreenshot(file.string()));
    // The request is made before the frame, and the file is read back only once that frame has
    // run.
    Frames(1);
    auto shot = Texture2D::LoadFromFile(file.string());
    ASSERT_NE(shot, nullptr);
    ExpectColor(shot->GetPixel(90, 160), {1, 0, 1, 1}, "screenshot");
    std::filesystem::remove(file);
}

}  // namespace
