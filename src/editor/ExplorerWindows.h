#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/BaseWindow.h"

class RESegmentInstance;
class RETileData;

namespace RunEdit {

// What both explorers are: a window over one of the editor's master lists (the list itself, not
// a copy), a case-sensitive search in its names, one picked record, and the store's delete
// answers taking a deleted pick out of the search. Every change but a segment's test flag waits
// for the start of the next frame.
template <class Record>
class ExplorerWindow : public BaseWindow {
public:
    const std::string& SearchTerm() const { return m_SearchTerm; }
    const std::vector<std::shared_ptr<Record>>& SearchList() const { return m_SearchList; }
    // What the rows show: the master list while the search is empty, the search's result otherwise.
    const std::vector<std::shared_ptr<Record>>& ShownList() const;
    void OnDeleteResponse(const std::string& name, bool isTile);

protected:
    ExplorerWindow(std::string title, bool isTile);

    // Takes up the editor's master list again and forgets the pick.
    void TakeMasterList();
    // "Search:" and the text; a change is taken up at the start of the next frame.
    void DrawSearchRow();
    // The list's scroll view over what is shown, each record drawn by `row`.
    template <class Row>
    void DrawList(Row row);
    // A press on the last control picks `record` on the next frame, when it was in the list's view.
    void PickOnPress(const std::shared_ptr<Record>& record);
    // The editor's operation on the pick, on the next frame; nothing without one.
    template <class Act>
    void ActOnPick(Act act);
    void Search(const std::string& term);

    std::string m_SearchTerm;
    std::shared_ptr<Record> m_Selected;
    std::vector<std::shared_ptr<Record>> m_SearchList;

private:
    // Read only while the editor that holds it lives.
    std::vector<std::shared_ptr<Record>>* m_CachedMasterList = nullptr;
    engine::Ref<REMain> m_CachedFrom;
    bool m_IsTile;
};

// Browses the master segments by hierarchy name: a " Test" flag per segment, and for the pick
// "Add To Workspace" and a "Delete" on the level store.
class SegmentExplorerWindow : public ExplorerWindow<RESegmentInstance> {
public:
    SegmentExplorerWindow();

    void _DrawWindow(int index) override;
    void Open() override;
    void OnRequiresRefresh() override { TakeMasterList(); }

    const std::shared_ptr<RESegmentInstance>& SelectedSegment() const { return m_Selected; }

private:
    void DrawSegmentExplorerSegmentList();
};

// Browses the master tile records by name: for the pick "Add To Workspace", "Add To Segment" (the
// one selected segment) and a "Delete" on the level store. It keeps the list it took when opened;
// new records show up in it by themselves, since it is the editor's own.
class TileExplorerWindow : public ExplorerWindow<RETileData> {
public:
    TileExplorerWindow();

    void _DrawWindow(int index) override;
    void Open() override;

    const std::shared_ptr<RETileData>& SelectedTile() const { return m_Selected; }

private:
    void DrawTileExplorerTileList();
};

}  // namespace RunEdit
