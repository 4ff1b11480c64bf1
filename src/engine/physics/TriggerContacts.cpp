#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

bool Overlap(const Bounds& p, const Bounds& q) {
    const glm::vec3 gap = glm::abs(p.center - q.center) - (p.extents + q.extents);
    return gap.x <= 0.0f && gap.y <= 0.0f && gap.z <= 0.0f;
}

struct NearVisitor final : PhysicsWorld::Visitor {
    explicit NearVisitor(std::vector<Collider*>& found) : out(found) {}
    void Visit(Collider& c) override { out.push_back(&c); }
    std::vector<Collider*>& out;
};

}  // namespace

TriggerContacts& TriggerContacts::Get() {
    // Never destroyed, like the physics world whose colliders report to it.
    static TriggerContacts* contacts = new TriggerContacts();
    return *contacts;
}

void TriggerContacts::AddTrigger(Collider& trigger) {
    if (std::find(triggers_.begin(), triggers_.end(), &trigger) == triggers_.end()) triggers_.push_back(&trigger);
    EnsureHooked();
}

void TriggerContacts::RemoveTrigger(Collider& trigger) {
    auto it = std::find(triggers_.begin(), triggers_.end(), &trigger);
    if (it != triggers_.end()) triggers_.erase(it);
    Forget(trigger);
}

void TriggerContacts::Forget(const Collider& collider) {
    if (contacts_.empty()) return;
    std::erase_if(contacts_, [&collider](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

void TriggerContacts::EnsureHooked() {
    if (hookEpoch_ == Engine::HookEpoch()) return;
    hookEpoch_ = Engine::HookEpoch();
    Engine::AddHook(FramePhase::AfterUpdate, [this, mine = hookEpoch_]() {
        if (mine == hookEpoch_) Step();
    });
}

bool TriggerContacts::Holds(const std::vector<Pair>& pairs, const Collider* a, const Collider* b) {
    // Few contacts stand at once, so a walk beats keeping the lists sorted.
    return std::any_of(pairs.begin(), pairs.end(), [a, b](const Pair& p) { return p.a == a && p.b == b; });
}

void TriggerContacts::Step() {
    current_.clear();
    events_.clear();
    if (!triggers_.empty()) PhysicsWorld::Get().Sync();
    for (Collider* trigger : triggers_) Collect(*trigger);
    contacts_.swap(current_);
    // Callbacks may move, switch off or destroy anything, so they come after the pass and reach
    // the colliders only through handles.
    for (const Event& e : events_) {
        Collider* trigger = e.trigger.Get();
        Collider* other = e.other.Get();
        if (trigger && other) Deliver(*trigger, *other);
        trigger = e.trigger.Get();
        other = e.other.Get();
        if (trigger && other) Deliver(*other, *trigger);
    }
    events_.clear();
}

void TriggerContacts::Collect(Collider& trigger) {
    if (!trigger.Usable()) return;
    const Bounds box = trigger.Bounds();
    near_.clear();
    NearVisitor visitor(near_);
    PhysicsWorld::Get().VisitBox(box.Min(), box.Max(), visitor);
    for (Collider* other : near_) {
        if (other == &trigger || other->gameObject() == trigger.gameObject() || !other->Usable()) continue;
        if (!Overlap(box, other->Bounds())) continue;
        // A pair of triggers is found from both ends; it is one contact.
        Collider* a = std::min(&trigger, other, std::less<Collider*>());
        Collider* b = std::max(&trigger, other, std::less<Collider*>());
        if (Holds(current_, a, b)) continue;
        current_.push_back({a, b});
        if (!Holds(contacts_, a, b)) events_.push_back({&trigger, other});
    }
}

void TriggerContacts::Deliver(Collider& to, Collider& other) {
    Ref<GameObject> target(to.gameObject());
    // By index and through the handle: a callback may add components or destroy the object.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Behaviour* b = target->Components()[i]->AsBehaviour();
        if (b && b->IsActiveAndEnabled()) b->OnTriggerEnter(other);
    }
}

}  // namespace engine
