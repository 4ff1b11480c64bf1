/*
 * Keeps an obstacle's models, widgets and coin-set objects in step with its data record. Edits
 * flow one way: a widget writes to the record, the record notifies its subscribers, and the
 * handlers here move the model, reload the widgets and mark the tile dirty. Models exist between
 * _AddToScene and _RemoveFromScene, and coin sets hang under the obstacle's model, so that model
 * must be built first. The constructor subscribes to the record and the destructor unsubscribes,
 * because the record holds a plain pointer to this object.
 */
#include "editor/REObstacleInstance.h"

#include <algorithm>
#include <sstream>

#include "editor/RECoinSetInstance.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/RETileInstance.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/RECoinSetData.h"
#include "leveldata/REObstacleData.h"
#include "leveldata/REUtility.h"

using engine::Input;
using engine::KeyCode;

namespace {

// Copies the enum's name table in its own order. The drop-downs select by the enum's numeric
// value, so a name's index has to equal that value.
template <class E>
std::vector<std::string> NamesOf() {
    const auto& names = LevelEnumNames<E>::names;
    return {names.begin(), names.end()};
}

// A template that fails to load is logged and becomes null, so one bad model does not stop the
// rest of the level from being shown.
std::shared_ptr<engine::GameObject> LoadObstacleTemplate(const std::string& path) {
    try {
        return engine::Resources::LoadTemplate(path);
    } catch (const engine::LoadError& e) {
        ZKDebug::LogError(std::string("REObstacleInstance: ") + e.what());
        return nullptr;
    }
}

}  // namespace

REObstacleInstance::REObstacleInstance(RETileInstance* tile, std::shared_ptr<REObstacleData> data)
    : REChildInstance(tile), m_Data(std::move(data)) {
    m_Data->SubscribedObstacles.Add(this);
    // The widgets write to the record and leave the model alone; it moves when OnPositionsChanged
    // or OnRotationsChanged comes back. Capturing `this` works because the widgets are members and
    // go with the object.
    m_StartPositionWidget.OnPositionChanged.Add([this](const glm::vec3& v) { m_Data->SetStartPosition(v); });
    m_EndPositionWidget.OnPositionChanged.Add([this](const glm::vec3& v) { m_Data->SetEndPosition(v); });
    m_StartRotationWidget.OnPositionChanged.Add([this](const glm::vec3& v) { m_Data->SetStartRotation(v); });
    m_EndRotationWidget.OnPositionChanged.Add([this](const glm::vec3& v) { m_Data->SetEndRotation(v); });
    // The name lists are static and shared by all obstacles. The first one built fills all four
    // together, so testing one list is enough.
    if (m_ObstacleTypeDropdownContent.empty()) {
        m_ObstacleTypeDropdownContent = NamesOf<KXObstacleType>();
        m_HitSoundDropdownContent = NamesOf<KXObstacleDefinition::HitSound>();
        m_IdleSoundDropdownContent = NamesOf<KXObstacleDefinition::IdleSound>();
        m_AnimationOverrideDropDownContent = NamesOf<KXObstacleDefinition::AnimationType>();
    }
    if (!s_InspectorRectSet) UpdateInspectorRect();
    m_ActivationDistanceWidget.SetValue(m_Data->ActivationDistance());
    m_RotationActivationDistanceWidget.SetValue(m_Data->RotationActivationDistance());
    m_SpeedWidget.SetValue(m_Data->Speed());
    m_RotationSpeedWidget.SetValue(m_Data->RotationSpeed());
    // The coin-set objects are made without models here; those follow in _AddToScene, once there
    // is an obstacle model to hang them under.
    for (const auto& set : m_Data->CoinSetData) m_EditorCoinSets.push_back(std::make_shared<RECoinSetInstance>(tile, set, this));
    _UpdateGUIWidgets();
}

REObstacleInstance::~REObstacleInstance() {
    Unsubscribe();
    // The selection, for one, may still hold a coin-set object, which can then outlive this
    // obstacle and must drop its pointer to it.
    for (const auto& set : m_EditorCoinSets) set->ForgetObstacle();
}
void REObstacleInstance::Unsubscribe() { m_Data->SubscribedObstacles.Remove(this); }

// The coin sets carry their own pointer to the tile, so it has to be cleared in them as well.
void REObstacleInstance::ForgetTile() {
    TileParent = nullptr;
    for (const auto& set : m_EditorCoinSets) set->TileParent = nullptr;
}

void REObstacleInstance::UpdateInspectorRect() {
    m_InspectorWindowRect = RESettings::InspectorBodyRect();
    s_InspectorRectSet = true;
}

