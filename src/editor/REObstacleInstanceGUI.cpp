// REObstacleInstance's hierarchy row, inspector, gizmos and keyboard editing.
#include "editor/REObstacleInstance.h"

#include "editor/RESettings.h"
#include "editor/RETileInstance.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "leveldata/REObstacleData.h"
#include "leveldata/REUtility.h"

using engine::Gui;
using engine::Input;
using engine::KeyCode;

namespace {

// Callers cast the returned index straight to an enum, so the item list has to be in the order of
// the enum's values, starting at 0.
int PopupRow(const char* label, GUIPopup& popup, const std::vector<std::string>& items) {
    Gui::BeginHorizontal();
    REUtility::Label(label);
    const int chosen = popup.List({0.0f, 0.0f, 100.0f, 16.0f}, items, Gui::Skin().box, Gui::Skin().button);
    Gui::EndHorizontal();
    return chosen;
}

}  // namespace

// The coin sets are drawn one level deeper than the obstacle's own row, and only while the row is
// expanded, because _DrawExpandedGUI returns early otherwise.
void REObstacleInstance::_DrawGUIInHierarchy(int level) {
    _DrawHierarchyRow(level, !m_EditorCoinSets.empty());
    _DrawExpandedGUI(level + 1);
}

void REObstacleInstance::_DrawExpandedGUI(int level) {
    if (!_Expanded) return;
    for (const auto& set : m_EditorCoinSets) set->_DrawGUIInHierarchy(level);
}

// Edits go straight into the record while the window is drawn. The result tells the caller whether
// the pointer is over the inspector's rectangle, whether or not anything was changed.
bool REObstacleInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Obstacle Inspector");
    Gui::BeginArea(m_InspectorWindowRect, &Gui::Skin().box);
    Gui::BeginScrollView(_InspectorScrollVector);
    const int type = PopupRow("Type:", m_TypeDropDown, m_ObstacleTypeDropdownContent);
    // The popup returns an index on every draw, so the setter is called only when that index
    // differs from the record. The three popups below follow the same rule.
    if (type != static_cast<int>(m_Data->ObsType())) m_Data->SetObsType(static_cast<KXObstacleType>(type));
    const int hit = PopupRow("Hit Sound:", m_HitSoundDropDown, m_HitSoundDropdownContent);
    if (hit != static_cast<int>(m_Data->HitSound())) m_Data->SetHitSound(static_cast<REObstacleData::HitSoundType>(hit));
    const int idle = PopupRow("Idle Sound:", m_IdleSoundDropDown, m_IdleSoundDropdownContent);
    if (idle != static_cast<int>(m_Data->IdleSound())) {
        m_Data->SetIdleSound(static_cast<REObstacleData::IdleSoundType>(idle));
    }
    const int anim = PopupRow("Animation Override:", m_AnimationOverrideDropDown, m_AnimationOverrideDropDownContent);
    if (anim != static_cast<int>(m_Data->AnimationOverride())) {
        m_Data->SetAnimationOverride(static_cast<REObstacleData::AnimationType>(anim));
    }
    // Unlike the popups, these four widgets hand their value to the setter on every draw with no
    // comparison here. The position and rotation widgets further down are only drawn, and their
    // return values are not used.
    m_Data->SetActivationDistance(m_ActivationDistanceWidget.OnDraw());
    m_Data->SetRotationActivationDistance(m_RotationActivationDistanceWidget.OnDraw());
    m_Data->SetSpeed(m_SpeedWidget.OnDraw());
    m_Data->SetRotationSpeed(m_RotationSpeedWidget.OnDraw());
    REUtility::Label("Start/End Position:");
    m_StartPositionWidget.OnDraw();
    m_EndPositionWidget.OnDraw();
    REUtility::Label("Start/End Rotation:");
    m_StartRotationWidget.OnDraw();
    m_EndRotationWidget.OnDraw();
    Gui::Space(8.0f);
    if (InspectorButton("Remove Obstacle from Tile") && TileParent) TileParent->RemoveFromTile(this);
    // Creating the coin set is queued rather than run here, so the obstacle does not gain a child
    // in the middle of the draw.
    if (InspectorButton("Add Coin Set")) Defer([this] { m_Data->CreateNewCoinSet(); });
    Gui::EndScrollView();
    Gui::EndArea();
    return m_InspectorWindowRect.Contains(Gui::PointerPosition());
}

