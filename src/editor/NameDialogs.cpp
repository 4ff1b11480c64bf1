/*
 * Holds the shared flow of the dialogs that ask for a name, and the kinds built on it. A kind
 * supplies IsTaken, which looks the name up, and Act, which carries out the operation; NameDialog
 * does the drawing, checking and closing. Typing only updates the verdict in m_Problem. The button
 * queues the operation on REMain, where the name is checked again before Act runs.
 */
#include "editor/NameDialogs.h"

#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "leveldata/RENameRules.h"
#include "leveldata/REUtility.h"

using engine::Gui;

namespace RunEdit {

// ---- NameDialog

NameDialog::NameDialog(std::string title) {
    m_WindowName = std::move(title);
    const float w = static_cast<float>(engine::Screen::Width() / 2);
    const float h = static_cast<float>(engine::Screen::Height() / 2);
    m_WindowRect = {w - RESettings::DialogWidth / 2.0f, h - RESettings::DialogHeight / 2.0f, RESettings::DialogWidth,
                    RESettings::DialogHeight};
    m_DragAreaRect = {0.0f, 0.0f, RESettings::DialogWidth - 25.0f, 28.0f};
    UpdateCloseButtonRect();
}

// A taken name is reported ahead of any rule it breaks, since the rules are consulted only for a
// free one.
void NameDialog::RunDuplicateCheck(const std::string& name) {
    m_IsConflicting = IsTaken(name);
    m_Problem = m_IsConflicting ? "Name already in use." : RENameRules::Problem(name);
}

void NameDialog::ClearProblem() {
    m_IsConflicting = false;
    m_Problem.clear();
}

// Edits name in place, so it must refer to a field of the dialog that outlives the draw; a local
// would lose the text between frames.
void NameDialog::DrawNameDialog(int index, std::string& name, std::string_view action) {
    BaseWindow::_DrawWindow(index);
    if (Gui::TextArea(name)) RunDuplicateCheck(name);
    Gui::Space(20.0f);
    if (!m_Problem.empty()) REUtility::Label(m_Problem);
    if (!Gui::Button(action)) return;
    REMain* main = REMain::Instance();
    if (!main) return;
    // The name is copied as it was at the click, so later typing cannot alter the request. The
    // weak pointer lets the queue outlive the dialog: if it is gone by then, nothing happens.
    main->PendingGUIOperations.push_back([self = weak_from_this(), name] {
        const auto dialog = std::static_pointer_cast<NameDialog>(self.lock());
        if (!dialog) return;
        // The lists may have changed since the click (a download, another dialog).
        dialog->RunDuplicateCheck(name);
        if (!dialog->m_Problem.empty()) return;
        dialog->Act(name);
        // Reached only when the name passed; a refused one leaves the dialog open with its problem
        // shown. The flag is cleared directly because this already runs from the queue, while
        // _Close would wait for another frame.
        dialog->m_IsOpen = false;
    });
}

// ---- CreateSegmentDialog

CreateSegmentDialog::CreateSegmentDialog() : NameDialog("Create Segment") {}

void CreateSegmentDialog::Open() {
    REMain* main = REMain::Instance();
    // The count is only a guess at a free name: with segments "New Segment 1" and "A" it offers
    // "New Segment 2", but it may also hit an existing one, hence the check.
    m_NewSegmentName = "New Segment " + std::to_string(main ? main->GetMasterSegmentList().size() : 0);
    RunDuplicateCheck(m_NewSegmentName);
    BaseWindow::Open();
}

void CreateSegmentDialog::_DrawWindow(int index) { DrawNameDialog(index, m_NewSegmentName, "Create"); }

bool CreateSegmentDialog::IsTaken(const std::string& name) const {
    REMain* main = REMain::Instance();
    return main && main->GetSegmentByName(name) != nullptr;
}

void CreateSegmentDialog::Act(const std::string& name) {
    if (REMain* main = REMain::Instance()) main->CreateNewSegmentInWorkspace(name);
}

// ---- CreateTileDialog

CreateTileDialog::CreateTileDialog() : NameDialog("Create Tile") {}

void CreateTileDialog::Open() {
    REMain* main = REMain::Instance();
    m_NewSegmentName = "New Tile " + std::to_string(main ? main->GetMasterTileList().size() : 0);
    RunDuplicateCheck(m_NewSegmentName);
    BaseWindow::Open();
}

void CreateTileDialog::_DrawWindow(int index) { DrawNameDialog(index, m_NewSegmentName, "Create"); }

bool CreateTileDialog::IsTaken(const std::string& name) const {
    REMain* main = REMain::Instance();
    return main && main->GetTileByName(name) != nullptr;
}

void CreateTileDialog::Act(const std::string& name) {
    REMain* main = REMain::Instance();
    if (!main) return;
    // Looked up when the queued operation runs, not at the click; a segment destroyed in between
    // sends the tile to the workspace.
    if (const auto segment = SegmentToAddTo.lock()) {
        main->CreateNewTileInSegment(segment, name);
    } else {
        main->CreateNewTileInWorkspace(name);
    }
}

// ---- RenameDialog

RenameDialog::RenameDialog() : NameDialog("Rename") {}

void RenameDialog::Open() {
    // The opener must have set OriginalName, and IsTile for the lookup, beforehand.
    m_NewName = OriginalName;
    // The record's own name is not worth a warning before the designer types.
    ClearProblem();
    BaseWindow::Open();
}

void RenameDialog::_DrawWindow(int index) { DrawNameDialog(index, m_NewName, "Rename"); }

bool RenameDialog::IsTaken(const std::string& name) const {
    REMain* main = REMain::Instance();
    if (!main) return false;
    // Tiles and segments are looked up separately, so a tile may take a segment's name. The record
    // being renamed is not excepted: while it is listed, its unchanged name counts as taken.
    return IsTile ? main->GetTileByName(name) != nullptr : main->GetSegmentByName(name) != nullptr;
}

// Works by name through the store; OriginalName is read when the operation runs, whereas the new
// name dates from the click.
void RenameDialog::Act(const std::string& name) { REDataStore::Instance().Rename(OriginalName, name, IsTile); }

}  // namespace RunEdit
