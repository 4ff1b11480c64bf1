/*
 * Ties the record of one coin arc to its coin models and its inspector widgets. The inspector and
 * the keys write to the record and leave the models alone. The record's callbacks then lead to
 * Changed, which places the coins again, refreshes the widgets and marks the tile dirty. Models
 * can be built only while the tile has a model of its own.
 */
#include "editor/RECoinCurveInstance.h"

#include <cmath>

#include "editor/RESettings.h"
#include "editor/RETileInstance.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/RECoinCurveData.h"
#include "leveldata/REUtility.h"

using engine::Gui;

RECoinCurveInstance::RECoinCurveInstance(RETileInstance* tile, std::shared_ptr<RECoinCurveData> data)
    : REChildInstance(tile), m_Data(std::move(data)) {
    // The record keeps this object as a plain subscriber, so it must be removed again before the
    // object dies; the destructor sees to that.
    m_Data->SubscribedEditorCoinSets.Add(this);
    m_CurrentSpeed.SetValue(m_Data->CurrentSpeed());
    m_MinCoin.SetValue(static_cast<float>(m_Data->MinCoins()));
    m_MaxCoin.SetValue(static_cast<float>(m_Data->MaxCoins()));
    // Filled by the first arc and shared by the later ones. The position in this list is cast to
    // and from JumpType, so the names must keep the order of the enum's values.
    if (m_JumpTypeDropdownContent.empty()) {
        const auto& names = LevelEnumNames<CoinCurveGenerator::JumpType>::names;
        m_JumpTypeDropdownContent.assign(names.begin(), names.end());
    }
    // The rectangle is shared too, so it is worked out once here and afterwards when the screen
    // size changes.
    if (!s_InspectorRectSet) UpdateInspectorRect();
    m_PositionWidget.OnPositionChanged.Add([this](const glm::vec3& v) { m_Data->SetPosition(v); });
    _UpdateGUIWidgets();
}

RECoinCurveInstance::~RECoinCurveInstance() {
    // Unsubscribes first, so no callback from the record can reach the coin models once they are
    // cleared.
    Unsubscribe();
    m_CoinMeshes.Clear();
}
void RECoinCurveInstance::Unsubscribe() { m_Data->SubscribedEditorCoinSets.Remove(this); }

void RECoinCurveInstance::UpdateInspectorRect() {
    m_InspectorWindowRect = RESettings::InspectorBodyRect();
    s_InspectorRectSet = true;
}
void RECoinCurveInstance::_OnScreenSizeChanged() { UpdateInspectorRect(); }

std::string RECoinCurveInstance::_GetHeirarchyName() { return "Coin Curve " + HierarchyVector(m_Data->Position()); }
glm::vec3 RECoinCurveInstance::LocalPosition() const { return m_Data->Position(); }

// Copies the record into the widgets. The inspector writes widget values back as it draws, so a
// widget left stale here would overwrite the record.
void RECoinCurveInstance::_UpdateGUIWidgets() {
    m_PositionWidget.SetPosition(m_Data->Position());
    m_PositionWidget.UpdateStrings();
    m_CurrentSpeed.SetValue(m_Data->CurrentSpeed());
    m_MinCoin.SetValue(static_cast<float>(m_Data->MinCoins()));
    m_MaxCoin.SetValue(static_cast<float>(m_Data->MaxCoins()));
    m_JumpTypeDropdown.selectedItemIndex = static_cast<int>(m_Data->JumpType());
}

void RECoinCurveInstance::_OnClickedInHeirarchy() {
    // Refreshes before the selection is queued, so the inspector opens with the record's present
    // values.
    _UpdateGUIWidgets();
    REBaseInstance::_OnClickedInHeirarchy();
}

void RECoinCurveInstance::_DrawGUIInHierarchy(int level) { _DrawHierarchyRow(level, false); }

