/*
 * Places the look-at object afresh on every step and eases the offsets that shape the view.
 * UpdatePosition sets turn and position, then adds the duck and ground shifts, and last passes the
 * field of view to the main camera and the height to the follow script. The eased values are kept
 * between steps while the object's placement is not, so offsets do not pile up.
 * CreateNewCameraTarget must have run first, or UpdatePosition does nothing.
 */
#include "runner/GameCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "runner/csSmoothFollow.h"
#include "world/PoolingManager.h"
#include "world/stCell.h"

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Having no current cell counts as plain running, so the hill, ramp and bridge offsets ease back
// to zero.
enCellType CurrentCellType() {
    const stCell* cell = GameData::PlayerCurrentCell;
    return cell ? cell->CellType : enCellType::Run;
}

bool IsBridge(enCellType type) {
    switch (type) {
        case enCellType::Bridge:
        case enCellType::Bridge_Left_Lane:
        case enCellType::Bridge_Right_Lane:
        case enCellType::Bridge_Middle_Lane:
        case enCellType::Bridge_Two_Lane:
            return true;
        default:
            return false;
    }
}
}  // namespace

GameCamera::~GameCamera() { Cleanup(); }

// Any earlier target is removed first, so the rig holds one at a time. Without a runner the new
// one starts near the origin.
void GameCamera::CreateNewCameraTarget(engine::Transform* runner) {
    Cleanup();
    engine::GameObject* look = engine::GameObject::Create("Camera Lookat");
    cameraTarget = ZKManagedSceneObject(look);
    cameraTarget.SetName("Camera Lookat");
    const glm::vec3 at = runner ? runner->Position() : glm::vec3(0.0f);
    look->transform()->SetPosition(at + glm::vec3(0.0f, 0.25f, 0.1f));
}

void GameCamera::Cleanup() {
    if (!cameraTarget.GetSlot()) return;
    // The object is fetched before the handle is recycled, because it is still needed for the
    // destruction below.
    engine::GameObject* look = cameraTarget.sceneObject();
    PoolingManager::Recycle(cameraTarget);
    // The look-at object belongs to no pool, so the pools only put it away: it goes here.
    if (look && !look->IsDestroyed()) engine::Destroy(look);
    cameraTarget = ZKManagedSceneObject();
}

void GameCamera::Translate(const glm::vec3& delta) {
    if (engine::Transform* look = cameraTran()) look->Translate(delta, false);
}

void GameCamera::UpdatePosition(bool onGround, PlayerState state, csSmoothFollow* follow, bool inPipe,
                                const glm::vec3& position, const glm::quat& rotation, float slide, float dt) {
    engine::Transform* look = cameraTran();
    if (!look) return;
    // The turn must be set before the offsets, which are applied along the object's own axes.
    look->SetRotation(rotation);
    camHeight = 0.0f;
    if (m_UsingCameraLevels) {
        FollowLevels(onGround, state, position, dt, *look);
    } else {
        look->SetPosition(position);
    }
    Duck(inPipe, state, slide, dt);
    ShiftForGround(state, dt, *look);
    // Pipe or slide and bridge ducks add up but stop at MaxDuck: -1.2 and -0.9 would make -2.1 and
    // are held at -1.7.
    const float duck = std::max(slideMod + bridgeMod, MaxDuck);
    look->Translate(glm::vec3(0.0f, GameConstants::CameraTargetOffsetUp + duck, GameConstants::CameraTargetOffsetForward),
                    false);
    // The rate here is dt alone, so taking off widens the view gradually: a step of 0.1 goes from
    // 45 to 47.
    currentFOV = Lerp(currentFOV, state == PlayerState::Flying ? flyingFOV : runningFOV, dt);
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetFieldOfView(currentFOV);
    if (follow) follow->height = camHeight + GameConstants::SMOOTH_START_HEIGHT;
}

