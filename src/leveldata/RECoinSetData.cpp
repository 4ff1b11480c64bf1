/*
 * Describes a row of coins by a start, offsets for its far end and a count offset, and derives the
 * points from these and the global RECoinSettings. It writes two forms: an editor object that
 * FromJSONNode reads back, and the bare points. The points are cached, so each change must run
 * UpdateCoinPositions before subscribers are told. Position, curve and lane setters then only
 * notify; a changed count or global setting also rebuilds the shown coins.
 */
#include "leveldata/RECoinSetData.h"

#include "leveldata/LevelText.h"
#include "leveldata/RECoinGeometry.h"
#include "leveldata/RECoinSettings.h"
#include "leveldata/REFields.h"
#include "leveldata/REUtility.h"

using P = REUtility::JSONParsing;

std::string RECoinSetData::quote(std::string_view str) { return q + std::string(str) + q; }

RECoinSetData::RECoinSetData() { UpdateCoinPositions(); }

// The points are computed again from the current global settings, not copied, and the subscribers
// stay with the source.
std::shared_ptr<RECoinSetData> RECoinSetData::CopyOf(const RECoinSetData& src) {
    auto copy = std::make_shared<RECoinSetData>();
    copy->Init(src.m_Position, src.m_Curved, src.m_LaneXOffset, src.m_LaneYOffset, src.m_LaneZOffset,
               src.m_CoinNumOffset);
    return copy;
}

// Reads the keys ConstructEditorJSONString writes; missing ones count as zero or false, so the
// height falls back to 0.
std::shared_ptr<RECoinSetData> RECoinSetData::FromJSONNode(const JSONNode& node, const LevelRecordPlace& place) {
    const REFields f(node, place);
    auto set = std::make_shared<RECoinSetData>();
    set->Init(f.Vector("Position", glm::vec3(0.0f)), f.Flag("Curved", false), f.Float("XOffset", 0.0f),
              f.Float("YOffset", 0.0f), f.Float("ZOffset", 0.0f), f.Int("CoinNumOffset", 0));
    return set;
}

// Stores the count offset unchecked, unlike SetCoinNumOffset: one that takes the total below zero
// stays in the record and simply yields no coins.
void RECoinSetData::Init(const glm::vec3& pos, bool isCurved, float laneOffset, float yOffset, float zOffset,
                         int coinNumOffset) {
    m_Position = pos;
    m_Curved = isCurved;
    m_LaneXOffset = laneOffset;
    m_LaneYOffset = yOffset;
    m_LaneZOffset = zOffset;
    m_CoinNumOffset = coinNumOffset;
    UpdateCoinPositions();
}

void RECoinSetData::SetPosition(const glm::vec3& position) {
    if (!REUtility::Change(m_Position, position)) return;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Send([&](RECoinSetSubscriber& s) { s.OnCoinSetDataPositionChanged(m_Position); });
}

void RECoinSetData::SetCurved(bool curved) {
    if (!REUtility::Change(m_Curved, curved)) return;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Send([&](RECoinSetSubscriber& s) { s.OnCoinSetDataCurveChanged(m_Curved); });
}

void RECoinSetData::SetXOffset(float offset) {
    if (!REUtility::Change(m_LaneXOffset, offset)) return;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Send([&](RECoinSetSubscriber& s) { s.OnCoinSetDataLaneOffsetChanged(m_LaneXOffset); });
}

void RECoinSetData::SetYOffset(float offset) {
    if (!REUtility::Change(m_LaneYOffset, offset)) return;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Send([&](RECoinSetSubscriber& s) { s.OnCoinSetDataYOffsetChanged(m_LaneYOffset); });
}

void RECoinSetData::SetZOffset(float offset) {
    if (!REUtility::Change(m_LaneZOffset, offset)) return;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Send([&](RECoinSetSubscriber& s) { s.OnCoinSetDataZOffsetChanged(m_LaneZOffset); });
}

void RECoinSetData::SetCoinNumOffset(int offset) {
    // An offset that would leave no coin is replaced by 0. With 5 coins per spawn, -4 leaves one
    // coin, while -5 counts as 0. Widening first keeps the sum from overflowing.
    if (static_cast<long long>(offset) + RECoinSettings::CoinNumberPerSpawn <= 0) offset = 0;
    // A new count means a different number of shown coins, so this takes the path that rebuilds
    // them; subscribers hear of it as a position change.
    if (REUtility::Change(m_CoinNumOffset, offset)) OnGlobalCoinSettingsChanged();
}

