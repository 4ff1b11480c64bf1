/*
 * Keeps one coin model in step with the record of a single coin. Inspector edits and keys change
 * the record, whose callback then moves the model and refreshes the widgets. The model is a copy
 * of a loaded template, hung under the tile's model and held through a reference that can become
 * empty, so it is fetched and tested before each use.
 */
#include "editor/RECoinInstance.h"


#include "editor/RECoinMeshes.h"
#include "editor/RESettings.h"
#include "editor/RETileInstance.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/Gui.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/RECoinData.h"
#include "leveldata/REUtility.h"

using engine::Gui;

RECoinInstance::RECoinInstance(RETileInstance* tile, std::shared_ptr<RECoinData> data)
    : REChildInstance(tile), m_Data(std::move(data)), m_InspectorWindowRect(RESettings::InspectorBodyRect()) {
    // Subscribing hands the record a plain pointer to this object, which the destructor has to
    // take back.
    m_Data->SubscribedEditorCoins.Add(this);
    m_PositionWidget.OnPositionChanged.Add([this](const glm::vec3& v) { m_Data->SetPosition(v); });
    _UpdateGUIWidgets();
}

RECoinInstance::~RECoinInstance() {
    // Leaves the record first, so it cannot call back while the model is being destroyed.
    Unsubscribe();
    _RemoveFromScene();
}
void RECoinInstance::Unsubscribe() { m_Data->SubscribedEditorCoins.Remove(this); }

std::string RECoinInstance::_GetHeirarchyName() { return "Coin " + HierarchyVector(m_Data->Position()); }
glm::vec3 RECoinInstance::LocalPosition() const { return m_Data->Position(); }

void RECoinInstance::_UpdateGUIWidgets() {
    m_PositionWidget.SetPosition(m_Data->Position());
    m_PositionWidget.UpdateStrings();
}

void RECoinInstance::_OnClickedInHeirarchy() {
    // Brings the text fields up to date before the selection is queued, so the inspector does not
    // open with old numbers.
    _UpdateGUIWidgets();
    REBaseInstance::_OnClickedInHeirarchy();
}

void RECoinInstance::_DrawGUIInHierarchy(int level) { _DrawHierarchyRow(level, false); }

bool RECoinInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Coin Inspector");
    Gui::BeginArea(m_InspectorWindowRect, &Gui::Skin().box);
    Gui::BeginScrollView(_InspectorScrollVector);
    REUtility::Label("Position:");
    m_PositionWidget.OnDraw();
    Gui::Space(8.0f);
    if (InspectorButton("Remove Coin from Tile") && TileParent) TileParent->RemoveFromTile(this);
    Gui::EndScrollView();
    Gui::EndArea();
    return m_InspectorWindowRect.Contains(Gui::PointerPosition());
}

void RECoinInstance::_AddToScene(engine::Transform*, const glm::vec3& position) {
    ZKDebug::Log("RECoinInstance._AddToScene");
    // Removes an earlier model first, so a repeated call does not leave two coins. As this comes
    // before the tile check, a call without a tile model ends with no coin at all.
    _RemoveFromScene();
    if (!TileParent || !TileParent->TileMesh()) return;
    std::shared_ptr<engine::GameObject> original;
    try {
        original = engine::Resources::LoadTemplate(RECoinMeshes::CoinPath);
    } catch (const engine::LoadError& e) {
        // A failed load is logged and leaves `original` empty, so the check below returns and the
        // object simply has no model.
        ZKDebug::LogError(std::string("RECoinInstance: ") + e.what());
    }
    if (!original) return;
    // Works on a new instance, so the colliders and selectors added below do not end up on the
    // template.
    engine::GameObject* coin = engine::Instantiate(original.get());
    m_CoinMesh = coin;
    REUtility::ApplyMeshCollidersToSceneObject(coin);
    // The selector is given this object so that a click on the model can find it; shared_from_this
    // requires a shared_ptr owner.
    REUtility::ApplyMouseSelectorsToSceneObject(coin, shared_from_this());
    _PolyCount = REUtility::CalculateObjectTriangleCount(coin);
    coin->transform()->SetParent(TileParent->GetCurrentTransform(), false);
    // The position is local to the tile, so it is set once the parent is in place.
    _SetPosition(position);
}

// Does nothing while there is no model; a later _AddToScene places the coin at the position it is
// given.
void RECoinInstance::_SetPosition(const glm::vec3& position) {
    if (engine::GameObject* coin = m_CoinMesh.Get()) coin->transform()->SetLocalPosition(position);
}

// May be called repeatedly: with no model it just resets the reference and the triangle count.
void RECoinInstance::_RemoveFromScene() {
    if (engine::GameObject* coin = m_CoinMesh.Get()) engine::Destroy(coin);
    m_CoinMesh = nullptr;
    _PolyCount = 0;
}

glm::vec3 RECoinInstance::_GetWorldPosition() {
    if (const engine::GameObject* coin = m_CoinMesh.Get()) return coin->transform()->Position();
    // Without a model the place is worked out from the record and the tile's transform.
    return REChildInstance::_GetWorldPosition();
}

// The model takes the position passed in, while the widgets read theirs from the record.
void RECoinInstance::OnCoinDataPositionChanged(const glm::vec3& position) {
    _SetPosition(position);
    _UpdateGUIWidgets();
}

void RECoinInstance::_Update(float dt) {
    RECoinData& r = *m_Data;
    const bool duplicate = PositionKeys(dt, [&r] { return r.Position(); }, [&r](const glm::vec3& p) { r.SetPosition(p); });
    // The copy is made by the tile from this record, after the moves of this frame have been
    // written to it.
    if (duplicate && TileParent) TileParent->Duplicate(r);
}
