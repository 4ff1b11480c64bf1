/*
 * Holds a segment as an ordered list of tiles with its spawn rules, and lays those tiles out in
 * the scene. The list order decides both the positions and the order of names in the written JSON.
 * _AddToScene creates the render parent, builds the tiles under it at height 0 and then calls
 * _RefreshPositions, which lowers those behind hills. The value setters raise the unsaved flag
 * only on a real change.
 */
#include "editor/RESegmentInstance.h"

#include <algorithm>

#include "editor/REMain.h"
#include "editor/RETileInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/LevelText.h"
#include "leveldata/RETileData.h"
#include "leveldata/REUtility.h"

using P = REUtility::JSONParsing;

namespace {

// The flag is only ever raised here, so setting an equal value does not clear a change that is
// still unsaved.
template <class T>
void Change(T& field, T value, bool& dirty) {
    if (REUtility::Change(field, value)) dirty = true;
}

}  // namespace

RESegmentInstance::RESegmentInstance() {
    if (m_TileTypeDropdownContent.empty()) {
        for (const std::string_view name : LevelEnumNames<SegmentSpawnLoc>::names) {
            m_TileTypeDropdownContent.emplace_back(name);
        }
    }
    // A width of 0 means that the shared rectangle has not been worked out yet, so later segments
    // skip this.
    if (m_InspectorWindowRect.width == 0.0f) UpdateInspectorRect();
    _UpdateGUIWidgets();
}

RESegmentInstance::~RESegmentInstance() {
    // A tile kept alive elsewhere (the selection) must not reach back into this object.
    for (const auto& tile : m_Tiles) {
        // Only tiles that still name this segment are cleared, so one that has since been given to
        // another segment keeps its new parent.
        if (tile->CurrentParent == this) tile->CurrentParent = nullptr;
    }
    if (engine::GameObject* parent = m_RenderParent.Get()) engine::Destroy(parent);
}

void RESegmentInstance::SetMinSpawn(float v) { Change(m_MinSpawn, v, m_IsDirty); }
void RESegmentInstance::SetMaxSpawn(float v) { Change(m_MaxSpawn, v, m_IsDirty); }
void RESegmentInstance::SetMaxPolyCount(int v) { Change(m_MaxPolyCount, v, m_IsDirty); }
void RESegmentInstance::SetShouldTest(bool v) { Change(m_ShouldTest, v, m_IsDirty); }
void RESegmentInstance::SetIsEditorDevVersion(bool v) { Change(m_IsEditorDevVersion, v, m_IsDirty); }
void RESegmentInstance::SetTimeUntilNextAllowed(float v) { Change(m_TimeUntilNextAllowed, v, m_IsDirty); }

void RESegmentInstance::SetSegmentLocation(SegmentSpawnLoc v) {
    // An equal value ends the call here, so the tiles are not rebuilt for nothing.
    if (!REUtility::Change(m_SegmentLocation, v)) return;
    m_IsDirty = true;
    // The inspector's chooser shows the new location, or it would set the old one back.
    _UpdateGUIWidgets();
    // The tiles behind a hill stand at height 0 until the next refresh, as they always have.
    if (m_RenderParent) BuildTiles();
}

// ---- Tile list

void RESegmentInstance::AddTileToSegment(std::shared_ptr<RETileInstance> t, bool addToScene) {
    if (!t) return;
    t->CurrentParent = this;
    // The tile joins the list before it is built, so size minus one is its own index: a third tile
    // is placed at z 2 * 39.99 = 79.98.
    m_Tiles.push_back(t);
    if (addToScene) t->_AddToScene(RenderParent() ? RenderParent()->transform() : nullptr,
                                   {0.0f, 0.0f, static_cast<float>(m_Tiles.size() - 1) * TileLength});
    // The tile was built at height 0, and this lowers it if there are hills in front of it.
    _RefreshPositions();
    m_IsDirty = true;
}

void RESegmentInstance::MoveTileUpList(RETileInstance* t) {
    const auto at = std::find_if(m_Tiles.begin(), m_Tiles.end(), [t](const auto& e) { return e.get() == t; });
    // The first tile, or one not in the list, is not swapped. The positions are refreshed in
    // either case.
    if (at != m_Tiles.end() && at != m_Tiles.begin()) std::iter_swap(at, at - 1);
    _RefreshPositions();
}

void RESegmentInstance::MoveTileDownList(RETileInstance* t) {
    const auto at = std::find_if(m_Tiles.begin(), m_Tiles.end(), [t](const auto& e) { return e.get() == t; });
    if (at != m_Tiles.end() && at + 1 != m_Tiles.end()) std::iter_swap(at, at + 1);
    _RefreshPositions();
}

void RESegmentInstance::RemoveTileFromList(RETileInstance* t) {
    const auto at = std::find_if(m_Tiles.begin(), m_Tiles.end(), [t](const auto& e) { return e.get() == t; });
    if (at == m_Tiles.end()) return;
    // The list may hold the last reference to the tile. This copy keeps it alive through the
    // erase, so that it can still be unselected and taken out of the scene below.
    const std::shared_ptr<RETileInstance> keep = *at;
    m_Tiles.erase(at);
    if (REMain* main = REMain::Instance()) main->UnselectObjectIfSelected(keep.get());
    keep->_RemoveFromScene();
    // The parent is cleared only if it is still this segment, as in the destructor.
    if (keep->CurrentParent == this) keep->CurrentParent = nullptr;
    _RefreshPositions();
    m_IsDirty = true;
}

