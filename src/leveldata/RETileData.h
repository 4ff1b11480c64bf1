#pragma once

#include <memory>
#include <string>
#include <vector>

#include "leveldata/JSONNode.h"
#include "world/enCellType.h"

class RETileInstance;

// The level editor's record of one tile: name, cell type, camera-effect text and what stands
// on it, with an unsaved flag for the upload to the level store. It writes itself as a tile
// object of the tiles file and reads itself back from one.
//
// The editable child records (power-ups, obstacles, coin sets and arcs) come with their own
// records; until then a tile keeps the children it was read with as they stood in the file, so
// a load followed by a save loses nothing.
class RETileData {
public:
    RETileData() = default;
    RETileData(const RETileData&) = delete;
    RETileData& operator=(const RETileData&) = delete;

    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }

    enCellType Type() const { return m_Type; }
    // A different type is stored, told to every subscriber and marks the tile unsaved.
    void SetType(enCellType type);
    void SendTileTypeChanged();

    // The tile object of the tiles file, in one line.
    std::string ConstructJSONString() const;
    // A record read from a tile object of a parsed tiles file; its unsaved flag is clear. A
    // "Type" that names no cell type leaves the record a StartTile.
    static std::shared_ptr<RETileData> CreateFromJSONNode(const JSONNode& tileNode);

    std::string Name;
    std::string CameraEffect;
    std::vector<RETileInstance*> SubscribedTiles;

private:
    // The child lists of the file, kept as read: each element as one JSON text.
    struct KeptChildren {
        std::vector<std::string> Powerups, Obstacles, CoinLocations, CoinSetData, CoinCurveData;
    };

    bool m_IsDirty = true;
    enCellType m_Type = enCellType::StartTile;
    KeptChildren m_Kept;
};
