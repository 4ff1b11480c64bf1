/*
 * Puts an obstacle on the track and steps it until it is released. Place binds a mesh, a
 * definition and a cell, clears what an earlier placement left and hides the object. OnUpdate then
 * shows it by distance and runs movement and rotation, each within its own activation distance,
 * writing m_AnimationPosition (an offset from the cell) and m_AnimationRotation to the transform.
 * Release gives the mesh back and drops the pointers, so another Place is needed before the
 * obstacle is stepped again.
 */
#include "world/KXObstacle.h"

#include <cmath>
#include <stdexcept>

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameData.h"
#include "world/ObstacleOverride.h"
#include "world/PoolingManager.h"
#include "world/SmashObstacle.h"
#include "world/stCell.h"

// Construction and reuse share Place, so a new obstacle and a spare one start in the same state.
KXObstacle::KXObstacle(ZKManagedSceneObject mesh, const KXObstacleDefinition* definition, stCell* cell) {
    Place(std::move(mesh), definition, cell);
}

SpareList<KXObstacle>& KXObstacle::Spares() {
    static SpareList<KXObstacle> spares;
    return spares;
}

void KXObstacle::Place(ZKManagedSceneObject mesh, const KXObstacleDefinition* definition, stCell* cell) {
    ObstacleDefinition = definition;
    ObjectMesh = std::move(mesh);
    m_ParentCell = cell;
    m_AudioSource.Reset();
    m_PingPong = false;
    // Node 0 is the starting pose set below, so motion begins by heading for node 1.
    m_CurrentMovementNode = 1;
    m_CurrentRotationNode = 1;
    m_CachedTransform = nullptr;
    m_AnimationPosition = m_AnimationRotation = glm::vec3(0.0f);
    canMove = true;
    m_ObjectCollider.Reset();
    faultRaised_ = false;
    engine::GameObject* object = ObjectMesh.sceneObject();
    // Returning here leaves the cached transform null, which OnUpdate checks before it touches the
    // definition or the cell.
    if (!object || !ObstacleDefinition || !m_ParentCell) return;
    m_CachedTransform = object->transform();
    // Only the node motion moves an obstacle.
    engine::Tween::StopAll(object);
    // An instance smashed in an earlier placement comes back whole.
    if (SmashObstacle* smash = object->GetComponent<SmashObstacle>()) smash->Restore();
    m_AnimationPosition = PositionForNode(0);
    m_CachedTransform->SetPosition(m_ParentCell->CellPosition + m_AnimationPosition);
    // Without rotation nodes, a zero rotation still goes through RotReOrient rather than being
    // used directly.
    m_AnimationRotation = RotationCount() > 0 ? RotationForNode(0) : RotReOrient(glm::vec3(0.0f));
    m_CachedTransform->SetRotation(engine::Transform::Euler(m_AnimationRotation));
    ApplyOverrides(object);
    StartIdleSound(object);
    m_ObjectCollider = object->GetComponentInChildren<engine::BoxCollider>(true);
    // Hidden until the runner comes near. Behind the menus no obstacle is stepped, so the
    // backdrop track stays bare of them until a run starts.
    object->SetActive(false);
    canMove = true;
    // Comes after StartIdleSound, which sets the source these calls act on. The mute setting is
    // applied afresh at each placement, since the source belongs to a reused object.
    AudioManager::SFXMuted ? Mute() : UnMute();
}

// The override component stays on the pooled object, so DEFAULT has to reset it actively; skipping
// it would let the previous placement's animation or sound show through.
void KXObstacle::ApplyOverrides(engine::GameObject* object) {
    using Def = KXObstacleDefinition;
    ObstacleOverride* o = object->GetComponent<ObstacleOverride>();
    if (!o) return;
    const Def& d = *ObstacleDefinition;
    if (d.animationToPlay == Def::AnimationType::DEFAULT) o->ResetAnimationToDefault();
    else o->animationToPlay = d.animationToPlay;
    if (d.idleSoundToPlay == Def::IdleSound::DEFAULT) o->ResetIdleSoundToDefault();
    else o->idleSoundToPlay = d.idleSoundToPlay;
    if (d.hitSoundToPlay == Def::HitSound::DEFAULT) o->ResetHitSoundToDefault();
    else o->hitSoundToPlay = d.hitSoundToPlay;
}

void KXObstacle::StartIdleSound(engine::GameObject* object) {
    engine::AudioSource* source = object->GetComponent<engine::AudioSource>();
    // Stored before the null check; without a source, the mute and pause calls then do nothing.
    m_AudioSource = source;
    if (!source) return;
    if (ObstacleDefinition->idleSoundToPlay == KXObstacleDefinition::IdleSound::DEFAULT) {
        // A reused object may still carry an earlier placement's loop, so the source is switched
        // off rather than just left alone.
        source->SetEnabled(false);
        return;
    }
    source->SetEnabled(true);
    source->SetClip(GameAudioController::GetIdleSound(ObstacleDefinition->idleSoundToPlay));
    source->SetLoop(true);
    // An idle engine is heard from where the bus stands.
    source->SetSpatialBlend(1.0f);
    // The obstacle is hidden until the runner is near; the loop goes on from when it shows.
    source->SetPlayOnAwake(true);
    source->Play();
}

