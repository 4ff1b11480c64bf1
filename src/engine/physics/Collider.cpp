/*
 * Decides when a collider belongs to the physics world and when its cached world shape must be
 * rebuilt. Enabling, activation and destruction change the membership, while setters and transform
 * changes lead to a rebuild in Refresh, which calls the derived class's UpdateWorldShape.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {

namespace {
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// The slot, active flag and cached shape aren't copied, so a copy starts outside the world and has
// its shape built afresh.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), enabled_(other.enabled_) {}

Collider::~Collider() { PhysicsWorld::Get().Leave(*this); }

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (!Participates()) return;
    if (trigger) {
        TriggerContacts::Get().AddTrigger(*this);
    } else {
        TriggerContacts::Get().RemoveTrigger(*this);
    }
}

void Collider::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateMembership();
}

void Collider::OnActiveChanged(bool active) {
    active_ = active;
    UpdateMembership();
}

void Collider::OnDestroyComponent() {
    // Cleared so that a later UpdateMembership can't join the collider again.
    active_ = false;
    PhysicsWorld::Get().Leave(*this);
}

void Collider::UpdateMembership() {
    const bool wanted = enabled_ && active_ && !IsDestroyed() && gameObject() != nullptr;
    if (wanted == Participates()) return;
    if (wanted) {
        BeforeJoin();
        PhysicsWorld::Get().Join(*this);
    } else {
        PhysicsWorld::Get().Leave(*this);
    }
}

void Collider::MarkShapeChanged() {
    shapeDirty_ = true;
    PhysicsWorld::Get().NoteShapeChange();
}

bool Collider::Refresh() const {
    const Transform* t = transform();
    if (t == nullptr) return false;
    const glm::mat4& m = t->LocalToWorldMatrix();
    // Comparing bytes lets an unchanged matrix holding NaN count as unchanged; a float comparison
    // would rebuild it on each call.
    if (!shapeDirty_ && std::memcmp(&m, &seenMatrix_, sizeof(glm::mat4)) == 0) return false;
    seenMatrix_ = m;
    shapeDirty_ = false;
    usable_ = UpdateWorldShape(*t, bounds_) && Finite(bounds_.center) && Finite(bounds_.extents);
    // Stays set after this call returns, so a refresh made through Bounds() isn't lost to the
    // tree.
    treeStale_ = true;
    return true;
}

engine::Bounds Collider::Bounds() const {
    Refresh();
    return usable_ ? bounds_ : engine::Bounds{};
}

}  // namespace engine
