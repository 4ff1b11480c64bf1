/*
 * Moves, reshapes, switches off, destroys and copies colliders between raycasts, and checks that
 * the very next query answers for the present state. The tests build objects through the fixture's
 * helpers and probe them mostly with Down, a ray straight down, so an expected distance is the
 * ray's start height minus the height of the top surface. Several tests query once before the
 * change, so that whatever the physics side keeps from one query to the next is already filled and
 * would give a wrong answer if it were not brought up to date.
 */
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/PhysicsFixture.h"

using namespace engine;
using physicstest::ExpectNear;

namespace {

class ColliderLifecycleTest : public physicstest::PhysicsTest {};

TEST_F(ColliderLifecycleTest, MovedObjectsAreFoundWhereTheyAreNow) {
    Collider* box = Box({0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Down({0, 10, 0}, &hit));
    // The first ray has already found the box at the origin, so this move has to undo an answer
    // given before. A ray at the old place must then miss as well.
    box->transform()->SetPosition({3, 2, 0});
    EXPECT_FALSE(Down({0, 10, 0}));
    ASSERT_TRUE(Down({3, 10, 0}, &hit));
    // The unit box reaches half a unit above its centre at y = 2, so its top is at 2.5 and the ray
    // from 10 travels 7.5.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);

    // Through a parent: moved, turned and scaled.
    GameObject* parent = Make("parent", {0, 0, 0});
    box->transform()->SetParent(parent->transform(), false);
    // Zeroing the local position puts the box right on its parent, so from here on its world pose
    // comes from the parent alone.
    box->transform()->SetLocalPosition({0, 0, 0});
    parent->transform()->SetPosition({-4, 0, 0});
    parent->transform()->SetLocalScale({1, 4, 1});
    ASSERT_TRUE(Down({-4, 10, 0}, &hit));
    // The parent's y scale of 4 stretches the half height from 0.5 to 2, and 10 - 2 = 8.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    parent->transform()->SetEulerAngles({0, 0, 90});
    // Turned on its side, the tall box now spans x in [-6, -2] and y in [-0.5, 0.5].
    ASSERT_TRUE(Down({-5.8f, 10, 0}, &hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    // The face now on top is one of the box's own x faces, so the normal must be turned with the
    // parent and reported in world space.
    ExpectNear(hit.normal, {0, 1, 0});
}

// Queries leave the colliders as they are when nothing moved since the last one; every way of
// moving one in between must still be seen.
TEST_F(ColliderLifecycleTest, MovesBetweenQueriesAreSeenHoweverTheyCome) {
    Collider* box = Box({0, 0, 0});
    GameObject* grand = Make("grand", {0, 0, 0});
    GameObject* parent = Make("parent", {0, 0, 0});
    parent->transform()->SetParent(grand->transform(), false);
    box->transform()->SetParent(parent->transform(), false);
    // This query settles the whole chain at the origin, so the moves below are changes to poses
    // already used once.
    ASSERT_TRUE(Down({0, 10, 0}));
    ASSERT_TRUE(Down({0, 10, 0})) << "nothing moved";
    // A grandparent moved, and its pose read by someone else before the query.
    grand->transform()->SetPosition({5, 0, 0});
    // Reading the parent's position brings its pose up to date before physics looks. A query that
    // relied on the pose still being out of date would take the box as unmoved and miss it at x =
    // 5.
    EXPECT_EQ(parent->transform()->Position(), glm::vec3(5, 0, 0));
    EXPECT_TRUE(Down({5, 10, 0}));
    // Moved twice, the second time while its pose was still out of date.
    parent->transform()->SetLocalPosition({1, 0, 0});
    parent->transform()->SetLocalPosition({2, 0, 0});
    // World x is the grandparent's 5 plus the parent's local 2, which gives 7. The box spans 6.5
    // to 7.5, so the ray at x = 6 misses; it would hit if just the first of the two moves had been
    // taken in.
    EXPECT_TRUE(Down({7, 10, 0}));
    EXPECT_FALSE(Down({6, 10, 0}));
    // Put under an object that moved before the last query, when no collider hung under it.
    GameObject* other = Make("other", {0, 0, 0});
    other->transform()->SetPosition({-20, 0, 0});
    // The box still hangs under its first parent here. The query runs while the new object has a
    // move behind it but no collider below it, so that move has no collider to affect.
    EXPECT_TRUE(Down({7, 10, 0}));
    other->transform()->SetPosition({-30, 0, 0});
    box->transform()->SetParent(other->transform(), false);
    // With no offset of its own the box stands at x = -30, the second place of its new parent. An
    // answer at -20 or 7 would come from an outdated pose.
    box->transform()->SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(Down({-30, 10, 0}));
    EXPECT_FALSE(Down({7, 10, 0}));
}

TEST_F(ColliderLifecycleTest, ReadingBoundsBetweenQueriesDoesNotHideAMove) {
    Collider* box = Box({0, 0, 0});
    ASSERT_TRUE(Down({0, 10, 0}));
    box->transform()->SetPosition({30, 0, 0});
    // Asking for the bounds works out the box's new world shape outside any query. The next
    // raycast must still learn of the move, although the collider itself is up to date by then.
    EXPECT_EQ(box->Bounds().center, glm::vec3(30, 0, 0));
    EXPECT_TRUE(Down({30, 10, 0}));
    EXPECT_FALSE(Down({0, 10, 0}));
}

TEST_F(ColliderLifecycleTest, ShapeChangesAreSeenByTheNextQuery) {
    auto* box = Box({0, 0, 0});
    // Only the shape changes and the transform stays still, so the query can't rely on transform
    // changes to notice it.
    box->SetSize({1, 6, 1});
    RaycastHit hit;
    ASSERT_TRUE(Down({0, 10, 0}, &hit));
    // A height of 6 puts the top at y = 3, so the distance is 10 - 3 = 7. Raising the centre by 1
    // below lifts the top to 4 and shortens it to 6.
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    box->SetCenter({0, 1, 0});
    ASSERT_TRUE(Down({0, 10, 0}, &hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
}

TEST_F(ColliderLifecycleTest, InactiveObjectsAndDisabledCollidersTakeNoPart) {
    Collider* box = Box({0, 0, 0});
    GameObject* parent = Make("parent", {0, 0, 0});
    box->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    EXPECT_FALSE(Down({0, 10, 0}));
    // The count covers colliders taking part in queries, not those that exist: the box is still
    // there and enabled, but its inactive parent takes it out.
    EXPECT_EQ(Physics::ColliderCount(), 0u);
    // Moved while away: found at its new place on return.
    box->transform()->SetPosition({2, 0, 0});
    parent->SetActive(true);
    EXPECT_TRUE(Down({2, 10, 0}));
    box->SetEnabled(false);
    EXPECT_FALSE(Down({2, 10, 0}));
    box->SetEnabled(true);
    EXPECT_TRUE(Down({2, 10, 0}));
    // Enabling a collider on an inactive object does not bring it in.
    box->gameObject()->SetActive(false);
    // The box was enabled already, so it is switched off first to make the second call a real
    // change. Joining needs both an enabled collider and an active object.
    box->SetEnabled(false);
    box->SetEnabled(true);
    EXPECT_FALSE(Down({2, 10, 0}));
}

TEST_F(ColliderLifecycleTest, DestroyedCollidersLeaveAndOldHitsLetGo) {
    Collider* box = Box({0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Down({0, 10, 0}, &hit));
    Destroy(box->gameObject());
    // Destroy takes effect when a frame ends, so one frame has to run before the collider is gone.
    Frames(1);
    EXPECT_FALSE(Down({0, 10, 0}));
    EXPECT_EQ(Physics::ColliderCount(), 0u);
    // A hit may be kept longer than the object it names. Its collider reference turns to null once
    // the collider is destroyed, and gameObject() follows it instead of reaching into a dead
    // object.
    EXPECT_EQ(hit.collider.Get(), nullptr);
    EXPECT_EQ(hit.gameObject(), nullptr);

    // Destroying only the component works the same way.
    Collider* other = Box({0, 0, 0});
    Destroy(other);
    Frames(1);
    EXPECT_FALSE(Down({0, 10, 0}));
}

TEST_F(ColliderLifecycleTest, ManyCollidersJoinAndLeaveInAnyOrder) {
    std::vector<Collider*> boxes;
    // Unit boxes 2 apart leave gaps of 1 between them, so the ray at x = 2i can meet no box but
    // number i.
    for (int i = 0; i < 20; ++i) boxes.push_back(Box({static_cast<float>(i) * 2.0f, 0, 0}));
    // Switches off 0, 3, 6 and so on up to 18, seven boxes spread from the first to near the last,
    // so colliders leave from different places among those that stay.
    for (int i = 0; i < 20; i += 3) boxes[i]->SetEnabled(false);
    for (int i = 0; i < 20; ++i) {
        RaycastHit hit;
        const bool found = Down({static_cast<float>(i) * 2.0f, 10, 0}, &hit);
        EXPECT_EQ(found, i % 3 != 0) << i;
        if (found) {
            // Finding some box is not enough: if a removal mixed up the remaining entries, the ray
            // could report a neighbour.
            EXPECT_EQ(hit.collider.Get(), boxes[i]);
        }
    }
}

TEST_F(ColliderLifecycleTest, SceneFileFieldsAndCopiesOfTemplates) {
    // The components below are created by their type names, so the physics types are registered
    // first.
    RegisterPhysicsComponents();
    auto& registry = ComponentRegistry::Get();
    FieldContext ctx;
    auto made = registry.Create("CapsuleCollider");
    ASSERT_TRUE(made);
    // Fields are set by name with loosely typed values, as a scene file would give them: numbers,
    // a boolean and arrays for vectors. This happens before the component belongs to an object.
    registry.SetField(*made, "radius", 1.0, ctx);
    registry.SetField(*made, "height", 6.0, ctx);
    registry.SetField(*made, "direction", 2, ctx);
    registry.SetField(*made, "center", nlohmann::json::array({0, 1, 0}), ctx);
    registry.SetField(*made, "isTrigger", true, ctx);
    // The template owns the capsule without putting it in the world. The ray two lines below would
    // hit it at the origin if adding the component made it join.
    auto templ = GameObject::CreateTemplate("pipe");
    templ->AddExisting(made);
    EXPECT_FALSE(Down({0, 10, 1.5f})) << "a template is not in the world";

    GameObject* copy = Instantiate(templ.get());
    copy->transform()->SetPosition({10, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Down({10, 10, 1.5f}, &hit));
    // With radius 1 and height 6 along z, the straight part runs 6 / 2 - 1 = 2 each way, so z =
    // 1.5 lies on it. The centre is raised by 1 and the radius adds 1, so the top is at y = 2 and
    // the distance is 8. Radius, height, direction and centre must all have reached the copy.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    EXPECT_TRUE(hit.collider->IsTrigger());
    EXPECT_EQ(hit.gameObject(), copy);
    // The capsule ends at z = 3, so this ray passes just beyond its tip.
    EXPECT_FALSE(Down({10, 10, 3.5f}));

    auto box = registry.Create("BoxCollider");
    registry.SetField(*box, "size", nlohmann::json::array({4, 1, 4}), ctx);
    // Disabled before it has an object, the box must stay out when it is attached to an active
    // one.
    registry.SetField(*box, "enabled", false, ctx);
    GameObject* holder = Make("holder", {0, -20, 0});
    holder->AddExisting(box);
    EXPECT_FALSE(Down({1.5f, -10, 1.5f}));
    static_cast<Collider&>(*box).SetEnabled(true);
    // The ray at 1.5 is inside a half width of 2 but would be outside a box of size 1, so this hit
    // also shows that the size field was taken.
    EXPECT_TRUE(Down({1.5f, -10, 1.5f}));
}

TEST_F(ColliderLifecycleTest, MeshCollidersTakeRendererMeshesAndRefuseBadTriangles) {
    GameObject* o = Make("crate", {0, 0, 0});
    // The renderer has its mesh before the collider is added, and the collider is given no
    // triangles here, so it takes the renderer's: six faces of two triangles each.
    o->AddComponent<MeshRenderer>()->SetMesh(Mesh::Box(glm::vec3(2.0f)));
    auto* c = o->AddComponent<MeshCollider>();
    EXPECT_EQ(c->TriangleCount(), 12u);
    RaycastHit hit;
    ASSERT_TRUE(Down({0.3f, 10, 0.2f}, &hit));
    // The box mesh is 2 units wide, so its top is at y = 1 and the ray travels 9.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    ExpectNear(hit.normal, {0, 1, 0});

    // Three kinds of bad input are refused: an index of 2 with just two points, an index count
    // that is not a multiple of three, and a point that is not finite. A refusal must leave the
    // earlier 12 triangles in place and still hittable.
    EXPECT_FALSE(c->SetTriangles({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}));
    EXPECT_FALSE(c->SetTriangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}));
    EXPECT_FALSE(c->SetTriangles({{0, 0, 0}, {1, 0, 0}, {0, std::nanf(""), 1}}, {0, 1, 2}));
    EXPECT_EQ(c->TriangleCount(), 12u);
    EXPECT_TRUE(Down({0.3f, 10, 0.2f}));
    // Empty lists are a valid shape, unlike the bad ones above: the call succeeds and the collider
    // has no surface left to hit.
    ASSERT_TRUE(c->SetTriangles({}, {}));
    EXPECT_FALSE(Down({0.3f, 10, 0.2f}));

    // Flattened to nothing by its scale: never found, never a fault.
    ASSERT_TRUE(c->SetMesh(*Mesh::Box()));
    // A zero scale can't be inverted, so a query that maps a ray into the object's own space must
    // cope with it. Both the ray and the sphere would meet the flattened surface at y = 0.
    o->transform()->SetLocalScale({1, 0, 1});
    EXPECT_FALSE(Down({0.1f, 10, 0.1f}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f).empty());
}

TEST_F(ColliderLifecycleTest, NonFinitePosesAreNeverFound) {
    Collider* bad = Box({0, 0, 0});
    Collider* good = Box({0, -5, 0});
    // Before this the upper box would have been the first one hit. With a NaN position it must
    // drop out without spoiling the answer for the box below it.
    bad->transform()->SetPosition({std::nanf(""), 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Down({0, 10, 0}, &hit));
    EXPECT_EQ(hit.collider.Get(), good);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 100.0f).size(), 1u);
    // Bounds shrink to zero extents for such a pose instead of passing NaN on to the caller.
    EXPECT_EQ(bad->Bounds().extents, glm::vec3(0.0f));
}

}  // namespace