// Showing is one way: once visible, the obstacle is not hidden again here, even when the runner is
// far past it. Movement and rotation do not depend on visibility, only on their own distances.
void KXObstacle::OnUpdate() {
    if (!ObjectMesh.GetSlot()) {
        if (faultRaised_) return;
        // Set before the throw, so the fault is raised once per placement and later frames return
        // quietly.
        faultRaised_ = true;
        throw std::runtime_error("Obstacle was created without any mesh data!");
    }
    if (!m_CachedTransform || !ObjectMesh) return;
    engine::GameObject* object = ObjectMesh.sceneObject();
    if (DistanceToRunner() < ShowDistance && !object->ActiveSelf()) object->SetActive(true);
    const KXObstacleDefinition& d = *ObstacleDefinition;
    // Movement needs two nodes to run between; a single one just fixes the place. The distance is
    // strict, so an activation distance of 0 never starts it.
    if (d.MovementActivationDistance > DistanceToRunner() && canMove && PositionCount() > 1) {
        MoveAlongNodes();
        m_CachedTransform->SetPosition(m_ParentCell->CellPosition + m_AnimationPosition);
    }
    if (d.RotationActivationDistance > DistanceToRunner() && canMove) {
        // Rotation supports only the once mode. An obstacle that loops or ping-pongs its position
        // must therefore have fewer than two rotation nodes, or it ends in the wrap fault.
        if (RotationCount() >= 2) {
            if (d.NodeWrapMode == KXObstacleDefinition::WrapOnce) RotateOnce(engine::Time::DeltaTime());
            else WrapModeFault();
        }
        m_CachedTransform->SetRotation(engine::Transform::Euler(m_AnimationRotation));
    }
}

void KXObstacle::MoveAlongNodes() {
    const float dt = engine::Time::DeltaTime();
    switch (ObstacleDefinition->NodeWrapMode) {
        case KXObstacleDefinition::WrapPingPong: MovePingPong(dt); break;
        case KXObstacleDefinition::WrapLoop: MoveLoop(dt); break;
        case KXObstacleDefinition::WrapOnce: MoveOnce(dt); break;
        default: WrapModeFault();
    }
}

// Shares its flag with the missing mesh fault, so a placement reports at most one of them; Place
// clears it.
void KXObstacle::WrapModeFault() {
    if (faultRaised_) return;
    faultRaised_ = true;
    throw std::runtime_error("Wrap mode not set correctly for obstacle (" + ObjectMesh.name() + ")");
}

float KXObstacle::DistanceToRunner() const {
    // Measured along z alone and without sign: with the runner at z = 100, obstacles at 130 and at
    // 70 are both 30 away, whatever their x or height.
    return std::fabs(GameData::PlayerPosition.z - m_CachedTransform->Position().z);
}

int KXObstacle::PositionCount() const { return static_cast<int>(ObstacleDefinition->PositionNodes.size()); }
int KXObstacle::RotationCount() const { return static_cast<int>(ObstacleDefinition->RotationNodes.size()); }

void KXObstacle::Mute() {
    // Only the volume changes, so the loop keeps running and Pause stays independent of muting.
    if (engine::AudioSource* source = m_AudioSource.Get()) source->SetVolume(0.0f);
}

void KXObstacle::UnMute() {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->SetVolume(1.0f);
}

void KXObstacle::Pause() {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->Pause();
}

void KXObstacle::UnPause() {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->UnPause();
}

void KXObstacle::StopIdleSounds() {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->SetEnabled(false);
}

engine::Transform* KXObstacle::CheckIfCollides(const glm::vec3& point) const {
    engine::BoxCollider* collider = m_ObjectCollider.Get();
    if (!collider || !ObjectMesh) return nullptr;
    // Only layer 0 can be hit; moving the collider's object to another layer turns its collisions
    // off.
    if (collider->gameObject()->Layer() != 0) return nullptr;
    const engine::Bounds bounds = collider->Bounds();
    if (!bounds.Contains(point)) return nullptr;
    // This is the collider's own transform, which may be a child of the obstacle's object.
    return collider->transform();
}

void KXObstacle::Release() {
    // The mesh must go back before the handle is cleared on the next line, as the handle is what
    // identifies it to the pool.
    PoolingManager::Recycle(ObjectMesh);
    ObjectMesh = ZKManagedSceneObject();
    ObstacleDefinition = nullptr;
    m_CachedTransform = nullptr;
    m_ParentCell = nullptr;
    m_AudioSource.Reset();
    m_ObjectCollider.Reset();
}
