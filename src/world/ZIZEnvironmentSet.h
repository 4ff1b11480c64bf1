#pragma once

#include <memory>
#include <vector>

#include "world/ZIZEnvironmentAssetData.h"
#include "world/enCellType.h"

// The tile sets of the themes. New York is the one theme: its records by slot, and the pools of
// interchangeable models the chooser draws from.
class ZIZEnvironmentSet {
public:
    class New_York {
    public:
        using Asset = ZIZEnvironmentAssetData;
        static inline Asset* StartTile = nullptr;
        static inline Asset* StartTileFirst = nullptr;
        static inline Asset* Straight1 = nullptr;
        static inline Asset* Straight2 = nullptr;
        static inline Asset* Straight3 = nullptr;
        static inline Asset* StraightCross = nullptr;
        static inline Asset* Bridge = nullptr;
        static inline Asset* LeftBridge = nullptr;
        static inline Asset* MiddleBridge = nullptr;
        static inline Asset* RightBridge = nullptr;
        static inline Asset* DoubleBridge = nullptr;
        static inline Asset* GliderStraight1 = nullptr;
        static inline Asset* GliderStraight2 = nullptr;
        static inline Asset* GliderStraight3 = nullptr;
        static inline Asset* Hill1 = nullptr;
        static inline Asset* MegaRamp1 = nullptr;
        static inline Asset* MegaRampStart1 = nullptr;
        static inline Asset* RoadBridge = nullptr;
        static inline Asset* BrokenBridge = nullptr;
        static inline Asset* BrokenBridgeLeft = nullptr;
        static inline Asset* BrokenBridgeRight = nullptr;
        static inline Asset* BrokenBridgeCenter = nullptr;
        static inline Asset* CityBridgeStart = nullptr;
        static inline Asset* CityBridgeEnd = nullptr;
        static inline Asset* CityUnderPassStart = nullptr;
        static inline Asset* CityUnderpassEnd = nullptr;
        static inline Asset* CityUnderpassTile = nullptr;
        // Never filled: the half pipe has no model of its own.
        static inline Asset* HalfPipe1 = nullptr;
        static inline Asset* HalfPipeEnd1 = nullptr;

        static inline std::vector<Asset*> StraightTiles;
        static inline std::vector<Asset*> HillTiles;
        static inline std::vector<Asset*> MegaRampTiles;
        static inline std::vector<Asset*> MegaRampStartTiles;
        static inline std::vector<Asset*> GliderTiles;

        // Makes every record (each registers itself) and fills the pools.
        static void Initialize();
        static Asset* _Asset(const char* path);
        static Asset* GetBridge(enCellType type);
        // Every record a cell of this type may take its model from, in any sub-theme and
        // flight state; none for the types without a model of their own.
        static std::vector<Asset*> RecordsFor(enCellType type);
        static Asset* GetGate() { return Straight1; }

    private:
        // The records live as long as the program.
        static inline std::vector<std::unique_ptr<Asset>> records_;
    };
};
