/*
 * Holds the parameters of one coin arc and derives its preview points from them. The constructor
 * and Init recompute silently, while a setter whose value really changed goes through Changed,
 * which also rebuilds the shown coins and notifies. Only the parameters are saved, so
 * m_CoinPositions is a cache that must be recomputed after each change to them.
 */
#include "leveldata/RECoinCurveData.h"

#include <cmath>

#include "leveldata/LevelEnums.h"
#include "leveldata/LevelText.h"
#include "leveldata/RECoinGeometry.h"
#include "leveldata/RECoinSettings.h"
#include "leveldata/REFields.h"
#include "leveldata/REUtility.h"

using P = REUtility::JSONParsing;

std::string RECoinCurveData::quote(std::string_view str) { return q + std::string(str) + q; }

RECoinCurveData::RECoinCurveData() { UpdateCoinPositions(); }

// Subscribers are not carried over; the copy starts with none and computes its own points in Init.
std::shared_ptr<RECoinCurveData> RECoinCurveData::CopyOf(const RECoinCurveData& src) {
    auto copy = std::make_shared<RECoinCurveData>();
    copy->Init(src.m_Position, src.m_CurrentSpeed, src.m_MinCoins, src.m_MaxCoins, src.m_JumpType, src.m_FromCenter);
    return copy;
}

CoinCurveGenerator::JumpType RECoinCurveData::ParseJumpType(const JSONNode& node, const LevelRecordPlace& place) {
    return REFields(node, place).Enum<CoinCurveGenerator::JumpType>("JumpType", CoinCurveGenerator::JumpType::STANDARD);
}

// The fallbacks differ from a new record's values: height 0 instead of 0.5, and 10 coins at most
// instead of 12. With speed 0 and counts 6 and 10, the band is about -2.04, which takes 8 coins
// from 6, so ClampCount leaves none.
std::shared_ptr<RECoinCurveData> RECoinCurveData::FromJSONNode(const JSONNode& node, const LevelRecordPlace& place) {
    const REFields f(node, place);
    auto curve = std::make_shared<RECoinCurveData>();
    // Missing coin counts read as the game reads them (6 and 10), so a save keeps the arc.
    curve->Init(f.Vector("Position", glm::vec3(0.0f)), f.Float("CurrentSpeed", 0.0f), f.Int("MinCoins", 6),
                f.Int("MaxCoins", 10), ParseJumpType(node, place), f.Flag("FromCenter", false));
    return curve;
}

void RECoinCurveData::Init(const glm::vec3& pos, float currentSpeed, int minCoins, int maxCoins,
                           CoinCurveGenerator::JumpType jumpType, bool fromCenter) {
    m_Position = pos;
    m_CurrentSpeed = currentSpeed;
    m_MinCoins = minCoins;
    m_MaxCoins = maxCoins;
    m_JumpType = jumpType;
    m_FromCenter = fromCenter;
    UpdateCoinPositions();
}

template <class Notify>
void RECoinCurveData::Changed(Notify notify) {
    // The points come first, so coins rebuilt next and handlers run by notify already find the new
    // ones.
    UpdateCoinPositions();
    RECoinGeometry::RebuildShown(SubscribedEditorCoinSets, m_Position);
    SubscribedEditorCoinSets.Send(notify);
}

void RECoinCurveData::SetPosition(const glm::vec3& position) {
    // Change must store the new value as well as compare it, since nothing else here assigns the
    // member.
    if (!REUtility::Change(m_Position, position)) return;
    Changed([&](RECoinCurveSubscriber& s) { s.OnCoinSetDataPositionChanged(m_Position); });
}

// Speed and both coin counts have no event of their own; they are reported as a position change
// carrying the unmoved position.
void RECoinCurveData::SetCurrentSpeed(float speed) {
    if (!REUtility::Change(m_CurrentSpeed, speed)) return;
    Changed([&](RECoinCurveSubscriber& s) { s.OnCoinSetDataPositionChanged(m_Position); });
}

void RECoinCurveData::SetMinCoins(int coins) {
    if (!REUtility::Change(m_MinCoins, coins)) return;
    Changed([&](RECoinCurveSubscriber& s) { s.OnCoinSetDataPositionChanged(m_Position); });
}

