/*
 * Ties one power-up record of a tile to a preview model and an inspector. Edits from the inspector
 * and the keyboard go into the record through its setters. The object subscribes to the record,
 * and its change handlers then update the model and widgets and mark the tile dirty. The model is
 * built by _AddToScene and destroyed by _RemoveFromScene, and the handlers take its presence as
 * the sign that there is something to update.
 */
#include "editor/REPowerupInstance.h"

#include "editor/RESettings.h"
#include "editor/RETileInstance.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/Gui.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/LevelText.h"
#include "leveldata/REPowerupData.h"
#include "leveldata/RETileData.h"
#include "leveldata/REUtility.h"

using engine::Gui;

// The record must not be null, as it is used at once to subscribe. The model is not built here:
// SetMeshFromType calls shared_from_this, which works only once a shared_ptr owns the object.
REPowerupInstance::REPowerupInstance(RETileInstance* tile, std::shared_ptr<REPowerupData> data)
    : REChildInstance(tile), m_Data(std::move(data)) {
    m_Data->SubscribedPowerups.Add(this);
    // The list is static, so the first instance fills it for the rest. The inspector casts an
    // index in it to PowerUpType, so its order has to match the enum.
    if (m_PowerupTypeDropdownContent.empty()) {
        const auto& names = LevelEnumNames<PowerUpType>::names;
        m_PowerupTypeDropdownContent.assign(names.begin(), names.end());
    }
    if (!s_InspectorRectSet) UpdateInspectorRect();
    m_PositionWidget.SetPosition(m_Data->Position());
    m_PositionWidget.OnPositionChanged.Add([this](const glm::vec3& v) { m_Data->SetPosition(v); });
    _UpdateGUIWidgets();
}

REPowerupInstance::~REPowerupInstance() {
    // The record is shared and may outlive this object, so its subscriber list must not keep a
    // pointer to it.
    Unsubscribe();
    _RemoveFromScene();
}
void REPowerupInstance::Unsubscribe() { m_Data->SubscribedPowerups.Remove(this); }

void REPowerupInstance::UpdateInspectorRect() {
    // The rectangle is static, so one call updates it for every power-up.
    m_InspectorWindowRect = RESettings::InspectorBodyRect();
    s_InspectorRectSet = true;
}
void REPowerupInstance::_OnScreenSizeChanged() { UpdateInspectorRect(); }

std::string REPowerupInstance::GetMeshResourcePathFromType(PowerUpType type) {
    // Our pick-up models stand in for the preview models: the magnet, the score multiplier for
    // the timed kinds and the letter for the daily task; the rest show the mystery box.
    switch (type) {
        case PowerUpType::Magnet: return "Powerups/Magnet";
        case PowerUpType::ScoreMultiplier:
        case PowerUpType::MonthlyCollectable:
        // This kind takes the score multiplier model. The path in the default branch serves the
        // types that have no case of their own.
        case PowerUpType::MysteryBox:
        case PowerUpType::DoubleJump: return "Powerups/ScoreMultiplier";
        case PowerUpType::DailyTaskLetter: return "Powerups/Letter";
        default: return "Powerups/MysteryBox";
    }
}

std::string REPowerupInstance::_GetHeirarchyName() { return "Powerup: " + LevelEnumName(m_Data->PowType()); }
glm::vec3 REPowerupInstance::LocalPosition() const { return m_Data->Position(); }

void REPowerupInstance::_UpdateGUIWidgets() {
    // The dropdown index is the enum value itself. A stale index would differ from the record at
    // the next inspector draw and be written back over the newer type.
    m_TypeDropDown.selectedItemIndex = static_cast<int>(m_Data->PowType());
    m_PositionWidget.SetPosition(m_Data->Position());
    m_SpawnChanceStr = LevelText::General(m_Data->SpawnChance());
}

void REPowerupInstance::_OnClickedInHeirarchy() {
    // The change handlers leave the widgets alone while there is no model, so they are reloaded
    // from the record before the row is selected.
    _UpdateGUIWidgets();
    REBaseInstance::_OnClickedInHeirarchy();
}

void REPowerupInstance::SetMeshFromType(PowerUpType type) {
    ZKDebug::Log("SetMeshFromType [" + LevelEnumName(type) + "]");
    // The old model goes first, so a missing tile model or a failed load leaves no preview and a
    // triangle count of 0, not the model of the previous type.
    _RemoveFromScene();
    if (!TileParent || !TileParent->TileMesh()) return;
    std::shared_ptr<engine::GameObject> original;
    try {
        original = engine::Resources::LoadTemplate(GetMeshResourcePathFromType(type));
    } catch (const engine::LoadError& e) {
        // A failed load is only logged. The template stays null, and the check below ends the
        // call.
        ZKDebug::LogError(std::string("REPowerupInstance: ") + e.what());
    }
    if (!original) return;
    engine::GameObject* mesh = engine::Instantiate(original.get());
    m_PowerupMesh = mesh;
    REUtility::ApplyMeshCollidersToSceneObject(mesh);
    REUtility::ApplyMouseSelectorsToSceneObject(mesh, shared_from_this());
    _PolyCount = REUtility::CalculateObjectTriangleCount(mesh);
    ZKDebug::Log("Parenting PowerupMesh to " + TileParent->Data()->Name);
    mesh->transform()->SetParent(TileParent->GetCurrentTransform(), false);
    // The record's position is local to the tile, so it is applied as a local position under the
    // tile's transform.
    _SetPosition(m_Data->Position());
}

