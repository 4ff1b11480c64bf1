/*
 * Checks that picking sends OnMouseDown to the enabled behaviours on the nearest object a ray
 * meets, and returns that object. Most tests give the ray directly; one goes the whole way from a
 * scripted tap through the main camera, and another leaves the camera out. Press counters on the
 * objects show who was told.
 */
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class Clickable : public Behaviour {
public:
    void OnMouseDown() override {
        ++presses;
        // The press is counted first, and destruction is put off to the frame's end, so the object
        // can still be read after the call.
        if (destroySelf) Destroy(gameObject());
    }
    int presses = 0;
    bool destroySelf = false;
};

class PickingTest : public physicstest::PhysicsTest {};

// Stands for a UI button over the whole screen: it takes every touch before the scene sees it.
class TouchTaker : public Behaviour {
public:
    void Update() override {
        // The claim is made on the frame the press begins, the same frame in which picking would
        // act on it.
        if (Input::GetMouseButtonDown(0)) Input::ClaimTouch(0);
    }
};

TEST_F(PickingTest, AMousePressPicksWhatTheMainCameraSeesUnlessTheUiTookIt) {
    GameObject* eye = GameObject::Create("eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    auto* target = Box({0, 0, 5})->gameObject()->AddComponent<Clickable>();
    Input::Init();
    Physics::InstallMousePicking();
    // Two taps at the same spot, half a second apart. The first arrives while no button exists;
    // the second falls in the later run of frames, after the button was added, and must leave the
    // count at 1.
    ASSERT_TRUE(Input::LoadScript("0.0 tap 270 480\n0.5 tap 270 480\n"));
    Frames(10);
    EXPECT_EQ(target->presses, 1);
    GameObject::Create("button")->AddComponent<TouchTaker>();
    Frames(40);
    EXPECT_EQ(target->presses, 1);
    Input::Shutdown();
}

TEST_F(PickingTest, TheNearestObjectOnTheRayGetsOnMouseDown) {
    Collider* front = Box({0, 0, 5});
    Collider* back = Box({0, 0, 10});
    auto* frontA = front->gameObject()->AddComponent<Clickable>();
    auto* frontB = front->gameObject()->AddComponent<Clickable>();
    auto* disabled = front->gameObject()->AddComponent<Clickable>();
    // A disabled behaviour is passed over, though its object is the one picked and its two
    // neighbours are told.
    disabled->SetEnabled(false);
    auto* behind = back->gameObject()->AddComponent<Clickable>();

    // The front box is met at z = 4.5 and hides the one whose near face is at 9.5.
    EXPECT_EQ(Physics::PickFromRay({0, 0, 0}, {0, 0, 1}), front->gameObject());
    EXPECT_EQ(frontA->presses, 1);
    EXPECT_EQ(frontB->presses, 1);
    EXPECT_EQ(disabled->presses, 0);
    EXPECT_EQ(behind->presses, 0);

    // Both boxes are on layer 0, so a mask holding just layer 9 finds none, and the upward ray
    // meets nothing. Neither may press anyone.
    EXPECT_EQ(Physics::PickFromRay({0, 0, 0}, {0, 0, 1}, Physics::Infinity, 1 << 9), nullptr);
    EXPECT_EQ(Physics::PickFromRay({0, 0, 0}, {0, 1, 0}), nullptr);
    EXPECT_EQ(frontA->presses, 1);
}

TEST_F(PickingTest, AnObjectDestroyedByItsOwnPressIsReportedGone) {
    Collider* box = Box({0, 0, 5});
    auto* first = box->gameObject()->AddComponent<Clickable>();
    first->destroySelf = true;
    auto* second = box->gameObject()->AddComponent<Clickable>();
    // Destruction waits for the end of the frame, so both hear the press.
    EXPECT_EQ(Physics::PickFromRay({0, 0, 0}, {0, 0, 1}), box->gameObject());
    EXPECT_EQ(first->presses, 1);
    EXPECT_EQ(second->presses, 1);
    Frames(1);
    // After the frame the box is out of the world, so the same ray returns null and not a pointer
    // to a dead object.
    EXPECT_EQ(Physics::PickFromRay({0, 0, 0}, {0, 0, 1}), nullptr);
}

TEST_F(PickingTest, NoMainCameraPicksNothing) {
    Box({0, 0, 5})->gameObject()->AddComponent<Clickable>();
    // A box is there to be picked, but without a camera a screen point can't become a ray, so the
    // answer is null.
    EXPECT_EQ(Physics::PickFromScreen({10, 10}), nullptr);
}

}  // namespace
