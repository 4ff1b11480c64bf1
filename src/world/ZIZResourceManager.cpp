/*
 * Finds the scene's manager, and loads or unloads a list by passing the call to each material in
 * turn.
 */
#include "world/ZIZResourceManager.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

ZIZResourceManager* ZIZResourceManager::Instance() {
    if (!_Instance) _Instance = engine::FindObjectOfType<ZIZResourceManager>();
    return _Instance.Get();
}

void ZIZResourceManager::Awake() { _Instance = this; }

void ZIZResourceManager::OnDestroy() {
    // Only the registered manager clears the reference, so destroying an older one leaves a newer
    // one in place.
    if (_Instance.Get() == this) _Instance.Reset();
}

void ZIZResourceManager::LoadTextureList(std::vector<ZKSmartMaterial>& list) {
    for (auto& material : list) material.Load();
}

void ZIZResourceManager::UnloadTextureList(std::vector<ZKSmartMaterial>& list) {
    for (auto& material : list) material.Unload();
    engine::Resources::UnloadUnusedAssets();
}
