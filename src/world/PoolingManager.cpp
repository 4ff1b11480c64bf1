/*
 * Offers pooling through static calls that act on the manager registered in Awake; before that,
 * Create returns an empty handle. Create goes to GetTemplateObject, which takes a free slot or
 * makes one, activates and places its object, and returns a handle. From Awake to OnDestroy,
 * engine destroy calls also pass through InterceptDestroy, so pooled objects return to their
 * slots.
 */
#include "world/PoolingManager.h"

#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "foundation/util/ZKDebug.h"

void PoolingManager::Awake() {
    Manager = this;
    // The lambda captures nothing and looks Manager up on each call, so it holds no pointer to a
    // manager that may be gone.
    engine::World::Get().SetDestroyInterceptor([](engine::GameObject* object) {
        PoolingManager* manager = Manager.Get();
        return manager && manager->InterceptDestroy(object);
    });
}

void PoolingManager::OnDestroy() {
    // If another manager has registered since, its interceptor and reference must stay in place.
    if (Manager.Get() != this) return;
    engine::World::Get().SetDestroyInterceptor(nullptr);
    Manager.Reset();
}

ZKManagedSceneObject PoolingManager::Create(const engine::GameObject* templateObject, const glm::vec3& position,
                                            const glm::quat& rotation) {
    PoolingManager* manager = Manager.Get();
    if (!manager) return {};
    if (!templateObject) {
        ZKDebug::LogError("PoolingManager: an object was asked for without a template");
        return {};
    }
    return manager->GetTemplateObject(templateObject, position, rotation);
}

ZKManagedSceneObject PoolingManager::CreateRandom(const std::vector<const engine::GameObject*>& templates) {
    if (templates.empty()) return {};
    return Create(templates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))]);
}

// Uses find, so asking does not create an empty pool. False does not mean Create would fail, since
// it makes a new instance when none is free.
bool PoolingManager::GetIsOneInPool(const engine::GameObject* templateObject) {
    PoolingManager* manager = Manager.Get();
    if (!manager) return false;
    auto pool = manager->m_ManagedObjectPools.find(templateObject);
    if (pool == manager->m_ManagedObjectPools.end()) return false;
    for (const auto& slot : pool->second.Objects) {
        if (!slot->activeInScene) return true;
    }
    return false;
}

void PoolingManager::Reserve(const engine::GameObject* templateObject, std::size_t count) {
    PoolingManager* manager = Manager.Get();
    if (!manager || !templateObject) return;
    // Creation adds to this same pool, which is how the loop ends. The count is a total: reserving
    // 5 and then 8 makes three more, not eight.
    ManagedObjectPool& pool = manager->m_ManagedObjectPools[templateObject];
    pool.Objects.reserve(count);
    while (pool.Objects.size() < count) manager->CreateNewTemplateInPool(templateObject);
}

// Without a manager the object is only switched off; it is not reparented or rescaled as
// RecycleSlot would do.
void PoolingManager::Recycle(const ZKManagedSceneObject& handle) {
    if (PoolingManager* manager = Manager.Get()) {
        manager->DestroyManagedSceneObject(handle);
    } else if (handle.Current() && handle.activeInScene()) {
        // No pool to go back to: the handle is still spent and its object put away.
        handle.GetSlot()->activeInScene = false;
        ++handle.GetSlot()->generation;
        if (engine::GameObject* object = handle.GetSlot()->object.Get()) object->SetActive(false);
    }
}

void PoolingManager::Recycle(engine::GameObject* sceneObject) {
    if (!sceneObject) return;
    if (PoolingManager* manager = Manager.Get()) manager->DestroyObject(sceneObject);
}

ZKManagedSceneObject PoolingManager::GetTemplateObject(const engine::GameObject* templateObject,
                                                       const glm::vec3& position, const glm::quat& rotation) {
    ManagedObjectPool& pool = m_ManagedObjectPools[templateObject];
    if (!pool.Template) pool.Template = templateObject->shared_from_this();
    std::shared_ptr<Slot> slot = FindTemplateInPool(templateObject);
    if (!slot) slot = CreateNewTemplateInPool(templateObject);
    // Marked as taken before activation, so a request made while the object wakes cannot receive
    // this slot.
    slot->activeInScene = true;
    engine::GameObject* object = slot->object.Get();
    object->SetActive(true);
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    // The handle carries the generation of this hand-out. Recycling raises the slot's number, say
    // from 4 to 5, which tells old handles from new ones.
    return ZKManagedSceneObject(slot, slot->generation);
}
