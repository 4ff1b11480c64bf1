/*
 * Answers ray and ball queries in two stages: the physics world offers candidate colliders to a
 * visitor, which filters them with Accepts and then runs the exact shape test. Prepare checks and
 * normalizes ray input and calls Sync before the walk; OverlapSphere does the same for balls. The
 * three visitors differ in what they keep: the nearest hit, all hits or the touching colliders.
 * The list overloads do the work, and those returning a vector wrap them.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Accepts(const Collider& c, int layerMask, QueryTriggers triggers) {
    if (!c.Usable() || (triggers == QueryTriggers::Ignore && c.IsTrigger())) return false;
    const int layer = c.gameObject()->Layer();
    // The range is tested first because shifting by 32 or more, or by a negative count, is
    // undefined. Layer 5 with mask 32 gives 32 >> 5 = 1, so it passes.
    return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u) != 0;
}

struct RayQuery {
    glm::vec3 origin;
    glm::vec3 dir;
    float reach;
    int layerMask;
    QueryTriggers triggers;
};

// Checks the input and brings the world up to date; false when the ray can find nothing.
bool Prepare(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
             QueryTriggers triggers, RayQuery& q) {
    if (layerMask == 0 || !Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || !(maxDistance > 0.0f)) {
        return false;
    }
    const float length = glm::length(direction);
    // Finite components can still overflow when squared, as 1e30 does, so the length needs its own
    // check. The negated comparison refuses directions too short to divide by.
    if (!(length > 1e-12f) || !std::isfinite(length)) return false;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Has to come before Extent, so that the limits reflect where the objects are now.
    world.Sync();
    glm::vec3 lo, hi;
    if (!world.Extent(lo, hi)) return false;
    // An unbounded ray ends past the farthest collider.
    const glm::vec3 far = glm::max(glm::abs(lo - origin), glm::abs(hi - origin));
    // With the origin at zero and colliders reaching from (-3, 0, 0) to (4, 0, 0), far is (4, 0,
    // 0) and an infinite ray gets a reach of 5. A finite reach matters: MeshCollider multiplies it
    // by the direction, and infinity times a zero component is NaN.
    q = {origin, direction / length, std::min(maxDistance, glm::length(far) + 1.0f), layerMask, triggers};
    return true;
}

RaycastHit MakeHit(const RayQuery& q, Collider& c, const Collider::ShapeHit& h) {
    RaycastHit hit;
    hit.point = q.origin + q.dir * h.distance;
    hit.normal = h.normal;
    hit.distance = h.distance;
    hit.collider.Reset(&c);
    return hit;
}

// Passes its best distance so far as the limit for the next RayEntry, so farther colliders are
// turned down by the shape test itself.
struct NearestVisitor final : PhysicsWorld::Visitor {
    explicit NearestVisitor(const RayQuery& query) : q(query), best(query.reach) {}
    void Visit(Collider& c) override {
        Collider::ShapeHit h;
        if (!Accepts(c, q.layerMask, q.triggers) || !c.RayEntry(q.origin, q.dir, best, h)) return;
        // RayEntry accepts a distance equal to the limit, so a tie gets this far; the collider
        // visited first keeps it. Without the found check, a first hit exactly at the reach would
        // be lost.
        if (found && h.distance == best) return;
        best = h.distance;
        shapeHit = h;
        collider = &c;
        found = true;
    }
    // Held by reference: the query must outlive the visitor, as it does in Raycast, where both are
    // locals.
    const RayQuery& q;
    float best;
    bool found = false;
    Collider* collider = nullptr;
    Collider::ShapeHit shapeHit;
};

struct AllVisitor final : PhysicsWorld::Visitor {
    AllVisitor(const RayQuery& query, std::vector<RaycastHit>& hits) : q(query), out(hits) {}
    void Visit(Collider& c) override {
        Collider::ShapeHit h;
        // Uses the full reach for each collider, since a near hit mustn't hide those behind it.
        if (Accepts(c, q.layerMask, q.triggers) && c.RayEntry(q.origin, q.dir, q.reach, h)) out.push_back(MakeHit(q, c, h));
    }
    const RayQuery& q;
    std::vector<RaycastHit>& out;
};

struct OverlapVisitor final : PhysicsWorld::Visitor {
    OverlapVisitor(const glm::vec3& c, float r, int mask, QueryTriggers t, std::vector<Collider*>& hits)
        : center(c), radius(r), layerMask(mask), triggers(t), out(hits) {}
    void Visit(Collider& c) override {
        // The list receives plain pointers, which don't keep the colliders alive.
        if (Accepts(c, layerMask, triggers) && c.TouchesSphere(center, radius)) out.push_back(&c);
    }
    glm::vec3 center;
    float radius;
    int layerMask;
    QueryTriggers triggers;
    std::vector<Collider*>& out;
};

}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      RaycastHit* hit, QueryTriggers triggers) {
    RayQuery q;
    if (!Prepare(origin, direction, maxDistance, layerMask, triggers, q)) return false;
    NearestVisitor visitor(q);
    PhysicsWorld::Get().VisitRay(q.origin, q.dir, q.reach, visitor);
    if (!visitor.found) return false;
    // Built once the walk is over, so colliders that were nearest for a while cost no RaycastHit.
    if (hit) *hit = MakeHit(q, *visitor.collider, visitor.shapeHit);
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, maxDistance, layerMask, hits, triggers);
    return hits;
}

std::size_t Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                int layerMask, std::vector<RaycastHit>& out, QueryTriggers triggers) {
    // Emptied before the checks, so a refused query doesn't leave the previous call's hits in the
    // list.
    out.clear();
    RayQuery q;
    if (!Prepare(origin, direction, maxDistance, layerMask, triggers, q)) return 0;
    AllVisitor visitor(q, out);
    PhysicsWorld::Get().VisitRay(q.origin, q.dir, q.reach, visitor);
    // An insertion sort: stable, and unlike std::stable_sort it takes no memory per ray; a ray
    // meets a handful of colliders.
    for (std::size_t i = 1; i < out.size(); ++i) {
        // Distances 5, 2, 2 become 2, 5, 2 and then 2, 2, 5. The strict comparison stops at
        // equals, which therefore stay in the order they were visited.
        for (std::size_t j = i; j > 0 && out[j].distance < out[j - 1].distance; --j) std::swap(out[j], out[j - 1]);
    }
    return out.size();
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
    std::vector<Collider*> found;
    OverlapSphere(center, radius, layerMask, found, triggers);
    return found;
}

std::size_t Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask, std::vector<Collider*>& out,
                                   QueryTriggers triggers) {
    out.clear();
    // The negated comparison refuses a NaN radius along with negative ones, while 0 passes.
    if (layerMask == 0 || !Finite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return 0;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    OverlapVisitor visitor(center, radius, layerMask, triggers, out);
    // The box reaches past the ball at its corners, so it merely gathers candidates; TouchesSphere
    // decides.
    world.VisitBox(center - glm::vec3(radius), center + glm::vec3(radius), visitor);
    return out.size();
}

std::size_t Physics::ColliderCount() { return PhysicsWorld::Get().Count(); }

}  // namespace engine
