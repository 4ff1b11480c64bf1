/*
 * Keeps the position of a single coin, copies it without its subscribers, writes it as JSON, and
 * notifies subscribers only when SetPosition really changes it.
 */
#include "leveldata/RECoinData.h"

#include "leveldata/REUtility.h"

std::shared_ptr<RECoinData> RECoinData::CopyOf(const RECoinData& src) {
    auto copy = std::make_shared<RECoinData>();
    copy->m_Position = src.m_Position;
    return copy;
}

void RECoinData::SetPosition(const glm::vec3& position) {
    if (!REUtility::Change(m_Position, position)) return;
    SubscribedEditorCoins.Send([&](RECoinSubscriber& s) { s.OnCoinDataPositionChanged(m_Position); });
}

std::string RECoinData::ConstructJSONString() const { return REUtility::JSONParsing::Vec3ToJSON(m_Position); }
