#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/CoinDestroyReason.h"

namespace engine {
class MeshRenderer;
}  // namespace engine
class stCell;

// One pooled coin. Out on the track it spins in step with every other coin (offset by its own
// angle, so neighbours are out of phase) and, when it rides on an obstacle, follows it. Back in
// the pool it is parked far below the street.
class Coin : public engine::Behaviour {
public:
    static constexpr glm::vec3 ParkedPosition{0.0f, -10000.0f, 0.0f};
    // Where a coin given no usable position goes: far out of reach.
    static constexpr glm::vec3 UnreachablePosition{0.0f, 100000.0f, 0.0f};

    void Awake() override;

    // Puts the coin out at p (relative to parent when there is one); offset counts 20 degrees of
    // spin each.
    void Activate(const glm::vec3& p, engine::GameObject* parent, float offset);
    void UpdateCoin(float deltaTime, const glm::quat& spin, float angle);
    void UpdatePosition(const glm::vec3& position) { Position = position; }
    void Deactivate(CoinDestroyReason reason);
    void Deactivate() { Deactivate(CoinDestroyReason::DEFAULT); }
    void Reset() { Deactivate(CoinDestroyReason::DEFAULT); }
    // How many times the coin has been put out. Whoever keeps a coin beyond its outing (a coin
    // ring) tells by this that the pool has handed it to someone else since.
    std::uint32_t Outing() const { return outing_; }

    glm::quat rotationOffsetQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    float rotationOffset = 1.0f;
    float rotationOffsetMult = 20.0f;
    glm::vec3 startPos{0.0f};
    engine::Transform* m_ObjectTransform = nullptr;
    glm::vec3 Position{0.0f};
    bool Magnetised = false;
    bool IsActive = false;
    stCell* CurrentCell = nullptr;
    stCell* m_ParentCell = nullptr;
    engine::Ref<engine::MeshRenderer> meshFilter;
    int MonetaryValue = 1;
    bool FromCurve = false;
    engine::Ref<engine::GameObject> parentObject;
    // On the pool's free list: set and cleared by the pool alone, so a coin given back twice is
    // told without a walk through the list.
    bool InFreeList = false;

private:
    engine::Transform* Cached();
    void Place();

    std::uint32_t outing_ = 0;
};
