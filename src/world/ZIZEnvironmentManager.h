#pragma once

#include "world/enCellTheme.h"

// The environment tile sets. So far it keeps which theme is loaded; the tile templates come with
// the tile sets.
class ZIZEnvironmentManager {
public:
    static ZIZEnvironmentManager& Instance();

    // Registers the tile sets once; later calls do nothing.
    void Initialise();
    void LoadEnvironment(enCellTheme theme);
    void UnloadEnvironment(enCellTheme theme);

    bool Initialised() const { return initialised_; }
    bool HasLoadedTheme() const { return m_HasLoadedTheme; }
    enCellTheme LoadedTheme() const { return loadedTheme_; }

private:
    bool initialised_ = false;
    bool m_HasLoadedTheme = false;
    enCellTheme loadedTheme_ = enCellTheme::NewYork;
};
