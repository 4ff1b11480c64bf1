/*
 * Reads a power-up spot, tells its scene objects about edits and writes it back as JSON. CopyOf
 * and FromJSONNode set the fields directly, without notices. After that each setter goes through
 * REUtility::Change and, on a change, the matching On method sends the stored value to
 * SubscribedPowerups.
 */
#include "leveldata/REPowerupData.h"

#include "leveldata/LevelEnums.h"
#include "leveldata/LevelText.h"
#include "leveldata/REFields.h"
#include "leveldata/REUtility.h"

using P = REUtility::JSONParsing;

std::shared_ptr<REPowerupData> REPowerupData::CopyOf(const REPowerupData& src) {
    auto copy = std::make_shared<REPowerupData>();
    copy->m_Type = src.m_Type;
    copy->m_SpawnChance = src.m_SpawnChance;
    copy->m_Position = src.m_Position;
    copy->m_UseGlobalChance = src.m_UseGlobalChance;
    return copy;
}

std::shared_ptr<REPowerupData> REPowerupData::FromJSONNode(const JSONNode& node, const LevelRecordPlace& place) {
    const REFields f(node, place);
    auto spot = std::make_shared<REPowerupData>();
    // A spot without a location ends the read here, whereas a missing type falls back to
    // CoinMultiplier.
    spot->m_Position = f.RequiredVector("location");
    // A missing chance or flag reads as the game reads it, so a save keeps what the game plays.
    spot->m_SpawnChance = f.Float("chance", 100.0f);
    spot->m_Type = f.Enum<PowerUpType>("type", PowerUpType::CoinMultiplier);
    // A new record starts with false and a chance of 0, so the fallbacks of true and 100 apply
    // only to spots that are read.
    spot->m_UseGlobalChance = f.Flag("UseGlobalChance", true);
    return spot;
}

void REPowerupData::SetPowType(PowerUpType type) {
    if (REUtility::Change(m_Type, type)) OnTypeChanged();
}

void REPowerupData::SetSpawnChance(float chance) {
    if (REUtility::Change(m_SpawnChance, chance)) OnSpawnChanceChanged();
}

void REPowerupData::SetPosition(const glm::vec3& position) {
    if (REUtility::Change(m_Position, position)) OnPositionChanged();
}

void REPowerupData::SetUseGlobalChance(bool useGlobal) {
    // m_SpawnChance is left as it is, so the spot's own chance survives switching the flag on and
    // off, and ConstructJSONString writes both.
    if (REUtility::Change(m_UseGlobalChance, useGlobal)) OnUseGlobalSpawnChanged();
}

void REPowerupData::OnTypeChanged() {
    SubscribedPowerups.Send([&](REPowerupSubscriber& s) { s.OnTypeChanged(m_Type); });
}

void REPowerupData::OnSpawnChanceChanged() {
    SubscribedPowerups.Send([&](REPowerupSubscriber& s) { s.OnSpawnChanceChanged(m_SpawnChance); });
}

void REPowerupData::OnPositionChanged() {
    SubscribedPowerups.Send([&](REPowerupSubscriber& s) { s.OnPositionChanged(m_Position); });
}

void REPowerupData::OnUseGlobalSpawnChanged() {
    SubscribedPowerups.Send([&](REPowerupSubscriber& s) { s.OnUseGlobalSpawnChanged(m_UseGlobalChance); });
}

std::string REPowerupData::ConstructJSONString() const {
    std::string out = "{";
    P::AppendKeyValueJSONPair("type", LevelEnumName(m_Type), out);
    out += ',';
    // Unlike an obstacle's floats, the chance is formatted by LevelText::General before the pair
    // helper gets it.
    P::AppendKeyValueJSONPair("chance", LevelText::General(m_SpawnChance), out);
    out += ',';
    P::AppendKeyValueJSONPair("location", m_Position, out);
    out += ',';
    P::AppendKeyValueJSONPair("UseGlobalChance", m_UseGlobalChance, out);
    out += '}';
    return out;
}
