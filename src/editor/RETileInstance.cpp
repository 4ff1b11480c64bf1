/*
 * Turns a tile record into objects in the scene and keeps their triangle counts. The constructor
 * subscribes to the record and builds a child for each of its entries, but places nothing;
 * _AddToScene later creates the model for the record's type, puts it in position, adds the
 * children under it and then counts. The model is held through a reference that can be empty, so
 * the methods here test it before use. The tile must be owned by a shared_ptr before its model is
 * built, since the mouse selectors are given shared_from_this().
 */
#include "editor/RETileInstance.h"

#include <algorithm>
#include <sstream>

#include "editor/RECoinCurveInstance.h"
#include "editor/REChildInstances.h"
#include "editor/REPowerupInstance.h"
#include "editor/RECoinInstance.h"
#include "editor/RECoinSetInstance.h"
#include "editor/REObstacleInstance.h"
#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "editor/RESettings.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/RETileData.h"
#include "leveldata/REUtility.h"

namespace {

constexpr float kTileLength = 39.99f;
constexpr const char* kCityStraight = "Env/NewYork/ZIZ_Tile_Straight";

// The template, or none when it is missing or cannot be read (the log says why).
std::shared_ptr<engine::GameObject> LoadModel(const std::string& path) {
    // Just LoadError becomes an empty result; any other exception passes on to the caller.
    try {
        return engine::Resources::LoadTemplate(path);
    } catch (const engine::LoadError& e) {
        ZKDebug::LogError(std::string("RETileInstance: ") + e.what());
        return nullptr;
    }
}

}  // namespace

RETileInstance::RETileInstance(std::shared_ptr<RETileData> tileData) : data(std::move(tileData)) {
    // The record gets a raw pointer to this object, so the destructor has to take it off the list
    // again.
    data->SubscribedTiles.Add(this);
    // The list is static and shared by all tiles, so it is filled once, by the first tile
    // constructed.
    if (m_TileTypeDropdownContent.empty()) {
        for (const std::string_view name : LevelEnumNames<enCellType>::names) m_TileTypeDropdownContent.emplace_back(name);
    }
    for (const auto& coin : data->CoinData) m_EditorCoins.push_back(std::make_shared<RECoinInstance>(this, coin));
    for (const auto& obs : data->Obstacles) m_EditorObstacles.push_back(std::make_shared<REObstacleInstance>(this, obs));
    for (const auto& pow : data->Powerups) m_EditorPowerups.push_back(std::make_shared<REPowerupInstance>(this, pow));
    for (const auto& set : data->CoinSetData) m_EditorCoinSets.push_back(std::make_shared<RECoinSetInstance>(this, set));
    for (const auto& arc : data->CoinCurveData) {
        m_EditorCoinCurves.push_back(std::make_shared<RECoinCurveInstance>(this, arc));
    }
    _UpdateGUIWidgets();
}

RETileInstance::~RETileInstance() {
    // Unsubscribing comes first, so a change of the record cannot call into a tile that is being
    // torn down.
    data->SubscribedTiles.Remove(this);
    // A child kept alive elsewhere (the selection) must not reach back into this object.
    ForEachChild([](REChildInstance& child) { child.TileParent = nullptr; });
    for (const auto& obs : m_EditorObstacles) obs->ForgetTile();
    if (engine::GameObject* mesh = m_TileMesh.Get()) engine::Destroy(mesh);
}

// The body stands in this source file, so calls with a lambda from another source file would not
// link. The callback must not add or remove children, as that could invalidate the loop's
// iterators.
template <class Fn>
void RETileInstance::ForEachChild(Fn&& fn) const {
    for (const auto& c : m_EditorCoins) fn(*c);
    for (const auto& c : m_EditorObstacles) fn(*c);
    for (const auto& c : m_EditorPowerups) fn(*c);
    for (const auto& c : m_EditorCoinSets) fn(*c);
    for (const auto& c : m_EditorCoinCurves) fn(*c);
}

