#include "editor/RETileInstance.h"

#include "leveldata/RETileData.h"

RETileInstance::RETileInstance(std::shared_ptr<RETileData> data) : m_Data(std::move(data)) {
    if (m_Data) m_Data->SubscribedTiles.Add(this);
}

RETileInstance::~RETileInstance() {
    if (m_Data) m_Data->SubscribedTiles.Remove(this);
}

void RETileInstance::OnTileTypeChanged(enCellType) {}
void RETileInstance::OnCoinCreated(const std::shared_ptr<RECoinData>&) {}
void RETileInstance::OnCoinSetCreated(const std::shared_ptr<RECoinSetData>&) {}
void RETileInstance::OnCoinCurveCreated(const std::shared_ptr<RECoinCurveData>&) {}
void RETileInstance::OnObstacleCreated(const std::shared_ptr<REObstacleData>&) {}
void RETileInstance::OnPowerupCreated(const std::shared_ptr<REPowerupData>&) {}
void RETileInstance::OnCoinRemoved(const std::shared_ptr<RECoinData>&) {}
void RETileInstance::OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>&) {}
void RETileInstance::OnCoinCurveRemoved(const std::shared_ptr<RECoinCurveData>&) {}
void RETileInstance::OnObstacleRemoved(const std::shared_ptr<REObstacleData>&) {}
void RETileInstance::OnPowerupRemoved(const std::shared_ptr<REPowerupData>&) {}
