/*
 * Advances the runner each frame and then brings the camera, effects, shadow and glider display
 * into line with the new position. OnUpdate calls UpdatePlayer first; a living runner is moved by
 * CalculateStep in short steps, each of which sets the speed, then the position, then the camera
 * and shadow. Position is rebuilt in every step from the current cell and GameData::PlayerTimer
 * rather than accumulated. A dead runner takes another path and only sinks to the ground.
 */
#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "runner/BoostHelicopter.h"
#include "runner/GameCamera.h"
#include "runner/GamePlayer.h"
#include "runner/HelmetController.h"
#include "runner/PlayerAnimation.h"
#include "runner/PlayerMovement.h"
#include "runner/csSmoothFollow.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace {

float Lerp(float a, float b, float f) { return a + (b - a) * std::clamp(f, 0.0f, 1.0f); }

// The heading, in degrees, of the four compass directions; other values keep the heading.
bool HeadingOf(enCellDir dir, float& yRotation) {
    switch (dir) {
        case enCellDir::North: yRotation = 0.0f; return true;
        case enCellDir::East: yRotation = 90.0f; return true;
        case enCellDir::West: yRotation = 270.0f; return true;
        case enCellDir::South: yRotation = 180.0f; return true;
        default: return false;
    }
}

}  // namespace

void GamePlayer::OnUpdate() {
    csSmoothFollow* follow = m_CameraSmoothFollow.Get();
    // From a distance of 30 on, this repeats in every frame, so the end damping stays in force for
    // the rest of the run.
    if (GameData::DistanceThisRun >= 30) {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->OnHideStartingConsumables();
        if (follow) follow->rotationDamping = GameConstants::CameraEndDamping;
    }
    if (follow) follow->distanceDamping = GameConstants::CameraDistanceEndDamping;
    UpdatePlayer();
    engine::Transform* model = PlayerTransform.Get();
    // Read after UpdatePlayer so that GameData holds this frame's position and not the last one's.
    if (model) GameData::PlayerPosition = model->Position();
    if (engine::Transform* particles = m_CoinParticlesTransform.Get(); particles && model) {
        particles->SetEulerAngles(model->EulerAngles() + glm::vec3(320.0f, 290.0f, 180.0f));
    }
    if (model) CarryRunnerEffects(*model);
    if (follow) {
        follow->TargetDistance = currentPlayerState == PlayerState::Dead ? GameConstants::CameraChaseDistance
                                                                          : GameConstants::CameraNormalDistance;
    }
    if (PlayerAnimation* anim = playerAnim.get()) anim->CheckRightAnimationPlaying(IsOnGround(), currentPlayerState);
    CheckState();
    if (engine::Transform* plane = backPlane.Get(); plane && gameCamera) {
        if (engine::Transform* camera = gameCamera->cameraTran()) {
            // The offset is along the world's z axis and ignores the camera's rotation: with the
            // camera at z 50 the plane stands at z 180.
            plane->SetPosition(camera->Position() + glm::vec3(0.0f, 0.0f, 130.0f));
        }
    }
    if (GameData::GameState == GameState::Playing) {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) {
            menus->UpdateGliderDisplay(currentPlayerState, gliderTimeRemaining);
        }
    }
}

// The multiplier's glow and the crash smoke belong to the scene, not to the character model the
// run swaps and recycles, so they are brought along to wherever the model stands. The coin
// sparkle keeps its place beside the runner where the coin was taken: left behind in the street
// it would be hidden by the runner and then fly past the camera.
void GamePlayer::CarryRunnerEffects(const engine::Transform& model) {
    const glm::vec3 at = model.Position();
    for (const engine::Ref<engine::ParticleSystem>* effect : {&MultiplierParticles, &SmokeParticles}) {
        if (engine::ParticleSystem* particles = effect->Get()) particles->transform()->SetPosition(at);
    }
    const glm::vec3 moved = at - effectsAnchor_;
    // The anchor moves even when the jump test below returns early; otherwise each later frame
    // would measure from the old place and the sparkle would never follow again. The test compares
    // squared lengths, so 25 means a move of more than 5 units.
    effectsAnchor_ = at;
    // A jump of the runner (a new run, a revival) is no step to follow.
    if (glm::dot(moved, moved) > 25.0f) return;
    if (engine::Transform* sparkle = m_CoinParticlesTransform.Get()) sparkle->SetPosition(sparkle->Position() + moved);
}