void RECoinSetData::UpdateCoinPositions() {
    // The points come from the values as the file holds them (two decimals), so a set read
    // back from a file gives the very points that were written with it.
    auto written = [](float v) { return LevelText::FixedTwoValue(v); };
    // Added in double, so a large offset cannot overflow before the clamp.
    const int n = RECoinGeometry::ClampCount(static_cast<double>(RECoinSettings::CoinNumberPerSpawn) + m_CoinNumOffset);
    const glm::vec3 start(written(m_Position.x), written(m_Position.y), written(m_Position.z));
    const float yOffset = written(m_LaneYOffset);
    // With all offsets at zero the row runs straight along z for CoinLength. The offsets are
    // rounded as the file rounds them; the global length is not.
    const glm::vec3 end =
        start + glm::vec3(written(m_LaneXOffset), yOffset, RECoinSettings::CoinLength + written(m_LaneZOffset));
    if (!m_Curved) {
        m_CoinPositions = RECoinGeometry::Line(start, end, n);
        return;
    }
    const float lift = RECoinSettings::CoinHeightCurve;
    const glm::vec3 c1 = RECoinGeometry::Lerp(start, end, 0.33f) + glm::vec3(0.0f, lift, 0.0f);
    // The interpolated point already holds 0.66 of yOffset, and the whole of it is added again, so
    // the curve bulges towards its far end. With lift 1 and yOffset 2, c1 lies 1.66 above the
    // start and c2 4.32.
    const glm::vec3 c2 = RECoinGeometry::Lerp(start, end, 0.66f) + glm::vec3(0.0f, lift + yOffset, 0.0f);
    m_CoinPositions = RECoinGeometry::Curve(start, c1, c2, end, n);
}

void RECoinSetData::OnGlobalCoinSettingsChanged() {
    UpdateCoinPositions();
    // Must follow the recomputation, or the coins would be rebuilt from the old points.
    RECoinGeometry::RebuildShown(SubscribedEditorCoinSets, m_Position);
    SubscribedEditorCoinSets.Send([&](RECoinSetSubscriber& s) { s.OnCoinSetDataPositionChanged(m_Position); });
}

void RECoinSetData::OnCoinNumOffsetChanged() {
    SubscribedEditorCoinSets.Send(
        [&](RECoinSetSubscriber& s) { s.OnCoinSetDataCoinNumOffsetChanged(m_CoinNumOffset); });
}

std::string RECoinSetData::ConstructEditorJSONString() const {
    std::string out = "{";
    P::AppendKeyValueJSONPair("Position", m_Position, out);
    out += ',';
    P::AppendKeyValueJSONPair("Curved", m_Curved, out);
    out += ',';
    // The same rounding as in UpdateCoinPositions, so reloading gives the same points as long as
    // the global settings are the same.
    P::AppendKeyValueJSONPair("XOffset", LevelText::FixedTwo(m_LaneXOffset), out);
    out += ',';
    P::AppendKeyValueJSONPair("YOffset", LevelText::FixedTwo(m_LaneYOffset), out);
    out += ',';
    P::AppendKeyValueJSONPair("ZOffset", LevelText::FixedTwo(m_LaneZOffset), out);
    out += ',';
    P::AppendKeyValueJSONPair("CoinNumOffset", std::to_string(m_CoinNumOffset), out);
    out += '}';
    return out;
}

// Gives quoted vectors joined by commas without brackets, which the caller has to add; a set
// without coins gives an empty text.
std::string RECoinSetData::ConstructJSONString() const {
    std::string out;
    for (std::size_t i = 0; i < m_CoinPositions.size(); ++i) {
        if (i != 0) out += ',';
        out += P::Vec3ToJSON(m_CoinPositions[i]);
    }
    return out;
}

std::string RECoinSetData::CoinLocationsOf(const std::vector<std::shared_ptr<RECoinSetData>>& sets) {
    std::string out;
    for (const auto& set : sets) {
        const std::string points = set->ConstructJSONString();
        if (points.empty()) continue;  // a set of no coins adds nothing, not an empty element
        // Tests the output, not an index, because earlier sets may have been skipped: an empty set
        // followed by one with points must not start with a comma.
        if (!out.empty()) out += ',';
        out += points;
    }
    return out;
}

// Here a set without coins still gives its object, so its parameters survive a save and the index
// is enough to place the commas.
std::string RECoinSetData::EditorObjectsOf(const std::vector<std::shared_ptr<RECoinSetData>>& sets) {
    std::string out;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (i != 0) out += ',';
        out += sets[i]->ConstructEditorJSONString();
    }
    return out;
}
