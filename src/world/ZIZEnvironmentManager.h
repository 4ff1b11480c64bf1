#pragma once

#include <vector>

#include "world/enCellTheme.h"

class ZIZEnvironmentAssetData;

// The environment tile sets: the records of every theme's tile templates, registered once, and
// which theme's templates are loaded. A theme is loaded in one go when a track is built, so
// dressing a cell never reads from disk, and dropped at the end of each run.
class ZIZEnvironmentManager {
public:
    static ZIZEnvironmentManager& Instance();

    // Registers the tile sets once; later calls do nothing.
    void Initialise();
    // Loads every template of the theme (once while it stays loaded), unloading another theme
    // first.
    void LoadEnvironment(enCellTheme theme);
    // Drops the theme's templates and lets the resource store free what nothing uses.
    void UnloadEnvironment(enCellTheme theme);
    // Adds a record to AssetData, unless that very record is there already.
    void Register(ZIZEnvironmentAssetData* record);

    bool Initialised() const { return m_HasInitialised; }
    bool HasLoadedTheme() const { return m_HasLoadedTheme; }
    enCellTheme LoadedTheme() const { return m_CurrentTheme; }

    std::vector<ZIZEnvironmentAssetData*> AssetData;

private:
    bool m_HasLoadedTheme = false;
    bool m_HasInitialised = false;
    enCellTheme m_CurrentTheme = enCellTheme::NewYork;
};
