// The pool manager's slots: finding, making, taking back and tearing down instances.
#include "engine/core/World.h"
#include "foundation/util/ZKDebug.h"
#include "world/PoolingManager.h"

// Slots are tried in order of creation, so the oldest free one is reused first. The returned slot
// is still marked free; until the caller sets activeInScene, a second call would return the same
// one.
std::shared_ptr<PoolingManager::Slot> PoolingManager::FindTemplateInPool(const engine::GameObject* templateObject) {
    auto pool = m_ManagedObjectPools.find(templateObject);
    if (pool == m_ManagedObjectPools.end()) return nullptr;
    for (const auto& slot : pool->second.Objects) {
        if (slot->activeInScene) continue;
        // An instance destroyed along with something it was parented to is made again in its slot.
        if (!slot->object || slot->object->IsDestroyPending()) Refill(slot, templateObject);
        return slot;
    }
    return nullptr;
}

std::shared_ptr<PoolingManager::Slot> PoolingManager::CreateNewTemplateInPool(const engine::GameObject* templateObject) {
    ManagedObjectPool& pool = m_ManagedObjectPools[templateObject];
    // Reserve gets here without passing through GetTemplateObject, so the pool's hold on its
    // template is set here as well.
    if (!pool.Template) pool.Template = templateObject->shared_from_this();
    auto slot = std::make_shared<Slot>();
    slot->templateObject = templateObject;
    Refill(slot, templateObject);
    pool.Objects.push_back(slot);
    return slot;
}

// Gives a slot a fresh instance, both for a new slot and for one whose object was destroyed. The
// slot itself stays, so its place in the pool is kept.
void PoolingManager::Refill(const std::shared_ptr<Slot>& slot, const engine::GameObject* templateObject) {
    // Must come before the new entry is added: the new object may get the old one's address, and
    // erasing later would remove its entry.
    if (slot->instanceKey) byInstance_.erase(slot->instanceKey);
    engine::GameObject* object = engine::Instantiate(templateObject, transform());
    object->SetActive(false);
    slot->object.Reset(object);
    slot->cachedTransform = object->transform();
    slot->instanceKey = object;
    slot->activeInScene = false;
    // Handles to the slot's previous instance must not match the new one.
    ++slot->generation;
    byInstance_[object] = slot;
}

std::shared_ptr<PoolingManager::Slot> PoolingManager::SlotOf(const engine::GameObject* object) {
    auto found = byInstance_.find(object);
    if (found == byInstance_.end()) return nullptr;
    // The address may belong to a new object once a pooled one is gone.
    if (found->second->object.Get() != object) return nullptr;
    return found->second;
}

// Both tests matter: an old holder must not take back an object that has since been handed to
// someone else, and a free slot must not be recycled twice.
void PoolingManager::DestroyManagedSceneObject(const ZKManagedSceneObject& handle) {
    if (!handle.Current() || !handle.GetSlot()->activeInScene) return;
    RecycleSlot(*handle.GetSlot());
}

void PoolingManager::RecycleSlot(Slot& slot) {
    // The slot is freed before its object is looked up, so it becomes available even if the
    // instance is gone; FindTemplateInPool then refills it.
    slot.activeInScene = false;
    ++slot.generation;
    engine::GameObject* object = slot.object.Get();
    if (!object) return;
    object->SetActive(false);
    auto pool = m_ManagedObjectPools.find(slot.templateObject);
    if (pool == m_ManagedObjectPools.end()) return;  // a handle made outside the pools
    object->transform()->SetParent(transform(), true);
    // Set after reparenting, so the local scale ends up as the template's whatever the change of
    // parent did to it.
    object->transform()->SetLocalScale(pool->second.Template->transform()->LocalScale());
}

void PoolingManager::DestroyObject(engine::GameObject* sceneObject) {
    if (!sceneObject) return;
    if (InterceptDestroy(sceneObject)) return;
    engine::Destroy(sceneObject);
}

// True means the destroy request has been dealt with and the object must live on. That includes an
// instance that is already free, which is left as it is.
bool PoolingManager::InterceptDestroy(engine::GameObject* object) {
    if (std::shared_ptr<Slot> slot = SlotOf(object)) {
        if (slot->activeInScene) RecycleSlot(*slot);
        return true;
    }
    if (m_ManagedObjectPools.count(object) != 0) {
        ZKDebug::LogWarning("PoolingManager: the template '" + object->Name() + "' of a pool is not destroyed");
        return true;
    }
    return false;
}

void PoolingManager::_NUKE() {
    if (PoolingManager* manager = Manager.Get()) manager->_NUKEALL();
}

void PoolingManager::_NUKEALL() {
    // Cleared first so that SlotOf no longer recognises the instances; otherwise the interceptor
    // would keep them from being destroyed below.
    byInstance_.clear();
    for (auto& [key, pool] : m_ManagedObjectPools) {
        for (const auto& slot : pool.Objects) {
            // Handles may share the slot and outlive the pool, so the slot is made stale as well
            // as dropped.
            ++slot->generation;
            slot->activeInScene = false;
            if (engine::GameObject* object = slot->object.Get()) engine::Destroy(object);
        }
        pool.Objects.clear();
    }
    m_ManagedObjectPools.clear();
}

void PoolingManager::_NUKEOBJECT(engine::GameObject* sceneObject) {
    if (!sceneObject) return;
    if (std::shared_ptr<Slot> slot = SlotOf(sceneObject)) {
        // The slot stays in its pool and gets a new instance when it is next handed out.
        byInstance_.erase(sceneObject);
        slot->instanceKey = nullptr;
        slot->object.Reset();
        slot->activeInScene = false;
        ++slot->generation;
    }
    // A pool's template is left alone here without a warning. An instance was removed from
    // byInstance_ above, so the interceptor lets its destruction through.
    if (m_ManagedObjectPools.count(sceneObject) == 0) engine::Destroy(sceneObject);
}

std::size_t PoolingManager::PoolSize(const engine::GameObject* templateObject) const {
    auto pool = m_ManagedObjectPools.find(templateObject);
    return pool == m_ManagedObjectPools.end() ? 0 : pool->second.Objects.size();
}

std::size_t PoolingManager::InstanceCount() const {
    std::size_t n = 0;
    for (const auto& [key, pool] : m_ManagedObjectPools) n += pool.Objects.size();
    return n;
}

// Counted afresh from the slots on each call. Pools of 5 and 3 instances with 4 and 1 handed out
// give 5, while InstanceCount gives 8.
std::size_t PoolingManager::InUseCount() const {
    std::size_t n = 0;
    for (const auto& [key, pool] : m_ManagedObjectPools) {
        for (const auto& slot : pool.Objects) n += slot->activeInScene ? 1 : 0;
    }
    return n;
}
