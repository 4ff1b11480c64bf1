#include "world/ZIZEnvironmentManager.h"

#include "engine/resources/Resources.h"

ZIZEnvironmentManager& ZIZEnvironmentManager::Instance() {
    static ZIZEnvironmentManager manager;
    return manager;
}

void ZIZEnvironmentManager::Initialise() { initialised_ = true; }

void ZIZEnvironmentManager::LoadEnvironment(enCellTheme theme) {
    m_HasLoadedTheme = true;
    loadedTheme_ = theme;
}

void ZIZEnvironmentManager::UnloadEnvironment(enCellTheme /*theme*/) {
    m_HasLoadedTheme = false;
    engine::Resources::UnloadUnusedAssets();
}
