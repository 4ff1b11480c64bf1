#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/BaseWindow.h"

class RESegmentInstance;
class RETileData;

namespace RunEdit {

// Browses the editor's master segments: a search by hierarchy name, a " Test" flag per segment,
// and for the picked row "Add To Workspace" and a "Delete" on the level store. Every change but
// the flag waits for the start of the next frame.
class SegmentExplorerWindow : public BaseWindow {
public:
    SegmentExplorerWindow();

    void _DrawWindow(int index) override;
    // Takes up the editor's master list again and forgets the pick, then opens.
    void Open() override;
    void OnRequiresRefresh() override;
    void OnDeleteResponse(const std::string& name, bool isTile);

    const std::string& SearchTerm() const { return m_SearchTerm; }
    const std::shared_ptr<RESegmentInstance>& SelectedSegment() const { return m_SelectedSegment; }
    const std::vector<std::shared_ptr<RESegmentInstance>>& SearchList() const { return m_SearchList; }
    // What the rows show: the master list while the search is empty, the search's result otherwise.
    const std::vector<std::shared_ptr<RESegmentInstance>>& ShownList() const;

private:
    void DrawSegmentExplorerSegmentList(const std::vector<std::shared_ptr<RESegmentInstance>>& list);
    void Search(const std::string& term);
    void TakeMasterList();

    std::string m_SearchTerm;
    std::shared_ptr<RESegmentInstance> m_SelectedSegment;
    std::vector<std::shared_ptr<RESegmentInstance>> m_SearchList;
    // The editor's own list, not a copy; read only while the editor that holds it lives.
    std::vector<std::shared_ptr<RESegmentInstance>>* m_CachedMasterSegments = nullptr;
    engine::Ref<REMain> m_CachedFrom;
};

// Browses the editor's master tile records: a search by name, and for the picked row "Add To
// Workspace", "Add To Segment" (the one selected segment) and a "Delete" on the level store.
class TileExplorerWindow : public BaseWindow {
public:
    TileExplorerWindow();

    void _DrawWindow(int index) override;
    // Takes up the editor's master list and forgets the pick, then opens. New records show up by
    // themselves, since the list is the editor's own.
    void Open() override;
    void OnDeleteResponse(const std::string& name, bool isTile);

    const std::string& SearchTerm() const { return m_SearchTerm; }
    const std::shared_ptr<RETileData>& SelectedTile() const { return m_SelectedTile; }
    const std::vector<std::shared_ptr<RETileData>>& SearchList() const { return m_SearchList; }
    const std::vector<std::shared_ptr<RETileData>>& ShownList() const;

private:
    void DrawTileExplorerTileList(const std::vector<std::shared_ptr<RETileData>>& list);
    void Search(const std::string& term);

    std::string m_SearchTerm;
    std::shared_ptr<RETileData> m_SelectedTile;
    std::vector<std::shared_ptr<RETileData>> m_SearchList;
    std::vector<std::shared_ptr<RETileData>>* m_CachedMasterTiles = nullptr;
    engine::Ref<REMain> m_CachedFrom;
};

}  // namespace RunEdit
