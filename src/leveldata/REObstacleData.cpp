/*
 * Reads an obstacle object into a record, tells the scene objects about edits and writes the
 * record back as JSON. FromJSONNode and CopyOf fill the fields directly, so no notice goes out
 * while a record is being built. After that each setter goes through REUtility::Change and, on a
 * change, calls the On method that sends the stored value to SubscribedObstacles. Coin sets are
 * added to or taken from CoinSetData before the subscribers hear of it. The keys FromJSONNode
 * reads must match those ConstructJSONString writes.
 */
#include "leveldata/REObstacleData.h"

#include <algorithm>

#include "leveldata/LevelEnums.h"
#include "leveldata/LevelText.h"
#include "leveldata/REFields.h"
#include "leveldata/REUtility.h"

using P = REUtility::JSONParsing;

namespace {

// The Part's node rule: two or more nodes give start and end, one gives both, none leaves both
// at the origin; nodes past the second are kept.
void ReadNodes(const REFields& f, const char* key, glm::vec3& start, glm::vec3& end, std::vector<glm::vec3>& extra) {
    std::vector<glm::vec3> nodes = f.Vectors(key);
    if (nodes.empty()) return;
    start = nodes[0];
    end = nodes.size() > 1 ? nodes[1] : nodes[0];
    // For a one-node list begin() + 2 would lie past the end, so the size is tested first. Of
    // nodes A, B and C only C lands in extra.
    if (nodes.size() > 2) extra.assign(nodes.begin() + 2, nodes.end());
}

void AppendNodes(std::string& out, const char* key, const glm::vec3& start, const glm::vec3& end,
                 const std::vector<glm::vec3>& extra) {
    out += '"';
    out += key;
    // Start and end are written even when the file had fewer nodes: a lone node A is saved as A,A
    // and an empty list as two origins, which ReadNodes turns into the same start and end.
    out += "\":[" + P::Vec3ToJSON(start) + ',' + P::Vec3ToJSON(end);
    for (const glm::vec3& node : extra) out += ',' + P::Vec3ToJSON(node);
    out += ']';
}

}  // namespace

// Copies field by field, as the copy constructor is deleted; a new member must be added here or
// copies lose it.
std::shared_ptr<REObstacleData> REObstacleData::CopyOf(const REObstacleData& src) {
    auto copy = std::make_shared<REObstacleData>();
    copy->m_Type = src.m_Type;
    copy->m_HitSound = src.m_HitSound;
    copy->m_IdleSound = src.m_IdleSound;
    copy->m_Scale = src.m_Scale;
    copy->m_Speed = src.m_Speed;
    copy->m_RotationSpeed = src.m_RotationSpeed;
    copy->m_ActivationDistance = src.m_ActivationDistance;
    copy->m_RotationActivationDistance = src.m_RotationActivationDistance;
    copy->m_StartPosition = src.m_StartPosition;
    copy->m_EndPosition = src.m_EndPosition;
    copy->m_StartRotation = src.m_StartRotation;
    copy->m_EndRotation = src.m_EndRotation;
    copy->m_AnimationOverride = src.m_AnimationOverride;
    copy->m_WrapMode = src.m_WrapMode;
    copy->m_ExtraLocationNodes = src.m_ExtraLocationNodes;
    copy->m_ExtraRotationNodes = src.m_ExtraRotationNodes;
    // Each set is copied as well, since a shared pointer would carry an edit in one obstacle over
    // to the other.
    for (const auto& set : src.CoinSetData) copy->CoinSetData.push_back(RECoinSetData::CopyOf(*set));
    return copy;
}

