#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/ZKSmartMaterial.h"

// Loads and unloads whole lists of shared-texture materials, such as a theme's.
class ZIZResourceManager : public engine::Behaviour {
public:
    static inline bool SimulateLoadingInEditor = true;

    // The scene's manager, looked for in the scene when none has registered.
    static ZIZResourceManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    void LoadTextureList(std::vector<ZKSmartMaterial>& list);
    void UnloadTextureList(std::vector<ZKSmartMaterial>& list);
    bool IsInEditor() const { return false; }

    std::vector<ZKSmartMaterial> NewYorkMaterials;

private:
    static inline engine::Ref<ZIZResourceManager> _Instance;
};
