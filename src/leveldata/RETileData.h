#pragma once

#include <memory>
#include <string>
#include <vector>

#include "leveldata/LevelDataError.h"
#include "leveldata/RECoinCurveData.h"
#include "leveldata/RECoinData.h"
#include "leveldata/RECoinSetData.h"
#include "leveldata/REObstacleData.h"
#include "leveldata/REPowerupData.h"
#include "leveldata/RERecordSubscribers.h"
#include "leveldata/RESubscriberList.h"
#include "world/enCellType.h"

class JSONNode;

// The level editor's record of one tile: name, cell type, camera-effect text and what stands
// on it (power-ups, obstacles, single coins, coin sets and coin arcs), with an unsaved flag for
// the upload to the level store. The tile's scene objects subscribe to it and are told when its
// type changes or a child comes or goes. It writes itself as a tile object of the tiles file
// and reads itself back from one.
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

    // Each appends a child (new with its defaults, or a copy of src, which need not be this
    // tile's), tells every subscriber and marks the tile unsaved.
    std::shared_ptr<RECoinData> CreateNewCoin();
    std::shared_ptr<RECoinData> DuplicateCoin(const RECoinData& src);
    std::shared_ptr<RECoinSetData> CreateNewCoinSet();
    std::shared_ptr<RECoinSetData> DuplicateCoinSet(const RECoinSetData& src);
    std::shared_ptr<RECoinCurveData> CreateNewCoinCurve();
    std::shared_ptr<RECoinCurveData> DuplicateCoinCurve(const RECoinCurveData& src);
    std::shared_ptr<REObstacleData> CreateNewObstacle();
    std::shared_ptr<REObstacleData> DuplicateObstacle(const REObstacleData& src);
    std::shared_ptr<REPowerupData> CreateNewPowerup();
    std::shared_ptr<REPowerupData> DuplicatePowerup(const REPowerupData& src);
    // Each removes the child when this tile holds it and tells every subscriber; the tile is
    // marked unsaved either way.
    void RemoveCoin(std::shared_ptr<RECoinData> coin);
    void RemoveCoinSet(std::shared_ptr<RECoinSetData> set);
    void RemoveCoinCurve(std::shared_ptr<RECoinCurveData> curve);
    void RemoveObstacle(std::shared_ptr<REObstacleData> obs);
    void RemovePowerup(std::shared_ptr<REPowerupData> pow);

    // Makes dest show source's content: its type, camera effect and copies of its children,
    // told to dest's subscribers as removals and creations. dest keeps its name.
    static void Copy(const RETileData& source, RETileData& dest);

    // The tile object of the tiles file, in one line.
    std::string ConstructJSONString() const;
    // A record read from a tile object of a parsed tiles file, its unsaved flag clear. A child
    // the record cannot hold (a power-up without a location, an unknown obstacle kind, a value
    // outside its enumeration, a position that is not a vector) raises a LevelDataError naming
    // the place, and no record is made.
    static std::shared_ptr<RETileData> CreateFromJSONNode(const JSONNode& tileNode);
    static std::shared_ptr<RETileData> CreateFromJSONNode(const JSONNode& tileNode, const LevelRecordPlace& place);

    std::string Name;
    std::string CameraEffect;  // carried through the file; nothing acts on it
    std::vector<std::shared_ptr<REPowerupData>> Powerups;
    std::vector<std::shared_ptr<REObstacleData>> Obstacles;
    std::vector<std::shared_ptr<RECoinData>> CoinData;  // neither written nor read with the file
    std::vector<std::shared_ptr<RECoinSetData>> CoinSetData;
    std::vector<std::shared_ptr<RECoinCurveData>> CoinCurveData;
    RESubscriberList<RETileSubscriber> SubscribedTiles;

private:
    bool m_IsDirty = true;
    enCellType m_Type = enCellType::StartTile;
};