std::string REObstacleInstance::GetMeshResourcePathFromType(KXObstacleType type) {
    using R = RESettings::ResourceData;
    // In value order; each kind shows the model of ours that the game places for it.
    static constexpr const char* kPaths[] = {
        R::Bus, R::MiniBus, R::BendyBus, R::BendyBus2x, R::SafeBus, R::Bollard, R::Pipe, R::PipeLong, R::PipeChock,
        R::Ramp, R::Springboard, R::GrindSection, R::GrindSectionHigh, R::GrindSectionUp, R::GrindSectionDown,
        R::GrindSectionLeftRight, R::GrindSectionRightLeft, R::GrindSectionLeftRightHigh, R::GrindSectionRightLeftHigh,
        R::RoadSignDuck, R::Taxi, R::TrafficCalmingMiddle, R::TrafficCalmingSide, R::TrafficCalmingSideMirror,
        R::AmericanFootballer, R::Banana, R::Burger, R::CoffeeDead, R::CoffeeWaving, R::RoadWorks, R::TRex, R::FatMan,
        R::Fence, R::Fence_Jump, R::Fence_Duck, R::Arrow_Duck, R::Grind_Section_Left_Right_Kerb,
        R::Grind_Section_Right_Left_Kerb, R::Grind_Section_Down_Kerb, R::Grind_Section_High_Kerb, R::Grind_Section_Kerb,
        R::Grind_Section_Up_Kerb, R::BendyBus2xTriple, R::BendyBus2xQuad, R::BendyBus2xFive};
    // This catches a lost or extra entry but not two swapped ones: the order must be kept equal to
    // the enum's by hand.
    static_assert(std::size(kPaths) == 45);
    const int i = static_cast<int>(type);
    // The index is checked because the value may come from a cast. Value 3 gives R::BendyBus2x; -1
    // and 45 are both outside and give R::BendyBus.
    if (i < 0 || i >= static_cast<int>(std::size(kPaths))) return R::BendyBus;
    return kPaths[i];
}

// ---- Models

void REObstacleInstance::SetMeshFromType(KXObstacleType type) {
    // The old model and ghost go before the load, so if the template can't be loaded the obstacle
    // is left without a model and not with one of the wrong kind.
    _RemoveFromScene();
    m_MeshPath = GetMeshResourcePathFromType(type);
    const std::shared_ptr<engine::GameObject> original = LoadObstacleTemplate(m_MeshPath);
    if (!original) return;
    // The scene gets a copy; the loaded template itself stays unchanged for other obstacles of
    // this kind.
    engine::GameObject* mesh = engine::Instantiate(original.get());
    m_ObstacleMesh = mesh;
    REUtility::ApplyMeshCollidersToSceneObject(mesh);
    // Before the model moves, so the box stays relative to its origin.
    REUtility::CalculateColliderBounds(mesh, m_BoundsMin, m_BoundsMax);
    // shared_from_this needs a shared_ptr that already owns the object, so this method can't be
    // called from the constructor.
    REUtility::ApplyMouseSelectorsToSceneObject(mesh, shared_from_this());
    _PolyCount = REUtility::CalculateObjectTriangleCount(mesh);
    // Parented first, because the start pose set next is relative to the tile.
    ParentObjectToTile(mesh);
    mesh->transform()->SetLocalPosition(m_Data->StartPosition());
    mesh->transform()->SetLocalEulerAngles(m_Data->StartRotation());
    _UpdateGUIWidgets();
}

// Each missing piece gets its own message, and the object is then left where it is in the scene,
// without a parent.
void REObstacleInstance::ParentObjectToTile(engine::GameObject* obj) {
    if (!obj || !obj->transform()) {
        ZKDebug::LogError("ParentObjectToTile: object null");
        return;
    }
    if (!TileParent) {
        ZKDebug::LogError("ParentObjectToTile: tile null");
        return;
    }
    if (!TileParent->TileMesh()) {
        ZKDebug::LogError("ParentObjectToTile: tile.TileMesh null");
        return;
    }
    obj->transform()->SetParent(TileParent->GetCurrentTransform(), false);
}

void REObstacleInstance::AddCoinSetToScene(RECoinSetInstance& set) {
    // Does nothing while the obstacle has no model; _AddToScene places every coin set once there
    // is one.
    if (engine::GameObject* mesh = m_ObstacleMesh.Get()) set._AddToScene(mesh->transform(), set.Data()->Position());
}