// Both arguments are ignored: the model hangs under its own tile at the position held by the
// record.
void REPowerupInstance::_AddToScene(engine::Transform*, const glm::vec3&) { SetMeshFromType(m_Data->PowType()); }

// Moves only the model and leaves the record as it is, which lets OnPositionChanged call it
// without starting another change.
void REPowerupInstance::_SetPosition(const glm::vec3& position) {
    if (engine::GameObject* mesh = m_PowerupMesh.Get()) mesh->transform()->SetLocalPosition(position);
}

void REPowerupInstance::_RemoveFromScene() {
    if (engine::GameObject* mesh = m_PowerupMesh.Get()) {
        ZKDebug::Log("Destroying PowerupMesh");
        engine::Destroy(mesh);
    }
    // The reference and the count are cleared even when there was no model, so this may be called
    // repeatedly.
    m_PowerupMesh = nullptr;
    _PolyCount = 0;
}

glm::vec3 REPowerupInstance::_GetWorldPosition() {
    if (const engine::GameObject* mesh = m_PowerupMesh.Get()) return mesh->transform()->Position();
    // Without a model the origin is returned, which a caller cannot tell from a model that really
    // stands there.
    return glm::vec3(0.0f);
}

void REPowerupInstance::ApplySpawnChanceText(const std::string& text) {
    m_SpawnChanceStr = text;
    float chance = 0.0f;
    // The setter runs only for a number that differs from the record. With 5 stored, "25" stores
    // 25, while "abc" and "5" leave the record alone, though the typed text is kept in each case.
    if (LevelText::ParseFloat(text, chance) && chance != m_Data->SpawnChance()) m_Data->SetSpawnChance(chance);
}

void REPowerupInstance::_DrawGUIInHierarchy(int level) { _DrawHierarchyRow(level, false); }

bool REPowerupInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Powerup Inspector");
    Gui::BeginArea(m_InspectorWindowRect, &Gui::Skin().box);
    Gui::BeginScrollView(_InspectorScrollVector);
    const int type = DrawTypeRow(m_TypeDropDown, m_PowerupTypeDropdownContent);
    if (type != static_cast<int>(m_Data->PowType())) m_Data->SetPowType(static_cast<PowerUpType>(type));
    Gui::Space(8.0f);
    Gui::BeginHorizontal();
    REUtility::Label("Spawn Chance (%):");
    // A copy is edited and then applied on every draw. ApplySpawnChanceText does the comparing, so
    // unchanged text does not reach the setter.
    std::string text = m_SpawnChanceStr;
    Gui::TextArea(text, 46.0f);
    Gui::EndHorizontal();
    ApplySpawnChanceText(text);
    Gui::Space(8.0f);
    Gui::BeginHorizontal();
    bool useGlobal = m_Data->UseGlobalChance();
    Gui::Toggle("Use Global Spawn Chance", useGlobal);
    Gui::EndHorizontal();
    if (useGlobal != m_Data->UseGlobalChance()) m_Data->SetUseGlobalChance(useGlobal);
    Gui::Space(8.0f);
    m_PositionWidget.OnDraw();
    Gui::Space(8.0f);
    if (InspectorButton("Remove Powerup from Tile") && TileParent) TileParent->RemoveFromTile(this);
    Gui::EndScrollView();
    Gui::EndArea();
    return m_InspectorWindowRect.Contains(Gui::PointerPosition());
}

void REPowerupInstance::OnTypeChanged(PowerUpType type) {
    // The model and widgets are updated only when a preview exists, but the tile is marked dirty
    // either way, since its data has changed.
    if (m_PowerupMesh) {
        SetMeshFromType(type);
        _UpdateGUIWidgets();
    }
    MarkTileDirty();
}

void REPowerupInstance::OnSpawnChanceChanged(float) {
    // The argument is not used: the widgets are read again from the record, which must therefore
    // hold the new value before it notifies.
    if (m_PowerupMesh) _UpdateGUIWidgets();
    MarkTileDirty();
}

void REPowerupInstance::OnUseGlobalSpawnChanged(bool) {
    if (m_PowerupMesh) _UpdateGUIWidgets();
    MarkTileDirty();
}

void REPowerupInstance::OnPositionChanged(const glm::vec3& location) {
    if (m_PowerupMesh) {
        _SetPosition(location);
        _UpdateGUIWidgets();
    }
    MarkTileDirty();
}

void REPowerupInstance::_Update(float dt) {
    REPowerupData& r = *m_Data;
    // The keys read and write through the record, so a keyboard move takes the same path as an
    // inspector edit. The result says whether a duplicate was asked for.
    const bool duplicate = PositionKeys(dt, [&r] { return r.Position(); }, [&r](const glm::vec3& p) { r.SetPosition(p); });
    if (duplicate && TileParent) TileParent->Duplicate(r);
}
