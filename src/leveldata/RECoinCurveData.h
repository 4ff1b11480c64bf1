#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "leveldata/RECoinSettings.h"
#include "leveldata/RERecordSubscribers.h"
#include "leveldata/RESubscriberList.h"
#include "world/CoinCurveGenerator.h"

class JSONNode;
struct LevelRecordPlace;

// The editor's record of a coin arc on a tile: the parameters of a jump arc that the game
// builds from its live run speed. The editor previews the arc at a chosen speed.
class RECoinCurveData {
public:
    static constexpr char q = '"';
    static std::string quote(std::string_view str);

    // At (0, 0.5, 0), previewed at 0.375, 6 to 12 coins, a standard jump from the position.
    RECoinCurveData();
    RECoinCurveData(const RECoinCurveData&) = delete;
    RECoinCurveData& operator=(const RECoinCurveData&) = delete;

    static std::shared_ptr<RECoinCurveData> CopyOf(const RECoinCurveData& src);
    // Reads a coin-arc object; a bad "Position" or a "JumpType" that names no jump is an error.
    static std::shared_ptr<RECoinCurveData> FromJSONNode(const JSONNode& node, const LevelRecordPlace& place);
    // The "JumpType" text as a jump type; STANDARD when there is none.
    static CoinCurveGenerator::JumpType ParseJumpType(const JSONNode& node, const LevelRecordPlace& place);

    // Stores the values and computes the preview; tells no subscriber.
    void Init(const glm::vec3& pos, float currentSpeed, int minCoins, int maxCoins,
              CoinCurveGenerator::JumpType jumpType, bool fromCenter);

    const glm::vec3& Position() const { return m_Position; }
    void SetPosition(const glm::vec3& position);
    float CurrentSpeed() const { return m_CurrentSpeed; }
    void SetCurrentSpeed(float speed);
    int MinCoins() const { return m_MinCoins; }
    void SetMinCoins(int coins);
    int MaxCoins() const { return m_MaxCoins; }
    void SetMaxCoins(int coins);
    CoinCurveGenerator::JumpType JumpType() const { return m_JumpType; }
    void SetJumpType(CoinCurveGenerator::JumpType jumpType);
    bool FromCenter() const { return m_FromCenter; }
    void SetFromCenter(bool fromCenter);

    // The preview points, relative to the tile.
    const std::vector<glm::vec3>& CoinPositions() const { return m_CoinPositions; }
    void UpdateCoinPositions();
    void OnGlobalCoinSettingsChanged();

    // The coin-arc object of the tiles file.
    std::string ConstructJSONString() const;

    RESubscriberList<RECoinCurveSubscriber> SubscribedEditorCoinSets;

private:
    // Recomputes, builds the shown coins again and tells every subscriber through notify.
    template <class Notify>
    void Changed(Notify notify);

    glm::vec3 m_Position{0.0f, 0.5f, 0.0f};
    float m_CurrentSpeed = 0.375f;
    int m_MinCoins = 6;
    int m_MaxCoins = 12;
    bool m_FromCenter = false;
    CoinCurveGenerator::JumpType m_JumpType = CoinCurveGenerator::JumpType::STANDARD;
    std::vector<glm::vec3> m_CoinPositions;
    RECoinSettings::Subscription m_Settings{[this] { OnGlobalCoinSettingsChanged(); }};
};