std::string RETileInstance::_GetHeirarchyName() { return data->Name; }

// The enum value serves directly as the row index, so the dropdown's names have to be listed by
// value, starting at 0. It needs a new call whenever the record's type changes.
void RETileInstance::_UpdateGUIWidgets() { m_TypeDropDown.selectedItemIndex = static_cast<int>(data->Type()); }

void RETileInstance::_OnScreenSizeChanged() { UpdateInspectorRect(); }

// The rectangle is static, so one call updates it for every tile.
void RETileInstance::UpdateInspectorRect() { m_InspectorWindowRect = RESettings::InspectorBodyRect(); }

// ---- Scene models

std::string RETileInstance::GetResourcePathFromType(enCellType type) const {
    using T = enCellType;
    switch (type) {
        // A lone tile has no parent and gets the city model. The segment is read at this moment,
        // so CurrentParent must be set before the model is built; setting it later does not swap
        // the model.
        case T::Run:
        case T::TutorialEnd:
            return CurrentParent && CurrentParent->SegmentLocation() == SegmentSpawnLoc::Park ? "Env/Park/Park_Pavement"
                                                                                               : kCityStraight;
        case T::Hill_Down: return "Env/NewYork/ZIZ_Tile_Hill";
        case T::Mega_Ramp: return "Env/NewYork/ZIZ_Tile_Ramp";
        case T::Mega_Ramp_Start: return "Env/NewYork/ZIZ_Tile_Ramp_Start";
        case T::Half_Pipe: return "Env/NewYork/ZIZ_Tile_Halfpipe";
        case T::Half_Pipe_End: return "Env/NewYork/ZIZ_Tile_HalfpipeEnd";
        case T::Small_Bridge: return "Env/Park/Park_Grass_Bridge";
        case T::Tunnel_Start: return "Env/NewYork/Tunnel/ZIZ_Tile_Tunnel_Start_1";
        case T::Tunnel: return "Env/NewYork/Tunnel/ZIZ_Tile_Tunnel_1";
        case T::Bridge: return "Env/NewYork/Bridges/ZIZ_Tile_Bridge";
        case T::Bridge_Left_Lane: return "Env/NewYork/Bridges/ZIZ_Tile_Bridge_1_Lane_Left";
        case T::Bridge_Right_Lane: return "Env/NewYork/Bridges/ZIZ_Tile_Bridge_1_Lane_Right";
        case T::Bridge_Middle_Lane: return "Env/NewYork/Bridges/ZIZ_Tile_Bridge_1_Lane_Middle";
        case T::Bridge_Two_Lane: return "Env/NewYork/Bridges/ZIZ_Tile_Bridge_2_Lanes";
        case T::Broken_Bridge: return "Env/NewYork/Bridges/ZIZ_Tile_Broke_Bridge";
        case T::Broken_Bridge_Center: return "Env/NewYork/Bridges/ZIZ_Tile_Broke_Bridge_Center";
        case T::Broken_Bridge_Left: return "Env/NewYork/Bridges/ZIZ_Tile_Broke_Bridge_Left";
        case T::Broken_Bridge_Right: return "Env/NewYork/Bridges/ZIZ_Tile_Broke_Bridge_Right";
        case T::RoadBridge: return "Env/NewYork/Bridges/ZIZ_Tile_Roadbridge";
        case T::Park_Gate: return "Env/NewYork/ZIZ_Tile_City2Park";
        // The park's underpass end shows the city's model.
        case T::Park_Underpass_End:
        case T::City_Underpass_End: return "Env/NewYork/Underpass/ZIZ_Tile_Underpass_City_End";
        case T::Underpass_Start: return "Env/NewYork/Underpass/ZIZ_Tile_Underpass_City_Start";
        case T::Underpass_Tile: return "Env/NewYork/Underpass/ZIZ_Tile_Underpass";
        case T::City_Bridge_Start: return "Env/NewYork/Bridges/ZIZ_Tile_Roadbridge_City2Bridge";
        case T::City_Bridge_End: return "Env/NewYork/Bridges/ZIZ_Tile_Roadbridge_Bridge2City";
        // A cell type without a case of its own ends up here, so a newly added type shows this
        // model until it gets a case.
        default: return "Env/Park/Underpass/ZIZ_Tile_Underpass_Park_End";
    }
}

