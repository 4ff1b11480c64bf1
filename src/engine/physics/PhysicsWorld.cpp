/*
 * Keeps the joined colliders in Bullet's box tree and answers ray and box queries with candidates,
 * not exact hits. A collider's slot_ indexes two parallel arrays, colliders_ and proxies, and is
 * negative while the collider is out of the world. Moves and shape changes are picked up lazily by
 * Sync, so a query made without it sees the boxes as they last stood.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {

namespace {

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// Base is Bullet's ray or box callback; both report through process(). The client object is the
// Collider that Join gave to createProxy, which is what makes the cast valid.
template <class Base>
struct Forwarder : Base {
    explicit Forwarder(PhysicsWorld::Visitor& v) : visitor(v) {}
    bool process(const btBroadphaseProxy* proxy) override {
        visitor.Visit(*static_cast<Collider*>(proxy->m_clientObject));
        return true;
    }
    PhysicsWorld::Visitor& visitor;
};

}  // namespace

// The pair cache stays empty: nothing here asks which colliders overlap each other.
struct PhysicsWorld::Impl {
    btNullPairCache pairs;
    btDbvtBroadphase tree{&pairs};
    std::vector<btBroadphaseProxy*> proxies;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders released during program exit may still leave it.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

void PhysicsWorld::Join(Collider& collider) {
    if (collider.slot_ >= 0) return;
    collider.Refresh();
    // An unusable collider still gets a proxy, with default bounds, so its slot exists and a later
    // Sync can give it a real box. Visitors therefore have to check usability themselves.
    const engine::Bounds b = collider.usable_ ? collider.bounds_ : engine::Bounds{};
    btBroadphaseProxy* proxy = impl_->tree.createProxy(ToBt(b.Min()), ToBt(b.Max()), 0, &collider, 1, -1, nullptr);
    collider.treeStale_ = false;
    collider.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    impl_->proxies.push_back(proxy);
    if (collider.IsTrigger()) TriggerContacts::Get().AddTrigger(collider);
}

void PhysicsWorld::Leave(Collider& collider) {
    if (collider.slot_ < 0) return;
    // Both branches drop the collider's standing contacts, since RemoveTrigger ends by calling
    // Forget.
    if (collider.IsTrigger()) {
        TriggerContacts::Get().RemoveTrigger(collider);
    } else {
        TriggerContacts::Get().Forget(collider);
    }
    const std::size_t slot = static_cast<std::size_t>(collider.slot_);
    impl_->tree.destroyProxy(impl_->proxies[slot], nullptr);
    const std::size_t last = colliders_.size() - 1;
    // The last entry fills the gap, so leaving costs no shifting but changes the order. With five
    // colliders, removing slot 1 moves the one in slot 4 there and sets its slot_ to 1. Both
    // arrays must move together.
    if (slot != last) {
        colliders_[slot] = colliders_[last];
        impl_->proxies[slot] = impl_->proxies[last];
        colliders_[slot]->slot_ = static_cast<int>(slot);
    }
    colliders_.pop_back();
    impl_->proxies.pop_back();
    collider.slot_ = -1;
}

void PhysicsWorld::Sync() {
    // A Sync leaves the world pose of every collider and of its parents worked out, so a
    // change to any of them counts as a new change, and without one no collider moved.
    if (!shapesChanged_ && syncedChanges_ == Transform::Changes()) return;
    shapesChanged_ = false;
    // Read before the refreshes, so a change counted while the loop runs makes the next Sync look
    // again.
    syncedChanges_ = Transform::Changes();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        colliders_[i]->Refresh();
        if (colliders_[i]->treeStale_) UpdateProxy(i);
    }
}

void PhysicsWorld::UpdateProxy(std::size_t slot) {
    const Collider& c = *colliders_[slot];
    c.treeStale_ = false;
    const engine::Bounds b = c.usable_ ? c.bounds_ : engine::Bounds{};
    impl_->tree.setAabb(impl_->proxies[slot], ToBt(b.Min()), ToBt(b.Max()), nullptr);
}

void PhysicsWorld::VisitRay(const glm::vec3& origin, const glm::vec3& direction, float length, Visitor& visitor) {
    Forwarder<btBroadphaseRayCallback> callback(visitor);
    for (int i = 0; i < 3; ++i) {
        // A zero component would divide by zero, so a huge value stands in for its inverse.
        // Direction (0, -1, 0) gives signs 0, 1, 0, which tell Bullet which side of a box the ray
        // meets first on each axis.
        callback.m_rayDirectionInverse[i] = direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
        callback.m_signs[i] = callback.m_rayDirectionInverse[i] < 0.0f;
    }
    // The limit is in units of the direction's length, so it equals `length` only because the
    // direction is a unit vector.
    callback.m_lambda_max = length;
    impl_->tree.rayTest(ToBt(origin), ToBt(origin + direction * length), callback);
}

void PhysicsWorld::VisitBox(const glm::vec3& min, const glm::vec3& max, Visitor& visitor) {
    Forwarder<btBroadphaseAabbCallback> callback(visitor);
    impl_->tree.aabbTest(ToBt(min), ToBt(max), callback);
}

// On false, min and max are left untouched. Unusable colliders count too, through the default box
// they hold in the tree.
bool PhysicsWorld::Extent(glm::vec3& min, glm::vec3& max) const {
    if (colliders_.empty()) return false;
    btVector3 lo, hi;
    impl_->tree.getBroadphaseAabb(lo, hi);
    min = {lo.x(), lo.y(), lo.z()};
    max = {hi.x(), hi.y(), hi.z()};
    return true;
}

}  // namespace engine
