#pragma once

#include <memory>

#include "leveldata/RERecordSubscribers.h"
#include "world/enCellType.h"

class RETileData;
class RESegmentInstance;

// The editor's object of one tile record, lone in the workspace or inside a segment. It
// subscribes to its record for as long as it lives. Its scene models, widgets and child objects
// come with the editor's workspace; until then it hears its record's changes and does nothing.
class RETileInstance : public RETileSubscriber {
public:
    explicit RETileInstance(std::shared_ptr<RETileData> data);
    virtual ~RETileInstance();
    RETileInstance(const RETileInstance&) = delete;
    RETileInstance& operator=(const RETileInstance&) = delete;

    const std::shared_ptr<RETileData>& Data() const { return m_Data; }
    RESegmentInstance* CurrentParent = nullptr;

    void OnTileTypeChanged(enCellType type) override;
    void OnCoinCreated(const std::shared_ptr<RECoinData>& coin) override;
    void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& set) override;
    void OnCoinCurveCreated(const std::shared_ptr<RECoinCurveData>& curve) override;
    void OnObstacleCreated(const std::shared_ptr<REObstacleData>& obs) override;
    void OnPowerupCreated(const std::shared_ptr<REPowerupData>& pow) override;
    void OnCoinRemoved(const std::shared_ptr<RECoinData>& coin) override;
    void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& set) override;
    void OnCoinCurveRemoved(const std::shared_ptr<RECoinCurveData>& curve) override;
    void OnObstacleRemoved(const std::shared_ptr<REObstacleData>& obs) override;
    void OnPowerupRemoved(const std::shared_ptr<REPowerupData>& pow) override;

private:
    std::shared_ptr<RETileData> m_Data;
};
