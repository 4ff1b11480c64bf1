/*
 * Suggests a tile name, judges it and asks REMain for the tile. Open fills in the suggestion, each
 * edit reruns the check, and a press of the button checks once more before anything is created.
 * The verdict travels in m_Problem: empty means acceptable, any text is shown and blocks creation.
 */
#include "editor/CreateTileDialog.h"

#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "leveldata/RENameRules.h"
#include "leveldata/REUtility.h"

using engine::Gui;

namespace RunEdit {

CreateTileDialog::CreateTileDialog() {
    m_WindowName = "Create Tile";
    const float w = static_cast<float>(engine::Screen::Width() / 2);
    const float h = static_cast<float>(engine::Screen::Height() / 2);
    m_WindowRect = {w - RESettings::DialogWidth / 2.0f, h - RESettings::DialogHeight / 2.0f, RESettings::DialogWidth,
                    RESettings::DialogHeight};
    m_DragAreaRect = {0.0f, 0.0f, RESettings::DialogWidth - 25.0f, 28.0f};
    UpdateCloseButtonRect();
}

void CreateTileDialog::Open() {
    REMain* main = REMain::Instance();
    // With three tiles the suggestion is "New Tile 3", which can be taken already once tiles were
    // deleted or renamed, so it is checked like a typed name.
    m_NewSegmentName = "New Tile " + std::to_string(main ? main->GetMasterTileList().size() : 0);
    RunDuplicateCheck(m_NewSegmentName);
    BaseWindow::Open();
}

void CreateTileDialog::RunDuplicateCheck(const std::string& name) {
    REMain* main = REMain::Instance();
    m_IsConflicting = main && main->GetTileByName(name) != nullptr;
    m_Problem = m_IsConflicting ? "Name already in use." : RENameRules::Problem(name);
}

void CreateTileDialog::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    if (Gui::TextArea(m_NewSegmentName)) RunDuplicateCheck(m_NewSegmentName);
    Gui::Space(20.0f);
    if (!m_Problem.empty()) REUtility::Label(m_Problem);
    if (!Gui::Button("Create")) return;
    // The tile list can have changed since the last edit, so the earlier verdict is not relied on.
    RunDuplicateCheck(m_NewSegmentName);
    REMain* main = REMain::Instance();
    if (!m_Problem.empty() || !main) return;
    // A segment never set, or destroyed since, fails to lock and the tile goes to the workspace.
    if (const auto segment = SegmentToAddTo.lock()) {
        main->CreateNewTileInSegment(segment, m_NewSegmentName);
    } else {
        main->CreateNewTileInWorkspace(m_NewSegmentName);
    }
    _Close();
}

}  // namespace RunEdit
