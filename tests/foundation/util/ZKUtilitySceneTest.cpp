/*
 * Checks the parts of ZKUtility that need a running scene: tweens, planes built from a mesh,
 * billboards that turn to the camera, and what happens when a texture or object is missing. Tweens
 * and billboards take effect only as frames pass, so these tests set things up, run a number of
 * frames and then look at the transform. The tween tests count on 60 frames to the second.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/util/ZKSharedScriptsUtility.h"
#include "foundation/util/ZKUtility.h"
#include "support/EngineFixture.h"

namespace {

class ZKUtilitySceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tween tests depend on this, so it is done for each test once the engine fixture is
        // up.
        engine::Tween::Install();
    }
    void TearDown() override {
        // Tweens still under way are dropped before the engine is torn down, so none is left
        // referring to an object of this test's scene.
        engine::Tween::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(ZKUtilitySceneTest, PositionTweenEasesInAndOutToThePoint) {
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    ZKUtility::TweenPositionEaseInOut(panel, 1.0f, glm::vec3(0.0f, 100.0f, 0.0f));
    Frames(15);  // a quarter of the way in time
    const float quarter = panel->transform()->LocalPosition().y;
    EXPECT_GT(quarter, 0.0f);
    EXPECT_LT(quarter, 25.0f);  // eased in: slower than linear at the start
    Frames(15);
    // Easing in and out is symmetric, so half the time, 30 of 60 frames, lands at half the
    // distance: 50 of 100. The margin allows for the curve being at its steepest here.
    EXPECT_NEAR(panel->transform()->LocalPosition().y, 50.0f, 1.0f);
    // Brings the total to 70 frames, 10 more than the tween needs, so the end value must be
    // reached and then held.
    Frames(40);
    EXPECT_FLOAT_EQ(panel->transform()->LocalPosition().y, 100.0f);
}

TEST_F(ZKUtilitySceneTest, ScaleTweenEndsAtTheScale) {
    engine::GameObject* popup = engine::GameObject::Create("Popup");
    popup->transform()->SetLocalScale(glm::vec3(0.0f));
    ZKUtility::TweenScaleEaseInOut(popup, 0.3f, glm::vec3(1.0f));
    // The tween takes 0.3 seconds, or 18 frames. The rest are spare, and the scale must then be
    // exactly 1 without a rounding remainder.
    Frames(30);
    EXPECT_EQ(popup->transform()->LocalScale(), glm::vec3(1.0f));
    ZKUtility::TweenScaleEaseInOut(nullptr, 0.3f, glm::vec3(1.0f));  // no object: nothing happens
}

TEST_F(ZKUtilitySceneTest, ScriptedPlaneHasTheDesignedMesh) {
    engine::GameObject* plane = ZKUtility::CreatePlane(2.0f);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->Name(), "New_Plane_Fom_Script");
    auto* renderer = plane->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const auto& mesh = *renderer->GetMesh();
    EXPECT_EQ(mesh.Name(), "Scripted_Plane_New_Mesh");
    ASSERT_EQ(mesh.VertexCount(), 4u);
    // The size given is half the side: with 2 the corners run from -2 to 2, which makes the plane
    // 4 units wide.
    EXPECT_EQ(mesh.Vertices()[0], glm::vec3(-2.0f, -2.0f, 0.01f));
    EXPECT_EQ(mesh.Vertices()[2], glm::vec3(2.0f, 2.0f, 0.01f));
    EXPECT_EQ(mesh.Uvs()[1], glm::vec2(0.0f, 1.0f));
    // Two triangles share the diagonal from corner 0 to corner 2. Changing the order of the
    // corners would change which side of the plane is its front.
    EXPECT_EQ(mesh.Indices(), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(mesh.Normals().size(), 4u);
    // The absolute value accepts a normal along either direction of z, so this checks that the
    // plane is flat but not which way it faces.
    EXPECT_NEAR(std::abs(mesh.Normals()[0].z), 1.0f, 1e-5f);
}

TEST_F(ZKUtilitySceneTest, BillboardsMadeByEitherToolboxFaceTheCameraInTheirMaterial) {
    app::RegisterAllComponents();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform()->SetPosition({0.0f, 3.0f, -6.0f});
    auto material = std::make_shared<engine::Material>();
    engine::GameObject* boards[] = {ZKUtility::CreateBillboardWithMaterial(material, 1.5f),
                                    ZKSharedScripts::Utility::CreateBillboardWithMaterial(material, 1.5f)};
    for (engine::GameObject* board : boards) {
        ASSERT_NE(board, nullptr);
        // The boards are moved after they are made, so a direction worked out once at creation
        // would be wrong by the time it is checked.
        board->transform()->SetPosition({4.0f, 1.0f, 20.0f});
        // Compares pointers: the renderer must hold the very material passed in, so both boards
        // share one and a change to it shows on both.
        EXPECT_EQ(board->GetComponent<engine::MeshRenderer>()->SharedMaterial(), material);
        EXPECT_EQ(board->GetComponent<engine::MeshRenderer>()->GetMesh()->Vertices()[2], glm::vec3(1.5f, 1.5f, 0.01f));
    }
    Frames(2);
    // Unit vector from the boards to the camera, that is (-4, 2, -26) scaled to length 1. Both
    // vectors in the product below have length 1, so a result above 0.999 means the two lines are
    // less than about 2.6 degrees apart.
    const glm::vec3 toCamera = glm::normalize(glm::vec3(0.0f, 3.0f, -6.0f) - glm::vec3(4.0f, 1.0f, 20.0f));
    for (engine::GameObject* board : boards) {
        // The plane's face (its z axis) looks at the camera; stood up about x it would not.
        EXPECT_GT(std::abs(glm::dot(board->transform()->Forward(), toCamera)), 0.999f);
    }
}

TEST_F(ZKUtilitySceneTest, AMissingTextureGivesNoPlaneAndAnError) {
    // The failure stays inside the call: the caller gets null, and the log line carries the path
    // that was asked for.
    EXPECT_EQ(ZKUtility::CreatePlaneWithTexture("Textures/no_such_texture"), nullptr);
    EXPECT_TRUE(engine::Log::Contains(
        "ZKUtility: CreatePlaneWithTexture(Textures/no_such_texture) - * Exception occurred:\n"));
    EXPECT_EQ(ZKUtility::Instantiate(nullptr), nullptr);
}

}  // namespace
