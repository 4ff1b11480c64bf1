#pragma once

#include <glm/vec3.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "world/KXObstacleDefinition.h"
#include "world/SpareList.h"
#include "world/ZKManagedSceneObject.h"

class stCell;

// One obstacle placed on a cell: its pooled template instance, its shared definition and its
// cell. It stays hidden while the runner is 200 units away or more, then moves along its location
// nodes and turns through its rotation nodes while the runner is within the definition's
// activation distances, and loops its idle sound. Release hands the instance back to its pool.
class KXObstacle {
public:
    static constexpr float ShowDistance = 200.0f;

    KXObstacle(ZKManagedSceneObject mesh, const KXObstacleDefinition* definition, stCell* cell);
    // A blank obstacle kept for reuse; Place makes it a new one.
    KXObstacle() = default;
    KXObstacle(const KXObstacle&) = delete;
    KXObstacle& operator=(const KXObstacle&) = delete;

    // Released obstacles kept for the next cells' dressing.
    static SpareList<KXObstacle>& Spares();
    // Builds the obstacle afresh around the instance, placed and hidden, as construction does.
    void Place(ZKManagedSceneObject mesh, const KXObstacleDefinition* definition, stCell* cell);

    // One frame of the run. Authoring faults of the level data (no instance, a wrap mode the
    // nodes cannot use) are raised as errors to the caller, once per placement: afterwards the
    // faulty step is left out, so one broken obstacle costs no more than one report.
    void OnUpdate();
    void Mute();
    void UnMute();
    void Pause();
    void UnPause();
    // The idle loop off for good.
    void StopIdleSounds();
    // Neither moves nor turns again.
    void StopMovement() { canMove = false; }
    // The collider's transform when the point lies inside its world bounds and it is on the
    // default layer; none otherwise.
    engine::Transform* CheckIfCollides(const glm::vec3& point) const;
    // Gives the instance back to its pool and drops the references.
    void Release();

    // A node turned from the North-facing frame it is stored in into the cell's frame; the
    // zero offset (or the cell's yaw) for an index the definition does not have.
    glm::vec3 PositionForNode(int index) const;
    glm::vec3 RotationForNode(int index) const;
    glm::vec3 ReOrient(const glm::vec3& v) const;
    glm::vec3 RotReOrient(const glm::vec3& v) const;

    const KXObstacleDefinition* ObstacleDefinition = nullptr;
    engine::Ref<engine::AudioSource> m_AudioSource;
    ZKManagedSceneObject ObjectMesh;
    bool m_PingPong = false;
    int m_CurrentMovementNode = 1;
    int m_CurrentRotationNode = 1;
    engine::Transform* m_CachedTransform = nullptr;
    stCell* m_ParentCell = nullptr;
    glm::vec3 m_AnimationPosition{0.0f};
    glm::vec3 m_AnimationRotation{0.0f};
    bool canMove = true;
    engine::Ref<engine::BoxCollider> m_ObjectCollider;

private:
    void ApplyOverrides(engine::GameObject* object);
    void StartIdleSound(engine::GameObject* object);
    void MoveAlongNodes();
    void MoveOnce(float dt);
    void MoveLoop(float dt);
    void MovePingPong(float dt);
    void RotateOnce(float dt);
    // One step toward the node; true on arrival (the position then is the node).
    static bool StepToward(glm::vec3& value, const glm::vec3& target, float distance);
    void TurnToward(int index, float dt);
    void SnapRotation(int index);
    // Raises the wrap-mode error the first time; after that the step is just left out.
    void WrapModeFault();
    float DistanceToRunner() const;
    int PositionCount() const;
    int RotationCount() const;

    bool faultRaised_ = false;
};
