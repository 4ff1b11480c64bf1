#include "editor/RESegmentInstance.h"

#include "editor/RETileInstance.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/LevelText.h"
#include "leveldata/RETileData.h"
#include "leveldata/REUtility.h"

using P = REUtility::JSONParsing;

namespace {

template <class T>
void Change(T& field, T value, bool& dirty) {
    if (REUtility::Change(field, value)) dirty = true;
}

}  // namespace

void RESegmentInstance::SetMinSpawn(float v) { Change(m_MinSpawn, v, m_IsDirty); }
void RESegmentInstance::SetMaxSpawn(float v) { Change(m_MaxSpawn, v, m_IsDirty); }
void RESegmentInstance::SetMaxPolyCount(int v) { Change(m_MaxPolyCount, v, m_IsDirty); }
void RESegmentInstance::SetShouldTest(bool v) { Change(m_ShouldTest, v, m_IsDirty); }
void RESegmentInstance::SetIsEditorDevVersion(bool v) { Change(m_IsEditorDevVersion, v, m_IsDirty); }
void RESegmentInstance::SetSegmentLocation(SegmentSpawnLoc v) { Change(m_SegmentLocation, v, m_IsDirty); }
void RESegmentInstance::SetTimeUntilNextAllowed(float v) { Change(m_TimeUntilNextAllowed, v, m_IsDirty); }

void RESegmentInstance::AddTileToSegment(std::shared_ptr<RETileInstance> t, bool) {
    if (!t) return;
    t->CurrentParent = this;
    m_Tiles.push_back(std::move(t));
    m_IsDirty = true;
}

std::string RESegmentInstance::ConstructJSONString() const {
    std::string out = "{";
    P::AppendKeyValueJSONPair("Name", m_Name, out);
    out += ',';
    P::AppendKeyValueJSONPair("ShouldTest", m_ShouldTest, out);
    out += ',';
    P::AppendKeyValueJSONPair("EditorDev", m_IsEditorDevVersion, out);
    out += ',';
    P::AppendKeyValueJSONPair("MaxPolyCount", m_MaxPolyCount, out);
    out += ',';
    P::AppendKeyValueJSONPair("location", LevelEnumName(m_SegmentLocation), out);
    out += ",\"Tiles\":[";
    for (std::size_t i = 0; i < m_Tiles.size(); ++i) {
        if (i != 0) out += ',';
        const auto& record = m_Tiles[i]->Data();
        out += LevelText::Quote(record ? record->Name : std::string());
    }
    out += "],";
    P::AppendKeyValueJSONPair("MinSpawnDistance", LevelText::General(m_MinSpawn), out);
    out += ',';
    P::AppendKeyValueJSONPair("MaxSpawnDistance", LevelText::General(m_MaxSpawn), out);
    out += ',';
    P::AppendKeyValueJSONPair("TimeUntilNextAllowed", LevelText::General(m_TimeUntilNextAllowed), out);
    out += '}';
    return out;
}