std::shared_ptr<REObstacleData> REObstacleData::FromJSONNode(const JSONNode& node, const LevelRecordPlace& place) {
    const REFields f(node, place);
    auto obs = std::make_shared<REObstacleData>();
    // The kind has no fallback: a missing or empty type ends the read, while a missing sound or
    // animation becomes DEFAULT.
    obs->m_Type = f.RequiredEnum<KXObstacleType>("type");
    obs->m_HitSound = f.Enum<HitSoundType>("hitSound", HitSoundType::DEFAULT);
    obs->m_IdleSound = f.Enum<IdleSoundType>("idleSound", IdleSoundType::DEFAULT);
    obs->m_AnimationOverride = f.Enum<AnimationType>("animation", AnimationType::DEFAULT);
    // A missing speed is 0 although a new record starts at 1; likewise a missing animation gives
    // DEFAULT where a new record has HIT_LARGE.
    obs->m_Speed = f.Float("speed", 0.0f);
    // A missing rotation speed is 1 to the game, and so it stays 1 here.
    obs->m_RotationSpeed = f.Float("rotationSpeed", 1.0f);
    obs->m_ActivationDistance = f.Float("activationDistance", 0.0f);
    obs->m_RotationActivationDistance = f.Float("rotationActivationDistance", 0.0f);
    obs->m_Scale = f.Float("scale", 1.0f);
    obs->m_WrapMode = f.Text("wrapMode");
    ReadNodes(f, "locationNodes", obs->m_StartPosition, obs->m_EndPosition, obs->m_ExtraLocationNodes);
    ReadNodes(f, "rotationNodes", obs->m_StartRotation, obs->m_EndRotation, obs->m_ExtraRotationNodes);
    // The CoinLocations list that ConstructJSONString also writes is not read, since each set
    // computes its points again from its values.
    const std::vector<JSONNode>& sets = f.List("CoinSetData");
    for (std::size_t i = 0; i < sets.size(); ++i) {
        obs->CoinSetData.push_back(RECoinSetData::FromJSONNode(sets[i], f.Place().Within("coin set", i)));
    }
    return obs;
}

void REObstacleData::SetObsType(KXObstacleType type) {
    // Change comes first so that OnTypeChanged, which reads m_Type, sends the new kind. The other
    // setters keep the same order.
    if (REUtility::Change(m_Type, type)) OnTypeChanged();
}
void REObstacleData::SetHitSound(HitSoundType sound) {
    if (REUtility::Change(m_HitSound, sound)) OnHitSoundChanged();
}
void REObstacleData::SetIdleSound(IdleSoundType sound) {
    if (REUtility::Change(m_IdleSound, sound)) OnIdleSoundChanged();
}
void REObstacleData::SetScale(float scale) {
    if (REUtility::Change(m_Scale, scale)) OnScaleChanged();
}
void REObstacleData::SetSpeed(float speed) {
    if (REUtility::Change(m_Speed, speed)) OnSpeedChanged();
}
void REObstacleData::SetRotationSpeed(float speed) {
    if (REUtility::Change(m_RotationSpeed, speed)) OnRotationSpeedChanged();
}
void REObstacleData::SetActivationDistance(float distance) {
    if (REUtility::Change(m_ActivationDistance, distance)) OnActivationDistanceChanged();
}
void REObstacleData::SetRotationActivationDistance(float distance) {
    if (REUtility::Change(m_RotationActivationDistance, distance)) OnRotationActivationDistanceChanged();
}
void REObstacleData::SetStartPosition(const glm::vec3& position) {
    // Start and end share one notice that carries both, so setting start and then end sends two,
    // the first still with the old end.
    if (REUtility::Change(m_StartPosition, position)) OnPositionsChanged();
}
void REObstacleData::SetEndPosition(const glm::vec3& position) {
    if (REUtility::Change(m_EndPosition, position)) OnPositionsChanged();
}
void REObstacleData::SetStartRotation(const glm::vec3& rotation) {
    if (REUtility::Change(m_StartRotation, rotation)) OnRotationsChanged();
}
void REObstacleData::SetEndRotation(const glm::vec3& rotation) {
    if (REUtility::Change(m_EndRotation, rotation)) OnRotationsChanged();
}
void REObstacleData::SetAnimationOverride(AnimationType animation) {
    if (REUtility::Change(m_AnimationOverride, animation)) OnAnimationOverrideChanged();
}

void REObstacleData::OnTypeChanged() {
    SubscribedObstacles.Send([&](REObstacleSubscriber& s) { s.OnTypeChanged(m_Type); });
}
void REObstacleData::OnScaleChanged() {
    SubscribedObstacles.Send([&](REObstacleSubscriber& s) { s.OnScaleChanged(m_Scale); });
}
void REObstacleData::OnSpeedChanged() {
    SubscribedObstacles.Send([&](REObstacleSubscriber& s) { s.OnSpeedChanged(m_Speed); });
}
void REObstacleData::OnRotationSpeedChanged() {
    SubscribedObstacles.Send([&](REObstacleSubscriber& s) { s.OnRotationSpeedChanged(m_RotationSpeed); });
}
void REObstacleData::OnActivationDistanceChanged() {
    SubscribedObstacles.Send([&](REObstacleSubscriber& s) { s.OnActivationDistanceChanged(m_ActivationDistance); });
}
void REObstacleData::OnRotationActivationDistanceChanged() {
    SubscribedObstacles.Send(
        [&](REObstacleSubscriber& s) { s.OnRotationActivationDistanceChanged(m_RotationActivationDistance); });
}
void REObstacleData::OnPositionsChanged() {
    // Subscribers get references to the members themselves, so one that calls a setter while being
    // told sees its arguments change.
    SubscribedObstacles.Send([&](REObstacleSubscriber& s) { s.OnPositionsChanged(m_StartPosition, m_EndPosition); });
}
void REObstacleData::OnRotationsChanged() {
    SubscribedObstacles.Send([&](REObstacleSubscriber& s) { s.OnRotationsChanged(m_StartRotation, m_EndRotation); });
}
void REObstacleData::OnAnimationOverrideChanged() {
    SubscribedObstacles.Send([&](REObstacleSubscriber& s) { s.OnAnimationOverrideChanged(m_AnimationOverride); });
}
void REObstacleData::OnHitSoundChanged() {
    SubscribedObstacles.Send([&](REObstacleSubscriber& s) { s.OnHitSoundChanged(m_HitSound); });
}
void REObstacleData::OnIdleSoundChanged() {
    SubscribedObstacles.Send([&](REObstacleSubscriber& s) { s.OnIdleSoundChanged(m_IdleSound); });
}

