// RETileInstance's hierarchy row and inspector.
#include "editor/RECoinCurveInstance.h"
#include "editor/REChildInstances.h"
#include "editor/REPowerupInstance.h"
#include "editor/RECoinInstance.h"
#include "editor/RECoinSetInstance.h"
#include "editor/REObstacleInstance.h"
#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "editor/RESettings.h"
#include "editor/RETileInstance.h"
#include "engine/gui/Gui.h"
#include "leveldata/RETileData.h"
#include "leveldata/REUtility.h"

using engine::Gui;

// Draws a tile's row in the hierarchy, the rows of its children, and its inspector panel. The
// inspector is redrawn on each call and keeps no edits of its own: the type goes straight to the
// record, while the buttons queue their work with Defer, so child lists and parents do not change
// in the middle of drawing. CurrentParent decides whether the tile is offered removal from its
// segment or from the workspace.
void RETileInstance::_DrawGUIInHierarchy(int level) { _DrawHierarchyRow(level, true); }

void RETileInstance::_DrawExpandedGUI(int level) {
    if (!_Expanded) return;
    // Children are grouped by kind in this fixed order, whatever order they were created in.
    for (const auto& c : m_EditorPowerups) c->_DrawGUIInHierarchy(level);
    for (const auto& c : m_EditorObstacles) c->_DrawGUIInHierarchy(level);
    for (const auto& c : m_EditorCoins) c->_DrawGUIInHierarchy(level);
    for (const auto& c : m_EditorCoinSets) c->_DrawGUIInHierarchy(level);
    for (const auto& c : m_EditorCoinCurves) c->_DrawGUIInHierarchy(level);
}

// Returns whether the pointer is over the panel. Each Begin call needs its End call in reverse
// order, so an early return between them would leave the layout open.
bool RETileInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Tile Inspector");
    Gui::BeginArea(m_InspectorWindowRect, &Gui::Skin().box);
    Gui::BeginScrollView(_InspectorScrollVector);
    DrawNameWidget();
    Gui::Space(16.0f);
    for (const auto& [group, count] : m_PolyCounts) REUtility::Label(group + ": " + std::to_string(count));
    Gui::Space(16.0f);
    DrawTypeDropdownWidget();
    Gui::Space(16.0f);
    DrawButtonsWidget();
    Gui::EndScrollView();
    Gui::EndArea();
    return m_InspectorWindowRect.Contains(Gui::PointerPosition());
}

void RETileInstance::DrawNameWidget() { DrawNameAndRename(data->Name, _GetPolyCountIncludingChildren(), true); }

void RETileInstance::DrawTypeDropdownWidget() {
    // The chosen row is cast straight to enCellType, so the dropdown's entries must stand in the
    // order of the enum's values.
    const int chosen = DrawTypeRow(m_TypeDropDown, m_TileTypeDropdownContent);
    // The record is written just when the choice differs; otherwise each redraw would set the type
    // again.
    if (chosen != static_cast<int>(data->Type())) data->SetType(static_cast<enCellType>(chosen));
}

void RETileInstance::DrawButtonsWidget() {
    // Each creation is queued; Shift held when it runs also brings the new child into view.
    const auto deferCreate = [this](void (*make)(RETileData&)) {
        Defer([this, make] {
            if (REUtility::ShiftHeld()) m_SelectNextCreatedObject = true;
            make(*data);
        });
    };
    Gui::BeginHorizontal();
    if (InspectorButton("+ Powerup")) deferCreate([](RETileData& t) { t.CreateNewPowerup(); });
    if (InspectorButton("+ Obstacle")) deferCreate([](RETileData& t) { t.CreateNewObstacle(); });
    Gui::EndHorizontal();
    Gui::BeginHorizontal();
    if (InspectorButton("+ Coin Set")) deferCreate([](RETileData& t) { t.CreateNewCoinSet(); });
    if (InspectorButton("+ Coin Curve")) deferCreate([](RETileData& t) { t.CreateNewCoinCurve(); });
    Gui::EndHorizontal();
    Gui::Space(16.0f);
    Gui::BeginHorizontal();
    // The button is drawn before the parent is tested, so the row keeps its layout for a tile
    // without a segment and a click there does nothing.
    if (InspectorButton("Move Up List") && CurrentParent) MoveUpParentSegmentList(CurrentParent);
    if (InspectorButton("Move Down List") && CurrentParent) MoveDownParentSegmentList(CurrentParent);
    Gui::EndHorizontal();
    Gui::Space(32.0f);
    // Exactly one of the two removal buttons is drawn, and the workspace one appears when there is
    // no parent segment.
    if (CurrentParent) {
        if (InspectorButton("Remove Tile From Segment")) RemoveFromParentSegment(CurrentParent);
    } else if (InspectorButton("Remove Tile From Workspace")) {
        RemoveFromWorkspace();
    }
}