// Both arguments are ignored: the parent comes from TileParent and the pose from the record. The
// model must come before the coin sets, which are parented to it.
void REObstacleInstance::_AddToScene(engine::Transform*, const glm::vec3&) {
    SetMeshFromType(m_Data->ObsType());
    for (const auto& set : m_EditorCoinSets) AddCoinSetToScene(*set);
}

// Can be called with nothing in the scene, as SetMeshFromType does the first time. The coin-set
// objects stay in the list, so a later _AddToScene can show them again.
void REObstacleInstance::_RemoveFromScene() {
    if (engine::GameObject* mesh = m_ObstacleMesh.Get()) engine::Destroy(mesh);
    if (engine::GameObject* ghost = m_ObstacleEndMesh.Get()) engine::Destroy(ghost);
    m_ObstacleMesh = nullptr;
    m_ObstacleEndMesh = nullptr;
    _PolyCount = 0;
}

// Returns null after logging when there is no model, so callers have to check. The object's
// address in the message tells obstacles apart.
engine::Transform* REObstacleInstance::GetCurrentTransform() {
    if (engine::GameObject* mesh = m_ObstacleMesh.Get()) return mesh->transform();
    std::ostringstream name;
    name << "Bad Transform for REObstacleInstance[" << static_cast<const void*>(this) << "]";
    ZKDebug::LogError(name.str());
    return nullptr;
}

glm::vec3 REObstacleInstance::_GetWorldPosition() {
    // With shift held the end pose is meant, so the ghost's position is returned if there is one.
    // Otherwise the model's is used, or the origin when there is no model.
    if (REUtility::ShiftHeld()) {
        if (const engine::GameObject* ghost = m_ObstacleEndMesh.Get()) return ghost->transform()->Position();
    }
    if (const engine::GameObject* mesh = m_ObstacleMesh.Get()) return mesh->transform()->Position();
    return glm::vec3(0.0f);
}

glm::vec3 REObstacleInstance::LocalPosition() const { return m_Data->StartPosition(); }

void REObstacleInstance::_OnLostFocusInHeirarchy() {
    // The ghost is shown just for a selected obstacle, so losing the selection destroys it while
    // the model stays.
    if (engine::GameObject* ghost = m_ObstacleEndMesh.Get()) engine::Destroy(ghost);
    m_ObstacleEndMesh = nullptr;
}

// The rectangle is static, so one call updates the inspector of every obstacle.
void REObstacleInstance::_OnScreenSizeChanged() { UpdateInspectorRect(); }

std::string REObstacleInstance::_GetHeirarchyName() { return "Obstacle: " + LevelEnumName(m_Data->ObsType()); }

// Reloads the widgets from the record, which overwrites what they showed before. The handlers
// below rely on this and ignore most of their arguments, so the record must hold the new value
// before it notifies.
void REObstacleInstance::_UpdateGUIWidgets() {
    const auto show = [](REGUIVector3Widget& w, const glm::vec3& v) {
        w.SetPosition(v);
        w.UpdateStrings();
    };
    show(m_StartPositionWidget, m_Data->StartPosition());
    show(m_EndPositionWidget, m_Data->EndPosition());
    show(m_StartRotationWidget, m_Data->StartRotation());
    show(m_EndRotationWidget, m_Data->EndRotation());
    m_ActivationDistanceWidget.SetValue(m_Data->ActivationDistance());
    m_RotationActivationDistanceWidget.SetValue(m_Data->RotationActivationDistance());
    m_SpeedWidget.SetValue(m_Data->Speed());
    m_RotationSpeedWidget.SetValue(m_Data->RotationSpeed());
    // The enum values serve directly as indexes into the name lists filled by the constructor.
    m_TypeDropDown.selectedItemIndex = static_cast<int>(m_Data->ObsType());
    m_HitSoundDropDown.selectedItemIndex = static_cast<int>(m_Data->HitSound());
    m_IdleSoundDropDown.selectedItemIndex = static_cast<int>(m_Data->IdleSound());
    m_AnimationOverrideDropDown.selectedItemIndex = static_cast<int>(m_Data->AnimationOverride());
}

// ---- Children

void REObstacleInstance::RemoveChild(REBaseInstance* child) {
    // Coin sets are the one kind of child handled; for any other object the cast gives null and
    // nothing happens.
    if (auto* set = dynamic_cast<RECoinSetInstance*>(child)) RemoveFromTile(set);
}

