#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "world/enCellTheme.h"

// One tile template of a theme: its resource path and, while the theme is loaded, the template.
// Making a record registers it with the environment manager.
class ZIZEnvironmentAssetData {
public:
    ZIZEnvironmentAssetData(enCellTheme theme, std::string path);
    ZIZEnvironmentAssetData(const ZIZEnvironmentAssetData&) = delete;
    ZIZEnvironmentAssetData& operator=(const ZIZEnvironmentAssetData&) = delete;

    // Loads the template from Path; none there logs an error line naming the path.
    void Load();
    void Unload() { _ObjectData.reset(); }
    // The loaded template; when it is not loaded, an error line naming the path and none.
    const engine::GameObject* ObjectData() const;
    bool IsLoaded() const { return _ObjectData != nullptr; }

    enCellTheme Theme;
    std::string Path;
    std::shared_ptr<engine::GameObject> _ObjectData;
};
