#include "editor/RESegmentInstance.h"

#include "editor/RETileInstance.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/LevelText.h"
#include "leveldata/RETileData.h"

namespace {

template <class T>
void Change(T& field, T value, bool& dirty) {
    if (field == value) return;
    field = value;
    dirty = true;
}

const char* Flag(bool v) { return v ? "\"True\"" : "\"False\""; }

}  // namespace

void RESegmentInstance::SetMinSpawn(float v) { Change(m_MinSpawn, v, m_IsDirty); }
void RESegmentInstance::SetMaxSpawn(float v) { Change(m_MaxSpawn, v, m_IsDirty); }
void RESegmentInstance::SetMaxPolyCount(int v) { Change(m_MaxPolyCount, v, m_IsDirty); }
void RESegmentInstance::SetShouldTest(bool v) { Change(m_ShouldTest, v, m_IsDirty); }
void RESegmentInstance::SetIsEditorDevVersion(bool v) { Change(m_IsEditorDevVersion, v, m_IsDirty); }
void RESegmentInstance::SetSegmentLocation(SegmentSpawnLoc v) { Change(m_SegmentLocation, v, m_IsDirty); }

void RESegmentInstance::AddTileToSegment(std::shared_ptr<RETileInstance> t, bool) {
    if (!t) return;
    t->CurrentParent = this;
    m_Tiles.push_back(std::move(t));
    m_IsDirty = true;
}

std::string RESegmentInstance::ConstructJSONString() const {
    std::string out = "{\"Name\":" + LevelText::Quote(m_Name);
    out += ",\"ShouldTest\":";
    out += Flag(m_ShouldTest);
    out += ",\"EditorDev\":";
    out += Flag(m_IsEditorDevVersion);
    out += ",\"MaxPolyCount\":" + std::to_string(m_MaxPolyCount);
    out += ",\"location\":" + LevelText::Quote(LevelEnumName(m_SegmentLocation));
    out += ",\"Tiles\":[";
    for (std::size_t i = 0; i < m_Tiles.size(); ++i) {
        if (i != 0) out += ',';
        out += LevelText::Quote(m_Tiles[i]->Data() ? m_Tiles[i]->Data()->Name : std::string());
    }
    out += "],\"MinSpawnDistance\":" + LevelText::Quote(LevelText::General(m_MinSpawn));
    out += ",\"MaxSpawnDistance\":" + LevelText::Quote(LevelText::General(m_MaxSpawn));
    out += ",\"TimeUntilNextAllowed\":\"0\"}";
    return out;
}
