#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "leveldata/RERecordSubscribers.h"
#include "leveldata/RESubscriberList.h"
#include "world/PowerUpType.h"

class JSONNode;
struct LevelRecordPlace;

// The editor's record of one power-up spot of a tile: which power-up may appear, where, and
// with which chance. Every change is told to the spot's scene objects.
class REPowerupData {
public:
    REPowerupData() = default;
    REPowerupData(const REPowerupData&) = delete;
    REPowerupData& operator=(const REPowerupData&) = delete;

    // A record with every value of src and no subscribers.
    static std::shared_ptr<REPowerupData> CopyOf(const REPowerupData& src);
    // Reads a power-up object of the tiles file; a spot without a usable "location" and a
    // "type" that names no power-up are errors naming the place.
    static std::shared_ptr<REPowerupData> FromJSONNode(const JSONNode& node, const LevelRecordPlace& place);

    PowerUpType PowType() const { return m_Type; }
    void SetPowType(PowerUpType type);
    float SpawnChance() const { return m_SpawnChance; }  // percent
    void SetSpawnChance(float chance);
    const glm::vec3& Position() const { return m_Position; }
    void SetPosition(const glm::vec3& position);
    bool UseGlobalChance() const { return m_UseGlobalChance; }
    void SetUseGlobalChance(bool useGlobal);

    // Tell every subscriber the current value; the setters call them on a change.
    void OnTypeChanged();
    void OnSpawnChanceChanged();
    void OnPositionChanged();
    void OnUseGlobalSpawnChanged();

    // The power-up object of the tiles file.
    std::string ConstructJSONString() const;

    RESubscriberList<REPowerupSubscriber> SubscribedPowerups;

private:
    PowerUpType m_Type = PowerUpType::CoinMultiplier;
    float m_SpawnChance = 0.0f;
    glm::vec3 m_Position{0.0f};
    bool m_UseGlobalChance = false;
};
