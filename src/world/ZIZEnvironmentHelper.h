#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "world/ZIZEnvironmentAssetData.h"
#include "world/enCellType.h"

class stCell;

// Chooses the tile template for a piece of track from the loaded theme. Each answer is none
// when the record is not loaded or the run's theme is not New York; the city-only pieces are
// also none unless the sub-theme is Default or City.
class ZIZEnvironmentHelper {
public:
    using Template = const engine::GameObject*;

    static Template GetStartTile(bool playedBefore, stCell* cell);
    static Template GetRandomStraightTile(stCell* cell, bool nextIsStraight);
    static Template GetRandomGliderTile(stCell* cell);
    static Template GetRandomHillTile(stCell* cell);
    static Template GetRandomMegaRampTile(stCell* cell);
    static Template GetRandomMegaRampStartTile(stCell* cell);
    static Template GetSmallBridge(stCell* cell);
    static Template GetTunnelStart(stCell* cell);
    static Template GetTunnelSection(stCell* cell);
    static Template GetParkGate(stCell* cell);
    static Template GetCityBridge(stCell* cell, enCellType type);
    static Template GetBrokenBridge(stCell* cell, enCellType type);
    static Template GetBrokenBridgeCenter(stCell* cell, enCellType type);
    static Template GetBrokenBridgeLeft(stCell* cell, enCellType type);
    static Template GetBrokenBridgeRight(stCell* cell, enCellType type);
    static Template GetRoadBridge(stCell* cell, enCellType type);
    static Template GetUnderpassStart(stCell* cell);
    static Template GetCityUnderpassEnd(stCell* cell);
    static Template GetUnderpassSection(stCell* cell);
    static Template GetCityBridgeStart(stCell* cell);
    static Template GetCityBridgeEnd(stCell* cell);

private:
    static bool InTheme();
    static bool InCity();
    static Template Of(const ZIZEnvironmentAssetData* record);
    static Template City(const ZIZEnvironmentAssetData* record);
    static Template RandomOf(const std::vector<ZIZEnvironmentAssetData*>& pool);
};
