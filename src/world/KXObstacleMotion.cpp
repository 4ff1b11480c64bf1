// An obstacle's motion along its location nodes and through its rotation nodes.
#include <algorithm>

#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "world/KXObstacle.h"
#include "world/stCell.h"

// Turns a North-frame offset about the vertical axis in quarter turns, swapping and negating x and
// z so that no rounding creeps in. For an East cell (1, 0, 5) becomes (5, 0, -1): what lay 5 ahead
// now lies 5 along x. An obstacle without a cell is treated as facing North.
glm::vec3 KXObstacle::ReOrient(const glm::vec3& v) const {
    switch (m_ParentCell ? m_ParentCell->CellDirection : enCellDir::North) {
        case enCellDir::East: return {v.z, v.y, -v.x};
        case enCellDir::West: return {-v.z, v.y, v.x};
        case enCellDir::South: return {-v.x, v.y, -v.z};
        default: return v;
    }
}

// Only the yaw changes, and the sum is not wrapped to 360: a yaw of 300 in a West cell becomes
// 570. As all nodes of an obstacle get the same offset, the differences between them, which the
// turning code works on, stay as authored.
glm::vec3 KXObstacle::RotReOrient(const glm::vec3& v) const {
    switch (m_ParentCell ? m_ParentCell->CellDirection : enCellDir::North) {
        case enCellDir::East: return {v.x, v.y + 90.0f, v.z};
        case enCellDir::West: return {v.x, v.y + 270.0f, v.z};
        case enCellDir::South: return {v.x, v.y + 180.0f, v.z};
        default: return v;
    }
}

glm::vec3 KXObstacle::PositionForNode(int index) const {
    if (!ObstacleDefinition || index < 0 || index >= PositionCount()) return glm::vec3(0.0f);
    return ReOrient(ObstacleDefinition->PositionNodes[static_cast<std::size_t>(index)]);
}

glm::vec3 KXObstacle::RotationForNode(int index) const {
    if (!ObstacleDefinition || index < 0 || index >= RotationCount()) return RotReOrient(glm::vec3(0.0f));
    return RotReOrient(ObstacleDefinition->RotationNodes[static_cast<std::size_t>(index)]);
}

// Lengths are compared squared, which spares a root: with 3 units to go and a step of 4, 16 >= 9
// lands on the node instead of passing it.
bool KXObstacle::StepToward(glm::vec3& value, const glm::vec3& target, float distance) {
    const glm::vec3 toTarget = target - value;
    const float remaining = glm::dot(toTarget, toTarget);
    // Standing on the node already counts as arriving (there is no direction to step in).
    if (remaining <= 0.0f || distance * distance >= remaining) {
        value = target;
        return true;
    }
    // Normalizing is sound only because the check above has ruled out a zero vector.
    value += glm::normalize(toTarget) * distance;
    return false;
}

// There may be fewer rotation nodes than position nodes; an index past them leaves the rotation as
// it is.
void KXObstacle::SnapRotation(int index) {
    if (index < RotationCount()) m_AnimationRotation = RotationForNode(index);
}

void KXObstacle::TurnToward(int index, float dt) {
    if (index >= RotationCount()) return;
    // Each frame closes a share of the gap that is left, so the turn slows down as it nears the
    // node and SnapRotation finishes it on arrival. The clamp keeps a long frame from turning past
    // the node.
    const float share = std::clamp(dt * ObstacleDefinition->RotationSpeed, 0.0f, 1.0f);
    m_AnimationRotation = glm::mix(m_AnimationRotation, RotationForNode(index), share);
}

// The step grows with the run speed, unlike in the loop and ping-pong modes. Once the index equals
// the node count, the obstacle rests on its last node.
void KXObstacle::MoveOnce(float dt) {
    if (m_CurrentMovementNode >= PositionCount()) return;
    const float step = ObstacleDefinition->MovementSpeed * dt * GameData::PlayerRunSpeed;
    if (StepToward(m_AnimationPosition, PositionForNode(m_CurrentMovementNode), step)) ++m_CurrentMovementNode;
}

void KXObstacle::MoveLoop(float dt) {
    const float step = ObstacleDefinition->MovementSpeed * dt;
    if (StepToward(m_AnimationPosition, PositionForNode(m_CurrentMovementNode), step)) {
        SnapRotation(m_CurrentMovementNode);
        // Node 0 is the next target, not a jump: with three nodes the targets run 1, 2, 0, 1, and
        // the obstacle travels back from the last node to the first.
        if (++m_CurrentMovementNode >= PositionCount()) m_CurrentMovementNode = 0;
    } else {
        TurnToward(m_CurrentMovementNode, dt);
    }
}

void KXObstacle::MovePingPong(float dt) {
    const float step = ObstacleDefinition->MovementSpeed * dt;
    if (!StepToward(m_AnimationPosition, PositionForNode(m_CurrentMovementNode), step)) {
        TurnToward(m_CurrentMovementNode, dt);
        return;
    }
    SnapRotation(m_CurrentMovementNode);
    m_CurrentMovementNode += m_PingPong ? -1 : 1;
    if (m_CurrentMovementNode >= PositionCount()) {
        // Stepping back by two aims at the neighbour of the end just reached. With three nodes,
        // arriving at 2 makes the index 3, then 1; on the way back, arriving at 0 makes it -1,
        // then 1.
        m_CurrentMovementNode -= 2;
        m_PingPong = !m_PingPong;
    } else if (m_CurrentMovementNode < 0) {
        m_CurrentMovementNode += 2;
        m_PingPong = !m_PingPong;
    }
}

// Treats the Euler angles as a point and moves it at a steady rate in degrees, with an index of
// its own, so turning and moving may finish at different times.
void KXObstacle::RotateOnce(float dt) {
    if (m_CurrentRotationNode >= RotationCount()) return;
    const float step = ObstacleDefinition->RotationSpeed * dt * GameData::PlayerRunSpeed;
    if (StepToward(m_AnimationRotation, RotationForNode(m_CurrentRotationNode), step)) ++m_CurrentRotationNode;
}
