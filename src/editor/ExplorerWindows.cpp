#include "editor/ExplorerWindows.h"

#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "editor/RESettings.h"
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "leveldata/RETileData.h"
#include "leveldata/REUtility.h"

using engine::Gui;

namespace RunEdit {

namespace {

const engine::GuiSize kButton{RESettings::ExplorerWidth - 20.0f, 0.0f};
const engine::GuiSize kHalfButton{(RESettings::ExplorerWidth - 26.0f) / 2.0f, 0.0f};
// The title bar, the search row and the buttons take this much of the window's height; the list
// has the rest.
constexpr float kListMargin = 140.0f;

// Queues `act` on the editor; nothing without one.
void Defer(std::function<void()> act) {
    if (REMain* main = REMain::Instance()) main->PendingGUIOperations.push_back(std::move(act));
}

// The editor's master list of the kind.
std::vector<std::shared_ptr<RESegmentInstance>>& MasterList(REMain& main, const RESegmentInstance*) {
    return main.GetMasterSegmentList();
}
std::vector<std::shared_ptr<RETileData>>& MasterList(REMain& main, const RETileData*) { return main.GetMasterTileList(); }

// The name a search looks in (a segment's as the hierarchy shows it) and the name the store knows.
std::string SearchedName(RESegmentInstance& segment) { return segment._GetHeirarchyName(); }
std::string SearchedName(const RETileData& tile) { return tile.Name; }
const std::string& StoredName(const RESegmentInstance& segment) { return segment.Name(); }
const std::string& StoredName(const RETileData& tile) { return tile.Name; }

}  // namespace

// ---- ExplorerWindow

template <class Record>
ExplorerWindow<Record>::ExplorerWindow(std::string title, bool isTile) : m_IsTile(isTile) {
    m_WindowName = std::move(title);
    m_WindowRect = {RESettings::ToolboxWidth, static_cast<float>(engine::Screen::Height()) - RESettings::ExplorerHeight,
                    RESettings::ExplorerWidth, RESettings::ExplorerHeight};
    m_DragAreaRect = {0.0f, 0.0f, RESettings::ExplorerWidth - 25.0f, 28.0f};
    UpdateCloseButtonRect();
    REDataStore::Instance().OnDeleteResponse.Add([this, life = LifeToken()](const std::string& name, bool isTile) {
        if (!life.expired()) OnDeleteResponse(name, isTile);
    });
}

template <class Record>
void ExplorerWindow<Record>::TakeMasterList() {
    REMain* main = REMain::Instance();
    m_CachedMasterList = main ? &MasterList(*main, static_cast<const Record*>(nullptr)) : nullptr;
    m_CachedFrom = main;
    m_Selected.reset();
}

template <class Record>
const std::vector<std::shared_ptr<Record>>& ExplorerWindow<Record>::ShownList() const {
    static const std::vector<std::shared_ptr<Record>> none;
    if (!m_SearchTerm.empty()) return m_SearchList;
    return m_CachedFrom && m_CachedMasterList ? *m_CachedMasterList : none;
}

template <class Record>
void ExplorerWindow<Record>::Search(const std::string& term) {
    m_SearchTerm = term;
    // An emptied search shows the whole list; the last result is kept for nothing.
    if (m_SearchTerm.empty()) return;
    m_SearchList.clear();
    if (!m_CachedFrom || !m_CachedMasterList) return;
    for (const auto& record : *m_CachedMasterList) {
        if (SearchedName(*record).find(m_SearchTerm) != std::string::npos) m_SearchList.push_back(record);
    }
}

template <class Record>
void ExplorerWindow<Record>::OnDeleteResponse(const std::string& name, bool isTile) {
    // The pick stays: the designer sees what went, and the editor has already let go of it.
    if (isTile != m_IsTile || !m_Selected || StoredName(*m_Selected) != name) return;
    std::erase(m_SearchList, m_Selected);
}

template <class Record>
void ExplorerWindow<Record>::DrawSearchRow() {
    Gui::BeginHorizontal();
    REUtility::Label("Search:");
    std::string typed = m_SearchTerm;
    if (Gui::TextArea(typed, 200.0f) && typed != m_SearchTerm) {
        Defer([self = weak_from_this(), typed] {
            if (const auto window = std::static_pointer_cast<ExplorerWindow>(self.lock())) window->Search(typed);
        });
    }
    Gui::EndHorizontal();
}

template <class Record>
template <class Row>
void ExplorerWindow<Record>::DrawList(Row row) {
    // By value: a pick or a deletion must not change the list while it is drawn.
    const std::vector<std::shared_ptr<Record>> shown = ShownList();
    Gui::BeginScrollView(m_ScrollVector, {0.0f, m_WindowRect.height - kListMargin}, &Gui::Skin().box);
    for (const std::shared_ptr<Record>& record : shown) row(record);
    Gui::EndScrollView();
    m_ScrollViewRect = Gui::LastRect();
}

template <class Record>
void ExplorerWindow<Record>::PickOnPress(const std::shared_ptr<Record>& record) {
    REUtility::CheckLastGUIObjectMouseDown([self = weak_from_this(), record] {
        Defer([self, record] {
            const auto window = std::static_pointer_cast<ExplorerWindow>(self.lock());
            // A row scrolled out of the list's view is not there to be picked.
            if (window && window->m_ScrollViewRect.Contains(window->m_CurrentMousePos)) window->m_Selected = record;
        });
    });
}

template <class Record>
template <class Act>
void ExplorerWindow<Record>::ActOnPick(Act act) {
    if (!m_Selected) return;
    Defer([act, record = m_Selected] { act(record); });
}

template class ExplorerWindow<RESegmentInstance>;
template class ExplorerWindow<RETileData>;

// ---- SegmentExplorerWindow

SegmentExplorerWindow::SegmentExplorerWindow() : ExplorerWindow("Segment Explorer", false) {}

void SegmentExplorerWindow::Open() {
    TakeMasterList();
    BaseWindow::Open();
}

void SegmentExplorerWindow::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    DrawSearchRow();
    DrawSegmentExplorerSegmentList();
    if (Gui::Button("Add To Workspace", kButton)) {
        ActOnPick([](const std::shared_ptr<RESegmentInstance>& segment) {
            if (REMain* main = REMain::Instance()) main->AddToWorkspace(segment);
        });
    }
    if (Gui::Button("Delete", &RESettings::ButtonRedStyle(), kButton)) {
        ActOnPick([](const std::shared_ptr<RESegmentInstance>& segment) {
            REDataStore::Instance().Delete(segment->Name(), false);
        });
    }
}

