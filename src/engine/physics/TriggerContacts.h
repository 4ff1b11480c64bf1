#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;

// Trigger enter events. Once a frame, after Update and the frame's routines, every trigger
// collider in the physics world is tested against the colliders near it; each pair that touches
// now and did not the frame before (or since either joined the world) raises OnTriggerEnter on
// the active, enabled behaviours of both objects, each told the other's collider. Two colliders
// touch when their world boxes overlap (touching faces count); colliders of one object never
// touch each other. Nothing moves by itself here, so contacts only begin as objects are placed.
// The lists keep their size between frames: a steady frame allocates nothing.
class TriggerContacts {
public:
    static TriggerContacts& Get();

    // Engine-internal, from the physics world: a trigger collider joined or left it, or a
    // collider left it (its contacts are forgotten, so a pair that meets again enters again).
    void AddTrigger(Collider& trigger);
    void RemoveTrigger(Collider& trigger);
    void Forget(const Collider& collider);

    // The frame's pass; the frame hook calls it.
    void Step();
    std::size_t ContactCount() const { return contacts_.size(); }

private:
    struct Pair {
        Collider* a;
        Collider* b;
    };
    struct Event {
        Ref<Collider> trigger;
        Ref<Collider> other;
    };
    void EnsureHooked();
    void Collect(Collider& trigger);
    static bool Holds(const std::vector<Pair>& pairs, const Collider* a, const Collider* b);
    static void Deliver(Collider& to, Collider& other);

    std::vector<Collider*> triggers_;
    std::vector<Pair> contacts_;
    std::vector<Pair> current_;
    std::vector<Collider*> near_;
    std::vector<Event> events_;
    std::uint64_t hookEpoch_ = ~std::uint64_t{0};
};

}  // namespace engine
