/*
 * Checks how transforms combine along the parent chain, how they change parents, and how objects
 * are found by name or path. The tests build small hierarchies with GameObject::Create, set local
 * or world values and compare the derived pose without running a frame, so results must be current
 * as soon as they are read. Positions and directions go through ExpectNear, because rotations
 * leave small rounding errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public testsupport::EngineTest {};

TEST_F(TransformTest, WorldPoseFollowsParentTranslationRotationAndScale) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    // The local point is scaled first, then turned, then moved: (0,0,1) becomes (0,0,2), then
    // (2,0,0), then (12,0,0).
    child->transform()->SetLocalPosition({0, 0, 1});
    // +Z of a parent turned 90 degrees about Y points along +X.
    ExpectNear(child->transform()->Position(), {12, 0, 0});
    // The direction keeps length 1, so the parent's scale of 2 must not reach it.
    ExpectNear(child->transform()->Forward(), {1, 0, 0});
    ExpectNear(parent->transform()->InverseTransformPoint(child->transform()->Position()), {0, 0, 1});
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseUnlessAskedNotTo) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* item = GameObject::Create("item");
    a->transform()->SetPosition({5, 0, 0});
    a->transform()->SetEulerAngles({0, 45, 0});
    item->transform()->SetPosition({1, 2, 3});

    // By default the world pose is kept, so the local one is recomputed against a's offset and 45
    // degree turn.
    item->transform()->SetParent(a->transform());
    ExpectNear(item->transform()->Position(), {1, 2, 3});

    // Passing false keeps the local values instead. As b sits unrotated at the origin, local and
    // world positions then coincide.
    item->transform()->SetParent(b->transform(), false);
    ExpectNear(item->transform()->LocalPosition(), item->transform()->Position());
    EXPECT_EQ(b->transform()->ChildCount(), 1);
    EXPECT_EQ(a->transform()->ChildCount(), 0);
}

TEST_F(TransformTest, RefusesToParentUnderItsOwnDescendant) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    // Accepting this would close a loop in which a walk up the parents never ends. The call
    // changes nothing, and both links stay as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->Parent(), nullptr);
    EXPECT_EQ(b->transform()->Parent(), a->transform());
}

TEST_F(TransformTest, FindsChildrenByNameAndPath) {
    GameObject* root = GameObject::Create("root");
    GameObject* body = GameObject::Create("body", root->transform());
    GameObject* hand = GameObject::Create("hand", body->transform());
    EXPECT_EQ(root->transform()->Find("body"), body->transform());
    EXPECT_EQ(root->transform()->Find("body/hand"), hand->transform());
    // Find takes a bare name as a direct child, so a grandchild needs its path or FindDeep.
    // World's Find does accept a bare name at depth.
    EXPECT_EQ(root->transform()->Find("hand"), nullptr);
    EXPECT_EQ(root->transform()->Find("body/nothing"), nullptr);
    EXPECT_EQ(root->transform()->FindDeep("hand"), hand->transform());
    EXPECT_EQ(World::Get().Find("root/body/hand"), hand);
    EXPECT_EQ(World::Get().Find("hand"), hand);
    EXPECT_EQ(hand->Path(), "root/body/hand");
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 90.5f, 0}, {45, 180, 270}, {0, 270, 15}};
    for (const auto& e : cases) {
        const glm::quat q = Transform::Euler(e);
        // Several sets of angles can describe one rotation, so the rotations are compared and not
        // the angles.
        const glm::quat back = Transform::Euler(Transform::ToEuler(q));
        // A quaternion and its negative are the same rotation, so a dot product of either 1 or -1
        // counts as equal.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
    // For these moderate angles the very same numbers must come back as well.
    ExpectNear(Transform::ToEuler(Transform::Euler({10, 20, 30})), {10, 20, 30}, 1e-3f);
}

TEST_F(TransformTest, LookAtFacesTheTarget) {
    GameObject* eye = GameObject::Create("eye");
    eye->transform()->SetPosition({0, 5, -10});
    eye->transform()->LookAt({0, 5, 0});
    ExpectNear(eye->transform()->Forward(), {0, 0, 1});
    // The target differs from the eye only by 10 along X, so forward becomes (1,0,0).
    eye->transform()->LookAt({10, 5, -10});
    ExpectNear(eye->transform()->Forward(), {1, 0, 0});
}

}  // namespace