// Replaces the model, but neither moves the new one to m_Position nor places the children under
// it. _AddToScene does both after this call.
void RETileInstance::SetMeshFromType(enCellType type) {
    _RemoveFromScene();
    const std::string path = GetResourcePathFromType(type);
    std::shared_ptr<engine::GameObject> original = LoadModel(path);
    if (!original) {
        // The tile still shows ground to edit on.
        ZKDebug::LogError("RETileInstance: no model \"" + path + "\" for a " + LevelEnumName(type) + " tile; showing " +
                          kCityStraight);
        original = LoadModel(kCityStraight);
    }
    // When the fallback fails to load too, the tile stays without a model and m_TileMesh stays
    // empty.
    if (!original) return;
    // Colliders and selectors go on this instance, not on the loaded template.
    engine::GameObject* mesh = engine::Instantiate(original.get());
    m_TileMesh = mesh;
    REUtility::ApplyMeshCollidersToSceneObject(mesh);
    REUtility::ApplyMouseSelectorsToSceneObject(mesh, shared_from_this());
    _PolyCount = REUtility::CalculateObjectTriangleCount(mesh);
    if (engine::Transform* parent = m_Parent.Get()) mesh->transform()->SetParent(parent, false);
}

// The order matters: SetMeshFromType reads m_Parent, _SetPosition needs the new model to move, and
// the children need its transform as their parent. The counts come last, once the model and the
// children are in place.
void RETileInstance::_AddToScene(engine::Transform* parent, const glm::vec3& position) {
    m_Parent = parent;
    SetMeshFromType(data->Type());
    _SetPosition(position);
    // Without a model the children are still added, with a null parent.
    engine::Transform* model = m_TileMesh ? m_TileMesh->transform() : nullptr;
    for (const auto& c : m_EditorCoins) c->_AddToScene(model, c->Data()->Position());
    for (const auto& c : m_EditorObstacles) c->_AddToScene(model, c->Data()->StartPosition());
    for (const auto& c : m_EditorPowerups) c->_AddToScene(model, c->Data()->Position());
    for (const auto& c : m_EditorCoinSets) c->_AddToScene(model, c->Data()->Position());
    for (const auto& c : m_EditorCoinCurves) c->_AddToScene(model, c->Data()->Position());
    UpdatePolyCounts();
}

// The position is stored even when there is no model, and it is relative to the parent transform.
void RETileInstance::_SetPosition(const glm::vec3& position) {
    m_Position = position;
    if (engine::GameObject* mesh = m_TileMesh.Get()) mesh->transform()->SetLocalPosition(position);
}

void RETileInstance::_RemoveFromScene() {
    if (engine::GameObject* mesh = m_TileMesh.Get()) engine::Destroy(mesh);
    // Clearing the reference at once makes the tile count as having no model, whenever the engine
    // carries out the destruction.
    m_TileMesh = nullptr;
}

// Without a model the result is the origin, which a caller cannot tell from a tile that really
// stands there.
glm::vec3 RETileInstance::_GetWorldPosition() {
    const engine::GameObject* mesh = m_TileMesh.Get();
    return mesh ? mesh->transform()->Position() : glm::vec3(0.0f);
}