void RECoinCurveData::SetMaxCoins(int coins) {
    if (!REUtility::Change(m_MaxCoins, coins)) return;
    Changed([&](RECoinCurveSubscriber& s) { s.OnCoinSetDataPositionChanged(m_Position); });
}

void RECoinCurveData::SetJumpType(CoinCurveGenerator::JumpType jumpType) {
    if (!REUtility::Change(m_JumpType, jumpType)) return;
    Changed([&](RECoinCurveSubscriber& s) { s.OnJumpTypeChanged(m_JumpType); });
}

void RECoinCurveData::SetFromCenter(bool fromCenter) {
    if (!REUtility::Change(m_FromCenter, fromCenter)) return;
    Changed([&](RECoinCurveSubscriber& s) { s.OnFromCenterChanged(m_FromCenter); });
}

// Called from the callback in m_Settings, which captures this, so the record must stay at its
// address.
void RECoinCurveData::OnGlobalCoinSettingsChanged() {
    Changed([&](RECoinCurveSubscriber& s) { s.OnCoinSetDataPositionChanged(m_Position); });
}

void RECoinCurveData::UpdateCoinPositions() {
    // At speed 0.375 a standard arc is 9.375 long, a spring arc 23.4375 and a ramp arc 15.
    float length = m_CurrentSpeed * 25.0f;
    float height = 1.25f;
    switch (m_JumpType) {
        case CoinCurveGenerator::JumpType::STANDARD:
            break;
        case CoinCurveGenerator::JumpType::SPRING:
            length *= 2.5f;
            height = 5.3f;
            break;
        case CoinCurveGenerator::JumpType::RAMP:
            length *= 1.6f;
            height = 1.95f;
            break;
    }
    glm::vec3 start = m_Position;
    // The position then marks the middle of the run: a 9.375 arc starts 4.6875 before it along z.
    if (m_FromCenter) start -= glm::vec3(0.0f, 0.0f, length * 0.5f);
    // 5.7142854 maps the run speeds 0.375 to 0.55 onto 0 to 1.
    const float band = (m_CurrentSpeed - 0.375f) * 5.7142854f + 0.1f;
    // The difference is taken in long long so extreme counts cannot overflow int. With 6 and 12
    // coins, speed 0.375 gives 0.1 * 6 = 0.6, truncated to 0, so 6 coins; 0.55 gives about 6.6, so
    // 12. Higher speeds go past m_MaxCoins, up to the limit in ClampCount.
    const float extra = band * static_cast<float>(static_cast<long long>(m_MaxCoins) - m_MinCoins);
    const int n = RECoinGeometry::ClampCount(static_cast<double>(m_MinCoins) + std::trunc(static_cast<double>(extra)));
    const glm::vec3 end = start + glm::vec3(0.0f, 0.0f, length);
    // The height lifts the two inner control points, not the coins: a cubic Bezier reaches three
    // quarters of it, so 1.25 peaks at about 0.94 above the start.
    const glm::vec3 c1 = RECoinGeometry::Lerp(start, end, 0.33f) + glm::vec3(0.0f, height, 0.0f);
    const glm::vec3 c2 = RECoinGeometry::Lerp(start, end, 0.66f) + glm::vec3(0.0f, height, 0.0f);
    m_CoinPositions = RECoinGeometry::Curve(start, c1, c2, end, n);
}

std::string RECoinCurveData::ConstructJSONString() const {
    std::string out = "{";
    P::AppendKeyValueJSONPair("Position", m_Position, out);
    out += ',';
    // Two decimals would turn 0.375 into 0.38 and change the arc on reload, so the speed is
    // written with up to seven digits.
    P::AppendKeyValueJSONPair("CurrentSpeed", LevelText::General(m_CurrentSpeed), out);
    out += ',';
    P::AppendKeyValueJSONPair("MinCoins", std::to_string(m_MinCoins), out);
    out += ',';
    P::AppendKeyValueJSONPair("MaxCoins", std::to_string(m_MaxCoins), out);
    out += ',';
    P::AppendKeyValueJSONPair("JumpType", LevelEnumName(m_JumpType), out);
    out += ',';
    P::AppendKeyValueJSONPair("FromCenter", m_FromCenter, out);
    out += '}';
    return out;
}