// ---- Triangle counts

int RESegmentInstance::GetPolysAtTileIndex(int index) const {
    // An index outside the list counts as 0 triangles, which lets GetMaxPolys run its window past
    // the last tile.
    if (index < 0 || index >= static_cast<int>(m_Tiles.size())) return 0;
    return m_Tiles[static_cast<std::size_t>(index)]->_GetPolyCountIncludingChildren();
}

int RESegmentInstance::GetMaxPolys(int numTilesToCheck) const {
    int best = 0;
    for (int i = 0; i < static_cast<int>(m_Tiles.size()); ++i) {
        int sum = 0;
        // Tries a window from each tile. With counts of 100, 300 and 200 and a window of 2, the
        // sums are 400, 500 and 200, so the result is 500. An empty segment or a window of 0 gives
        // 0.
        for (int j = 0; j < numTilesToCheck; ++j) sum += GetPolysAtTileIndex(i + j);
        best = std::max(best, sum);
    }
    return best;
}

int RESegmentInstance::_GetPolyCountIncludingChildren() {
    int sum = 0;
    for (const auto& tile : m_Tiles) sum += tile->_GetPolyCountIncludingChildren();
    return sum;
}

// ---- Scene

void RESegmentInstance::_AddToScene(engine::Transform* parent, const glm::vec3& position) {
    // An existing render parent is reused, so a second call rebuilds the tiles under the same
    // object.
    if (!m_RenderParent) m_RenderParent = engine::GameObject::Create(m_Name);
    if (parent) m_RenderParent->transform()->SetParent(parent);
    m_RenderParent->transform()->SetPosition(position);
    BuildTiles();
    // BuildTiles places each tile at height 0, so this has to follow it for the hills to take
    // effect.
    _RefreshPositions();
}

// The render parent must exist, as it is used without a check. Both callers make sure of that
// first.
void RESegmentInstance::BuildTiles() {
    for (std::size_t i = 0; i < m_Tiles.size(); ++i) {
        // The parent is set before the tile is built, so the tile can reach this segment while
        // choosing its model.
        m_Tiles[i]->CurrentParent = this;
        m_Tiles[i]->_AddToScene(m_RenderParent->transform(), {0.0f, 0.0f, static_cast<float>(i) * TileLength});
    }
}

void RESegmentInstance::_SetPosition(const glm::vec3& position) {
    if (engine::GameObject* parent = m_RenderParent.Get()) parent->transform()->SetPosition(position);
    _RefreshPositions();
}

void RESegmentInstance::_RefreshPositions() {
    float y = 0.0f;
    for (std::size_t i = 0; i < m_Tiles.size(); ++i) {
        m_Tiles[i]->_SetPosition({0.0f, y, static_cast<float>(i) * TileLength});
        // The tile's own contents are refreshed after the tile itself has its new place.
        m_Tiles[i]->_RefreshPositions();
        // The drop comes after the hill is placed, so it applies only to the tiles behind. With a
        // hill at index 1, tiles 0 and 1 stand at 0 and tile 2 at -10; a second hill there puts
        // tile 3 at -20.
        if (m_Tiles[i]->Data()->Type() == enCellType::Hill_Down) y -= HillDrop;
    }
}

void RESegmentInstance::_RemoveFromScene() {
    // The tiles leave the scene before their parent is destroyed. The list itself stays, so
    // _AddToScene can build the segment again.
    for (const auto& tile : m_Tiles) tile->_RemoveFromScene();
    if (engine::GameObject* parent = m_RenderParent.Get()) engine::Destroy(parent);
    m_RenderParent = nullptr;
}

glm::vec3 RESegmentInstance::_GetWorldPosition() {
    const engine::GameObject* parent = m_RenderParent.Get();
    return parent ? parent->transform()->Position() : glm::vec3(0.0f);
}

void RESegmentInstance::_Refresh() {
    for (const auto& tile : m_Tiles) tile->_Refresh();
}

// ---- The segment object

std::string RESegmentInstance::ConstructJSONString() const {
    // The pair helper adds no separator, so each comma is appended by hand between pairs. A new
    // field needs its own comma, or the object is no longer valid JSON.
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
        // A tile without a record is written as an empty name rather than skipped, so the later
        // names keep their index.
        out += LevelText::Quote(record ? record->Name : std::string());
    }
    out += "],";
    // The two distances and the lock time are passed on as text formatted by LevelText::General,
    // unlike the triangle limit above, which is passed as an int.
    P::AppendKeyValueJSONPair("MinSpawnDistance", LevelText::General(m_MinSpawn), out);
    out += ',';
    P::AppendKeyValueJSONPair("MaxSpawnDistance", LevelText::General(m_MaxSpawn), out);
    out += ',';
    P::AppendKeyValueJSONPair("TimeUntilNextAllowed", LevelText::General(m_TimeUntilNextAllowed), out);
    out += '}';
    return out;
}
