// RESegmentInstance's hierarchy row and inspector.
#include "editor/EditorWindows.h"
#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "editor/RESettings.h"
#include "editor/RETileInstance.h"
#include "engine/gui/Gui.h"
#include "leveldata/LevelText.h"
#include "leveldata/REUtility.h"

using engine::Gui;

void RESegmentInstance::_DrawGUIInHierarchy(int level) { _DrawHierarchyRow(level, true); }

void RESegmentInstance::_DrawExpandedGUI(int level) {
    if (!_Expanded) return;
    // By index and holding each tile: a click in a row only queues its change.
    for (std::size_t i = 0; i < m_Tiles.size(); ++i) {
        const std::shared_ptr<RETileInstance> tile = m_Tiles[i];
        // The parent is set again before each row, so code in the row that reads CurrentParent
        // finds the segment whose list is being drawn.
        tile->CurrentParent = this;
        tile->_DrawGUIInHierarchy(level);
    }
}

// The suffix is for display only. m_Name stays as it is, and that is what goes into the JSON.
std::string RESegmentInstance::_GetHeirarchyName() { return m_IsEditorDevVersion ? m_Name + " [DEV]" : m_Name; }

void RESegmentInstance::_UpdateGUIWidgets() { m_TypeDropDown.selectedItemIndex = static_cast<int>(m_SegmentLocation); }

void RESegmentInstance::_OnScreenSizeChanged() { UpdateInspectorRect(); }

void RESegmentInstance::UpdateInspectorRect() { m_InspectorWindowRect = RESettings::InspectorBodyRect(); }

bool RESegmentInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Segment Inspector");
    Gui::BeginArea(m_InspectorWindowRect, &Gui::Skin().box);
    DrawNameWidget();
    Gui::Space(16.0f);
    // One line per tile, numbered from 0 in list order, so the numbers shift when tiles are moved.
    for (int k = 0; k < static_cast<int>(m_Tiles.size()); ++k) {
        REUtility::Label("Poly Count (" + std::to_string(k) + "): " + std::to_string(GetPolysAtTileIndex(k)));
    }
    Gui::Space(16.0f);
    DrawTypeDropdownWidget();
    Gui::Space(16.0f);
    DrawMinMaxWidget();
    Gui::Space(16.0f);
    DrawButtonsWidget();
    Gui::EndArea();
    return m_InspectorWindowRect.Contains(Gui::PointerPosition());
}

// The count passed on is the peak over six consecutive tiles, not the segment's total, and it is
// worked out anew on each draw.
void RESegmentInstance::DrawNameWidget() { DrawNameAndRename(m_Name, GetMaxPolys(6), false); }

void RESegmentInstance::DrawTypeDropdownWidget() {
    const int chosen = DrawTypeRow(m_TypeDropDown, m_TileTypeDropdownContent);
    // The comparison keeps an unchanged dropdown from calling the setter. A real change also
    // rebuilds the tiles if the segment is in the scene.
    if (chosen != static_cast<int>(m_SegmentLocation)) SetSegmentLocation(static_cast<SegmentSpawnLoc>(chosen));
}

void RESegmentInstance::DrawSpawnField(const char* label, SpawnField& field, float value,
                                       void (RESegmentInstance::*set)(float)) {
    REUtility::Label(label);
    // While the field is typed in it keeps what was typed, so "0." can become "0.5"; otherwise it
    // shows the value.
    const std::string name = std::string("Segment ") + label;
    // The control name contains the label, so the minimum and maximum fields are told apart. When
    // focus leaves a field its text is replaced by the stored value, so rejected input disappears.
    if (Gui::FocusedControl() != name) field.text = LevelText::General(value);
    Gui::SetNextControlName(name);
    if (!Gui::TextArea(field.text, 40.0f)) return;
    float parsed = 0.0f;
    // With 500 stored, "750" is passed to the setter, while "abc", "-5" and "500" leave the value
    // alone. The setter comes in as a member pointer, so both fields share this code and still
    // mark the segment unsaved.
    if (LevelText::ParseFloat(field.text, parsed) && parsed >= 0.0f && parsed != value) (this->*set)(parsed);
}

void RESegmentInstance::DrawMinMaxWidget() {
    // One row each: side by side they would not fit the inspector.
    Gui::BeginHorizontal();
    DrawSpawnField("Min Spawn:", m_MinField, m_MinSpawn, &RESegmentInstance::SetMinSpawn);
    Gui::EndHorizontal();
    Gui::BeginHorizontal();
    DrawSpawnField("Max Spawn:", m_MaxField, m_MaxSpawn, &RESegmentInstance::SetMaxSpawn);
    Gui::EndHorizontal();
}

void RESegmentInstance::DrawButtonsWidget() {
    if (InspectorButton("Create New Tile")) {
        Defer([this] {
            const auto dialog = RunEdit::BaseWindow::GetWindow<RunEdit::CreateTileDialog>();
            // shared_from_this requires the segment to be owned by a shared_ptr. It returns the
            // base type, hence the cast.
            dialog->SegmentToAddTo = std::static_pointer_cast<RESegmentInstance>(shared_from_this());
            dialog->Open();
        });
    }
    if (InspectorButton("Add Existing Tile")) RunEdit::BaseWindow::GetWindow<RunEdit::TileExplorerWindow>()->Open();
    Gui::Space(32.0f);
    if (InspectorButton("Remove Segment From Workspace")) {
        // Removal is queued because it could release the last reference to this segment while its
        // own inspector is still being drawn.
        Defer([this] {
            if (REMain* main = REMain::Instance()) main->RemoveFromWorkspace(this);
        });
    }
    Gui::BeginHorizontal();
    REUtility::Label("Editor Use Only:");
    // The toggle works on a copy, so the change goes through the setter and raises the unsaved
    // flag.
    bool dev = m_IsEditorDevVersion;
    if (Gui::Toggle("", dev)) SetIsEditorDevVersion(dev);
    Gui::EndHorizontal();
}
