#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"
#include "engine/routine/Routine.h"
#include "runner/PlayerState.h"

namespace engine {
class Animation;
}
class GamePlayer;
class PlayerAnimation;

// The runner's motion within one sub-step, between the controller setting the forward
// position and placing the model: the sideways move toward the target lane (or accelerometer
// steering in the air), the vertical motion over a downward ground probe (jumps, gravity,
// landings, ramp launches), the board's pitch from two wheel probes, the slide timer and the
// helicopter lift. The controller and its steering read and write the fields directly. One per
// run; three ray casts per sub-step.
class PlayerMovement {
public:
    // Height above the feet from which the downward probes start.
    static constexpr float RAY_HEIGHT = 0.55f;
    static constexpr float RayLength = 1000.0f;
    // Every physics layer but the breakable one.
    static constexpr int BreakableLayerMask = ~(1 << 13);
    static constexpr float RampLaunchVelocity = 5.0f;
    static constexpr float MegaRampLaunchVelocity = 10.0f;
    static constexpr float HelicopterLiftDelay = 1.2f;
    static constexpr float HelicopterLiftVelocity = 10.0f;
    static constexpr float HelicopterSpeedFactor = 0.2f;

    PlayerMovement();
    PlayerMovement(const PlayerMovement&) = delete;
    PlayerMovement& operator=(const PlayerMovement&) = delete;

    // One sub-step: lean, jump, helicopter and slide, in that order.
    void UpdatePlayerMovement(float dt, GamePlayer& player, PlayerAnimation* anim, engine::Animation* clips);
    void UpdateLean(float dt, PlayerState state, GamePlayer& player);
    void UpdateTilt(float dt, GamePlayer& player);
    void UpdateJump(float dt, GamePlayer& player, PlayerAnimation* anim);
    void AngleBike(float dt, PlayerState state, int layerMask, const glm::vec3& feet);
    static float GetYRotFromVec(const glm::vec3& front, const glm::vec3& back);
    void CheckRampJump(bool onGround, PlayerAnimation* anim, GamePlayer& player, const glm::vec3& feet, bool onRamp,
                       float distanceToRamp);
    void CheckHelicopter(GamePlayer& player, PlayerAnimation* anim);
    engine::Routine JumpUp(PlayerAnimation* anim);
    void UpdateSlide(float dt, GamePlayer& player, PlayerAnimation* anim, engine::Animation* clips);
    void OnSlide(PlayerAnimation* anim);
    void OnJump() { playerYChange.clear(); }
    bool CheckDeathRocket(PlayerState& state, PlayerAnimation* anim);
    void EndDeathRocket(PlayerState& state, PlayerAnimation* anim);
    // An ease-in-out of a proportion from 0 to 1.
    static float SineMe(float proportion);
    float GetXRot() const { return xRot; }

    // Whether the last ground probe found ground at all.
    bool GroundFound() const { return groundFound_; }
    // The drop velocity: what a grounded runner moves down with (it sticks to hills, pipes
    // and rails).
    float DropVelocity(const GamePlayer& player) const;

    bool wasOnRamp = false;
    engine::RaycastHit m_GroundRayCast;
    engine::RaycastHit m_RampCheckRayCast;
    float backOffset = 0.1f;
    float frontOffset = 0.5f;
    float upOffset = 0.4f;
    glm::vec3 backWheelHit{0.0f};
    glm::vec3 frontWheelHit{0.0f};
    float rampDistanceToGround = 0.0f;
    float xRot = 0.0f;
    float bikeRotSpeed = 15.0f;
    float inAirMod = 0.1f;
    float rotMod = 1.0f;
    bool fromJump = false;
    bool jumped = false;
    std::vector<float> playerYChange;
    float m_PlayerJumpHeight = 0.0f;
    float m_PlayerJumpVelocity = 0.0f;
    glm::vec3 playerPosAtJump{0.0f};
    float m_PlayerSlide = 0.0f;
    float m_tilt = 0.0f;
    float m_TargetTilt = 0.0f;
    float m_GliderTilt = 0.0f;
    float grindMod = 0.0f;
    float gliderRot = 0.0f;
    float bikeRot = 0.0f;

private:
    void Land(GamePlayer& player);
    void Fall(float dt, GamePlayer& player, float velocityBefore);

    bool groundFound_ = false;
    // Lets a routine started by this object tell whether the object still exists.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};