// The tile's own lines are drawn first, then the travel path and the bounding box of this
// obstacle.
void REObstacleInstance::_OnPostRender() {
    if (TileParent) TileParent->_OnPostRender();
    const RESettings::LineDrawing& lines = RESettings::LineMaterial();
    // Every line is raised by 0.01, so one that belongs at height 0 does not lie in the same plane
    // as a surface at 0.
    const glm::vec3 lift(0.0f, 0.01f, 0.0f);
    const glm::vec3& start = m_Data->StartPosition();
    const glm::vec3& end = m_Data->EndPosition();
    // An obstacle whose start and end coincide has no path, so no line of zero length is drawn.
    if (!REUtility::VectorsEqual(start, end)) lines.Line(start + lift, end + lift, RESettings::LineObstaclePositionColor);
    // The bounds are offsets from the world position and are not turned with the obstacle, so the
    // box stays aligned with the axes.
    const glm::vec3 o = _GetWorldPosition() + lift;
    const glm::vec3 a = o + m_BoundsMin;
    const glm::vec3 b = o + m_BoundsMax;
    const glm::vec4& c = RESettings::BoundsColor;
    // A box has twelve edges: each pass draws the four around one z face, which makes eight, and
    // the four lines after the loop join the two faces along z.
    for (const float z : {a.z, b.z}) {
        lines.Line({a.x, a.y, z}, {b.x, a.y, z}, c);
        lines.Line({a.x, b.y, z}, {b.x, b.y, z}, c);
        lines.Line({a.x, a.y, z}, {a.x, b.y, z}, c);
        lines.Line({b.x, a.y, z}, {b.x, b.y, z}, c);
    }
    lines.Line({a.x, a.y, a.z}, {a.x, a.y, b.z}, c);
    lines.Line({b.x, a.y, a.z}, {b.x, a.y, b.z}, c);
    lines.Line({a.x, b.y, a.z}, {a.x, b.y, b.z}, c);
    lines.Line({b.x, b.y, a.z}, {b.x, b.y, b.z}, c);
}

// ---- Keyboard editing

void REObstacleInstance::MovePoses(const glm::vec3& d, const glm::vec3& t) {
    REObstacleData& r = *m_Data;
    // With Shift held only the end pose changes, even if start and end were equal. This is how a
    // standing obstacle is given a path.
    if (REUtility::ShiftHeld()) {
        r.SetEndPosition(r.EndPosition() + d);
        r.SetEndRotation(r.EndRotation() + t);
        return;
    }
    // An obstacle that does not travel moves as a whole; one that does moves only its start.
    if (REUtility::VectorsEqual(r.StartPosition(), r.EndPosition())) {
        // The end is moved first and the start is then copied from it, so the two are identical
        // afterwards and the next call takes this branch again. With both at z 5 and a step of
        // 0.2, the end becomes 5.2 and the start takes that same 5.2.
        r.SetEndPosition(r.EndPosition() + d);
        r.SetStartPosition(r.EndPosition());
    } else {
        r.SetStartPosition(r.StartPosition() + d);
    }
    // Rotation is tested apart from position, so an obstacle that travels without turning still
    // has both its rotations turned together.
    if (REUtility::VectorsEqual(r.StartRotation(), r.EndRotation())) {
        r.SetEndRotation(r.EndRotation() + t);
        r.SetStartRotation(r.EndRotation());
    } else {
        r.SetStartRotation(r.StartRotation() + t);
    }
}

void REObstacleInstance::StepLane(float laneX) {
    REObstacleData& r = *m_Data;
    // Steps one lane to the side of laneX's sign and stops at the outer lane. With laneX at -20,
    // an x of 20 goes to 0, 0 goes to -20, and -20 stays. A position between lanes snaps too: 7
    // goes to 0 and -7 to -20.
    const auto towards = [laneX](float x) { return (laneX < 0.0f ? x <= 0.0f : x >= 0.0f) ? laneX : 0.0f; };
    if (REUtility::ShiftHeld()) {
        glm::vec3 end = r.EndPosition();
        end.x = towards(end.x);
        r.SetEndPosition(end);
        return;
    }
    const glm::vec3 start = r.StartPosition();
    const glm::vec3 stepped(towards(start.x), start.y, start.z);
    // The old start is compared with the end before either is written. A standing obstacle takes
    // both ends along, while a travelling one keeps its end.
    if (REUtility::VectorsEqual(start, r.EndPosition())) r.SetEndPosition(stepped);
    r.SetStartPosition(stepped);
}

