#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/ZKManagedSceneObject.h"

// The game scene's object pools: for each template, the instances made from it. A request hands
// out a free instance (making one only when all are in use); recycling takes it back inactive,
// under the pool's object, at the template's scale. Pooled instances are never destroyed during
// a run: the engine's destroy call recycles them instead, and a pool's template is never
// destroyed through it.
class PoolingManager : public engine::Behaviour {
public:
    using Slot = ZKManagedSceneObject::Slot;
    struct ManagedObjectPool {
        std::shared_ptr<const engine::GameObject> Template;  // kept alive so its pool stays its own
        std::vector<std::shared_ptr<Slot>> Objects;          // in order of creation; never shrinks
    };

    static inline engine::Ref<PoolingManager> Manager;

    void Awake() override;
    void OnDestroy() override;

    // A free instance of the template at the position and rotation; an empty handle without a
    // template or without a pool manager.
    static ZKManagedSceneObject Create(const engine::GameObject* templateObject, const glm::vec3& position = glm::vec3(0.0f),
                                       const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    static ZKManagedSceneObject CreateRandom(const std::vector<const engine::GameObject*>& templates);
    static bool GetIsOneInPool(const engine::GameObject* templateObject);
    // Grows the template's pool to at least `count` instances (the new ones free), so that
    // handing out that many at once later makes none.
    static void Reserve(const engine::GameObject* templateObject, std::size_t count);
    // A stale, free or empty handle is ignored.
    static void Recycle(const ZKManagedSceneObject& handle);
    static void Recycle(engine::GameObject* sceneObject);

    ZKManagedSceneObject GetTemplateObject(const engine::GameObject* templateObject, const glm::vec3& position,
                                           const glm::quat& rotation);
    // The first free slot of the template's pool, or none.
    std::shared_ptr<Slot> FindTemplateInPool(const engine::GameObject* templateObject);
    std::shared_ptr<Slot> CreateNewTemplateInPool(const engine::GameObject* templateObject);
    void DestroyManagedSceneObject(const ZKManagedSceneObject& handle);
    // Recycles a pooled instance, refuses a template, destroys anything else.
    void DestroyObject(engine::GameObject* sceneObject);

    static void _NUKE();
    void _NUKEALL();
    void _NUKEOBJECT(engine::GameObject* sceneObject);

    // How many instances the template's pool holds, and all pools together.
    std::size_t PoolSize(const engine::GameObject* templateObject) const;
    std::size_t InstanceCount() const;
    // How many instances are handed out and not yet recycled.
    std::size_t InUseCount() const;

private:
    bool InterceptDestroy(engine::GameObject* object);
    std::shared_ptr<Slot> SlotOf(const engine::GameObject* object);
    void RecycleSlot(Slot& slot);
    void Refill(const std::shared_ptr<Slot>& slot, const engine::GameObject* templateObject);

    std::unordered_map<const engine::GameObject*, ManagedObjectPool> m_ManagedObjectPools;
    std::unordered_map<const engine::GameObject*, std::shared_ptr<Slot>> byInstance_;
};