void SegmentExplorerWindow::DrawSegmentExplorerSegmentList() {
    DrawList([this](const std::shared_ptr<RESegmentInstance>& segment) {
        Gui::BeginHorizontal();
        bool test = segment->ShouldTest();
        // At once, as any edit of a record: the segment is only marked unsaved.
        if (Gui::Toggle(" Test", test)) segment->SetShouldTest(test);
        if (segment == m_Selected) {
            REUtility::Label(segment->_GetHeirarchyName(), &RESettings::LabelSelectedStyle());
        } else {
            REUtility::Label(segment->_GetHeirarchyName());
        }
        Gui::EndHorizontal();
        PickOnPress(segment);
    });
}

// ---- TileExplorerWindow

TileExplorerWindow::TileExplorerWindow() : ExplorerWindow("Tile Explorer", true) {}

void TileExplorerWindow::Open() {
    TakeMasterList();
    BaseWindow::Open();
}

void TileExplorerWindow::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    DrawSearchRow();
    DrawTileExplorerTileList();
    Gui::BeginHorizontal();
    // Side by side in small print, so both captions fit the narrow window.
    const engine::GuiStyle* small = &RESettings::CompactButtonStyle();
    if (Gui::Button("Add To Workspace", small, kHalfButton)) {
        ActOnPick([](const std::shared_ptr<RETileData>& tile) {
            if (REMain* main = REMain::Instance()) main->AddToWorkspace(tile);
        });
    }
    if (Gui::Button("Add To Segment", small, kHalfButton)) {
        ActOnPick([](const std::shared_ptr<RETileData>& tile) {
            if (REMain* main = REMain::Instance()) main->AddToSegment(tile);
        });
    }
    Gui::EndHorizontal();
    if (Gui::Button("Delete", &RESettings::ButtonRedStyle(), kButton)) {
        ActOnPick([](const std::shared_ptr<RETileData>& tile) { REDataStore::Instance().Delete(tile->Name, true); });
    }
}

void TileExplorerWindow::DrawTileExplorerTileList() {
    DrawList([this](const std::shared_ptr<RETileData>& tile) {
        if (tile == m_Selected) {
            REUtility::Label(tile->Name, &RESettings::LabelSelectedStyle());
        } else {
            REUtility::Label(tile->Name);
        }
        PickOnPress(tile);
    });
}

}  // namespace RunEdit
