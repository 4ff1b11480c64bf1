#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;

// Engine-internal: the colliders taking part in queries, kept in Bullet's AABB tree so a query
// only tests the shapes near it. Queries call Sync() first so moved objects are found where
// they stand now.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    ~PhysicsWorld();

    void Join(Collider& collider);
    void Leave(Collider& collider);
    std::size_t Count() const { return colliders_.size(); }

    // Refreshes every collider whose object moved or whose shape changed; nothing when no
    // transform and no shape changed since the last time.
    void Sync();
    // A collider's shape changed: the next Sync looks at the colliders again.
    void NoteShapeChange() { shapesChanged_ = true; }

    struct Visitor {
        virtual void Visit(Collider& collider) = 0;

    protected:
        ~Visitor() = default;
    };
    // Colliders whose boxes the segment from origin along the unit direction for `length` crosses.
    void VisitRay(const glm::vec3& origin, const glm::vec3& direction, float length, Visitor& visitor);
    // Colliders whose boxes overlap the box.
    void VisitBox(const glm::vec3& min, const glm::vec3& max, Visitor& visitor);
    // The box around every collider; false when there are none.
    bool Extent(glm::vec3& min, glm::vec3& max) const;

private:
    struct Impl;
    PhysicsWorld();
    void UpdateProxy(std::size_t slot);

    std::unique_ptr<Impl> impl_;
    std::vector<Collider*> colliders_;
    // Transform::Changes() as the last Sync left it.
    std::uint64_t syncedChanges_ = 0;
    bool shapesChanged_ = true;
};

}  // namespace engine
