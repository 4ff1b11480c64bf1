#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A handle to a pooled scene object: the instance, its transform, the template it was made
// from and whether it is in use. A handle is a small value; copies share one pool slot and carry
// the slot's generation from when the instance was handed out, so once the instance goes back
// to its pool every copy reads as stale: no object, not in use, and recycling it does nothing.
class ZKManagedSceneObject {
public:
    // One instance and its pool bookkeeping, kept by the pool for as long as the pool lives.
    struct Slot {
        engine::Ref<engine::GameObject> object;
        engine::Transform* cachedTransform = nullptr;
        const engine::GameObject* instanceKey = nullptr;  // the instance's address, never dereferenced
        const engine::GameObject* templateObject = nullptr;
        bool activeInScene = false;
        std::uint32_t generation = 0;
    };

    ZKManagedSceneObject() = default;
    // A handle for an object made outside the pools (no template).
    explicit ZKManagedSceneObject(engine::GameObject* sceneObject);
    ZKManagedSceneObject(std::shared_ptr<Slot> slot, std::uint32_t generation)
        : slot_(std::move(slot)), generation_(generation) {}

    // None once the handle is stale or the instance is gone.
    engine::GameObject* sceneObject() const;
    engine::Transform* transform() const;
    const engine::GameObject* templateObject() const { return slot_ ? slot_->templateObject : nullptr; }
    bool activeInScene() const { return Current() && slot_->activeInScene; }
    void SetActiveInScene(bool active);
    std::string name() const;
    void SetName(const std::string& name);

    // Still the holder of its instance: neither empty nor recycled since it was handed out.
    bool Current() const { return slot_ && slot_->generation == generation_; }
    explicit operator bool() const { return Current() && sceneObject() != nullptr; }
    const std::shared_ptr<Slot>& GetSlot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }

private:
    std::shared_ptr<Slot> slot_;
    std::uint32_t generation_ = 0;
};
