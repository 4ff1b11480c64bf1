#pragma once

#include "leveldata/RECoinSettings.h"

// The editor's class-wide settings. The global coin settings are the level data's own, since the
// coin records compute their points from them; the editor reads and changes them here.
class RESettings {
public:
    static inline int& CoinNumberPerSpawn = RECoinSettings::CoinNumberPerSpawn;
    static inline float& CoinLength = RECoinSettings::CoinLength;
    static inline float& CoinHeightCurve = RECoinSettings::CoinHeightCurve;
    static inline engine::Event<>& OnCoinSettingsChanged = RECoinSettings::OnCoinSettingsChanged;
};