void GamePlayer::UpdatePlayer() {
    const float dt = engine::Time::DeltaTime();
    if (!IsOnGround()) {
        timeInAir += dt;
        Achievements::AddProgressToAchievements(AchievementType::AirTime, dt);
    }
    // With the resurrection menu up, the runner neither moves nor sinks; everything below waits.
    if (m_IsInResurrectionMenu) return;
    if (!GameData::InCutscene) CheckAudio();
    if (currentPlayerState != PlayerState::Dead) {
        Mission::UpdateCurrentTile();
        CalculateStep();
        // CheckInPipe can only clear the flag, so the runner stays in the pipe only if both the
        // previous and the present position lie inside it. This comes after the movement and
        // before UpdateCollisions.
        if (inPipe) {
            CheckInPipe(previousPlayerPos);
            CheckInPipe(CharacterPosition());
        }
        UpdateCollisions();
        if (PlayerAnimation* anim = playerAnim.get()) anim->UpdateAnimationSpeeds(PlayerUpdateTimeMultiplier);
        UpdateTutorial();
        UpdateStumble();
        UpdateResurrectionTimers();
        return;
    }
    // Dead: the body settles onto whatever lies below it.
    engine::Transform* model = PlayerTransform.Get();
    if (!model) return;
    const glm::vec3 at = model->Position();
    engine::RaycastHit hit;
    float ground = 0.0f;
    // The ray starts above the body so that a surface level with it is still found. If nothing is
    // hit, the ground counts as height 0.
    if (engine::Physics::Raycast(glm::vec3(at.x, at.y + RAY_HEIGHT, Position.z - 1.0f), glm::vec3(0.0f, -1.0f, 0.0f),
                                 1000.0f, m_BreakableLayerMask, &hit)) {
        ground = hit.point.y;
    }
    glm::vec3 settled = at;
    // The body sinks at 3 units per second and stops at the ground: from height 1.0 over ground 0,
    // a frame of 0.1 s brings it to 0.7. A body already below the ground is lifted onto it at
    // once.
    if (at.y > ground) {
        settled.y = std::max(ground, at.y - 3.0f * dt);
    } else {
        settled.y = ground;
    }
    model->SetPosition(settled);
    model->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Cuts the frame into steps of at most 1/60 s so that a slow frame doesn't move the runner in one
// large leap. A frame of 0.04 s gives two full steps and one of about 0.0067 s; a frame of zero
// length gives none.
void GamePlayer::CalculateStep() {
    constexpr float kMaxStep = 1.0f / 60.0f;
    float remaining = engine::Time::DeltaTime();
    while (remaining > 0.0f) {
        const float step = std::min(remaining, kMaxStep);
        IterativeUpdate(step);
        remaining -= step;
    }
}

void GamePlayer::IterativeUpdate(float dT) {
    UpdateRunSpeed(dT);
    UpdatePosition(dT);
    // Comes after UpdatePosition because the curve rays start from the runner's new position.
    if (currentPlayerState == PlayerState::Grinding) CheckGrindCurve(dT);
}

void GamePlayer::UpdatePosition(float dT) {
    // newDirection holds the direction the heading was last computed for, so yRotation is touched
    // only on a change.
    if (m_PlayerDirection != newDirection) {
        HeadingOf(m_PlayerDirection, yRotation);
        newDirection = m_PlayerDirection;
    }
    const stCell* cell = CurrentCell();
    Position = cell ? cell->CellPosition : glm::vec3(0.0f);
    // A timer of 0 is half a cell before the cell's position, 0.5 is on it and 1 is half a cell
    // beyond. If the spacing were 10, the starting timer of 0.348 would give 3.48 - 5 = -1.52.
    const float along = GameData::PlayerTimer * GameConstants::CellSpacing - GameConstants::CellSpacing * 0.5f;
    switch (m_PlayerDirection) {
        case enCellDir::North: Position.z += along; break;
        case enCellDir::East: Position.x += along; break;
        case enCellDir::West: Position.x -= along; break;
        case enCellDir::South: Position.z -= along; break;
        default: break;
    }
    Position.z = std::max(Position.z, GameConstants::StartPosZ);
    PlayerMovement* movement = playerMovement.get();
    const float xRot = movement ? movement->xRot : 0.0f;
    const glm::quat turn = engine::Transform::Euler(glm::vec3(xRot, yRotation, 0.0f));
    Position.y = 0.0f;
    // The movement receives the player itself and may change Position, so the model is placed only
    // after this call.
    if (movement) movement->UpdatePlayerMovement(dT, *this, playerAnim.get(), CharacterClips());
    engine::Transform* model = PlayerTransform.Get();
    if (model) {
        model->SetPosition(Position);
        model->SetRotation(turn);
    }
    // The sideways offset is removed once the model has been placed and before the camera reads
    // Position. The camera therefore gets no sideways motion from here, only the softened lean
    // that UpdateLeanCamera adds.
    Position.x = 0.0f;
    if (gameCamera) {
        gameCamera->UpdatePosition(IsOnGround(), currentPlayerState, m_CameraSmoothFollow.Get(), inPipe, Position, turn,
                                   movement ? movement->m_PlayerSlide : 0.0f, dT);
    }
    UpdateLeanCamera(dT);
    // In these two states the model gets a roll as well. It is applied after the camera update, so
    // the camera has already taken the rotation without roll.
    if (model && movement) {
        if (currentPlayerState == PlayerState::Flying) {
            model->SetRotation(engine::Transform::Euler(glm::vec3(movement->xRot, yRotation, movement->gliderRot)));
        } else if (currentPlayerState == PlayerState::Halfpipe) {
            model->SetRotation(engine::Transform::Euler(glm::vec3(movement->xRot, yRotation, movement->bikeRot)));
        }
    }
    if (GameData::IsSuperBoosting) {
        if (BoostHelicopter* heli = boostHelicopter.Get()) {
            heli->OnUpdate(CharacterPosition(), dT, currentPlayerState, playerAnim.get());
        }
    }
}

void GamePlayer::UpdateLeanCamera(float dT) {
    const float tilt = playerMovement ? playerMovement->m_tilt : 0.0f;
    // Eases towards 0.9 of the tilt, and the camera shift takes 0.9 of that again. With a steady
    // tilt of 1, a step of 1/60 s moves lerpCameraX from 0 to about 0.12; it settles near 0.9, for
    // a shift of 0.81.
    lerpCameraX = Lerp(lerpCameraX, tilt * 0.9f, dT * 8.0f);
    if (gameCamera) gameCamera->Translate(glm::vec3(lerpCameraX * 0.9f, 0.0f, 0.0f));
    // Only the side the runner is moving towards is tested.
    if (checkSides) {
        if (m_MovingLeft) {
            CheckLeft(CharacterPosition());
        } else {
            CheckRight(CharacterPosition());
        }
    }
    PlaceShadow();
}

void GamePlayer::PlaceShadow() {
    engine::Transform* shadow = PlayerShadowTransform.Get();
    if (!shadow) return;
    const glm::vec3 at = CharacterPosition();
    engine::RaycastHit hit;
    // The ray starts RAY_HEIGHT above the runner, which is why that height is taken off the hit
    // distance again for the scale.
    if (engine::Physics::Raycast(at + glm::vec3(0.0f, RAY_HEIGHT, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), 100.0f,
                                 m_ShadowCollisionMask, &hit)) {
        shadow->SetPosition(hit.point + glm::vec3(0.0f, 0.01f, 0.0f));
        // The scale grows with the height over the ground: 1 times shadowScale when standing on
        // it, 3 times at 2 units up. Starting from the stored shadowScale keeps the growth from
        // compounding between calls.
        shadow->SetLocalScale(shadowScale * (hit.distance - RAY_HEIGHT + 1.0f));
        // Turns the shadow's up axis onto the surface normal so that it lies flat on slopes. The
        // 0.01 lift above keeps it from coinciding with the surface.
        shadow->SetRotation(glm::quat(glm::vec3(0.0f, 1.0f, 0.0f), hit.normal));
    } else {
        // With nothing below, the shadow goes to height 0 and keeps its last scale and rotation.
        shadow->SetPosition(glm::vec3(at.x, 0.0f, at.z));
    }
}