void REObstacleInstance::RemoveFromTile(const RECoinSetInstance* set) {
    // Weak, so that the queued work does not keep the record alive: if it has gone by then, the
    // removal is skipped and just the deselection runs.
    std::weak_ptr<RECoinSetData> record = set->Data();
    const RECoinSetInstance* target = set;
    Defer([this, record, target] {
        if (auto r = record.lock()) m_Data->RemoveCoinSet(r);
        // By now the coin-set object may be gone. The pointer serves to find an equal one in the
        // selection, which holds its own reference to whatever is selected.
        if (REMain* main = REMain::Instance()) main->UnselectObjectIfSelected(target);
    });
}

// Answers a new coin set in the record, whoever added it. If the obstacle has no model yet, the
// object is just listed and gets its own model later.
void REObstacleInstance::OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& set) {
    auto obj = std::make_shared<RECoinSetInstance>(TileParent, set, this);
    m_EditorCoinSets.push_back(obj);
    AddCoinSetToScene(*obj);
    MarkTileDirty();
}

void REObstacleInstance::OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& set) {
    // Matched by record, since the notification knows nothing of the editor's objects. With no
    // match it returns without marking the tile dirty.
    const auto it = std::find_if(m_EditorCoinSets.begin(), m_EditorCoinSets.end(),
                                 [&set](const auto& obj) { return obj->Data() == set; });
    if (it == m_EditorCoinSets.end()) return;
    (*it)->_RemoveFromScene();
    (*it)->Unsubscribe();
    // Erased last, after its model is gone and it has stopped hearing the record: another owner,
    // such as the selection, may keep the object alive beyond this.
    m_EditorCoinSets.erase(it);
    MarkTileDirty();
}

// ---- The record's notifications

void REObstacleInstance::OnTypeChanged(KXObstacleType type) {
    ZKDebug::Log("REObstacleInstance.OnTypeChanged");
    // An obstacle outside the scene needs no model now; _AddToScene reads the type from the record
    // when it is shown.
    if (m_ObstacleMesh) {
        SetMeshFromType(type);
        // The coin sets' models hung under the old model; they go under the new one.
        for (const auto& set : m_EditorCoinSets) {
            set->_RemoveFromScene();
            AddCoinSetToScene(*set);
        }
    }
    MarkTileDirty();
}

// Nothing in the scene changes for an animation or a sound; the drop-downs are reloaded and the
// tile is marked.
void REObstacleInstance::OnAnimationOverrideChanged(KXObstacleDefinition::AnimationType) {
    ZKDebug::Log("REObstacleInstance.Onanimationchanged");
    _UpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnHitSoundChanged(KXObstacleDefinition::HitSound) {
    ZKDebug::Log("REObstacleInstance.onhitsoundchanged");
    _UpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnIdleSoundChanged(KXObstacleDefinition::IdleSound) {
    ZKDebug::Log("REObstacleInstance.onidlesoundchanged");
    _UpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnScaleChanged(float scale) {
    ZKDebug::Log("REObstacleInstance.OnScaleChanged");
    // The same factor is used on all three axes, so 2 doubles width, height and length. The coin
    // sets' models are children of this one and scale with it.
    if (engine::GameObject* mesh = m_ObstacleMesh.Get()) mesh->transform()->SetLocalScale(glm::vec3(scale));
    _UpdateGUIWidgets();
    MarkTileDirty();
}

// The new speed is not taken from the argument: _UpdateGUIWidgets reads it back from the record.
void REObstacleInstance::OnSpeedChanged(float) {
    ZKDebug::Log("REObstacleInstance.OnSpeedChanged");
    _UpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnRotationSpeedChanged(float) {
    ZKDebug::Log("REObstacleInstance.OnRotationSpeedChanged");
    _UpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnActivationDistanceChanged(float) {
    ZKDebug::Log("REObstacleInstance.OnActivationDistanceChanged");
    _UpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnRotationActivationDistanceChanged(float) {
    ZKDebug::Log("REObstacleInstance.OnRotationActivationDistanceChanged");
    _UpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnPositionsChanged(const glm::vec3& startPos, const glm::vec3&) {
    // The model stands at the start pose, so the end position is unused here and shows up through
    // the widgets. The value is relative to the tile, and the coin sets move along as children.
    if (engine::GameObject* mesh = m_ObstacleMesh.Get()) mesh->transform()->SetLocalPosition(startPos);
    _UpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnRotationsChanged(const glm::vec3& startRot, const glm::vec3&) {
    // Just the start rotation turns the model, as Euler angles relative to the tile; the end
    // rotation reaches its widget through the record.
    if (engine::GameObject* mesh = m_ObstacleMesh.Get()) mesh->transform()->SetLocalEulerAngles(startRot);
    _UpdateGUIWidgets();
    MarkTileDirty();
}
