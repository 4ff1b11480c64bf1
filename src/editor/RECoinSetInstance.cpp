/*
 * Ties one coin set record to its models and its inspector fields. Edits from the inspector or the
 * keys go into the record; the record's callbacks come back through Changed, which moves the
 * models, refreshes the fields and marks the tile dirty. The models hang under the transform last
 * given to _AddToScene, which is held weakly. All coin sets share one inspector rectangle.
 */
#include "editor/RECoinSetInstance.h"

#include <cmath>

#include "editor/REObstacleInstance.h"
#include "editor/RESettings.h"
#include "editor/RETileInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "leveldata/RECoinSetData.h"
#include "leveldata/REUtility.h"

using engine::Gui;

RECoinSetInstance::RECoinSetInstance(RETileInstance* tile, std::shared_ptr<RECoinSetData> data,
                                     REObstacleInstance* obstacle)
    : REChildInstance(tile), m_Data(std::move(data)), m_Obstacle(obstacle) {
    // The record must not be null, and it knows this object by a plain pointer from here on, so
    // the destructor has to unsubscribe.
    m_Data->SubscribedEditorCoinSets.Add(this);
    // The first coin set made works out the shared rectangle; later ones reuse it until the screen
    // size changes.
    if (!s_InspectorRectSet) UpdateInspectorRect();
    m_PositionWidget.OnPositionChanged.Add([this](const glm::vec3& v) { m_Data->SetPosition(v); });
    _UpdateGUIWidgets();
}

RECoinSetInstance::~RECoinSetInstance() {
    Unsubscribe();
    m_CoinMeshes.Clear();
}
void RECoinSetInstance::Unsubscribe() { m_Data->SubscribedEditorCoinSets.Remove(this); }

// The obstacle is a plain pointer, good only until ForgetObstacle; after that the set answers with
// its tile.
REBaseInstance* RECoinSetInstance::Parent() const {
    if (m_Obstacle) return m_Obstacle;
    return TileParent;
}

void RECoinSetInstance::UpdateInspectorRect() {
    m_InspectorWindowRect = RESettings::InspectorBodyRect();
    s_InspectorRectSet = true;
}
void RECoinSetInstance::_OnScreenSizeChanged() { UpdateInspectorRect(); }

std::string RECoinSetInstance::_GetHeirarchyName() { return "Coin Set " + HierarchyVector(m_Data->Position()); }
glm::vec3 RECoinSetInstance::LocalPosition() const { return m_Data->Position(); }

void RECoinSetInstance::_UpdateGUIWidgets() {
    m_PositionWidget.SetPosition(m_Data->Position());
    // The widget stores an edited vector before raising its event, so SetPosition can find no
    // difference and leave the texts alone; this call rewrites them regardless.
    m_PositionWidget.UpdateStrings();
    m_XOffsetArea.SetValue(m_Data->XOffset());
    m_YOffsetArea.SetValue(m_Data->YOffset());
    m_ZOffsetArea.SetValue(m_Data->ZOffset());
    m_CoinNumOffset.SetValue(static_cast<float>(m_Data->CoinNumOffset()));
}

void RECoinSetInstance::_OnClickedInHeirarchy() {
    _UpdateGUIWidgets();
    REBaseInstance::_OnClickedInHeirarchy();
}

void RECoinSetInstance::_DrawGUIInHierarchy(int level) { _DrawHierarchyRow(level, false); }

bool RECoinSetInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Coin Set Inspector");
    Gui::BeginArea(m_InspectorWindowRect, &Gui::Skin().box);
    Gui::BeginScrollView(_InspectorScrollVector);
    REUtility::Label("Position:");
    m_PositionWidget.OnDraw();
    Gui::Space(8.0f);
    Gui::BeginHorizontal();
    bool curved = m_Data->Curved();
    Gui::Toggle("Curved", curved);
    Gui::EndHorizontal();
    m_Data->SetCurved(curved);
    Gui::Space(8.0f);
    // While a field is being typed in, OnDraw returns its last parsed number, so half-typed text
    // does not reach the record.
    m_Data->SetXOffset(m_XOffsetArea.OnDraw());
    m_Data->SetYOffset(m_YOffsetArea.OnDraw());
    m_Data->SetZOffset(m_ZOffsetArea.OnDraw());
    // A whole number, truncated toward zero as typed.
    m_Data->SetCoinNumOffset(static_cast<int>(std::trunc(m_CoinNumOffset.OnDraw())));
    Gui::Space(8.0f);
    if (InspectorButton("Remove Coin")) {
        if (REBaseInstance* parent = Parent()) parent->RemoveChild(this);
    }
    Gui::EndScrollView();
    Gui::EndArea();
    return m_InspectorWindowRect.Contains(Gui::PointerPosition());
}

void RECoinSetInstance::_AddToScene(engine::Transform* parent, const glm::vec3&) {
    if (parent) m_ParentTransform = parent;
    // Without its owner's model the coins would stand loose in the street.
    engine::Transform* under = m_ParentTransform.Get();
    if (!under) return;
    // shared_from_this needs a shared_ptr to own this object already, so the models cannot be
    // built from the constructor.
    _PolyCount = m_CoinMeshes.Build(m_Data->CoinPositions(), under, shared_from_this());
    _SetPosition(m_Data->Position());
}

// The argument is ignored: positions come from the record, and models are moved here, never added
// or removed.
void RECoinSetInstance::_SetPosition(const glm::vec3&) { m_CoinMeshes.Place(m_Data->CoinPositions()); }

void RECoinSetInstance::_RemoveFromScene() {
    m_CoinMeshes.Clear();
    _PolyCount = 0;
}

// Falls back from the mean of the remaining coins to the parent's position, then to the origin.
// Two coins at z 2 and 6 give 4.
glm::vec3 RECoinSetInstance::_GetWorldPosition() {
    glm::vec3 mean;
    if (m_CoinMeshes.MeanWorldPosition(mean)) return mean;
    if (const engine::Transform* under = m_ParentTransform.Get()) return under->Position();
    return glm::vec3(0.0f);
}

void RECoinSetInstance::_OnPostRender() {
    if (REBaseInstance* parent = Parent()) parent->_OnPostRender();
}

void RECoinSetInstance::Changed() {
    _SetPosition(m_Data->Position());
    _UpdateGUIWidgets();
    MarkTileDirty();
}
void RECoinSetInstance::OnCoinSetDataPositionChanged(const glm::vec3&) { Changed(); }
void RECoinSetInstance::OnCoinSetDataCurveChanged(bool) { Changed(); }
void RECoinSetInstance::OnCoinSetDataLaneOffsetChanged(float) { Changed(); }
void RECoinSetInstance::OnCoinSetDataYOffsetChanged(float) { Changed(); }
void RECoinSetInstance::OnCoinSetDataZOffsetChanged(float) { Changed(); }
void RECoinSetInstance::OnCoinSetDataCoinNumOffsetChanged(int) { Changed(); }

void RECoinSetInstance::_Update(float dt) {
    RECoinSetData& r = *m_Data;
    // Key moves are written to the record, not to the models; a true result asks for a copy, which
    // the owner makes.
    const bool duplicate = PositionKeys(dt, [&r] { return r.Position(); }, [&r](const glm::vec3& p) { r.SetPosition(p); });
    if (!duplicate) return;
    if (REBaseInstance* parent = Parent()) parent->Duplicate(r);
}