void GameCamera::FollowLevels(bool onGround, PlayerState state, const glm::vec3& position, float dt,
                              engine::Transform& look) {
    const float y = position.y;
    // The jump flag lasts for one step, in which the level is left as it was even if the runner
    // still counts as on the ground.
    if (jumpUp) {
        jumpUp = false;
    } else if (onGround) {
        playerHeight = y;
    } else if (y < playerHeight || state == PlayerState::Flying || state == PlayerState::DeathRocket ||
               state == PlayerState::BoostHelicopter) {
        playerHeight = y;
    } else if (y > playerHeight + LevelStep) {
        playerHeight = y - LevelStep;
    }
    m_CurrentCameraHeight = Lerp(m_CurrentCameraHeight, playerHeight, dt * GameConstants::CameraHeightLevelUpDamping);
    // Only the rise is smoothed. When the level drops from 2 to 1 the camera height is cut to 1 in
    // the same step.
    m_CurrentCameraHeight = std::min(m_CurrentCameraHeight, playerHeight);
    look.SetPosition({position.x, m_CurrentCameraHeight, position.z});
}

void GameCamera::Duck(bool inPipe, PlayerState state, float slide, float dt) {
    float target = 0.0f;
    float rate = GameConstants::CameraSlideDamping;
    // A pipe takes precedence over a slide, with its own depth and rate, so the two are not added
    // together.
    if (inPipe) {
        target = GameConstants::CameraPipeDuck;
        rate = GameConstants::CameraPipeDamping;
    } else if (slide > 0.2f) {
        target = GameConstants::CameraSlideDuck;
    }
    slideMod = Lerp(slideMod, target, dt * rate);

    // The bridge duck is held back until PlayerTimer passes 0.7, and during both rocket and
    // helicopter rides.
    const bool underBridge = IsBridge(CurrentCellType()) && state != PlayerState::DeathRocket &&
                             state != PlayerState::BoostHelicopter && GameData::PlayerTimer > 0.7f;
    bridgeMod = Lerp(bridgeMod, underBridge ? GameConstants::CameraBridgeDuck : 0.0f,
                     dt * GameConstants::CameraBridgeDamping);
}

void GameCamera::ShiftForGround(PlayerState state, float dt, engine::Transform& look) {
    const enCellType type = CurrentCellType();
    const bool hill = type == enCellType::Hill_Down;
    currentHill = Lerp(currentHill, hill ? HILL_TARGET : glm::vec3(0.0f), dt);
    currentHillCameraRotation =
        Lerp(currentHillCameraRotation, hill ? HILL_CAMERA_ROTATION : glm::vec3(0.0f), dt * HILL_CAM_SPEED);
    // The order matters: the hill's turn comes before the ramp and rail shifts, which therefore
    // follow the turned axes.
    look.Translate(currentHill, false);
    look.Rotate(currentHillCameraRotation, false);

    const bool rampStart = type == enCellType::Mega_Ramp_Start;
    currentRampStartCamera =
        Lerp(currentRampStartCamera, rampStart ? RAMP_START_TARGET : glm::vec3(0.0f), dt * RAMP_START_CAM_SPEED);
    look.Translate(currentRampStartCamera, false);

    const bool grinding = state == PlayerState::Grinding;
    currentGrind = Lerp(currentGrind, grinding ? GRIND_TARGET : glm::vec3(0.0f), dt * GRIND_CAM_POS_SPEED);
    currentGrindCameraRotation = Lerp(currentGrindCameraRotation, grinding ? GRIND_CAMERA_ROTATION : glm::vec3(0.0f),
                                      dt * GRIND_CAM_ROTATION_SPEED);
    currentGrindCamHeight =
        Lerp(currentGrindCamHeight, grinding ? GRIND_CAM_HEIGHT : 0.0f, dt * GRIND_CAM_HEIGHT_SPEED);
    // Adds to the height that UpdatePosition zeroed at the start of this step, so it has to run
    // before that height is given to the follow script.
    camHeight += currentGrindCamHeight;
    look.Translate(currentGrind, false);
    look.Rotate(currentGrindCameraRotation, false);
}
