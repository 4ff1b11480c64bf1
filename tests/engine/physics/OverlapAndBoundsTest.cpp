/*
 * Checks which colliders a sphere touches, and the world bounds each kind reports. One
 * parameterised test places a ball just short of and just past contact for a table of shapes, and
 * the other tests cover masks, triggers, odd input, bounds, and negative sizes and scales.
 * Expected values follow from the shapes' half sizes after turning and scaling.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/physics/PhysicsFixture.h"

using namespace engine;
using physicstest::ExpectNear;

namespace {

class OverlapAndBoundsTest : public physicstest::PhysicsTest {};

// A ball of radius 1 centred `gap` beyond a collider's surface point `surface` along `outward`:
// gap < 1 overlaps, gap > 1 does not.
struct OverlapCase {
    const char* name;
    // Takes the fixture as an argument because the table is built before any test object exists.
    std::function<Collider*(OverlapAndBoundsTest&)> make;
    glm::vec3 surface;
    glm::vec3 outward;
    bool solid = true;  // mesh colliders are surfaces: a point inside a closed one touches nothing
};

class OverlapKinds : public OverlapAndBoundsTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapKinds, TouchingCountsAndAGapDoesNot) {
    const OverlapCase& c = GetParam();
    Collider* collider = c.make(*this);
    // Unit length makes 0.98 and 1.02 true distances from the surface, so the ball of radius 1
    // reaches in by 0.02 or stops 0.02 short.
    const glm::vec3 out = glm::normalize(c.outward);
    const auto near = Physics::OverlapSphere(c.surface + out * 0.98f, 1.0f);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0], collider);
    // A radius of 0 turns the query into a point test, which a mesh fails even from inside because
    // it has no volume.
    EXPECT_TRUE(Physics::OverlapSphere(c.surface + out * 1.02f, 1.0f).empty());
    // A point just inside, with radius 0.
    EXPECT_EQ(Physics::OverlapSphere(c.surface - out * 0.05f, 0.0f).size(), c.solid ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, OverlapKinds,
    ::testing::Values(
        // A turned box's face, where its axis-aligned bounds reach much further.
        OverlapCase{"TurnedBoxFace",
                    [](OverlapAndBoundsTest& t) {
                        Collider* c = t.Box({0, 0, 0}, glm::vec3(2.0f));
                        // The turned face is 1 from the centre, while the axis-aligned bounds
                        // reach about 1.41 on x and z. The ball at gap 1.02 lies at about 1.43 on
                        // both, within reach of those bounds, so testing the bounds alone would
                        // count it.
                        c->transform()->SetEulerAngles({0, 45, 0});
                        return c;
                    },
                    {std::sqrt(0.5f), 0, std::sqrt(0.5f)}, {1, 0, 1}},
        OverlapCase{"BoxEdge", [](OverlapAndBoundsTest& t) { return t.Box({0, 0, 0}, glm::vec3(2.0f)); },
                    {1, 1, 0}, {1, 1, 0}},
        OverlapCase{"ScaledSphere",
                    [](OverlapAndBoundsTest& t) {
                        Collider* c = t.Sphere({0, 0, 0}, 0.5f);
                        // A sphere stays round under uneven scale and takes the largest factor:
                        // 0.5 * 4 = 2, even along z, where the scale is 2.
                        c->transform()->SetLocalScale({1, 4, 2});
                        return c;
                    },
                    {0, 0, 2}, {0, 0, 1}},
        OverlapCase{"CapsuleSide",
                    [](OverlapAndBoundsTest& t) {
                        auto* c = t.Make("capsule", {0, 0, 0})->AddComponent<CapsuleCollider>();
                        // Height counts the round ends: the tip is at y = 2 and the straight side
                        // ends at 1.5, so the point at y = 1 is on the side.
                        c->SetHeight(4.0f);
                        return c;
                    },
                    {0.5f, 1.0f, 0}, {1, 0, 0}},
        OverlapCase{"CapsuleEnd",
                    [](OverlapAndBoundsTest& t) {
                        auto* c = t.Make("capsule", {0, 0, 0})->AddComponent<CapsuleCollider>();
                        c->SetHeight(4.0f);
                        return c;
                    },
                    {0, 2.0f, 0}, {0, 1, 0}},
        OverlapCase{"MeshFace", [](OverlapAndBoundsTest& t) { return t.MeshCube({0, 0, 0}); }, {0, 0.5f, 0}, {0, 1, 0}, false},
        OverlapCase{"MeshCorner", [](OverlapAndBoundsTest& t) { return t.MeshCube({0, 0, 0}); },
                    {0.5f, 0.5f, 0.5f}, {1, 1, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverlapAndBoundsTest, OverlapFollowsMasksTriggersAndEdgeInput) {
    Collider* a = Box({0, 0, 0}, glm::vec3(1.0f), 2);
    // The box's face and the ball's surface meet at x = 0.5, so the small probe there touches
    // both, while the third box is far out of reach.
    Collider* b = Sphere({1, 0, 0}, 0.5f, 6);
    b->SetIsTrigger(true);
    Box({50, 0, 0});
    auto found = Physics::OverlapSphere({0.5f, 0, 0}, 0.2f);
    // The order of the results is not part of what is tested, so both lists are sorted by pointer
    // before they are compared.
    std::sort(found.begin(), found.end());
    std::vector<Collider*> both{a, b};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(found, both);
    EXPECT_EQ(Physics::OverlapSphere({0.5f, 0, 0}, 0.2f, 1 << 6), std::vector<Collider*>{b});
    EXPECT_EQ(Physics::OverlapSphere({0.5f, 0, 0}, 0.2f, Physics::AllLayers, QueryTriggers::Ignore),
              std::vector<Collider*>{a});
    EXPECT_TRUE(Physics::OverlapSphere({0.5f, 0, 0}, 0.2f, 0).empty());
    // A negative, NaN or infinite radius and a NaN centre all give an empty answer; an infinite
    // radius does not mean everything.
    EXPECT_TRUE(Physics::OverlapSphere({0.5f, 0, 0}, -1.0f).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0.5f, 0, 0}, std::nanf("")).empty());
    EXPECT_TRUE(Physics::OverlapSphere({std::nanf(""), 0, 0}, 1.0f).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0.5f, 0, 0}, Physics::Infinity).empty());
}

TEST_F(OverlapAndBoundsTest, BoundsFollowTheWorldShape) {
    Collider* box = Box({1, 2, 3}, {2, 2, 4});
    box->transform()->SetEulerAngles({0, 90, 0});
    Bounds b = box->Bounds();
    ExpectNear(b.center, {1, 2, 3});
    // The half sizes are 1, 1 and 2, and a quarter turn about y swaps x and z.
    ExpectNear(b.extents, {2, 1, 1});
    ExpectNear(b.Min(), {-1, 1, 2});
    ExpectNear(b.Max(), {3, 3, 4});

    auto* sphere = Sphere({0, 0, 0}, 0.5f);
    sphere->SetCenter({0, 1, 0});
    sphere->transform()->SetLocalScale({2, -3, 1});
    b = sphere->Bounds();
    // The centre offset is scaled with its sign, 1 * -3 = -3, but the radius uses the size of the
    // largest factor, 0.5 * 3 = 1.5.
    ExpectNear(b.center, {0, -3, 0});
    ExpectNear(b.extents, glm::vec3(1.5f));

    auto* capsule = Make("capsule", {0, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3.0f);
    // Along x the capsule reaches half its height, 1.5, and across it just the radius.
    ExpectNear(capsule->Bounds().extents, {1.5f, 0.5f, 0.5f});
    // Shorter than its width: it is a ball.
    capsule->SetHeight(0.2f);
    ExpectNear(capsule->Bounds().extents, glm::vec3(0.5f));

    Collider* mesh = MeshCube({5, 0, 0});
    mesh->transform()->SetEulerAngles({0, 45, 0});
    // Half a unit on each of two axes at 45 degrees reaches 0.5 * 0.707 twice, about 0.707.
    const float r = std::sqrt(0.5f);
    ExpectNear(mesh->Bounds().extents, {r, 0.5f, r});

    // Bounds are there for colliders outside the world too.
    mesh->SetEnabled(false);
    ExpectNear(mesh->Bounds().center, {5, 0, 0});
}

TEST_F(OverlapAndBoundsTest, NegativeSizesAndScalesActAsTheirSizes) {
    auto* box = Box({0, 0, 0}, {-2, 2, 2});
    // The flip on y must not turn the box inside out: the top stays at y = 1 with its normal
    // pointing up, and x = 0.9 is still within the half width of 1.
    box->transform()->SetLocalScale({1, -1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Down({0.9f, 10, 0}, &hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    ExpectNear(hit.normal, {0, 1, 0});
    ExpectNear(box->Bounds().extents, glm::vec3(1.0f));
}

}  // namespace
