#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "runner/PlayerState.h"
#include "world/ZKManagedSceneObject.h"

namespace engine {
class Transform;
}
class csSmoothFollow;

// The run's camera rig: an invisible look-at object that rides with the runner at a smoothed
// height, ducks under slides, pipes and bridges, shifts and turns on hills, mega-ramp starts and
// rails, and drives the main camera's field of view and the follow camera's ride height. One per
// run, moved on every motion sub-step.
class GameCamera {
public:
    static constexpr float runningFOV = 45.0f;
    static constexpr float flyingFOV = 65.0f;
    static constexpr float HILL_CAM_SPEED = 3.0f;
    static constexpr float RAMP_START_CAM_SPEED = 1.0f;
    static constexpr float GRIND_CAM_ROTATION_SPEED = 3.0f;
    static constexpr float GRIND_CAM_POS_SPEED = 1.0f;
    static constexpr float GRIND_CAM_HEIGHT_SPEED = 1.0f;
    // The camera level follows a rising runner only once it is this far above it.
    static constexpr float LevelStep = 0.7f;
    // The ducks together never take the camera lower than this.
    static constexpr float MaxDuck = -1.7f;

    GameCamera() = default;
    GameCamera(const GameCamera&) = delete;
    GameCamera& operator=(const GameCamera&) = delete;
    // The look-at object goes with the rig.
    ~GameCamera();

    void CreateNewCameraTarget(engine::Transform* runner);
    // One sub-step of the rig at the runner's position and turn.
    void UpdatePosition(bool onGround, PlayerState state, csSmoothFollow* follow, bool inPipe, const glm::vec3& position,
                        const glm::quat& rotation, float slide, float dt);
    // Moves the look-at object along its own axes.
    void Translate(const glm::vec3& delta);
    void SetToHeight(float height) { m_CurrentCameraHeight = height; }
    void SetJumpUp(bool up) { jumpUp = up; }
    void Cleanup();

    engine::Transform* cameraTran() const { return cameraTarget.transform(); }

    ZKManagedSceneObject cameraTarget;
    float playerHeight = 0.0f;
    float m_CurrentCameraHeight = 0.0f;
    bool jumpUp = false;
    float slideMod = 0.0f;
    float bridgeMod = 0.0f;
    float currentFOV = runningFOV;
    float camHeight = 0.0f;
    glm::vec3 HILL_TARGET{-0.34f, -0.06f, 1.58f};
    glm::vec3 currentHill{0.0f};
    glm::vec3 HILL_CAMERA_ROTATION{0.0f, -13.0f, 0.0f};
    glm::vec3 currentHillCameraRotation{0.0f};
    glm::vec3 RAMP_START_TARGET{0.0f, -1.3f, 0.0f};
    glm::vec3 currentRampStartCamera{0.0f};
    glm::vec3 GRIND_TARGET{0.0f};
    glm::vec3 currentGrind{0.0f};
    glm::vec3 GRIND_CAMERA_ROTATION{0.0f, 5.0f, 0.0f};
    glm::vec3 currentGrindCameraRotation{0.0f};
    float GRIND_CAM_HEIGHT = 0.5f;
    float currentGrindCamHeight = 0.0f;
    bool m_UsingCameraLevels = true;

private:
    void FollowLevels(bool onGround, PlayerState state, const glm::vec3& position, float dt, engine::Transform& look);
    void Duck(bool inPipe, PlayerState state, float slide, float dt);
    void ShiftForGround(PlayerState state, float dt, engine::Transform& look);
};