// Keeps a second model at the end pose for as long as the positions differ. A difference in
// rotation alone does not create one.
void REObstacleInstance::UpdateEndGhost() {
    const REObstacleData& r = *m_Data;
    if (REUtility::VectorsEqual(r.StartPosition(), r.EndPosition())) {
        if (engine::GameObject* ghost = m_ObstacleEndMesh.Get()) engine::Destroy(ghost);
        m_ObstacleEndMesh = nullptr;
        return;
    }
    if (!m_ObstacleEndMesh) {
        // Without a tile model to hang under, or a mesh path to load, nothing is built. Since
        // _Update calls this each time, the ghost appears once both exist.
        if (!TileParent || !TileParent->TileMesh() || m_MeshPath.empty()) return;
        std::shared_ptr<engine::GameObject> original;
        try {
            original = engine::Resources::LoadTemplate(m_MeshPath);
        } catch (const engine::LoadError&) {
            return;  // the model's own load has logged it
        }
        if (!original) return;
        engine::GameObject* ghost = engine::Instantiate(original.get());
        ghost->transform()->SetParent(TileParent->GetCurrentTransform(), false);
        m_ObstacleEndMesh = ghost;
    }
    engine::Transform* t = m_ObstacleEndMesh->transform();
    // The pose is written on every call, not just when the ghost is created, so it follows edits
    // to the end. Both values are local to the tile.
    t->SetLocalPosition(r.EndPosition());
    t->SetLocalEulerAngles(r.EndRotation());
}

void REObstacleInstance::_Update(float dt) {
    const bool command = REUtility::CommandControlHeld();
    glm::vec3 d(0.0f);
    glm::vec3 t(0.0f);
    if (Input::GetKey(KeyCode::W)) d.z += RESettings::ObjectMoveSpeedZ * dt;
    if (Input::GetKey(KeyCode::S)) d.z -= RESettings::ObjectMoveSpeedZ * dt;
    // Command with D duplicates the obstacle, so A and D do not move it while Command is held.
    // Otherwise the obstacle would also slide sideways during the shortcut.
    if (!command) {
        if (Input::GetKey(KeyCode::A)) d.x -= RESettings::ObjectMoveSpeedX * dt;
        if (Input::GetKey(KeyCode::D)) d.x += RESettings::ObjectMoveSpeedX * dt;
    }
    if (Input::GetKey(KeyCode::R)) d.y += RESettings::ObjectMoveSpeedY * dt;
    if (Input::GetKey(KeyCode::F)) d.y -= RESettings::ObjectMoveSpeedY * dt;
    if (Input::GetKey(KeyCode::Q)) t.y -= RESettings::ObjectMoveSpeedRot * dt;
    if (Input::GetKey(KeyCode::E)) t.y += RESettings::ObjectMoveSpeedRot * dt;
    MovePoses(d, t);
    // Comma and Period turn by 90 degrees once per key press, not by time held, and change the
    // start rotation whether or not Shift is down.
    if (Input::GetKeyDown(KeyCode::Comma)) m_Data->SetStartRotation(m_Data->StartRotation() + glm::vec3(0.0f, 90.0f, 0.0f));
    if (Input::GetKeyDown(KeyCode::Period)) {
        m_Data->SetStartRotation(m_Data->StartRotation() + glm::vec3(0.0f, -90.0f, 0.0f));
    }
    // Duplicating comes after the moves, so the copy is made from the pose this update has just
    // produced.
    if (command && Input::GetKeyDown(KeyCode::D) && TileParent) TileParent->Duplicate(*m_Data);
    // The ghost is placed before the lane keys are read, so a lane step shows on it at the next
    // update.
    UpdateEndGhost();
    if (Input::GetKeyDown(KeyCode::LeftBracket)) StepLane(-RESettings::LaneWidth);
    if (Input::GetKeyDown(KeyCode::RightBracket)) StepLane(RESettings::LaneWidth);
}
