// The dumper truck's path, its drive along it and the trash it throws.
#include <algorithm>

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "foundation/util/ZKUtility.h"
#include "world/KXTrashDumperManager.h"
#include "world/PoolingManager.h"
#include "world/stCell.h"

namespace {
constexpr float CellLength = 39.99f;
constexpr float DiagonalLength = 5.7128572f;
constexpr float SideStep = 3.999f;
}  // namespace

void KXTrashDumperManager::Build(stCell* cell) {
    const engine::GameObject* truck = DumperTemplate.Get();
    // Checked before _Release, so a call without a cell or template leaves a truck already under
    // way alone.
    if (!cell || !truck) return;
    _Release();
    // Must be set before the nodes are built, as ReOrient and RotReOrient read it.
    startDirection_ = cell->CellDirection;
    m_DumperSceneObject = PoolingManager::Create(truck, cell->CellPosition);
    if (engine::Transform* t = m_DumperSceneObject.transform()) {
        m_AnimationPosition = t->Position();
        m_AnimationRotation = t->EulerAngles();
    }
    m_StartCell = cell;
    PositionNodes.assign(NodeCount, glm::vec3(0.0f));
    PositionNodes[0] = cell->CellPosition;
    for (int i = 1; i <= 4; ++i) PositionNodes[i] = PositionNodes[i - 1] + ReOrient({0.0f, 0.0f, CellLength});
    // Shortens the last straight to make room for the diagonal; node 5 builds on the shortened
    // node. For a North cell at the origin, node 4 lies at z 154.25 rather than 159.96, node 5 at
    // x 3.999 and z 159.96, and node 6 a cell length further along x.
    PositionNodes[4] -= ReOrient({0.0f, 0.0f, DiagonalLength});
    PositionNodes[5] = PositionNodes[4] + ReOrient({SideStep, 0.0f, DiagonalLength});
    PositionNodes[6] = PositionNodes[5] + ReOrient({CellLength, 0.0f, 0.0f});
    // Stored already turned for the cell: the path is in world coordinates.
    RotationNodes.assign(NodeCount, glm::vec3(0.0f));
    for (int i = 0; i <= 4; ++i) {
        RotationNodes[i] = RotReOrient({0.0f, 0.0f, static_cast<float>(engine::Random::Range(-5, 5))});
    }
    RotationNodes[5] = RotReOrient({0.0f, 60.0f, 0.0f});
    RotationNodes[6] = RotReOrient({0.0f, 120.0f, 0.0f});
    m_ObstacleObjects.clear();
    m_ObstacleObjects.reserve(32);
}

// The truck waits until the runner is on its start cell. The flag then latches, so it keeps
// driving after the runner has left that cell.
void KXTrashDumperManager::Step() {
    if (!HasTruck()) return;
    if (!m_HasHitPlayerCell) {
        if (GameData::PlayerCurrentCell != m_StartCell) return;
        m_HasHitPlayerCell = true;
    }
    const float dt = engine::Time::DeltaTime();
    Drive(dt);
    // If Drive has just released the truck, the list is empty and nothing is moved.
    for (auto& trash : m_ObstacleObjects) UpdateTrash(trash, dt);
}

void KXTrashDumperManager::Drive(float dt) {
    // Reached one frame after the truck arrives at its last node; the release also clears the node
    // lists, so nothing below may run.
    if (m_CurrentNode >= NodeCount) {
        _Release();
        return;
    }
    const glm::vec3 node = PositionNodes[static_cast<std::size_t>(m_CurrentNode)];
    const glm::vec3 turn = RotationNodes[static_cast<std::size_t>(m_CurrentNode)];
    const glm::vec3 toNode = node - m_AnimationPosition;
    const float remaining = glm::dot(toNode, toNode);
    const float distance = GameData::PlayerRunSpeed * Speed * dt;
    if (remaining <= 0.0f || distance * distance >= remaining) {
        m_AnimationPosition = node;
        m_AnimationRotation = turn;
        ++m_CurrentNode;
    } else {
        m_AnimationPosition += glm::normalize(toNode) * distance;
        // The share of the remaining turn closed this frame: at run speed 0.5 and a frame of 0.02
        // s it is 0.15. Arrival at the node sets the exact angle.
        const float share = std::clamp(GameData::PlayerRunSpeed * 15.0f * dt, 0.0f, 1.0f);
        m_AnimationRotation = glm::mix(m_AnimationRotation, turn, share);
    }
    if (engine::Transform* t = m_DumperSceneObject.transform()) {
        t->SetPosition(m_AnimationPosition);
        t->SetRotation(engine::Transform::Euler(m_AnimationRotation));
    }
    // SpawnObstacle lowers the flag until its wait is over, which keeps throws at least 0.25 s
    // apart.
    if (m_CanSpawnObstacle) StartRoutine(SpawnObstacle());
}

void KXTrashDumperManager::UpdateTrash(TrashObstacle& trash, float dt) {
    // Time is the position along the curve, from 0 to 1, not seconds: at a speed of 2 to 3 a
    // flight lasts a half to a third of a second. Landed trash stops here, so it lies still and
    // raises dust only once.
    if (trash.time > 1.0f) return;
    engine::Transform* t = trash.ObstacleMesh.transform();
    if (t) t->SetPosition(ZKUtility::Bezier(trash.BezierControlPoints, trash.time));
    trash.time += trash.Speed * dt;
    if (trash.time <= 1.0f) return;
    // Landed: a puff of dust where it came down.
    if (engine::ParticleSystem* dust = trash.DustParticles.Get()) {
        if (t) dust->transform()->SetPosition(t->Position());
        dust->SetEnabled(false);
        dust->SetEnabled(true);
        dust->Emit(20);
    }
}

engine::Routine KXTrashDumperManager::SpawnObstacle() {
    m_CanSpawnObstacle = false;
    TrashObstacle trash;
    trash.ObstacleMesh = PoolingManager::CreateRandom(trashTemplates_);
    const glm::vec3 p0 = m_AnimationPosition;
    // The middle control point is straight above the start and gives the throw its arc; the curve
    // ends at the height it began.
    const glm::vec3 p1 = p0 + glm::vec3(0.0f, engine::Random::Range(0.2f, 0.8f), 0.0f);
    const float side = static_cast<float>(engine::Random::Range(-1, 2));
    // The landing point lies behind the truck, as seen from the start cell's direction, and to one
    // side or straight back. For North, a side of 1 and a depth of 0.5 give p0 + (-0.24, 0, -0.5).
    const glm::vec3 p2 = p0 - ReOrient({side * 0.24f, 0.0f, engine::Random::Range(0.25f, 1.0f)});
    trash.BezierControlPoints = {p0, p1, p2};
    trash.Speed = engine::Random::Range(2.0f, 3.0f);
    const float yaw = static_cast<float>(engine::Random::Range(0, 360));
    const float size = engine::Random::Range(0.75f, 1.5f);
    if (engine::Transform* t = trash.ObstacleMesh.transform()) {
        t->SetRotation(engine::Transform::Euler({-90.0f, yaw, 0.0f}));
        // The negative x mirrors the mesh; size scales all three axes alike, from 3.75 up to 7.5.
        t->SetLocalScale(glm::vec3(-5.0f, 5.0f, 5.0f) * size);
    }
    trash.DustParticles = DustParticles;
    // Handed over before the wait, so Step can already move the piece and _Release can recycle it
    // while this routine sleeps.
    m_ObstacleObjects.push_back(std::move(trash));
    co_await engine::WaitSeconds{engine::Random::Range(0.25f, 1.0f)};
    m_CanSpawnObstacle = true;
}