// Returns null without a model and logs the object's address, which tells apart several tiles
// showing the same record.
engine::Transform* RETileInstance::GetCurrentTransform() {
    if (engine::GameObject* mesh = m_TileMesh.Get()) return mesh->transform();
    std::ostringstream name;
    name << "Bad Transform for RETileInstance[" << static_cast<const void*>(this) << "]";
    ZKDebug::LogError(name.str());
    return nullptr;
}

void RETileInstance::_OnPostRender() {
    const engine::GameObject* mesh = m_TileMesh.Get();
    if (!mesh) return;
    const glm::vec3 world = mesh->transform()->Position();
    // The corner of the grid, half a tile back from the model's centre: a model at x = 0 gets
    // lines from -19.995 to 19.995. The extra 0.01 lifts them just above the tile's height.
    const glm::vec3 c(world.x - kTileLength / 2.0f, m_Position.y + 0.01f, world.z - kTileLength / 2.0f);
    const RESettings::LineDrawing& lines = RESettings::LineMaterial();
    // The step is kept positive by its setter; the floor here guards a value set directly.
    const float step = std::max(RESettings::Gridstep, RESettings::GridStepMinimum);
    // Each pass draws one line along z and one along x. The default step of 1.5 gives s = 0 to 39,
    // so 27 lines each way; the far edge itself gets none, because s stays below the tile length.
    for (float s = 0.0f; s < kTileLength; s += step) {
        lines.Line({c.x + s, c.y, c.z}, {c.x + s, c.y, c.z + kTileLength}, RESettings::GridColor);
        lines.Line({c.x, c.y, c.z + s}, {c.x + kTileLength, c.y, c.z + s}, RESettings::GridColor);
    }
}

// ---- Triangle counts

int RETileInstance::_GetPolyCountIncludingChildren() {
    // Adds up the current counts directly, so the total does not depend on when UpdatePolyCounts
    // last ran.
    int count = _PolyCount;
    ForEachChild([&count](const REChildInstance& child) { count += child._PolyCount; });
    return count;
}

// A vector searched by key keeps the groups in the order they were first added. An existing key is
// overwritten in place and keeps its position.
void RETileInstance::SetDictValue(std::vector<std::pair<std::string, int>>& dict, const std::string& key, int val) {
    const auto entry = std::find_if(dict.begin(), dict.end(), [&](const auto& e) { return e.first == key; });
    if (entry == dict.end()) {
        dict.emplace_back(key, val);
    } else {
        entry->second = val;
    }
}

void RETileInstance::AddToDictValue(std::vector<std::pair<std::string, int>>& dict, const std::string& key, int val) {
    const auto entry = std::find_if(dict.begin(), dict.end(), [&](const auto& e) { return e.first == key; });
    // A missing key counts as 0: adding 120 and then 80 to "Coins" first creates the entry with
    // 120, then sets it to 200.
    SetDictValue(dict, key, (entry == dict.end() ? 0 : entry->second) + val);
}

// Rebuilds the groups from nothing, so a group whose last child is gone disappears. "Scenery" is
// entered even at 0, while the others need at least one child. Obstacles of the same kind share an
// entry: two of 300 triangles show as 600.
void RETileInstance::UpdatePolyCounts() {
    std::vector<std::pair<std::string, int>> counts;
    SetDictValue(counts, "Scenery", _PolyCount);
    for (const auto& c : m_EditorCoinSets) AddToDictValue(counts, "Coins", c->_PolyCount);
    for (const auto& c : m_EditorCoinCurves) AddToDictValue(counts, "Coins", c->_PolyCount);
    for (const auto& c : m_EditorObstacles) AddToDictValue(counts, LevelEnumName(c->Data()->ObsType()), c->_PolyCount);
    for (const auto& c : m_EditorPowerups) AddToDictValue(counts, "Powerups", c->_PolyCount);
    m_PolyCounts = std::move(counts);
}

// The flag sits on the record, so it is shared by all tiles that show it.
void RETileInstance::_SetDirty() { data->SetIsDirty(true); }