std::shared_ptr<RECoinSetData> REObstacleData::CreateNewCoinSet() {
    auto set = std::make_shared<RECoinSetData>();
    // The set joins the list before the notice goes out, so a subscriber that walks CoinSetData
    // finds it.
    CoinSetData.push_back(set);
    SubscribedObstacles.Send([&](REObstacleSubscriber& s) { s.OnCoinSetCreated(set); });
    return set;
}

std::shared_ptr<RECoinSetData> REObstacleData::DuplicateCoinSet(const RECoinSetData& src) {
    // The source may belong to another obstacle, as only its values are used; the copy goes to the
    // end of this list.
    auto copy = RECoinSetData::CopyOf(src);
    CoinSetData.push_back(copy);
    SubscribedObstacles.Send([&](REObstacleSubscriber& s) { s.OnCoinSetCreated(copy); });
    return copy;
}

// Taken by value, the pointer keeps the set alive until the subscribers have been told, even if
// the list was its last other owner, and it stays valid when the caller passes an element of
// CoinSetData.
void REObstacleData::RemoveCoinSet(std::shared_ptr<RECoinSetData> set) {
    const auto it = std::find(CoinSetData.begin(), CoinSetData.end(), set);
    // Sets are matched by pointer, not by value; one that is not in the list is ignored without a
    // notice.
    if (it == CoinSetData.end()) return;
    CoinSetData.erase(it);
    SubscribedObstacles.Send([&](REObstacleSubscriber& s) { s.OnCoinSetRemoved(set); });
}

std::string REObstacleData::ConstructJSONString() const {
    std::string out = "{";
    P::AppendKeyValueJSONPair("type", LevelEnumName(m_Type), out);
    // The pair helper adds no comma, so each separator is appended by hand; a new pair needs its
    // own or the object is not valid JSON.
    out += ',';
    AppendNodes(out, "locationNodes", m_StartPosition, m_EndPosition, m_ExtraLocationNodes);
    out += ',';
    AppendNodes(out, "rotationNodes", m_StartRotation, m_EndRotation, m_ExtraRotationNodes);
    // The points are written beside the values they come from. As they also depend on
    // RECoinSettings, a save after a change there gives other CoinLocations for the same
    // CoinSetData.
    out += ",\"CoinLocations\":[" + RECoinSetData::CoinLocationsOf(CoinSetData);
    out += "],\"CoinSetData\":[" + RECoinSetData::EditorObjectsOf(CoinSetData);
    out += "],";
    P::AppendKeyValueJSONPair("scale", m_Scale, out);
    out += ',';
    P::AppendKeyValueJSONPair("activationDistance", m_ActivationDistance, out);
    out += ',';
    P::AppendKeyValueJSONPair("rotationActivationDistance", m_RotationActivationDistance, out);
    out += ',';
    P::AppendKeyValueJSONPair("wrapMode", m_WrapMode, out);
    out += ',';
    P::AppendKeyValueJSONPair("speed", m_Speed, out);
    out += ',';
    P::AppendKeyValueJSONPair("rotationSpeed", m_RotationSpeed, out);
    out += ',';
    P::AppendKeyValueJSONPair("animation", LevelEnumName(m_AnimationOverride), out);
    out += ',';
    P::AppendKeyValueJSONPair("hitSound", LevelEnumName(m_HitSound), out);
    out += ',';
    P::AppendKeyValueJSONPair("idleSound", LevelEnumName(m_IdleSound), out);
    out += '}';
    return out;
}
