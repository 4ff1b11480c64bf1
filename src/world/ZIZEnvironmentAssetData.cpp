/*
 * Turns a tile's resource path into a shared template, reporting an engine::LoadError in the log
 * instead of passing it on.
 */
#include "world/ZIZEnvironmentAssetData.h"

#include "engine/core/FieldTraits.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ZKDebug.h"
#include "world/ZIZEnvironmentManager.h"

ZIZEnvironmentAssetData::ZIZEnvironmentAssetData(enCellTheme theme, std::string path)
    : Theme(theme), Path(std::move(path)) {
    // The manager keeps this bare address, so the record must stay alive for as long as the
    // manager walks its list.
    ZIZEnvironmentManager::Instance().Register(this);
}

void ZIZEnvironmentAssetData::Load() {
    try {
        _ObjectData = engine::Resources::LoadTemplate(Path);
    } catch (const engine::LoadError& e) {
        ZKDebug::LogError(std::string("Environment tile cannot be used: ") + e.what());
        // A load error also empties a record filled earlier, so the check below then logs the path
        // as a second line.
        _ObjectData.reset();
    }
    if (!_ObjectData) ZKDebug::LogError("Failed to load environment tile at path: " + Path);
}

const engine::GameObject* ZIZEnvironmentAssetData::ObjectData() const {
    if (!_ObjectData) ZKDebug::LogError("Environment tile is not loaded: " + Path);
    return _ObjectData.get();
}
