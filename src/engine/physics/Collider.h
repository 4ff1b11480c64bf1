#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

namespace engine {

class PhysicsWorld;

// A shape on an object that the physics queries can find. It follows its object's world
// position, rotation and scale (checked before each query), takes part only while enabled and
// in the active hierarchy, and leaves the physics world when destroyed. Its object's Layer()
// (0-31) is the physics layer the query masks test; objects on other layer numbers are never
// found.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    // Trigger colliders are found by queries too unless the query asks to ignore them.
    bool IsTrigger() const { return isTrigger_; }
    // Trigger colliders also raise OnTriggerEnter (see TriggerContacts); turning the flag off
    // forgets the collider's contacts.
    void SetIsTrigger(bool trigger);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // In the physics world now: enabled, attached and in the active hierarchy.
    bool Participates() const { return slot_ >= 0; }

    // The world axis-aligned box around the collider as its object stands now (also while
    // disabled or inactive).
    engine::Bounds Bounds() const;

    void OnActiveChanged(bool active) override;
    void OnDestroyComponent() override;

    // Engine-internal, for the queries. Entry point of a ray (unit direction) within
    // maxDistance, from outside the shape; false when the ray starts inside or misses.
    struct ShapeHit {
        float distance = 0.0f;
        glm::vec3 normal{0.0f};
    };
    virtual bool RayEntry(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          ShapeHit& hit) const = 0;
    // True when the shape and the ball share a point (touching counts).
    virtual bool TouchesSphere(const glm::vec3& center, float radius) const = 0;
    // Brings the world shape up to date; true when it changed since the last call.
    bool Refresh() const;
    // False when the object's pose or the shape's sizes are not finite numbers (or a mesh
    // is flattened to nothing): such a collider is never found.
    bool Usable() const { return usable_; }

protected:
    // A size or offset changed: the world shape is rebuilt before the next query.
    void MarkShapeChanged();
    // Works out the world shape (kept in mutable caches) from the object's transform and its
    // world bounds; false when the shape cannot be found by anything (see Usable()).
    virtual bool UpdateWorldShape(const Transform& transform, engine::Bounds& bounds) const = 0;
    // Called when the collider is about to join the physics world.
    virtual void BeforeJoin() {}

private:
    friend class PhysicsWorld;
    void UpdateMembership();

    bool isTrigger_ = false;
    bool enabled_ = true;
    bool active_ = false;
    int slot_ = -1;
    mutable bool shapeDirty_ = true;
    // The world shape changed since the AABB tree last heard of it (Bounds() may refresh it
    // between queries).
    mutable bool treeStale_ = true;
    mutable bool usable_ = false;
    mutable glm::mat4 seenMatrix_{0.0f};
    mutable engine::Bounds bounds_;
};

}  // namespace engine
