// The main camera's moves for the menus and the runner: eased tweens, or a jump to the pose now
// or at the end of the frame. Each move ends the one under way, so two never fight.
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "world/csKorrin.h"

namespace {

struct LocalPose {
    glm::vec3 position;
    glm::quat rotation;
};

// The pose in the camera's parent's space (tweens drive local values).
LocalPose LocalFor(const engine::Transform& camera, const CutsceneCameraTransform& pose) {
    const glm::quat world = engine::Transform::Euler(pose.CamRotation);
    if (const engine::Transform* parent = camera.Parent()) {
        return {parent->InverseTransformPoint(pose.CamPosition), glm::inverse(parent->Rotation()) * world};
    }
    return {pose.CamPosition, world};
}

}  // namespace

void csKorrin::StopCameraMoves() {
    engine::Tween::Stop(cameraMove_);
    engine::Tween::Stop(cameraTurn_);
    cameraMove_ = {};
    cameraTurn_ = {};
    if (lateCameraMove_) StopRoutine(lateCameraMove_);
    lateCameraMove_ = {};
}

void csKorrin::ApplyCameraTransform(const CutsceneCameraTransform& pose, float time) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    StopCameraMoves();
    const LocalPose target = LocalFor(*camera->transform(), pose);
    engine::TweenSettings settings;
    settings.duration = time;
    settings.method = engine::TweenMethod::EaseOut;
    cameraMove_ = engine::Tween::Position(camera->gameObject(), target.position, settings);
    // Rotations go the short way round (slerp), never through the Euler angles one by one.
    cameraTurn_ = engine::Tween::Rotation(camera->gameObject(), target.rotation, settings);
}

void csKorrin::ApplyInstantCameraTransform(const CutsceneCameraTransform& pose, bool deferred) {
    StopCameraMoves();
    if (deferred) {
        lateCameraMove_ = StartRoutine(LateCameraMove(pose));
        return;
    }
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera->transform()->SetPosition(pose.CamPosition);
        camera->transform()->SetEulerAngles(pose.CamRotation);
    }
}

engine::Routine csKorrin::LateCameraMove(CutsceneCameraTransform pose) {
    co_await engine::EndOfFrame{};
    lateCameraMove_ = {};
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera->transform()->SetPosition(pose.CamPosition);
        camera->transform()->SetEulerAngles(pose.CamRotation);
    }
}
