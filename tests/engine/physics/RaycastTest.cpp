/*
 * Checks raycasts against every collider kind, and the rules they share: hits come from outside,
 * the nearest is reported, and masks, triggers and distance limits decide what counts. Tests
 * common to all kinds run once per row of a table whose shapes are built to give the same answers,
 * so one set of numbers serves them all. A second table runs single and list queries on unusual
 * input and requires them to agree. The rest cover exact hit points, layers, order of hits and
 * one-sided meshes.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/World.h"
#include "engine/physics/PhysicsFixture.h"

using namespace engine;
using physicstest::ExpectNear;

namespace {

class RaycastTest : public physicstest::PhysicsTest {};

// Each collider kind, centred at (0, 0, 5) with its top face or pole at y = 1.
struct KindCase {
    const char* name;
    // Takes the base fixture, since the class holding the make functions is declared after this
    // one.
    std::function<Collider*(RaycastTest&)> make;
};

class ColliderKinds : public RaycastTest, public ::testing::WithParamInterface<KindCase> {
public:
    // A size of 2 gives a half height of 1. The others reach the same top: the sphere by its
    // radius, the capsule by half its height, and the unit mesh cube by a scale of 2.
    Collider* MakeBox() { return Box({0, 0, 5}, glm::vec3(2.0f)); }
    Collider* MakeSphere() { return Sphere({0, 0, 5}, 1.0f); }
    Collider* MakeCapsule() {
        auto* c = Make("capsule", {0, 0, 5})->AddComponent<CapsuleCollider>();
        c->SetRadius(0.5f);
        c->SetHeight(2.0f);
        return c;
    }
    Collider* MakeMesh() {
        Collider* c = MeshCube({0, 0, 5});
        c->transform()->SetLocalScale(glm::vec3(2.0f));
        return c;
    }
};

TEST_P(ColliderKinds, DownwardRayHitsTheTopAndReportsWhatItHit) {
    Collider* c = GetParam().make(*this);
    c->gameObject()->SetTag("Obstacle");
    RaycastHit hit;
    ASSERT_TRUE(Down({0, 10, 5}, &hit));
    // The ray starts at 10 and the top is at 1. The hit point is given in world space, with the
    // collider's z of 5 kept.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    ExpectNear(hit.point, {0, 1, 5});
    ExpectNear(hit.normal, {0, 1, 0});
    EXPECT_EQ(hit.collider.Get(), c);
    ASSERT_EQ(hit.gameObject(), c->gameObject());
    EXPECT_EQ(hit.gameObject()->Tag(), "Obstacle");
    EXPECT_EQ(hit.transform(), c->transform());
}

TEST_P(ColliderKinds, RaysBesideOrAwayMiss) {
    GetParam().make(*this);
    EXPECT_FALSE(Down({0, 10, 8}));
    // At x = 1.2 the ray is 0.2 outside the widest of these shapes, which reach 1 from the centre;
    // the ray before it passes 3 behind the centre.
    EXPECT_FALSE(Down({1.2f, 10, 5}));
    EXPECT_FALSE(Physics::Raycast({0, 10, 5}, {0, 1, 0}));
    // Stops just short of the surface.
    EXPECT_FALSE(Physics::Raycast({0, 10, 5}, {0, -1, 0}, 8.99f));
    // The surface is 9 away, so 0.01 more or less on the limit decides the answer.
    EXPECT_TRUE(Physics::Raycast({0, 10, 5}, {0, -1, 0}, 9.01f));
}

TEST_P(ColliderKinds, RayStartingInsideFindsNotItButWhatLiesBeyond) {
    GetParam().make(*this);
    Collider* beyond = Box({0, 0, 12});
    RaycastHit hit;
    // The start is the centre of the first collider, whose far side is not reported either. The
    // next box begins at z = 11.5, and 11.5 - 5 = 6.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers, &hit));
    EXPECT_EQ(hit.collider.Get(), beyond);
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
    // The list form must leave out the surrounding collider in the same way.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 5}, {0, 0, 1}).size(), 1u);
}

TEST_P(ColliderKinds, RayStartingOnTheSurfaceAndHeadingInHitsAtZero) {
    Collider* c = GetParam().make(*this);
    RaycastHit hit;
    // At y = 1 the ray starts exactly on the top. Heading in, this is a hit at distance 0; heading
    // out, the same start finds nothing.
    ASSERT_TRUE(Down({0, 1, 5}, &hit));
    EXPECT_EQ(hit.collider.Get(), c);
    EXPECT_NEAR(hit.distance, 0.0f, 1e-5f);
    EXPECT_FALSE(Physics::Raycast({0, 1, 5}, {0, 1, 0}));
}

// The cast down to ColliderKinds holds because the functions are called with the running test,
// which is of that class. The last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(Physics, ColliderKinds,
                         ::testing::Values(KindCase{"Box", [](RaycastTest& t) { return static_cast<ColliderKinds&>(t).MakeBox(); }},
                                           KindCase{"Sphere", [](RaycastTest& t) { return static_cast<ColliderKinds&>(t).MakeSphere(); }},
                                           KindCase{"Capsule", [](RaycastTest& t) { return static_cast<ColliderKinds&>(t).MakeCapsule(); }},
                                           KindCase{"Mesh", [](RaycastTest& t) { return static_cast<ColliderKinds&>(t).MakeMesh(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, SlantedRaysGetExactPointsAndNormals) {
    Sphere({0, 0, 0}, 2.0f);
    RaycastHit hit;
    const glm::vec3 dir = glm::normalize(glm::vec3(-1, -1, 0));
    ASSERT_TRUE(Physics::Raycast({10, 10, 0}, dir, Physics::Infinity, Physics::AllLayers, &hit));
    ExpectNear(hit.point, glm::vec3(std::sqrt(2.0f), std::sqrt(2.0f), 0));
    ExpectNear(hit.normal, glm::normalize(glm::vec3(1, 1, 0)));
    // The start is 10 * 1.414 from the centre and the ray aims straight at it, so it stops one
    // radius of 2 earlier, where x and y are both the square root of 2.
    EXPECT_NEAR(hit.distance, 10.0f * std::sqrt(2.0f) - 2.0f, 1e-4f);

    auto* capsule = Make("lying", {0, 0, 20})->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);
    capsule->SetHeight(4.0f);
    // Down onto the round end at x = 1.5 + a bit: the end ball, not the side.
    ASSERT_TRUE(Down({1.5f + 0.3f, 10, 20}, &hit));
    ExpectNear(hit.point, {1.8f, 0.4f, 20.0f});
    ExpectNear(hit.normal, glm::normalize(glm::vec3(0.3f, 0.4f, 0.0f)));
}

TEST_F(RaycastTest, LayerMasksChooseWhichObjectsCount) {
    Collider* near = Box({0, 5, 0}, glm::vec3(1.0f), 3);
    Collider* far = Box({0, 0, 0}, glm::vec3(1.0f), 31);
    RaycastHit hit;
    // Layer 31 is the sign bit of an int mask, so the mask is negative here; it must work like any
    // other. The upper box is in the way but on layer 3, so the ray passes it.
    ASSERT_TRUE(Down({0, 10, 0}, &hit, 1 << 31));
    EXPECT_EQ(hit.collider.Get(), far);
    ASSERT_TRUE(Down({0, 10, 0}, &hit, (1 << 3) | (1 << 31)));
    EXPECT_EQ(hit.collider.Get(), near);
    EXPECT_FALSE(Down({0, 10, 0}, &hit, 1 << 4));
    // An empty mask matches no layer, and the hit may be null.
    EXPECT_FALSE(Down({0, 10, 0}, nullptr, 0));
    // The layer is read when asked: a change needs nothing else.
    near->gameObject()->SetLayer(4);
    EXPECT_TRUE(Down({0, 10, 0}, &hit, 1 << 4));
    EXPECT_EQ(hit.collider.Get(), near);
    // Layer numbers outside 0-31 are on no mask, not even all layers.
    near->gameObject()->SetLayer(40);
    // Shifting a 32-bit 1 by 40 or -1 is undefined, so such layers must be told apart before a
    // mask is tested. Both boxes vanish even from the default mask.
    far->gameObject()->SetLayer(-1);
    EXPECT_FALSE(Down({0, 10, 0}));
}

TEST_F(RaycastTest, TriggersAreHitUnlessTheQueryIgnoresThem) {
    Collider* trigger = Box({0, 5, 0});
    trigger->SetIsTrigger(true);
    Collider* solid = Box({0, 0, 0});
    RaycastHit hit;
    // By default a trigger stops the ray like a solid collider and hides the one below it.
    ASSERT_TRUE(Down({0, 10, 0}, &hit));
    EXPECT_EQ(hit.collider.Get(), trigger);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, Physics::Infinity, Physics::AllLayers, &hit,
                                 QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider.Get(), solid);
    EXPECT_EQ(Physics::RaycastAll({0, 10, 0}, {0, -1, 0}, Physics::Infinity, Physics::AllLayers, QueryTriggers::Ignore).size(), 1u);
}

TEST_F(RaycastTest, RaycastAllGivesOneHitPerColliderNearestFirst) {
    // Made out of order; the mesh cube would give two triangle hits if entries were not per collider.
    Collider* c = MeshCube({0, 0, 0});
    Collider* a = Box({0, 6, 0});
    Collider* b = Sphere({0, 3, 0});
    // Stands 5 to the side, off the ray, and must not be listed.
    Box({5, 3, 0});
    const auto hits = Physics::RaycastAll({0, 10, 0}, {0, -1, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider.Get(), a);
    EXPECT_EQ(hits[1].collider.Get(), b);
    EXPECT_EQ(hits[2].collider.Get(), c);
    // The tops are at 6.5, 3.5 and 0.5, which from a start of 10 gives 3.5, 6.5 and 9.5.
    EXPECT_NEAR(hits[0].distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 6.5f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 9.5f, 1e-4f);
    // The list form reuses the caller's storage and agrees.
    std::vector<RaycastHit> reused(7);
    // The limit of 7 keeps the hits at 3.5 and 6.5 and drops the cube at 9.5. The seven old
    // entries must be replaced, so the list shrinks to match the returned count.
    EXPECT_EQ(Physics::RaycastAll({0, 10, 0}, {0, -1, 0}, 7.0f, Physics::AllLayers, reused), 2u);
    EXPECT_EQ(reused.size(), 2u);
}

struct EdgeCase {
    const char* name;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    int mask;
    bool hits;
};

class RayEdgeAnswers : public RaycastTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(RayEdgeAnswers, AreDefined) {
    Box({0, 0, 0});
    // Lies far below the first box so that the distance rows have something to reach.
    Box({0, -100000, 0});
    const EdgeCase& e = GetParam();
    RaycastHit hit;
    // No real hit has a negative distance, so finding -7 afterwards shows that the miss wrote
    // nothing.
    hit.distance = -7.0f;
    EXPECT_EQ(Physics::Raycast(e.origin, e.direction, e.maxDistance, e.mask, &hit), e.hits);
    // The list form must be empty for exactly the input on which the single form misses.
    EXPECT_EQ(Physics::RaycastAll(e.origin, e.direction, e.maxDistance, e.mask).empty(), !e.hits);
    if (!e.hits) {
        EXPECT_EQ(hit.distance, -7.0f) << "a miss leaves the hit alone";
    }
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Distances are in world units whatever the direction's length: with a direction 0.001 long,
// counting in its lengths would put the box 9500 away, past the limit of 100. An infinite limit is
// allowed, but an infinite origin or direction is not. From y = -50000 the far box's top is
// 49999.5 away, so a limit of 49000 falls short of it.
INSTANTIATE_TEST_SUITE_P(
    Physics, RayEdgeAnswers,
    ::testing::Values(EdgeCase{"Plain", {0, 10, 0}, {0, -1, 0}, 100.0f, ~0, true},
                      EdgeCase{"UnnormalisedDirection", {0, 10, 0}, {0, -0.001f, 0}, 100.0f, ~0, true},
                      EdgeCase{"ZeroDirection", {0, 10, 0}, {0, 0, 0}, 100.0f, ~0, false},
                      EdgeCase{"MaskZero", {0, 10, 0}, {0, -1, 0}, 100.0f, 0, false},
                      EdgeCase{"NaNOrigin", {kNaN, 10, 0}, {0, -1, 0}, 100.0f, ~0, false},
                      EdgeCase{"NaNDirection", {0, 10, 0}, {0, kNaN, 0}, 100.0f, ~0, false},
                      EdgeCase{"InfiniteOrigin", {0, kInf, 0}, {0, -1, 0}, 100.0f, ~0, false},
                      EdgeCase{"InfiniteDirection", {0, 10, 0}, {0, -kInf, 0}, 100.0f, ~0, false},
                      EdgeCase{"NaNDistance", {0, 10, 0}, {0, -1, 0}, kNaN, ~0, false},
                      EdgeCase{"ZeroDistance", {0, 10, 0}, {0, -1, 0}, 0.0f, ~0, false},
                      EdgeCase{"NegativeDistance", {0, 10, 0}, {0, -1, 0}, -5.0f, ~0, false},
                      EdgeCase{"InfiniteDistanceReachesFar", {0, -50000, 0}, {0, -1, 0}, kInf, ~0, true},
                      EdgeCase{"FiniteDistanceStopsShort", {0, -50000, 0}, {0, -1, 0}, 49000.0f, ~0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, EmptyWorldFindsNothing) {
    EXPECT_FALSE(Down({0, 10, 0}));
    EXPECT_TRUE(Physics::RaycastAll({0, 10, 0}, {0, -1, 0}).empty());
    EXPECT_EQ(Physics::ColliderCount(), 0u);
}

TEST_F(RaycastTest, MeshCollidersAreOneSided) {
    // A single upward-facing square at y = 0.
    auto* c = Make("floor", {0, 0, 0})->AddComponent<MeshCollider>();
    // The corner order decides the front: for (0, 1, 2) the edges' cross product points up, so
    // rays from above meet the front and rays from below pass through.
    ASSERT_TRUE(c->SetTriangles({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3}));
    EXPECT_TRUE(Down({0.2f, 5, 0.3f}));
    EXPECT_FALSE(Physics::Raycast({0.2f, -5, 0.3f}, {0, 1, 0}));
    // Mirroring the object keeps the outside facing out: the upper side is still the front.
    c->transform()->SetLocalScale({1, 1, -1});
    EXPECT_TRUE(Down({0.2f, 5, 0.3f}));
    EXPECT_FALSE(Physics::Raycast({0.2f, -5, 0.3f}, {0, 1, 0}));
}

}  // namespace