bool RECoinCurveInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Coin Set Inspector");
    Gui::BeginArea(m_InspectorWindowRect, &Gui::Skin().box);
    Gui::BeginScrollView(_InspectorScrollVector);
    REUtility::Label("Position:");
    m_PositionWidget.OnDraw();
    Gui::Space(8.0f);
    Gui::BeginHorizontal();
    Gui::EndHorizontal();
    Gui::Space(8.0f);
    // Speed and coin counts are written on each draw, changed or not; the setters receive the same
    // value again while nobody types.
    m_Data->SetCurrentSpeed(m_CurrentSpeed.OnDraw());
    // Whole numbers, truncated toward zero as typed.
    m_Data->SetMinCoins(static_cast<int>(std::trunc(m_MinCoin.OnDraw())));
    m_Data->SetMaxCoins(static_cast<int>(std::trunc(m_MaxCoin.OnDraw())));
    Gui::Space(8.0f);
    Gui::BeginHorizontal();
    REUtility::Label("Type Of Jump:");
    const int jump = m_JumpTypeDropdown.List({0.0f, 0.0f, 100.0f, 16.0f}, m_JumpTypeDropdownContent, Gui::Skin().box,
                                             Gui::Skin().button);
    Gui::EndHorizontal();
    // The setter is called only when another type was chosen, unlike the fields above.
    if (jump != static_cast<int>(m_Data->JumpType())) m_Data->SetJumpType(static_cast<CoinCurveGenerator::JumpType>(jump));
    Gui::Space(8.0f);
    // The toggle edits a local copy, which is then written through the setter so that the record
    // handles the change.
    bool fromCenter = m_Data->FromCenter();
    Gui::Toggle("From Center", fromCenter);
    m_Data->SetFromCenter(fromCenter);
    Gui::Space(8.0f);
    if (InspectorButton("Remove Coin") && TileParent) TileParent->RemoveChild(this);
    Gui::EndScrollView();
    Gui::EndArea();
    return m_InspectorWindowRect.Contains(Gui::PointerPosition());
}

// Neither argument is used: the parent is the tile's own transform and the places come from the
// record.
void RECoinCurveInstance::_AddToScene(engine::Transform*, const glm::vec3&) {
    // Without the tile's model the coins would stand loose in the street.
    if (!TileParent || !TileParent->TileMesh()) return;
    // Build's result is kept as the triangle count. shared_from_this needs this object to be owned
    // by a shared_ptr already, so the call cannot move into the constructor.
    _PolyCount = m_CoinMeshes.Build(m_Data->CoinPositions(), TileParent->GetCurrentTransform(), shared_from_this());
    _SetPosition(m_Data->Position());
}

// Ignores its argument, because one position does not describe an arc; each call takes the coin
// positions from the record, which must therefore be updated first.
void RECoinCurveInstance::_SetPosition(const glm::vec3&) { m_CoinMeshes.Place(m_Data->CoinPositions()); }

void RECoinCurveInstance::_RemoveFromScene() {
    m_CoinMeshes.Clear();
    _PolyCount = 0;
}

// Tries the mean of the placed coins, then the position of the tile's model, then the origin.
glm::vec3 RECoinCurveInstance::_GetWorldPosition() {
    glm::vec3 mean;
    if (m_CoinMeshes.MeanWorldPosition(mean)) return mean;
    if (TileParent && TileParent->TileMesh()) return TileParent->GetCurrentTransform()->Position();
    return glm::vec3(0.0f);
}

// Reads all it needs from the record, so the callbacks below can drop their arguments.
void RECoinCurveInstance::Changed() {
    _SetPosition(m_Data->Position());
    _UpdateGUIWidgets();
    MarkTileDirty();
}
void RECoinCurveInstance::OnCoinSetDataPositionChanged(const glm::vec3&) { Changed(); }
void RECoinCurveInstance::OnJumpTypeChanged(CoinCurveGenerator::JumpType) { Changed(); }
void RECoinCurveInstance::OnFromCenterChanged(bool) { Changed(); }

void RECoinCurveInstance::_Update(float dt) {
    RECoinCurveData& r = *m_Data;
    // Each key writes through SetPosition, so the models follow by way of the record's callback
    // and need no call here.
    const bool duplicate = PositionKeys(dt, [&r] { return r.Position(); }, [&r](const glm::vec3& p) { r.SetPosition(p); });
    if (duplicate && TileParent) TileParent->Duplicate(r);
}
