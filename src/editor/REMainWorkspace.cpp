// REMain's workspace: the segments and lone tiles built in the scene, side by side along x.
#include <algorithm>

#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "editor/RETileInstance.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/RETileData.h"

namespace {

// Two tile lengths: segments and lone tiles stand side by side along x, segments first.
constexpr float kWorkspaceSpacing = 79.98f;

// Slots count from zero at the origin: index 0 gives x = 0, index 2 gives 2 * 79.98 = 159.96.
glm::vec3 Slot(std::size_t index) { return {static_cast<float>(index) * kWorkspaceSpacing, 0.0f, 0.0f}; }

}  // namespace

void REMain::CreateNewSegmentInWorkspace(const std::string& name) {
    if (auto segment = CreateNewSegment(name)) AddToWorkspace(segment);
}

void REMain::CreateNewTileInWorkspace(const std::string& name) {
    if (auto tile = CreateNewTile(name)) AddToWorkspace(tile);
}

// The tile belongs to the segment alone and does not enter the workspace's own tile list. The
// segment is expanded so that the new tile's row can be seen.
void REMain::CreateNewTileInSegment(const std::shared_ptr<RESegmentInstance>& segment, const std::string& name) {
    if (!segment) return;
    auto tile = CreateNewTile(name);
    if (!tile) return;
    segment->AddTileToSegment(tile);
    segment->_Expanded = true;
}

void REMain::AddToWorkspace(const std::shared_ptr<RESegmentInstance>& seg) {
    if (!seg) return;
    // A segment may stand in the workspace once. Adding it again just logs, without selecting it,
    // though a refresh is still requested below.
    if (std::find(m_WorkspaceSegments.begin(), m_WorkspaceSegments.end(), seg) != m_WorkspaceSegments.end()) {
        ZKDebug::Log("Workspace already contains this segment: " + seg->Name());
    } else {
        m_WorkspaceSegments.push_back(seg);
        // The segment is already in the list, so its slot is the new size less one: the third one
        // gets slot 2. Lone tiles already placed keep their old slots until LayOutWorkspace moves
        // them along.
        seg->_AddToScene(nullptr, Slot(m_WorkspaceSegments.size() - 1));
        SetSelectedHeirarchyObject(seg);
    }
    RequiresRefresh = true;
}

void REMain::AddToWorkspace(const std::shared_ptr<RETileInstance>& tile) {
    if (!tile) return;
    m_WorkspaceTiles.push_back(tile);
    // Tiles follow the segments. With three segments and one tile present, the new tile gets slot
    // 3 + 2 - 1 = 4, at x = 319.92.
    tile->_AddToScene(nullptr, Slot(m_WorkspaceSegments.size() + m_WorkspaceTiles.size() - 1));
    SetSelectedHeirarchyObject(tile);
    RequiresRefresh = true;
}

// Each call wraps the record in a new instance, so one record can be placed several times.
void REMain::AddToWorkspace(const std::shared_ptr<RETileData>& tile) {
    if (tile) AddToWorkspace(std::make_shared<RETileInstance>(tile));
}

void REMain::AddToSegment(const std::shared_ptr<RETileData>& data) {
    // The target is the selection, which must be exactly one object and a segment; with none,
    // several or another kind, nothing is added.
    if (m_SelectedHierarchyObjects.size() != 1) return;
    if (auto segment = std::dynamic_pointer_cast<RESegmentInstance>(m_SelectedHierarchyObjects.front())) {
        AddNewTileWithDataToSegment(data, segment);
    }
}

void REMain::AddNewTileWithDataToSegment(const std::shared_ptr<RETileData>& tileData,
                                         const std::shared_ptr<RESegmentInstance>& segment) {
    if (tileData && segment) segment->AddTileToSegment(std::make_shared<RETileInstance>(tileData));
}

void REMain::RemoveFromWorkspace(const RESegmentInstance* seg) {
    const auto at = std::find_if(m_WorkspaceSegments.begin(), m_WorkspaceSegments.end(),
                                 [seg](const auto& s) { return s.get() == seg; });
    if (at != m_WorkspaceSegments.end()) {
        // Holds the segment past the erase, since the list may have owned the last reference and
        // it still has to leave the scene.
        const std::shared_ptr<RESegmentInstance> keep = *at;
        m_WorkspaceSegments.erase(at);
        keep->_RemoveFromScene();
    }
    // This runs even when the segment was not in the workspace, so a selected one is deselected
    // either way.
    UnselectObjectIfSelected(seg);
    RequiresRefresh = true;
}

void REMain::RemoveFromWorkspace(const RETileInstance* tile) {
    const auto at =
        std::find_if(m_WorkspaceTiles.begin(), m_WorkspaceTiles.end(), [tile](const auto& t) { return t.get() == tile; });
    if (at != m_WorkspaceTiles.end()) {
        const std::shared_ptr<RETileInstance> keep = *at;
        m_WorkspaceTiles.erase(at);
        keep->_RemoveFromScene();
    }
    // The selection holds its own reference, so without this a removed tile would stay alive and
    // selected.
    UnselectObjectIfSelected(tile);
    RequiresRefresh = true;
}

// Closes the gaps that removals leave and shifts tiles behind newly added segments. When one of
// three segments goes, the first tile moves from slot 3 (239.94) to slot 2 (159.96).
void REMain::LayOutWorkspace() {
    for (std::size_t i = 0; i < m_WorkspaceSegments.size(); ++i) {
        // Each object is refreshed before it is positioned, so the slot is the last thing applied
        // to it.
        m_WorkspaceSegments[i]->_Refresh();
        m_WorkspaceSegments[i]->_SetPosition(Slot(i));
    }
    for (std::size_t j = 0; j < m_WorkspaceTiles.size(); ++j) {
        m_WorkspaceTiles[j]->_Refresh();
        m_WorkspaceTiles[j]->_SetPosition(Slot(m_WorkspaceSegments.size() + j));
    }
    RequiresRefresh = false;
}

// Names are kept in workspace order, segments apart from tiles, which is the form OpenWorkspace
// rebuilds from. It keeps no instances alive.
REMain::WorkspaceNames REMain::CurrentWorkspaceNames() const {
    WorkspaceNames names;
    for (const auto& segment : m_WorkspaceSegments) names.segments.push_back(segment->Name());
    for (const auto& tile : m_WorkspaceTiles) names.tiles.push_back(tile->Data()->Name);
    return names;
}

void REMain::OpenWorkspace() {
    // Back from a test run, the workspace is as the run found it; otherwise it shows every
    // segment of the level, so a designer opening the editor sees the level the game plays (the
    // explorers add a removed one back).
    std::optional<WorkspaceNames> before;
    // The swap also empties the saved names, so they serve one opening; the next one without a new
    // save shows all the master segments.
    before.swap(s_WorkspaceBeforeTest);
    if (!before) {
        before.emplace();
        for (const auto& segment : m_MasterSegments) before->segments.push_back(segment->Name());
    }
    // Going through AddToWorkspace in the saved order gives back the same slots. A name that no
    // longer finds anything is skipped, and those after it move up. Each addition also changes the
    // selection, which is why it is cleared at the end.
    for (const std::string& name : before->segments) {
        if (auto segment = GetSegmentByName(name)) AddToWorkspace(segment);
    }
    for (const std::string& name : before->tiles) {
        if (auto tile = GetTileByName(name)) AddToWorkspace(tile);
    }
    // The workspace opens with nothing selected.
    UnselectAllObjects();
}
