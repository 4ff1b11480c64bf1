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
// The search row, the buttons and the title bar take this much of the window's height; the list
// has the rest.
constexpr float kSegmentListMargin = 140.0f;
constexpr float kTileListMargin = 140.0f;

template <class T>
const std::vector<std::shared_ptr<T>>& NoRecords() {
    static const std::vector<std::shared_ptr<T>> none;
    return none;
}

// Queues `act` on the editor; nothing without one.
void Defer(std::function<void()> act) {
    if (REMain* main = REMain::Instance()) main->PendingGUIOperations.push_back(std::move(act));
}

// "Search:" and the text; a change is taken up at the start of the next frame.
void DrawSearchRow(const std::string& term, const std::function<void(const std::string&)>& search) {
    Gui::BeginHorizontal();
    REUtility::Label("Search:");
    std::string typed = term;
    if (Gui::TextArea(typed, 200.0f) && typed != term) Defer([search, typed] { search(typed); });
    Gui::EndHorizontal();
}

}  // namespace

// ---- SegmentExplorerWindow

SegmentExplorerWindow::SegmentExplorerWindow() {
    m_WindowName = "Segment Explorer";
    m_WindowRect = {RESettings::ToolboxWidth, static_cast<float>(engine::Screen::Height()) - RESettings::ExplorerHeight,
                    RESettings::ExplorerWidth, RESettings::ExplorerHeight};
    m_DragAreaRect = {0.0f, 0.0f, RESettings::ExplorerWidth - 25.0f, 28.0f};
    UpdateCloseButtonRect();
    REDataStore::Instance().OnDeleteResponse.Add([this, life = LifeToken()](const std::string& name, bool isTile) {
        if (!life.expired()) OnDeleteResponse(name, isTile);
    });
}

void SegmentExplorerWindow::TakeMasterList() {
    REMain* main = REMain::Instance();
    m_CachedMasterSegments = main ? &main->GetMasterSegmentList() : nullptr;
    m_CachedFrom = main;
    m_SelectedSegment.reset();
}

void SegmentExplorerWindow::Open() {
    TakeMasterList();
    BaseWindow::Open();
}

void SegmentExplorerWindow::OnRequiresRefresh() { TakeMasterList(); }

const std::vector<std::shared_ptr<RESegmentInstance>>& SegmentExplorerWindow::ShownList() const {
    if (!m_SearchTerm.empty()) return m_SearchList;
    return m_CachedFrom && m_CachedMasterSegments ? *m_CachedMasterSegments : NoRecords<RESegmentInstance>();
}

void SegmentExplorerWindow::Search(const std::string& term) {
    m_SearchTerm = term;
    if (m_SearchTerm.empty()) return;
    m_SearchList.clear();
    if (!m_CachedFrom || !m_CachedMasterSegments) return;
    for (const auto& segment : *m_CachedMasterSegments) {
        if (segment->_GetHeirarchyName().find(m_SearchTerm) != std::string::npos) m_SearchList.push_back(segment);
    }
}

void SegmentExplorerWindow::OnDeleteResponse(const std::string& name, bool isTile) {
    // The pick stays: the designer sees what went, and the editor has already let go of it.
    if (isTile || !m_SelectedSegment || m_SelectedSegment->Name() != name) return;
    std::erase(m_SearchList, m_SelectedSegment);
}

void SegmentExplorerWindow::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    const auto self = weak_from_this();
    DrawSearchRow(m_SearchTerm, [self](const std::string& term) {
        if (const auto window = std::static_pointer_cast<SegmentExplorerWindow>(self.lock())) window->Search(term);
    });
    // By value: a row's pick or a deletion must not change the list while it is drawn.
    const std::vector<std::shared_ptr<RESegmentInstance>> shown = ShownList();
    Gui::BeginScrollView(m_ScrollVector, {0.0f, m_WindowRect.height - kSegmentListMargin}, &Gui::Skin().box);
    DrawSegmentExplorerSegmentList(shown);
    Gui::EndScrollView();
    m_ScrollViewRect = Gui::LastRect();
    if (Gui::Button("Add To Workspace", kButton) && m_SelectedSegment) {
        Defer([segment = m_SelectedSegment] {
            if (REMain* main = REMain::Instance()) main->AddToWorkspace(segment);
        });
    }
    if (Gui::Button("Delete", &RESettings::ButtonRedStyle(), kButton) && m_SelectedSegment) {
        Defer([name = m_SelectedSegment->Name()] { REDataStore::Instance().Delete(name, false); });
    }
}

