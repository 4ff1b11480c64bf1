/*
 * Puts a coin out, keeps it spinning and in place, and parks it again. Position is the source of
 * truth, and Place copies it to the transform.
 */
#include "world/Coin.h"

#include <cmath>

#include "engine/render/MeshRenderer.h"

void Coin::Awake() { Cached(); }

engine::Transform* Coin::Cached() {
    if (!m_ObjectTransform) {
        m_ObjectTransform = transform();
        meshFilter = GetComponent<engine::MeshRenderer>();
    }
    return m_ObjectTransform;
}

void Coin::Place() {
    if (engine::Transform* t = Cached()) t->SetPosition(Position);
}

void Coin::Activate(const glm::vec3& p, engine::GameObject* parent, float offset) {
    // Counted at each start, so a holder of an earlier outing can tell the coin is no longer its
    // own.
    ++outing_;
    Magnetised = false;
    const bool usable = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    parentObject = parent;
    startPos = usable ? p : UnreachablePosition;
    Position = startPos;
    IsActive = true;
    // An offset of 3 turns the coin 60 degrees ahead.
    rotationOffset = rotationOffsetMult * offset;
    rotationOffsetQuaternion = glm::angleAxis(glm::radians(rotationOffset), glm::vec3(0.0f, 1.0f, 0.0f));
    // Only the parent's position is added; its rotation does not swing the coin around.
    if (parent) Position = parent->transform()->Position() + startPos;
    Place();
}

void Coin::UpdateCoin(float /*deltaTime*/, const glm::quat& spin, float /*angle*/) {
    engine::Transform* t = Cached();
    if (!t) return;
    t->SetRotation(spin * rotationOffsetQuaternion);
    // A magnetised coin stops following its parent, so a Position set from outside through
    // UpdatePosition stands.
    if (!Magnetised) {
        if (engine::GameObject* parent = parentObject.Get()) Position = parent->transform()->Position() + startPos;
    }
    Place();
}

void Coin::Deactivate(CoinDestroyReason /*reason*/) {
    Magnetised = false;
    IsActive = false;
    // Must be set before Place, which moves the object there.
    Position = ParkedPosition;
    Place();
    CurrentCell = nullptr;
}
