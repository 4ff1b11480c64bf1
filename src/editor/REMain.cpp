#include "editor/REMain.h"

#include <algorithm>

#include "editor/BaseWindow.h"
#include "editor/REDataStore.h"
#include "editor/RESegmentInstance.h"
#include "editor/RETileInstance.h"
#include "engine/scene/SceneManager.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/JSONNode.h"
#include "leveldata/LevelDataError.h"
#include "leveldata/RENameRules.h"
#include "leveldata/RETileData.h"

void REMain::Awake() {
    s_Instance = this;
    REDataStore& store = REDataStore::Instance();
    store.OnTileLoad.Add(this, [this](const std::string& name, const std::string& data) { OnTileLoad(name, data); });
    store.OnSegmentLoad.Add(this,
                            [this](const std::string& name, const std::string& data) { OnSegmentLoad(name, data); });
    store.OnRenameSuccess.Add(this, [this](const std::string& src, const std::string& dest, bool isTile) {
        OnRenameSuccess(src, dest, isTile);
    });
    store.OnDeleteResponse.Add(this, [this](const std::string& name, bool isTile) { OnDeleteResponse(name, isTile); });
    store.OnAddSuccess.Add(this, [this](const std::string& name, const std::string& data, bool isTile) {
        OnAddSuccess(name, data, isTile);
    });
}

void REMain::Start() {
    s_Instance = this;
    InitCameraSettings();
    if (!IsInTestingMode) {
        if (s_WorkspaceBeforeTest) {
            // Back from a test run: the level that was tested is the one the designer left.
            Load(TempFileName);
        } else {
            Load();
        }
        OpenWorkspace();
    }
    RunEdit::BaseWindow::ReportRefreshRequired();
}

void REMain::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
    // The objects take their models with them while the scene still stands.
    m_SelectedHierarchyObjects.clear();
    PendingGUIOperations.clear();
    m_WorkspaceTiles.clear();
    m_WorkspaceSegments.clear();
    m_MasterSegments.clear();
}

void REMain::OnTileLoad(const std::string&, const std::string& tileData) {
    try {
        TakeDownloadedTile(JSONNode::Parse(tileData));
    } catch (const JSONNode::ParseError& e) {
        ZKDebug::LogError(std::string("Exception on le parsing: ") + e.what());
    } catch (const LevelDataError& e) {  // a record the editor must refuse
        ZKDebug::LogError(std::string("Exception on le parsing: ") + e.what());
    }
    m_HasEverDownloaded = true;
    m_LastUpdateTime = engine::Clock::Now();
}

void REMain::OnSegmentLoad(const std::string& name, const std::string& segmentData) {
    try {
        TakeDownloadedSegment(name, JSONNode::Parse(segmentData));
    } catch (const JSONNode::ParseError& e) {
        ZKDebug::LogError(std::string("Exception on le parsing: ") + e.what());
    } catch (const LevelDataError& e) {
        ZKDebug::LogError(std::string("Exception on le parsing: ") + e.what());
    }
    m_HasEverDownloaded = true;
    m_LastUpdateTime = engine::Clock::Now();
}

// The store holds the team's records, so a downloaded record takes the place of the editor's
// own of that name, unless that one has changes the store has not got yet: those are the
// designer's, and the next save sends them.
void REMain::TakeDownloadedTile(const JSONNode& tileNode) {
    const std::string& name = tileNode["Name"].Value();
    const std::shared_ptr<RETileData> own = GetTileByName(name);
    if (!own) {
        ParseTile(tileNode);
        return;
    }
    if (own->IsDirty()) {
        ZKDebug::LogWarning("Tile \"" + name + "\" kept as it is here: it has changes the store has not got");
        return;
    }
    const std::shared_ptr<RETileData> fresh =
        RETileData::CreateFromJSONNode(tileNode, LevelRecordPlace{"tile", "tile \"" + name + "\""});
    // In place, so every segment and tile object showing the record follows it.
    RETileData::Copy(*fresh, *own);
    own->SetIsDirty(false);
    RequiresRefresh = true;
}

void REMain::TakeDownloadedSegment(const std::string& name, const JSONNode& segmentNode) {
    const std::string& shown = name.empty() ? segmentNode["Name"].Value() : name;
    const std::shared_ptr<RESegmentInstance> own = GetSegmentByName(shown);
    if (!own) {
        ParseSegment(name, segmentNode);
        // A segment new to the editor is shown, as every segment is when the editor opens.
        if (const std::shared_ptr<RESegmentInstance> added = GetSegmentByName(shown)) {
            AddToWorkspace(added);
            UnselectObjectIfSelected(added.get());
        }
        return;
    }
    if (own->IsDirty()) {
        ZKDebug::LogWarning("Segment \"" + shown + "\" kept as it is here: it has changes the store has not got");
        return;
    }
    const std::shared_ptr<RESegmentInstance> fresh =
        ReadSegment(shown, segmentNode, LevelRecordPlace{"segment", "segment \"" + shown + "\""});
    std::replace(m_MasterSegments.begin(), m_MasterSegments.end(), own, fresh);
    ReplaceInWorkspace(own, fresh);
}

void REMain::OnRenameSuccess(const std::string& src, const std::string& dest, bool isTile) {
    if (const std::string problem = RENameRules::Problem(dest); !problem.empty()) {
        ZKDebug::LogWarning("Rename of \"" + src + "\" not taken: " + problem);
        return;
    }
    if (!isTile) {
        if (auto segment = GetSegmentByName(src)) segment->SetName(dest);
        return;
    }
    const std::shared_ptr<RETileData> tile = GetTileByName(src);
    if (!tile) return;
    tile->Name = dest;
    // The segments list their tiles by name, so every segment of the tile goes up again.
    for (const auto& segment : m_MasterSegments) {
        for (const auto& t : segment->Tiles()) {
            if (t->Data() == tile) segment->SetIsDirty(true);
        }
    }
    AutoSave();
}

void REMain::OnDeleteResponse(const std::string& name, bool isTile) {
    if (isTile) {
        DeleteTile(GetTileByName(name));
    } else {
        DeleteSegment(GetSegmentByName(name));
    }
}

void REMain::OnAddSuccess(const std::string& name, const std::string& data, bool isTile) {
    // A record changed since that upload was sent still holds what the server lacks.
    if (isTile) {
        const std::shared_ptr<RETileData> tile = GetTileByName(name);
        if (tile && tile->ConstructJSONString() == data) tile->SetIsDirty(false);
    } else {
        const std::shared_ptr<RESegmentInstance> segment = GetSegmentByName(name);
        if (segment && segment->ConstructJSONString() == data) segment->SetIsDirty(false);
    }
}

void REMain::StartTest() {
    REDataStore& store = REDataStore::Instance();
    store.OnTileLoad.Clear();
    store.OnSegmentLoad.Clear();
    store.OnRenameSuccess.Clear();
    store.OnDeleteResponse.Clear();
    store.OnAddSuccess.Clear();
    AutoSave();
    IsInTestingMode = true;
    s_WorkspaceBeforeTest = CurrentWorkspaceNames();
    RunEdit::BaseWindow::DestroyAllWindows();
    s_Instance = nullptr;
    engine::SceneManager::LoadScene("main");
}