void SegmentExplorerWindow::DrawSegmentExplorerSegmentList(const std::vector<std::shared_ptr<RESegmentInstance>>& list) {
    const auto self = weak_from_this();
    for (const std::shared_ptr<RESegmentInstance>& segment : list) {
        Gui::BeginHorizontal();
        bool test = segment->ShouldTest();
        // At once, as any edit of a record: the segment is only marked unsaved.
        if (Gui::Toggle(" Test", test)) segment->SetShouldTest(test);
        if (segment == m_SelectedSegment) {
            REUtility::Label(segment->_GetHeirarchyName(), &RESettings::LabelSelectedStyle());
        } else {
            REUtility::Label(segment->_GetHeirarchyName());
        }
        Gui::EndHorizontal();
        REUtility::CheckLastGUIObjectMouseDown([self, segment] {
            Defer([self, segment] {
                const auto window = std::static_pointer_cast<SegmentExplorerWindow>(self.lock());
                // A row scrolled out of the list's view is not there to be picked.
                if (window && window->m_ScrollViewRect.Contains(window->m_CurrentMousePos)) {
                    window->m_SelectedSegment = segment;
                }
            });
        });
    }
}

// ---- TileExplorerWindow

TileExplorerWindow::TileExplorerWindow() {
    m_WindowName = "Tile Explorer";
    m_WindowRect = {RESettings::ToolboxWidth, static_cast<float>(engine::Screen::Height()) - RESettings::ExplorerHeight,
                    RESettings::ExplorerWidth, RESettings::ExplorerHeight};
    m_DragAreaRect = {0.0f, 0.0f, RESettings::ExplorerWidth - 25.0f, 28.0f};
    UpdateCloseButtonRect();
    REDataStore::Instance().OnDeleteResponse.Add([this, life = LifeToken()](const std::string& name, bool isTile) {
        if (!life.expired()) OnDeleteResponse(name, isTile);
    });
}

void TileExplorerWindow::Open() {
    REMain* main = REMain::Instance();
    m_CachedMasterTiles = main ? &main->GetMasterTileList() : nullptr;
    m_CachedFrom = main;
    m_SelectedTile.reset();
    BaseWindow::Open();
}

const std::vector<std::shared_ptr<RETileData>>& TileExplorerWindow::ShownList() const {
    if (!m_SearchTerm.empty()) return m_SearchList;
    return m_CachedFrom && m_CachedMasterTiles ? *m_CachedMasterTiles : NoRecords<RETileData>();
}

void TileExplorerWindow::Search(const std::string& term) {
    m_SearchTerm = term;
    if (m_SearchTerm.empty()) return;
    m_SearchList.clear();
    if (!m_CachedFrom || !m_CachedMasterTiles) return;
    for (const auto& tile : *m_CachedMasterTiles) {
        if (tile->Name.find(m_SearchTerm) != std::string::npos) m_SearchList.push_back(tile);
    }
}

void TileExplorerWindow::OnDeleteResponse(const std::string& name, bool isTile) {
    if (!isTile || !m_SelectedTile || m_SelectedTile->Name != name) return;
    std::erase(m_SearchList, m_SelectedTile);
}

void TileExplorerWindow::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    const auto self = weak_from_this();
    DrawSearchRow(m_SearchTerm, [self](const std::string& term) {
        if (const auto window = std::static_pointer_cast<TileExplorerWindow>(self.lock())) window->Search(term);
    });
    const std::vector<std::shared_ptr<RETileData>> shown = ShownList();
    Gui::BeginScrollView(m_ScrollVector, {0.0f, m_WindowRect.height - kTileListMargin}, &Gui::Skin().box);
    DrawTileExplorerTileList(shown);
    Gui::EndScrollView();
    m_ScrollViewRect = Gui::LastRect();
    Gui::BeginHorizontal();
    // Side by side in small print, so both captions fit the narrow window.
    const engine::GuiStyle* small = &RESettings::CompactButtonStyle();
    if (Gui::Button("Add To Workspace", small, kHalfButton) && m_SelectedTile) {
        Defer([tile = m_SelectedTile] {
            if (REMain* main = REMain::Instance()) main->AddToWorkspace(tile);
        });
    }
    if (Gui::Button("Add To Segment", small, kHalfButton) && m_SelectedTile) {
        Defer([tile = m_SelectedTile] {
            if (REMain* main = REMain::Instance()) main->AddToSegment(tile);
        });
    }
    Gui::EndHorizontal();
    if (Gui::Button("Delete", &RESettings::ButtonRedStyle(), kButton) && m_SelectedTile) {
        Defer([name = m_SelectedTile->Name] { REDataStore::Instance().Delete(name, true); });
    }
}

void TileExplorerWindow::DrawTileExplorerTileList(const std::vector<std::shared_ptr<RETileData>>& list) {
    const auto self = weak_from_this();
    for (const std::shared_ptr<RETileData>& tile : list) {
        if (tile == m_SelectedTile) {
            REUtility::Label(tile->Name, &RESettings::LabelSelectedStyle());
        } else {
            REUtility::Label(tile->Name);
        }
        REUtility::CheckLastGUIObjectMouseDown([self, tile] {
            Defer([self, tile] {
                const auto window = std::static_pointer_cast<TileExplorerWindow>(self.lock());
                if (window && window->m_ScrollViewRect.Contains(window->m_CurrentMousePos)) window->m_SelectedTile = tile;
            });
        });
    }
}

}  // namespace RunEdit
