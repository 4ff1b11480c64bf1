/*
 * Loads and drops tile templates a theme at a time by walking one flat list and acting on the
 * records whose theme matches. Records enter the list from their own constructors, so Initialise,
 * which makes them, must run before the walk.
 */
#include "world/ZIZEnvironmentManager.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "world/ZIZEnvironmentAssetData.h"
#include "world/ZIZEnvironmentSet.h"

ZIZEnvironmentManager& ZIZEnvironmentManager::Instance() {
    static ZIZEnvironmentManager manager;
    return manager;
}

void ZIZEnvironmentManager::Initialise() {
    if (m_HasInitialised) return;
    m_HasInitialised = true;
    ZIZEnvironmentSet::New_York::Initialize();
}

void ZIZEnvironmentManager::Register(ZIZEnvironmentAssetData* record) {
    if (std::find(AssetData.begin(), AssetData.end(), record) == AssetData.end()) AssetData.push_back(record);
}

void ZIZEnvironmentManager::LoadEnvironment(enCellTheme theme) {
    // A track can be built before the menus register the sets (a scene without menus).
    Initialise();
    // The flag is needed beside the theme: m_CurrentTheme starts as NewYork, so without it the
    // first New York load would return with nothing loaded.
    if (m_HasLoadedTheme && m_CurrentTheme == theme) return;
    if (m_HasLoadedTheme) UnloadEnvironment(m_CurrentTheme);
    m_HasLoadedTheme = true;
    m_CurrentTheme = theme;
    for (ZIZEnvironmentAssetData* record : AssetData) {
        if (record->Theme == theme) record->Load();
    }
}

void ZIZEnvironmentManager::UnloadEnvironment(enCellTheme theme) {
    m_HasLoadedTheme = false;
    for (ZIZEnvironmentAssetData* record : AssetData) {
        if (record->Theme == theme) record->Unload();
    }
    // This comes after the loop, when the records have already let go of their templates.
    engine::Resources::UnloadUnusedAssets();
}
