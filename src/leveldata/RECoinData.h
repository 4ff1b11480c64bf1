#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "leveldata/RERecordSubscribers.h"
#include "leveldata/RESubscriberList.h"

// The editor's record of a single coin on a tile: a position only. Tiles keep a list of them,
// but the level files hold none.
class RECoinData {
public:
    RECoinData() = default;
    RECoinData(const RECoinData&) = delete;
    RECoinData& operator=(const RECoinData&) = delete;

    static std::shared_ptr<RECoinData> CopyOf(const RECoinData& src);

    const glm::vec3& Position() const { return m_Position; }
    void SetPosition(const glm::vec3& position);

    // The position as a quoted vector.
    std::string ConstructJSONString() const;

    RESubscriberList<RECoinSubscriber> SubscribedEditorCoins;

private:
    glm::vec3 m_Position{0.0f, 0.5f, 0.0f};
};
