/*
 * Reaches the pooled instance only while the handle's generation matches its slot's, so a stale
 * handle reads as null or an empty name and its writes are dropped.
 */
#include "world/ZKManagedSceneObject.h"

// Slot and handle both start at generation 0, so this handle is current at once, even when given a
// null object.
ZKManagedSceneObject::ZKManagedSceneObject(engine::GameObject* sceneObject) : slot_(std::make_shared<Slot>()) {
    slot_->object.Reset(sceneObject);
    slot_->cachedTransform = sceneObject ? sceneObject->transform() : nullptr;
    slot_->activeInScene = sceneObject != nullptr;
}

engine::GameObject* ZKManagedSceneObject::sceneObject() const { return Current() ? slot_->object.Get() : nullptr; }

engine::Transform* ZKManagedSceneObject::transform() const {
    return sceneObject() ? slot_->cachedTransform : nullptr;
}

void ZKManagedSceneObject::SetActiveInScene(bool active) {
    if (Current()) slot_->activeInScene = active;
}

std::string ZKManagedSceneObject::name() const {
    engine::GameObject* object = sceneObject();
    return object ? object->Name() : std::string();
}

void ZKManagedSceneObject::SetName(const std::string& name) {
    if (engine::GameObject* object = sceneObject()) object->SetName(name);
}
