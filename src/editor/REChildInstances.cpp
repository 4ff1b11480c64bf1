#include "editor/REChildInstances.h"

#include "editor/RESettings.h"
#include "editor/RETileInstance.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/RECoinCurveData.h"
#include "leveldata/RECoinData.h"
#include "leveldata/RECoinSetData.h"
#include "leveldata/REObstacleData.h"
#include "leveldata/REPowerupData.h"
#include "leveldata/REUtility.h"

using engine::Gui;

// ---- What every child does

void REChildInstance::_DrawGUIInHierarchy(int level) { _DrawHierarchyRow(level, false); }

bool REChildInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader(InspectorName());
    const engine::GuiRect body = RESettings::InspectorBodyRect();
    Gui::BeginArea(body, &Gui::Skin().box);
    REUtility::Label(_GetHeirarchyName());
    Gui::EndArea();
    return body.Contains(Gui::PointerPosition());
}

void REChildInstance::_AddToScene(engine::Transform*, const glm::vec3&) {
    static bool told = false;
    if (told) return;
    told = true;
    ZKDebug::Log("The editor does not show the models of obstacles, power-ups and coins yet.");
}

glm::vec3 REChildInstance::_GetWorldPosition() {
    engine::Transform* tile = TileParent && TileParent->TileMesh() ? TileParent->GetCurrentTransform() : nullptr;
    return tile ? tile->TransformPoint(LocalPosition()) : LocalPosition();
}

void REChildInstance::_OnPostRender() {
    if (TileParent) TileParent->_OnPostRender();
}

void REChildInstance::MarkTileDirty() {
    if (TileParent) TileParent->_SetDirty();
}

// ---- Power-up

REPowerupInstance::REPowerupInstance(RETileInstance* tile, std::shared_ptr<REPowerupData> data)
    : REChildInstance(tile), m_Data(std::move(data)) {
    m_Data->SubscribedPowerups.Add(this);
}
REPowerupInstance::~REPowerupInstance() { Unsubscribe(); }
void REPowerupInstance::Unsubscribe() { m_Data->SubscribedPowerups.Remove(this); }
std::string REPowerupInstance::_GetHeirarchyName() { return "Powerup: " + LevelEnumName(m_Data->PowType()); }
glm::vec3 REPowerupInstance::LocalPosition() const { return m_Data->Position(); }
void REPowerupInstance::OnTypeChanged(PowerUpType) { MarkTileDirty(); }
void REPowerupInstance::OnSpawnChanceChanged(float) { MarkTileDirty(); }
void REPowerupInstance::OnUseGlobalSpawnChanged(bool) { MarkTileDirty(); }
void REPowerupInstance::OnPositionChanged(const glm::vec3&) { MarkTileDirty(); }

// ---- Single coin: its moves do not mark the tile, since single coins are not saved.

RECoinInstance::RECoinInstance(RETileInstance* tile, std::shared_ptr<RECoinData> data)
    : REChildInstance(tile), m_Data(std::move(data)) {
    m_Data->SubscribedEditorCoins.Add(this);
}
RECoinInstance::~RECoinInstance() { Unsubscribe(); }
void RECoinInstance::Unsubscribe() { m_Data->SubscribedEditorCoins.Remove(this); }
glm::vec3 RECoinInstance::LocalPosition() const { return m_Data->Position(); }
void RECoinInstance::OnCoinDataPositionChanged(const glm::vec3&) {}

// ---- Coin set

RECoinSetInstance::RECoinSetInstance(RETileInstance* tile, std::shared_ptr<RECoinSetData> data)
    : REChildInstance(tile), m_Data(std::move(data)) {
    m_Data->SubscribedEditorCoinSets.Add(this);
}
RECoinSetInstance::~RECoinSetInstance() { Unsubscribe(); }
void RECoinSetInstance::Unsubscribe() { m_Data->SubscribedEditorCoinSets.Remove(this); }
glm::vec3 RECoinSetInstance::LocalPosition() const { return m_Data->Position(); }
void RECoinSetInstance::_AddToScene(engine::Transform* parent, const glm::vec3& position) {
    REChildInstance::_AddToScene(parent, position);
}
void RECoinSetInstance::OnCoinSetDataPositionChanged(const glm::vec3&) { MarkTileDirty(); }
void RECoinSetInstance::OnCoinSetDataCurveChanged(bool) { MarkTileDirty(); }
void RECoinSetInstance::OnCoinSetDataLaneOffsetChanged(float) { MarkTileDirty(); }
void RECoinSetInstance::OnCoinSetDataYOffsetChanged(float) { MarkTileDirty(); }
void RECoinSetInstance::OnCoinSetDataZOffsetChanged(float) { MarkTileDirty(); }
void RECoinSetInstance::OnCoinSetDataCoinNumOffsetChanged(int) { MarkTileDirty(); }
