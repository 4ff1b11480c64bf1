#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "leveldata/RECoinSettings.h"
#include "leveldata/RERecordSubscribers.h"
#include "leveldata/RESubscriberList.h"

class JSONNode;
struct LevelRecordPlace;

// The editor's record of a coin set on a tile or an obstacle: a straight or curved row of coins
// from a start point to an end offset. Its points come from these values and the global coin
// settings (RECoinSettings); the game gets the points, the editor reads back the values. It
// follows the global settings for as long as it lives.
class RECoinSetData {
public:
    static constexpr char q = '"';
    static std::string quote(std::string_view str);

    // At (0, 0.5, 0), straight, every offset 0.
    RECoinSetData();
    RECoinSetData(const RECoinSetData&) = delete;
    RECoinSetData& operator=(const RECoinSetData&) = delete;

    static std::shared_ptr<RECoinSetData> CopyOf(const RECoinSetData& src);
    // Reads a coin-set object; a "Position" that is there but not a vector is an error.
    static std::shared_ptr<RECoinSetData> FromJSONNode(const JSONNode& node, const LevelRecordPlace& place);

    // Stores the values and computes the points; tells no subscriber.
    void Init(const glm::vec3& pos, bool isCurved, float laneOffset, float yOffset, float zOffset, int coinNumOffset);

    const glm::vec3& Position() const { return m_Position; }
    void SetPosition(const glm::vec3& position);
    bool Curved() const { return m_Curved; }
    void SetCurved(bool curved);
    float XOffset() const { return m_LaneXOffset; }
    void SetXOffset(float offset);
    float YOffset() const { return m_LaneYOffset; }
    void SetYOffset(float offset);
    float ZOffset() const { return m_LaneZOffset; }
    void SetZOffset(float offset);
    int CoinNumOffset() const { return m_CoinNumOffset; }
    // An offset that would leave the set no coins at the current global count is taken as 0.
    void SetCoinNumOffset(int offset);

    // The coin points, relative to the tile or obstacle.
    const std::vector<glm::vec3>& CoinPositions() const { return m_CoinPositions; }
    void UpdateCoinPositions();

    // Recomputes, builds the shown coins again and tells every subscriber the position; also
    // what the global settings event calls.
    void OnGlobalCoinSettingsChanged();
    void OnCoinNumOffsetChanged();

    // The coin-set object of the tiles file.
    std::string ConstructEditorJSONString() const;
    // The points as quoted vectors joined by ",", for the "CoinLocations" lists.
    std::string ConstructJSONString() const;
    // The elements of a tile's or an obstacle's "CoinLocations" and "CoinSetData" lists: every
    // set's points, set after set, and every set's object.
    static std::string CoinLocationsOf(const std::vector<std::shared_ptr<RECoinSetData>>& sets);
    static std::string EditorObjectsOf(const std::vector<std::shared_ptr<RECoinSetData>>& sets);

    RESubscriberList<RECoinSetSubscriber> SubscribedEditorCoinSets;

private:
    glm::vec3 m_Position{0.0f, 0.5f, 0.0f};
    bool m_Curved = false;
    float m_LaneXOffset = 0.0f;
    float m_LaneYOffset = 0.0f;
    float m_LaneZOffset = 0.0f;
    int m_CoinNumOffset = 0;
    std::vector<glm::vec3> m_CoinPositions;
    RECoinSettings::Subscription m_Settings{[this] { OnGlobalCoinSettingsChanged(); }};
};
